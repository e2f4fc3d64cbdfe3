#pragma once

// The letter header of the prints a family receives about a meeting session (its information sheet, its
// planning): the page indicator of a sheet of several pages, the date, the school and its year, the session's
// title, the children concerned, the return date, the guardian's address (placed for a window envelope, or at
// the right), the salutation and the introduction text.

#include <QtCore/QRect>

#include <cstdint>
#include <string>
#include <vector>

class QPainter;
class TQRVCLBande;

struct TEnteteLettreFamille {
    // The guardian's full name (the page indicator's and the salutation's).
    std::string Texte;
    uint32_t Responsable = 0;
    std::vector<uint32_t> Enfants;
    int32_t PageFiche = 1, NombrePagesFiche = 1;
    // The rows the header takes, its own included.
    int32_t HauteurEntete = 1;
    bool EnveloppeFenetre = false;
    bool AdresseDesParents = true;
    bool DateDeRetour = false;
    double DateRetour = 0;
    bool TexteIntroduction = false;
    std::string Introduction;
    // Today, as the letter is dated.
    double Aujourdhui = 0;
    // The planning's letter: its own title, no return date, the salutation under the children and the address;
    // its indicator and whether this page holds the whole header are told. A copy has no date nor address; for
    // the e-mail the address area is none.
    bool Planning = false;
    bool AvecIndicateur = false;
    bool EnteteComplet = true;
    bool Copie = false;
    bool EnvoiEmail = false;
};

// The address block of a header drawn in `rect` with rows `hauteurLigne` pixels high, for `lignes` lines: with the
// window envelope at fixed places of the sheet (the reserved area on the first call, the address itself on the
// second), in millimetres of the page converted by the band's horizontal resolution; else 110 mm wide at the right
// of the header, or empty at its right edge without an address.
QRect RectangleAdresse(const TQRVCLBande& bande, const QRect& rect, int32_t hauteurLigne, int32_t lignes, bool premier,
                       bool enveloppe, bool adresse);

// Draws the header from `rect` (the header's first row), in the canvas's current font; the font size is restored.
void EnteteLettreFamille(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, const TEnteteLettreFamille& entete);
