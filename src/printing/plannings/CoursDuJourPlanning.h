#pragma once

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "printing/plannings/BlocsPlanning.h"

#include <cstdint>
#include <functional>
#include <vector>

struct TEtatPlanning;
struct TCours;
struct TEntreePeriode;

// The courses of one day of the printed resource, from its course relations and those of its related
// resources, kept when they take place over the period printed, then grouped.

struct CrochetsCoursDuJourPlanning {
    // False when the absences planning display is current and does not list the course for the printed
    // resource (a class or a part); true otherwise.
    std::function<bool(uint32_t cours, uint8_t genre, uint32_t ressource)> CoursGardeParAbsences;
};
VOK_CROCHETS(CrochetsCoursDuJourPlanning, CoursGardeParAbsences);
CrochetsCoursDuJourPlanning& CrochetsDuCoursDuJourPlanning();

// The period a print is drawn for: the main window's weeks (W), and the entry of the period table printed.
struct TPeriodePlanning {
    TypeDomaineHebdomadaire SemainesFenetre = TypeDomaineHebdomadaire::Toutes();
    const std::vector<TEntreePeriode>* Periodes = nullptr; // in index 2 order
    size_t Entree = 0;                                      // E
};

// Whether a course a walked resource takes is printed over the period, outside the occupation and absences
// displays (their own tests belong to them).
bool CoursDansLaPeriode(const TCours& cours, uint32_t numero, const TEtatPlanning& etat,
                        const TPeriodePlanning& periode);

// The colour of a block (0x00BBGGRR): by site when the base works with sites and the planning display colours
// the printed genre by site (`parSite`): the course's site, else the site of its first room over `semaines`
// that has one, else silver; otherwise the subject's colour `couleurMatiere`.
uint32_t CouleurDuBloc(uint32_t cours, uint32_t couleurMatiere, bool parSite, const TypeDomaineHebdomadaire& semaines);

// The groups of day `jour` (from 0) of the printed resource (`GenreImprime`, `RessourceImprimee`), their ends
// marked; empty when no course was found.
std::vector<TGroupePlanning> BatirIntervallesDuJour(int32_t jour, const TEtatPlanning& etat,
                                                    const TPeriodePlanning& periode);
// The hours the courses of day `jour` take within the printed hours: `premiere` lowered to the first slot of
// the day an interval starts at, `fin` raised to the last slot one ends at (a course to the day's end counts
// the day's slots); both come in with the caller's values. The engine fits its hour range with it.
void PlageHorairesUtilisee(int32_t& premiere, int32_t& fin, int32_t jour, const TEtatPlanning& etat,
                           const TPeriodePlanning& periode);
