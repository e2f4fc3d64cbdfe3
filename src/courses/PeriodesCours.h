#pragma once

// On which periods of their calendar the selected courses take place: the weeks common to the selection and
// the weeks some courses have, the choice of periods given to every course or kept where a course has them,
// each course's weeks rebuilt and the course put back at its place when its resources allow it. The change
// runs over the whole year, the closures and the active period lifted for its time. Also the test of whether
// a course can stand at a place on given weeks, which other units ask through the course model's hooks.

#include "courses/CrochetsCommandesCours.h"
#include "framework/time/Semaines.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The current course (each son at its own place from the place for a father) can stand at the place with
// that length and week kind on the weeks: its resources have room there and it overlaps no course.
bool PlacementPossibleCoursCourant(uint32_t place, uint32_t duree, uint8_t periode,
                                   const TypeDomaineHebdomadaire& semaines);

// The current course, at its place in the week (none: any week kind goes), may take the week kind over the
// weeks.
bool PeriodePossibleCoursCourant(uint8_t periode, const TypeDomaineHebdomadaire& semaines, uint32_t place);

// The son courses taken out of the selection, which is rebuilt from the rest.
void RetirerCoursFilsSelection();
// Per calendar rank of the courses: the weeks every course has (common) and the weeks only some have
// (partial), whether the rank is used, and whether a course covers weeks 1 to 52.
TChoixPeriodesCours CumulerSemainesCours(const std::vector<uint32_t>& cours);
// 0 when no selected course of the rank meets the weeks, 1 when some do, 2 when all do.
uint8_t CouverturePeriodeSelection(uint32_t rang, const TypeDomaineHebdomadaire& semaines);
// No selected course of a used rank would be left without weeks.
bool ChoixPeriodesValide(const TChoixPeriodesCours& choix);
// A row of the period chooser: the whole year of a calendar rank or one of its periods, its weeks kept within
// the school year.
struct TLigneChoixPeriode {
    uint32_t Rang = 0;
    bool AnneeComplete = false;
    std::string Libelle;
    TypeDomaineHebdomadaire Semaines;
    int32_t Couleur = 0;
};
// The chooser's rows: for rank 1 then rank 2, when its calendar has periods, its whole year then its periods
// in week order.
std::vector<TLigneChoixPeriode> LignesChoixPeriodes();
// 2 when every week of the row goes to every course, 1 when some only stay where courses have them, 0 none.
uint8_t EtatLigneChoixPeriode(const TChoixPeriodesCours& choix, const TLigneChoixPeriode& ligne);
// A click on the row: a ticked row becomes kept where courses have it (when only some selected courses meet
// it) or unticked, a kept one unticked, an unticked one ticked.
void BasculerLigneChoixPeriode(TChoixPeriodesCours& choix, const TLigneChoixPeriode& ligne);
// The new weeks of a course of that rank and weeks: the common weeks and those of its own that are partial;
// the school year's weeks become weeks 1 to 52, and other weeks outside the school year go.
TypeDomaineHebdomadaire NouvellesSemainesCours(const TChoixPeriodesCours& choix, uint32_t rang,
                                               const TypeDomaineHebdomadaire& semaines);
// The per-course routine of the command: true when the course changed.
bool AffecterPeriodesCoursCourant(const TChoixPeriodesCours& choix);
// The week sets of the current course's resource relations, by relation, and their return.
std::map<uint32_t, TypeDomaineHebdomadaire> SauverSemainesRessourcesCours();
void RestaurerSemainesRessourcesCours(const std::map<uint32_t, TypeDomaineHebdomadaire>& semaines);

// The closed periods opened, the whole year made active and the modifiable weeks of every calendar made
// weeks 1 to 52 for the guard's life; everything put back on every exit.
class [[nodiscard]] TLeveeClotures {
public:
    TLeveeClotures();
    ~TLeveeClotures();
    TLeveeClotures(const TLeveeClotures&) = delete;
    TLeveeClotures& operator=(const TLeveeClotures&) = delete;

private:
    uint32_t FPeriode;
    TypeDomaineHebdomadaire FSemaines;
    std::vector<uint32_t> FCloturees;
};

// The command "Périodes si possible" on the selected courses.
void ModifierPeriodesCours();

// The weeks of the normal courses of the calendar widened to the periods that cover them, after its periods
// changed (the sons follow their father).
void RecalculerSemainesCoursDuCalendrier(uint32_t calendrier);

// The course model's hooks that this unit answers (placement at a place, occupation over weeks).
void InscrirePeriodesCours();
