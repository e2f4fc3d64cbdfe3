#pragma once

// What the print of the courses not assured lays out without drawing: its lines (the summary's shown rows in
// display order, a heading line at the top of every page), the thirteen printable columns the user orders and
// chooses, kept in the user preferences as length-prefixed 64-byte records, and the columns' share of the page.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class TBinaryFormatterWithSize;
class TResumeAbsences;

struct TLigneImpressionAbsence {
    uint32_t NumeroLigne = 0;
    uint8_t Genre = 2; // 0 heading, 1 a row of the summary, 2 empty
    // Month, day, date, start, duration, teacher, subject, classes, site, reason, status, replacement.
    std::array<std::string, 12> Textes;
    bool AvecImageCoEnseignement = false;
    bool ImageAGauche = false;
    bool Gras = false;
    bool Italique = false;
    bool StatutEnImage = false;
    bool CarreMotif = false;
    uint32_t CouleurDeMatiere = 0xFFFFFF;
    uint32_t CouleurDeMotif = 0xFFFFFF;
    uint32_t CouleurTexte = 0;
    uint32_t CouleurFond = 0xFFFFFF;
};

namespace TexteImpressionAbsence {
constexpr size_t Mois = 0, Jour = 1, Date = 2, Debut = 3, Duree = 4, Professeur = 5, Matiere = 6, Classes = 7,
                 Site = 8, Motif = 9, Statut = 10, Remplacant = 11;
}

// The list's level colours (0x00BBGGRR) of the total, the "Cumul1" and the "Cumul2" rows.
struct TCouleursNiveauxImpression {
    uint32_t Total = 0x800000;
    uint32_t Cumul1 = 0xC08080;
    uint32_t Cumul2 = 0xE0C0C0;
};

// The lines of the rows shown, a heading first and again after every multiple of `lignesParPage` while rows
// remain. Nothing when the summary has no row.
std::vector<TLigneImpressionAbsence> ConstruireLignesImpression(const TResumeAbsences& resume, uint32_t lignesParPage,
                                                                const TCouleursNiveauxImpression& couleurs);

// ---- Columns ----
namespace EtatColonneImpression {
constexpr uint8_t Imprimee = 1, Disponible = 2;
}
struct TColonneImpressionAbsence {
    std::string Nom;   // up to 30 characters
    uint8_t Etat = 3;
    std::string Titre; // up to 20 characters
    uint32_t Ordre = 0;
    uint32_t Largeur = 0;
};
constexpr size_t TailleColonneImpressionAbsence = 64;

// The table in its default order ("ColAbsMois" .. "ColAbsRemplace"); kept until the program ends.
std::vector<TColonneImpressionAbsence>& ColonnesAbsencesCoursNonAssures();
// The key of a column's title in the chooser.
std::string CleTitreCourtColonneAbsence(const std::string& nom);
void InitialiserColonnesAbsencesCoursNonAssures();
// The stored settings: a block of the count, then a block per column in the order of the names.
bool LireColonnesAbsencesCoursNonAssures(TBinaryFormatterWithSize& flux);
bool EcrireColonnesAbsencesCoursNonAssures(TBinaryFormatterWithSize& flux);
std::array<uint8_t, TailleColonneImpressionAbsence> OctetsColonneImpression(const TColonneImpressionAbsence& c);

// The site column available when the base manages sites, the reason and status ones when reasons are shown.
void FixerDisponibiliteColonnesAbsences(bool sites, bool motifs);
// After the chooser: the printed names in their order, then the others, then the unavailable ones.
void AppliquerChoixColonnesAbsences(const std::vector<std::string>& imprimees, const std::vector<std::string>& autres);

// A printed column: its place in the table, and its width in the page's unit.
struct TColonneImprimeeAbsence {
    size_t Colonne;
    double Largeur;
};
// The printed columns by order, sharing `largeurUtile` by their relative widths; the colour column is left out
// in black and white.
std::vector<TColonneImprimeeAbsence> ColonnesImprimeesAbsences(bool noirEtBlanc, double largeurUtile);

// The page header: "du <first date>", and " au <last date>" when the period is longer than a day.
std::string TexteEntetePeriodeAbsences(double debut, double fin);

// Enters the column settings' owner of the user preferences.
void InscrireImpressionCoursNonAssures();
