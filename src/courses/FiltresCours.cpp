/*
 * Answers questions about a list of course numbers by loading each course as the table's current
 * record and testing its fields. One template counts the courses that pass a test, another checks
 * that none fails it, and both hold a guard that puts the table's position back on return. The two
 * functions that shorten a list rewrite the caller's vector and keep in it the courses they cannot
 * read. The questions on closed periods first gather the distinct calendars of the courses, then
 * walk the periods of each calendar.
 */
#include "courses/FiltresCours.h"

#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"

#include <algorithm>

namespace filtres_cours {
namespace {

// The course read as the current course of the table; null when it does not exist.
const TCours* LireCours(uint32_t cours)
{
    TCours* h = TableCoursCourante();
    // Number 0 is refused before the read, so an unset number is treated like a missing record.
    // The pointer returned is the table's own record: the next read replaces what it shows, so it
    // must be used before moving on.
    if (!h || cours == 0 || !XiLireArticle(h, cours))
        return nullptr;
    return h;
}

// Unreadable courses are not counted, and a number listed twice counts twice. Without a table the
// count is 0, so the yes-or-no questions built on a count answer false.
template <class Test>
uint32_t Compter(const std::vector<uint32_t>& cours, Test test)
{
    TCours* h = TableCoursCourante();
    if (!h)
        return 0;
    // Taken before the first read, because LireCours moves the current record of the table.
    XiPositionGuard garde(h);
    uint32_t n = 0;
    for (uint32_t c : cours)
        if (const TCours* lu = LireCours(c); lu && test(*lu))
            ++n;
    return n;
}

// Every readable course passes the test; an unreadable one counts as passing when `sauterIllisibles`,
// else as failing.
template <class Test>
bool Tous(const std::vector<uint32_t>& cours, bool sauterIllisibles, Test test)
{
    TCours* h = TableCoursCourante();
    // A missing table fails the test, whereas an empty list runs through the loop without a
    // failure and gives true.
    if (!h)
        return false;
    XiPositionGuard garde(h);
    for (uint32_t c : cours) {
        const TCours* lu = LireCours(c);
        if (!lu) {
            if (!sauterIllisibles)
                return false;
            continue;
        }
        if (!test(*lu))
            return false;
    }
    return true;
}

// The closed weeks are looked up by the calendar's rank, not by its record number, hence the
// conversion. One shared week is enough: a course on weeks 3 to 10 answers true when only week 4
// is closed.
bool SurSemainesCloturees(const TCours& c)
{
    const int32_t rang = int32_t(RangDuCalendrier(c.Calendrier));
    return !(c.DomainePotentiel & SemainesClotureesDesCalendriers(rang)).EstVide();
}

} // namespace
} // namespace filtres_cours

using namespace filtres_cours;

uint32_t PeriodeActive() { return PeriodeChoisie(); }
const TypeDomaineHebdomadaire& SemainesPeriodeActiveCours() { return SemainesCourantes(); }
// The whole year is recognised by its weeks, whatever the number of the chosen period.
bool AnneeCompleteActive() { return SemainesCourantes() == TypeDomaineHebdomadaire::Toutes(); }

bool CoursBloqueSurPeriode(uint32_t cours)
{
    TCours* h = TableCoursCourante();
    if (!h)
        return false;
    XiPositionGuard garde(h);
    // FamilleHorsPeriode receives no course number and judges the current record, so the read has
    // to come first and succeed. An unreadable course answers false.
    return LireCours(cours) && FamilleHorsPeriode(PeriodeActive());
}

uint32_t FiltrerCoursNonTraitables(std::vector<uint32_t>& cours, std::string& texte)
{
    TCours* h = TableCoursCourante();
    if (!h)
        return 0;
    XiPositionGuard garde(h);
    const uint32_t periode = PeriodeActive();
    uint32_t duCalendrier = 0, clotures = 0;
    std::string calendrier;
    std::vector<uint32_t> gardes;
    gardes.reserve(cours.size());
    for (uint32_t c : cours) {
        const TCours* lu = LireCours(c);
        if (!lu) {
            // An unreadable course stays in the list and is left out of the counts and of the
            // report.
            gardes.push_back(c);
            continue;
        }
        // Both tests judge the course just read. The calendar comes first, so a course that would
        // fail both is counted once, under its calendar.
        if (TesterCalendrierCoursCourant(periode) == 0) {
            ++duCalendrier;
            calendrier = LibelleDuCalendrier(lu->Calendrier);
        } else if (FamilleHorsPeriode(periode)) {
            ++clotures;
        } else {
            gardes.push_back(c);
        }
    }
    cours = std::move(gardes);
    if (duCalendrier + clotures == 0)
        return 0;
    // The report is appended, so text already gathered by the caller is kept. With 3 courses
    // refused for their calendar and 1 blocked, it gains the heading, a line for the 3 and a line
    // for the 1 in the singular, and the answer is 4.
    texte += "\r\n\r\n" + TraduireCle("WinAffCoursCoursNonTraites");
    if (duCalendrier > 0)
        texte += "\r\n ( " + std::to_string(duCalendrier) + " " + TraduireCle("WinAffCoursCoursDuCalendrier") +
                 calendrier + " )";
    if (clotures > 0)
        texte += "\r\n ( " + std::to_string(clotures) + " " +
                 TraduireCle(clotures == 1 ? "WinAffCoursCoursSeancesPeriodesCloturees"
                                           : "WinAffCoursCoursOntSeancesPeriodesCloturees") +
                 " )";
    return duCalendrier + clotures;
}

bool TousCoursDansPeriodeActive(const std::vector<uint32_t>& cours)
{
    const TypeDomaineHebdomadaire& periode = SemainesPeriodeActiveCours();
    // Taking the period's weeks away from the course's own must leave nothing, so a course without
    // any week passes too.
    return Tous(cours, true, [&](const TCours& c) { return (c.DomainePotentiel - periode).EstVide(); });
}

uint32_t NombreCoursFixes(const std::vector<uint32_t>& cours)
{
    return Compter(cours, [](const TCours& c) { return c.Fractionnable == 0; });
}
bool ExisteCoursFixe(const std::vector<uint32_t>& cours) { return NombreCoursFixes(cours) > 0; }

void GarderCoursVariables(std::vector<uint32_t>& cours)
{
    TCours* h = TableCoursCourante();
    if (!h)
        return;
    XiPositionGuard garde(h);
    // The predicate moves the table at each element, hence the guard above. Unreadable courses are
    // kept.
    std::erase_if(cours, [](uint32_t c) {
        const TCours* lu = LireCours(c);
        return lu && lu->Fractionnable == 0;
    });
}

uint32_t NombreCoursSurSemainesCloturees(const std::vector<uint32_t>& cours)
{
    return Compter(cours, SurSemainesCloturees);
}
bool ExisteCoursSurSemainesCloturees(const std::vector<uint32_t>& cours)
{
    return NombreCoursSurSemainesCloturees(cours) > 0;
}

std::vector<uint32_t> PeriodesClotureesDeLaSelection(const std::vector<uint32_t>& cours)
{
    // The calendars are gathered in a block of their own, so the course table has its position
    // back before the periods are walked.
    std::vector<uint32_t> calendriers;
    {
        TCours* h = TableCoursCourante();
        if (!h)
            return {};
        XiPositionGuard garde(h);
        for (uint32_t c : cours)
            if (const TCours* lu = LireCours(c)) {
                const uint32_t calendrier = lu->Calendrier;
                if (std::find(calendriers.begin(), calendriers.end(), calendrier) == calendriers.end())
                    calendriers.push_back(calendrier);
            }
    }
    std::vector<uint32_t> periodes;
    for (uint32_t calendrier : calendriers) {
        if (calendrier == 0)
            continue;
        PourChaquePeriodeCalendrier(
            calendrier,
            [&] {
                const uint32_t p = PeriodeCourante();
                // A period met under several calendars is listed once, which the counts of one or
                // several closed periods rely on.
                if (EstClotureePeriodeCourante() && std::find(periodes.begin(), periodes.end(), p) == periodes.end())
                    periodes.push_back(p);
                return 0;
            },
            nullptr, true, false);
    }
    return periodes;
}
// The count covers all the calendars together: if one calendar has period 2 closed and another
// period 3, this answers false and PlusieursPeriodesCloturees true.
bool UnePeriodeCloturee(const std::vector<uint32_t>& cours) { return PeriodesClotureesDeLaSelection(cours).size() == 1; }
bool PlusieursPeriodesCloturees(const std::vector<uint32_t>& cours)
{
    return PeriodesClotureesDeLaSelection(cours).size() > 1;
}
std::string LibellesPeriodesCloturees(const std::vector<uint32_t>& cours)
{
    std::string texte;
    for (uint32_t p : PeriodesClotureesDeLaSelection(cours)) {
        if (!texte.empty())
            texte += ", ";
        texte += LibellePeriode(p);
    }
    return texte;
}

bool TousCoursDeLibelle(const std::vector<uint32_t>& cours, uint32_t libelle)
{
    return Tous(cours, true, [&](const TCours& c) { return c.LibelleCours == libelle; });
}
bool TousCoursDePonderation(const std::vector<uint32_t>& cours, uint32_t ponderation)
{
    return Tous(cours, true, [&](const TCours& c) { return c.Ponderation == ponderation; });
}
bool TousCoursDAlternance(const std::vector<uint32_t>& cours, uint32_t alternance)
{
    // From here on an unreadable course makes the answer false, so a list that holds one is not
    // taken as already having the value.
    return Tous(cours, false, [&](const TCours& c) { return c.Alternance == alternance; });
}
bool TousCoursDeDiscipline(const std::vector<uint32_t>& cours, uint32_t discipline)
{
    return Tous(cours, false, [&](const TCours& c) { return c.Discipline == discipline; });
}
bool TousCoursDeSite(const std::vector<uint32_t>& cours, uint32_t site)
{
    return Tous(cours, false, [&](const TCours& c) { return c.Site == site; });
}
bool TousCoursDeModalite(const std::vector<uint32_t>& cours, uint32_t modalite)
{
    return Tous(cours, false, [&](const TCours& c) { return c.Modalite == modalite; });
}

uint32_t NombreCoursPlaces(const std::vector<uint32_t>& cours) { return Compter(cours, CoursEstPlace); }
uint32_t NombreCoursNonPlaces(const std::vector<uint32_t>& cours)
{
    // A failed course is unplaced too, so the counts overlap: 2 failed and 3 merely unplaced give
    // 5 here and 2 in NombreCoursEnEchec.
    return Compter(cours, [](const TCours& c) { return c.Etat == EtatCours::EnEchec || c.Etat == EtatCours::NonPlace; });
}
uint32_t NombreCoursEnEchec(const std::vector<uint32_t>& cours)
{
    return Compter(cours, [](const TCours& c) { return c.Etat == EtatCours::EnEchec; });
}
uint32_t NombreCoursToujoursPlaces(const std::vector<uint32_t>& cours)
{
    return Compter(cours, [](const TCours& c) { return c.Etat == EtatCours::ToujoursPose; });
}
bool ExisteCoursToujoursPlace(const std::vector<uint32_t>& cours) { return NombreCoursToujoursPlaces(cours) > 0; }
uint32_t NombreCoursVerrouillesMemePlace(const std::vector<uint32_t>& cours)
{
    return Compter(cours, [](const TCours& c) { return c.Etat == EtatCours::Impose; });
}
bool ExisteCoursVerrouilleMemePlace(const std::vector<uint32_t>& cours)
{
    return NombreCoursVerrouillesMemePlace(cours) > 0;
}
uint32_t NombreCoursVerrouilles(const std::vector<uint32_t>& cours)
{
    return Compter(cours,
                   [](const TCours& c) { return c.Etat == EtatCours::Impose || c.Etat == EtatCours::ToujoursPose; });
}
