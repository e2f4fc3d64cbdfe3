#pragma once

// The model behind the alignment display of the preparation: the classes chosen, the grid of their subjects
// by classes whose cells hold the forecast services shown (with their alignment colours and teachers), and the
// commands that change alignments and teachers and that turn the forecast courses into the year's courses.

#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <map>
#include <vector>

namespace cadre {
struct Table;
}

// The chosen classes, as sorted positions in the class name order; kept across entries of the display.
TListeCardinaux& ClassesAlignement();
// 0 for all levels, -1 (all bits) for classes chosen by hand, else a level record. Distinct from the structure's
// and the preparation's current levels.
extern uint32_t NiveauAlignement;
constexpr uint32_t NiveauAlignementChoixManuel = 0xFFFFFFFF;
// The level last chosen in the preparation's class list and summary of class services; 0 none.
extern uint32_t NiveauPreparation;
// The subject family the current display sorts its subjects by; 0 none.
extern uint32_t FamilleTriAlignement;
constexpr uint32_t RangFamilleAucune = 0xFFFFFFFF;
// The forecast alignment of a forecast service, through its subject alignment; 0 without one.
uint32_t AlignementDuServicePrevisionnel(uint32_t service);

// One subject row of the grid.
struct TLigneMatiereAlignement {
    uint32_t Matiere = 0;
    uint32_t RangMatiere = 0;
    uint32_t RangFamille = RangFamilleAucune;
    uint32_t NombreClasses = 0;
    // Per chosen class, in the order of ClassesAlignement: the services of the cell (sorted) and one colour
    // per service (the alignment's, CouleurAlignementAucune when not aligned).
    std::vector<std::vector<uint32_t>> Cellules;
    std::vector<std::vector<uint32_t>> Couleurs;
};

// The class and the teacher at a position of their name order (the positions the display keeps); 0 without.
uint32_t ClasseALaPositionAlignement(uint32_t position);
uint32_t ProfesseurALaPositionAlignement(uint32_t position);
// The position of a record of a table in its name order; 0 for none.
uint32_t PositionParNomAlignement(const cadre::Table& table, uint32_t numero);

// The rows in family order, then subject order.
const std::vector<TLigneMatiereAlignement>& LignesMatieres();
// The teachers of each service of the grid, as sorted positions in the teacher name order.
const std::map<uint32_t, std::vector<uint32_t>>& ProfesseursDesServices();

void InscrireAlignementsPreparation();

// A service is shown when it is switched on, has a subject and hours, and is not a father with sons.
bool ServiceMontreDansAlignement(uint32_t service);
// The teachers of a service (its subject alignment's, else its own), as sorted positions.
std::vector<uint32_t> PositionsProfesseursDuService(uint32_t service);

void ConstruireGrilleAlignement();
void LibererLignesMatieres();
void LibererProfesseursDesServices();

// After a yes to the warning, the normal courses of the chosen classes (one level) or of every class go and
// the forecast courses taken make the new ones. One level needs a level record in NiveauAlignement: refused
// (false, nothing asked or changed) for classes chosen by hand or all levels. True when, once done, the user
// asks to go to the course list (the display switches).
bool CreerCoursDesAlignements(bool unNiveau);
// The forecast courses the creation takes, in the order of alignment then service: every one for all levels;
// for one level those of NiveauAlignement, and those without level of which one service is in a class of it.
std::vector<uint32_t> CoursPrevisionnelsPourCreation(bool unNiveau);
// The alignments of the chosen classes, or of every class; false when the user declines.
bool SupprimerAlignements(bool tousNiveaux, bool confirmer);
// The sorted teacher positions made the teachers of the service, aligning it alone first when it is not.
void AffecterProfesseursAuService(uint32_t service, const TListeCardinaux& professeurs);
void EnleverProfesseursDesServices(const TListeCardinaux& services);
void EnleverProfesseursDuNiveau();
// The subject of the first service, the placeholder subject as soon as two differ.
uint32_t MatiereCommuneDesServices(const std::vector<uint32_t>& services);
// On the current service: a father gives a son the hours of one kind (0 class, 1 split, 2 reduced), the son
// current; any other service is left as it is.
void DetacherDureeDuService(uint8_t genre);
// The current service alone in a new alignment of its subject, without colour.
bool AlignerServiceSeul();
