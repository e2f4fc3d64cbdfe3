#pragma once

// The drawing of the parents' information sheets, one report column the whole width: each row by its kind (the
// letter header, the legend, the children's tables two by two, the unavailability grid), blank rows nothing.

#include "meetings/FichesRenseignementsParents.h"

#include <QtCore/QRect>

#include <array>
#include <cstdint>
#include <string>

class QPainter;
class TQRVCLBande;

// The sheet options the drawing reads.
struct TOptionsDessinFiches {
    bool PasDeRencontre = true;
    bool PrenomProf = true;
    bool InitialePrenomProf = true;
    bool NomProfPrinc = false;
    bool DesiderataProf = false;
    bool EnveloppeFenetre = false;
    bool AdresseDesParents = true;
    bool DateDeRetour = true;
    double DateRetour = 0;
    bool TexteIntroduction = true;
    std::string Introduction;
    // The legend texts of the four levels.
    std::array<std::string, 4> Legendes;
    // Today, as the letters are dated.
    double Aujourdhui = 0;
    std::string ColonneTri = "ColNomProfesseur";
};

// The teacher's name on a sheet: civility and name, with the first name (or its initial) as the options say; the
// initial when the full first name is wider than `largeur` pixels in the canvas's font.
QString NomProfesseurFiche(QPainter& canevas, uint32_t professeur, const TOptionsDessinFiches& options, int32_t largeur);

// True when one of the lines has as teacher a main teacher of its class.
bool AvecProfPrincipal(const std::vector<TLigneRencontre>& lignes);

// The tables of a "Fiche" row from `rect` (its first row): the children `ligne.NombreEnfants` + 1 and + 2 of the
// sheet's ordered children, side by side when the sheet has several. `enfants` the sheet's ordered children.
void DessinerTablesEnfants(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, const TLigneImpVoeu& ligne,
                           const std::vector<uint32_t>& enfants, const TOptionsDessinFiches& options);

// The report's routine: row `numero` (from 1) by its kind; the canvas's font restored.
void DessinerLigneFicheRenseignements(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t numero,
                                      const TLigneImpVoeu& ligne, const TOptionsDessinFiches& options);
