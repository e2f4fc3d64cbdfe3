#pragma once

// The grid of the absence displays: one row per chosen week (SemainesGrilleAbsences, ascending), one cell per
// place of the seven-day week (day 0 slot 0, day 0 slot 1, ...), each holding the absences that fall there,
// their common reason, a counter and how the touched course is covered. One grid for the process, refilled
// for the selected teachers. Also the entry made on the absences grid (set or erase an absence over a range
// of week places in every chosen week), the deletion of a teacher's absences, and the fortnight colours of
// weeks.

#include "framework/services/UtilitairesCouleur.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <string>
#include <vector>

class TInfosAbsences;

namespace MotifGrilleAbsences {
constexpr int32_t Aucun = 0, Differents = -1;
}

struct TCelluleAbsences {
    std::vector<uint32_t> Absences; // sorted, once each
    int32_t Motif = 0;              // 0 none, the common reason, -1 when they differ
    uint32_t Compteur = 0;
    int32_t Code = 0; // 0 none, a substitution code, 0x7FFFFFFF several
};

void LibererGrilleAbsences();
// Rows 1 to nombreLignes, every cell empty.
void CreerGrilleAbsences(uint32_t nombreLignes);
uint32_t NombreLignesGrilleAbsences();
uint32_t NombreColonnesGrilleAbsences();
// Null for a missing row or a column outside the week.
TCelluleAbsences* CelluleGrilleAbsences(uint32_t ligne, uint32_t colonne);
// The week of row `ligne` (from 1): the ligne-th week of SemainesGrilleAbsences, 0 when there is none.
int32_t SemaineDeLigneGrilleAbsences(uint32_t ligne);

// The object's absence added to cell (ligne, colonne): the counter raised, the reason and the code merged.
void AjouterALaGrille(const TInfosAbsences* infos, int32_t semaine, uint32_t ligne, uint32_t colonne,
                      uint32_t increment);
// The current absence of the absence table taken out of every cell, the cells it left recomputed from their
// other absences (negative codes are not taken over).
void RetirerAbsenceCouranteDeLaGrille();
int32_t MotifCommunALaPlace(uint32_t colonne);
int32_t CodeCommunALaPlace(uint32_t colonne, uint32_t cours);
uint32_t RessourceAbsenteALaPlace(uint32_t colonne);
// Adds the absence and applies it to the weekly timetable.
bool AjouterEtAppliquerAbsence(uint8_t genre, uint32_t ressource, uint32_t motif, uint32_t debut, uint32_t fin);

// The grid made again for the teachers' absences over the chosen weeks.
void RemplirGrilleAbsences(const std::vector<uint32_t>& professeurs);

// ---- Entry on the absences grid ----

// A substitution that an entry took away from a teacher's absence in a week (the absence that now covers it).
struct TRemplacementSupprime {
    uint32_t Absence = 0;
    std::string NomDuProfesseur;
    uint32_t Professeur = 0;
    std::string TexteDate;
    int32_t Semaine = 0;
    uint32_t PlaceDebut = 0; // the absence's first calendar place, for the order of the list
};

struct TResultatSaisieAbsences {
    std::vector<TRemplacementSupprime> RemplacementsSupprimes;
    // Courses an absence had cancelled that could not be put back at their place.
    std::vector<uint32_t> CoursNonRemis;
};

// Between the week places a and b (either order) of every chosen week: the absences of the teachers there cut
// out; when setting, a new absence of the reason over the worked places of the range for each teacher; when
// erasing, the substitutes of the cut parts withdrawn from those weeks. The teachers' adjacent absences are
// merged afterwards, also after an error.
TResultatSaisieAbsences SaisirAbsencesSurGrille(const std::vector<uint32_t>& professeurs, uint32_t a, uint32_t b,
                                                bool effacer, uint32_t motif);
// The place shows the reason in every chosen week (the entry then erases).
bool PlaceMontreMotif(uint32_t placeSemaine, uint32_t motif);

// The absences of the teacher starting in [debut, fin] removed with their courses put back and the
// substitutes of their courses withdrawn; answers the courses that could not be put back.
std::vector<uint32_t> SupprimerAbsencesProfesseurEntre(uint32_t professeur, uint32_t debut, uint32_t fin);
// Every absence of the teachers removed the same way.
std::vector<uint32_t> SupprimerAbsencesDesProfesseurs(const std::vector<uint32_t>& professeurs);
// "Les cours suivants n'ont pas pu être remis à leur place : …" for a report, empty for none.
std::string MessageCoursNonRemis(const std::vector<uint32_t>& cours);

// ---- Fortnight colours of weeks ----

// 1 in fortnight 2, else 0 in fortnight 1, else 3.
uint8_t GenreDeSemaine(int32_t semaine);
// 0 fortnight 1 only, 1 fortnight 2 only, 2 both or neither.
uint8_t GenreDeDomaine(const TypeDomaineHebdomadaire& semaines);
// The colour of the week's fortnight; 255 (red) for a week in neither.
TColor CouleurGenreSemaine(int32_t semaine);
// Silver outside the set; inside, the fortnight colour darkened to 7/12 of its luminance.
TColor CouleurSemaineDansDomaine(const TypeDomaineHebdomadaire& semaines, int32_t semaine);
// The week selector's cells: active in the fortnight colour; inert grey when it cannot be chosen, else the
// darkened fortnight colour.
TColor CouleurSemaineActive(int32_t semaine);
TColor CouleurSemaineInerte(int32_t semaine, bool choisissable);
