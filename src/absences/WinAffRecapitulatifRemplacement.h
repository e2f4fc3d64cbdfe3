#pragma once

// The substitution summary: for each chosen teacher, a row per substitute course he gave and week of the
// absence displays' period, its time split by kind (priority 1 or 2 slots, a day with one of his normal
// courses, other), whole and weighted, what it replaced; a total row per teacher, expandable into the detail
// rows. One temporary table for the process, built again at each build; the grand totals beside it.

#include "framework/time/ListeCardinaux.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <functional>
#include <string>

struct RessourcesParGenre;

// A row of the temporary table (memory only, no file layout).
struct TLigneRecapitulatif {
    uint8_t Visible; // total rows always; detail rows while their teacher is expanded
    uint8_t Total;
    uint32_t ProfesseurRemplacant;
    uint32_t RangProfesseur; // position in the teachers' name index
    uint32_t PlaceDebut;     // calendar places
    uint32_t PlaceFin;
    uint32_t MatiereRemplacement;
    TypeDuree DureeP1;
    TypeDuree DureeP2;
    TypeDuree DureeEtab;
    TypeDuree DureeAutre;
    TypeDuree DureeTotale;
    TypeDuree DureePonderee;
    uint32_t CoursSubstitut;
    TypeDomaineHebdomadaire Semaine;
    uint32_t CoursNormal;
    uint32_t MatiereCoursRemplace;
    RessourcesParGenre* RessourcesCoursRemplace; // owned by the row
    TypeDomaineHebdomadaire DomaineRelation;
};

// Index 1: Visible descending, RangProfesseur, Total descending, PlaceDebut; 2: ProfesseurRemplacant,
// PlaceDebut.
constexpr int32_t IndexRecapitulatifAffiche = 1, IndexRecapitulatifParProfesseur = 2;

struct TTotauxRecapitulatif {
    TypeDuree P1, P2, Etab, Autre, Totale, Ponderee;
};

// The table (null before the first build) and the grand totals of the last build.
TLigneRecapitulatif* TableRecapitulatif();
const TTotauxRecapitulatif& TotauxRecapitulatif();
// 2 expanded, any other value collapsed; 0 at start.
int32_t& NiveauRecapitulatif();

void CreerTableRecapitulatif();
void LibererTableRecapitulatif();
// Over the period of the absence displays (DateDebutPeriode to DateFinPeriode); with `appliquer` the detail
// rows' visibility follows the level.
void ConstruireRecapitulatif(const TListeCardinaux& professeurs, int32_t niveau, bool appliquer);
void AppliquerNiveau(const TListeCardinaux& professeurs, int32_t niveau);
void DefinirDeploiement(uint32_t professeur, bool deploye);
// On the current row: a total row whose teacher shows a detail row.
uint8_t EstDeploye();
uint32_t NombreLignesVisiblesRecapitulatif();
// The teacher's rows in index 2 order, each current; the first non-zero answer stops the walk. The table's
// position is put back.
int32_t ParcourirLignesDuProfesseur(uint32_t professeur, bool avecTotal, const std::function<int32_t()>& routine);
// The row at a 1-based position of index 1 made current.
bool AllerALigneRecapitulatif(uint32_t position);

// Names (form 3 for teachers) of the resources whose genre bit is in the mask (bit 0 teachers ... bit 4
// rooms), genre by genre, joined by ", ".
std::string TexteRessourcesCoursRemplace(const RessourcesParGenre& ressources, uint8_t masque);
std::string TexteProfesseursCoursRemplace(); // the current row's
std::string TexteClassesCoursRemplace();

// The columns of the summary, in the order the print lays them out.
namespace ColonneRecapitulatif {
constexpr uint8_t Professeur = 0, Date = 1, Matiere = 2, Ponderation = 3, MatiereRemplacee = 4,
                  ProfesseursRemplaces = 5, Classes = 6, Salles = 7, P1 = 8, P2 = 9, Etab = 10, Autre = 11, Total = 12,
                  TotalPondere = 13;
}
// The text of a row's cell as the summary window writes it: the row's own columns on a replacement row only, the
// durations on both, a zero duration left empty on a replacement row.
std::string TexteCelluleRecapitulatif(const TLigneRecapitulatif& ligne, uint8_t colonne);
// A duration of the summary as written: empty when zero unless on a total row.
std::string TexteDureeRecapitulatif(TypeDuree duree, bool total);

// The teachers of the normal course over the relation's weeks that do not teach the substitute in the weeks.
void ProfesseursRemplaces(uint32_t substitut, const TypeDomaineHebdomadaire& semaines, TListeCardinaux& professeurs);

// The shutdown's trace line and the table freed.
void FinaliserRecapitulatifRemplacement();
