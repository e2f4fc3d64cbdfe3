#pragma once

// The grid of the absence displays: one row per chosen week (SemainesGrilleAbsences, ascending), one cell per
// place of the seven-day week (day 0 slot 0, day 0 slot 1, ...), each holding the absences that fall there,
// their common reason, how many selected resources are counted there (absent or free), the course met and how
// it is covered. One grid for the process, built for the selected teachers and kept in step while an entry
// cuts and creates absences. Also the entry made on the absences grid (set or erase an absence over a range of
// places in every chosen week), the deletion of a teacher's absences, and the fortnight colours of weeks.

#include "framework/services/UtilitairesCouleur.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TInfosAbsences;

namespace MotifGrilleAbsences {
constexpr int32_t Aucun = 0, Differents = -1;
}

struct TCelluleAbsences {
    std::vector<uint32_t> Absences; // sorted, once each
    int32_t Motif = 0;              // 0 none, the common reason, -1 when they differ or a counted resource is free
    uint32_t Compteur = 0;          // the selected resources counted here, absent or free
    int32_t Code = 0;               // 0 none, a substitution code, 0x7FFFFFFF several
    int32_t Cours = 0;              // 0 none, the course met, 0x7FFFFFFF when several resources are counted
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
// The row of a chosen week (how many chosen weeks up to it), 0 when the week is not chosen.
uint32_t LigneDeSemaineGrilleAbsences(int32_t semaine);

// The object's absence added to cell (ligne, colonne): the counter raised, the reason, the course met and the
// code merged. Without increment (a resource already counted there) the reason is taken again from the cell's
// absences, -1 while a counted resource is free there.
void AjouterALaGrille(const TInfosAbsences* infos, int32_t semaine, uint32_t ligne, uint32_t colonne,
                      uint32_t increment);
// Places premiere..derniere (of the seven-day week) of a row counted for one more resource, free there.
void CompterPlacesLibres(uint32_t ligne, uint32_t premiere, uint32_t derniere);
// The current absence of the absence table taken out of every cell, the cells it left recomputed from their
// other absences (negative codes are not taken over).
void RetirerAbsenceCouranteDeLaGrille();
// The current absence put into the cells of the chosen weeks it covers, its resource already counted there.
void InscrireAbsenceCourante();
// The columns of row `ligne` around `colonne`, within its day, where the cell meets the same one course: the
// part of that course the absences take away. False when the cell meets no course or several.
bool PlagesDuCoursRencontre(uint32_t ligne, uint32_t colonne, uint32_t& premiere, uint32_t& derniere);
int32_t MotifCommunALaPlace(uint32_t colonne);
int32_t CodeCommunALaPlace(uint32_t colonne, uint32_t cours);
uint32_t RessourceAbsenteALaPlace(uint32_t colonne);
// Adds the absence and applies it to the weekly timetable.
bool AjouterEtAppliquerAbsence(uint8_t genre, uint32_t ressource, uint32_t motif, uint32_t debut, uint32_t fin);

// The teacher counted in every cell of the grid: absent with its absences, free elsewhere.
void ConstruireCellulesRessource(uint32_t professeur);
// The grid made again for the teachers' absences over the chosen weeks.
void ConstruireGrilleAbsences(const std::vector<uint32_t>& professeurs);

// The nearest calendar place at or after (before) the place of the seven-day week in the week whose day is
// worked and not a holiday; -1 when the calendar has none. A week outside the year is brought into it.
int64_t PremierePlaceOuvreeApres(uint32_t place, int32_t semaine);
int64_t DernierePlaceOuvreeAvant(uint32_t place, int32_t semaine);

// Courses with the weeks in which the weekly timetable recomputes them.
using TCoursEtSemaines = std::map<uint32_t, TypeDomaineHebdomadaire>;
// Each course no longer cancelled in those weeks: its substitutes there withdrawn.
void RecalculerEmploiDuTempsPourCours(const TCoursEtSemaines& cours);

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

// Places a..b (of the seven-day week) of week `semaine` taken out of the current absence: it leaves the cells,
// is removed, and its parts before and after the range (to the nearest worked places) are made again and put
// back into the cells. With `collecter`, the courses it met in the range are recomputed (their substitutes
// there withdrawn). Courses that could not be put back go to the result.
void RetirerPlacesAbsenceCourante(int32_t semaine, uint32_t a, uint32_t b, bool collecter,
                                  TResultatSaisieAbsences& resultat);
// Places a..b of the week taken out of every absence the cells of its row list there.
void RetirerPlacesDesAbsences(int32_t semaine, uint32_t a, uint32_t b, bool collecter,
                              TResultatSaisieAbsences& resultat);
// The reason an entry starting at the place (of the seven-day week) sets: 0 when erasing, or when every chosen
// week already shows the reason there.
uint32_t MotifSaisi(uint32_t colonne, bool effacer, uint32_t motif);
// Between the places a and b (of the seven-day week, either order; clamped to the week) of every chosen week:
// the grid built for the teachers, their absences there cut out; with a reason to set (MotifSaisi), a new
// absence of it over the worked places of the range for each teacher; without, the substitutes of the cut
// parts withdrawn from those weeks. The teachers' adjacent absences are merged afterwards, also after an
// error, and the grid built again.
TResultatSaisieAbsences SaisirAbsenceSurGrille(const std::vector<uint32_t>& professeurs, uint32_t a, uint32_t b,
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
