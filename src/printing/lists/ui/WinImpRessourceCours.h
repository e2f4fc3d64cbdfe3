#pragma once

// The print rows of the course lists of teachers, classes and groups: the shown rows of the courses of a
// resource copied into a row table, with the blank rows that start a resource on a new page and the blank
// row and period legend rows that end a page or the print, for N rows a page.

#include "printing/lists/ui/LignesImpressionListe.h"

#include <cstdint>
#include <string>
#include <vector>

struct TLigneCoursDeRessource;
struct TJeuxCouleurs;

// Slots of the periods of a calendar (the full year left out).
constexpr uint32_t MaxPeriodesLigneRessourceCours = 52;
// Periods of a legend row.
constexpr uint32_t PeriodesParLegendeRessourceCours = 7;

namespace StyleLigneRessourceCours {
constexpr uint8_t Gras = 1, Italique = 2;
}

#pragma pack(push, 1)
struct TLigneImpRessourceCours {
    uint32_t Rang;
    int32_t Legende; // 0 an ordinary row, -1 a blank row, k the k-th legend row
    int32_t Niveau;  // 1 whole class, 2 resource total, 3 subject subtotal, 4 course
    uint32_t Ressource;
    uint8_t PremiereDePage;
    uint8_t DerniereDeRessource;
    TChaineImp<50> TexteRessource;
    uint8_t ClasseEntiere;
    TChaineImp<50> Matiere;
    TChaineImp<10> Modalite;
    uint8_t CoEnseignement;
    TChaineImp<50> Autres;
    uint32_t Calendrier;
    uint8_t NombrePeriodes; // slots used
    TColor CouleursPeriodes[MaxPeriodesLigneRessourceCours];
    TChaineImp<2> LibellesPeriodes[MaxPeriodesLigneRessourceCours];
    TChaineImp<20> Duree;
    TChaineImp<10> Alternance;
    TChaineImp<20> Hebdo, Annuel, Ponderation, PondereHebdo, PondereAnnuel;
    TColor CouleurTexte1, CouleurTexte2, Fond;
    uint8_t Style;
};
#pragma pack(pop)

// A legend row: the calendar it shows, the first of its periods (from 0, the full year left out) and how many.
struct TLegendeRessourceCours {
    uint32_t Calendrier = 0;
    uint32_t Premiere = 0;
    uint32_t Nombre = 0;
};

// The level of a source row (1 to 4), its background, its text colour g (2 the resource, 3 the subject and
// the other resources) and its style. `jeu` holds the skin's colours (SOMBRE, MOYEN2, CLAIRE...).
int32_t NiveauLigneCours(const TLigneCoursDeRessource& source);
TColor CouleurFondLigneCours(int32_t niveau, const TJeuxCouleurs& jeu);
TColor CouleurTexteLigneCours(int32_t niveau, int32_t g);
uint8_t StyleLigneCours(const TLigneCoursDeRessource& source);

// The periods of a calendar but the full year, in the order of the periods' index, at most 52.
std::vector<uint32_t> PeriodesSlotsCalendrier(uint32_t calendrier);

// The column scale of the prints: the printable width W over the sum of the widths (1 when it is 0).
double EchelleColonnesCours(double W, double somme);

class TLignesRessourceCours {
public:
    // For N rows a page; the legend when `legende` (T rows, none when empty).
    void Creer(uint32_t N, bool legende, std::vector<TLegendeRessourceCours> lignesLegende);
    void Liberer() { FLignes.Liberer(); }
    const TTableLignesImpression<TLigneImpRessourceCours>& Lignes() const { return FLignes; }
    uint32_t Nombre() const { return FLignes.Nombre(); }
    uint32_t N() const { return FN; }
    bool Legende() const { return FLegende; }
    uint32_t T() const { return uint32_t(FLignesLegende.size()); }
    const std::vector<TLegendeRessourceCours>& LignesLegende() const { return FLignesLegende; }

    // The shown rows of the courses-of-a-resource table for the printed resource; the last gets the
    // last-of-resource flag. `classeEtendue`: a whole-class row names the class with its parts.
    uint32_t AjouterLignesAffichees(uint32_t ressource, const TJeuxCouleurs& jeu);
    void AjouterLigneVide();
    void CompleterPage();
    void AjouterLegende();

private:
    void AjouterLigneCours(uint32_t ligneSource, uint32_t ressource, bool derniere, const TJeuxCouleurs& jeu);
    void Ajouter(TLigneImpRessourceCours& l);

    TTableLignesImpression<TLigneImpRessourceCours> FLignes;
    uint32_t FN = 0;
    bool FLegende = false;
    std::vector<TLegendeRessourceCours> FLignesLegende;
};

// The legend rows for the displayed weeks: each calendar's periods, seven a row; none unless the display shows
// its course rows, the active weeks are not weeks 1 to 52 and the base has several periods.
std::vector<TLegendeRessourceCours> PreparerLegendeCours(bool lignesCoursAffichees);
