/*
 * Tests and updates the weeks and calendars of courses when the periods of a calendar change. Two
 * functions stop at the first course that meets a condition, another moves courses and their
 * relations to new weeks by the rule in SemainesApresFrontiere, and the last fills in missing
 * calendars. The course walks list record numbers first and read each record again before acting
 * on it, so moving or changing the current record does not disturb the walk. XiPositionGuard puts
 * the table's position back on exit.
 */
#include "model/courses/CoursDesPeriodes.h"
#include "model/courses/LectureCours.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinRelationCoursRessource.h"

#include <vector>

namespace coursdesperiodes {

// The courses that are not son courses and pass the filter, in record order.
template <class Filtre>
std::vector<uint32_t> CoursNonFils(Filtre filtre)
{
    std::vector<uint32_t> numeros;
    TCours* h = TableCoursCourante();
    if (h == nullptr)
        return numeros;
    // The filter is given a local copy of each record, so it must use its argument and not the
    // table's buffer.
    for (uint32_t n : cadre::NumerosDansIndex(h, 0))
        if (TCours c{}; LireCours(n, c) && c.Parente != ParenteCours::Fils && filtre(c))
            numeros.push_back(n);
    return numeros;
}

bool CoursCourantPartiel(const TypeDomaineHebdomadaire& semaines)
{
    const TCours* h = TableCoursCourante();
    // A course that misses a week of the set does not count: for weeks 1 to 4, a course on 1 to 3
    // answers false, while one on 1 to 10 with a teacher on 1 to 2 answers true.
    if ((h->DomainePotentiel & semaines) != semaines)
        return false;
    // The value 1 stops the walk and becomes its result, so the first partial relation settles the
    // answer.
    return ParcourirRelationsDuCoursCourant([&] { return RelationPartiellementDansSemaines(semaines, true) ? 1 : 0; },
                                            TypeDomaineHebdomadaire::Toutes()) != 0;
}

} // namespace coursdesperiodes

bool ExisteCoursNonAnnuel(uint32_t calendrier, uint32_t reference)
{
    TCours* h = TableCoursCourante();
    if (h == nullptr)
        return false;
    XiPositionGuard garde(h);
    for (uint32_t n : coursdesperiodes::CoursNonFils([&](const TCours& c) { return c.Calendrier == calendrier; }))
        if (XiLireArticle(h, n) && CalendrierModifieFamille(reference))
            return true;
    return false;
}

bool ExisteCoursPartiellementSurSemaines(uint32_t calendrier, const TypeDomaineHebdomadaire& semaines)
{
    TCours* h = TableCoursCourante();
    // Every course contains the empty set, so the inclusion test would let them all through; it is
    // refused here.
    if (h == nullptr || semaines.EstVide())
        return false;
    XiPositionGuard garde(h);
    const auto retenu = [&](const TCours& c) { return calendrier == 0 || c.Calendrier == calendrier; };
    for (uint32_t n : coursdesperiodes::CoursNonFils(retenu)) {
        if (!XiLireArticle(h, n))
            continue;
        if (h->Parente == ParenteCours::Pere) {
            const bool fils = ParcourirCoursFilsDeCours(n, [&] {
                                  return coursdesperiodes::CoursCourantPartiel(semaines) ? 1 : 0;
                              }) != 0;
            if (fils)
                return true;
            // The walk over the sons leaves the father no longer reliably current, and
            // CoursCourantPartiel reads the current course.
            if (!XiLireArticle(h, n))
                continue;
        }
        if (coursdesperiodes::CoursCourantPartiel(semaines))
            return true;
    }
    return false;
}

TypeDomaineHebdomadaire SemainesApresFrontiere(const TypeDomaineHebdomadaire& semaines,
                                               const TypeDomaineHebdomadaire& ancienE,
                                               const TypeDomaineHebdomadaire& nouveauE,
                                               const TypeDomaineHebdomadaire& nouveauL,
                                               const TypeDomaineHebdomadaire& ancienL)
{
    const auto suivre = [&](const TypeDomaineHebdomadaire& ancien, const TypeDomaineHebdomadaire& nouveau) {
        // An empty old period would count as wholly contained in any set and give its new weeks to
        // every course.
        if (ancien.EstVide())
            return TypeDomaineHebdomadaire{};
        return (semaines & ancien) == ancien ? nouveau : semaines & ancien;
    };
    // With E moved from 1-10 to 1-12 and L from 11-20 to 13-20, the set 1-10 plus 25 keeps 25,
    // gets 1-12 from E and nothing from L. The set 3-5 covers only part of E and stays 3-5.
    return (semaines - ancienE - ancienL) | suivre(ancienE, nouveauE) | suivre(ancienL, nouveauL);
}

void MettreAJourCoursFrontiere(uint32_t calendrier, const TypeDomaineHebdomadaire& ancienE,
                               const TypeDomaineHebdomadaire& nouveauE, const TypeDomaineHebdomadaire& nouveauL,
                               const TypeDomaineHebdomadaire& ancienL)
{
    TCours* h = TableCoursCourante();
    if (h == nullptr || calendrier == 0)
        return;
    const TypeDomaineHebdomadaire touchees = ancienE | ancienL;
    const auto nouvelles = [&](const TypeDomaineHebdomadaire& s) {
        return SemainesApresFrontiere(s, ancienE, nouveauE, nouveauL, ancienL);
    };
    XiPositionGuard garde(h);
    std::vector<uint32_t> cours;
    // Sons are not left out here: each is moved according to its own weeks. Courses that meet
    // neither old period would come out unchanged and are not listed.
    for (uint32_t n : cadre::NumerosDansIndex(h, 0))
        if (XiLireArticle(h, n) && h->Calendrier == calendrier && !((h->DomainePotentiel & touchees).EstVide()))
            cours.push_back(n);
    for (uint32_t n : cours) {
        if (!XiLireArticle(h, n))
            continue;
        // A copy, since the buffer changes when the new weeks are set.
        const TypeDomaineHebdomadaire avant = h->DomainePotentiel;
        const TypeDomaineHebdomadaire apres = nouvelles(avant);
        // A course left without weeks keeps them: deleting courses is not the periods' business.
        if (apres.EstVide() || apres == avant)
            continue;
        // The relations are listed while the course still has its old weeks, then changed from the
        // list, so the walk never runs over relations being modified.
        std::vector<uint32_t> relations;
        ParcourirRelationsDuCoursCourant(
            [&] {
                relations.push_back(RelationCourante());
                return 0;
            },
            TypeDomaineHebdomadaire::Toutes());
        FixerDomainePotentielCoursCourant(apres);
        auto* r = RelationCoursRessourceCourante();
        if (r == nullptr)
            continue;
        XiPositionGuard gardeRelations(r);
        for (uint32_t rel : relations) {
            if (!XiLireArticle(r, rel))
                continue;
            // The cut with `apres` keeps a relation within its course. A result that is empty or
            // the same is not written, so a relation is never left without weeks by this step.
            const TypeDomaineHebdomadaire s = nouvelles(r->DomaineRelation) & apres;
            if (!s.EstVide() && !(s == r->DomaineRelation))
                ModifierSemainesRelationCourante(s);
        }
    }
}

void DonnerCalendrierAuxRessourcesSansCalendrier(uint32_t calendrier)
{
    if (calendrier == 0)
        return;
    // Returning false lets the walk go on to the next class.
    ParcourirClasses(0, [&] {
        const auto* c = cadre::Article<TClasse>(TableClasse);
        if (c != nullptr && c->Calendrier == 0)
            ModifierCalendrierClasseCourante(calendrier);
        return false;
    });
    TCours* h = TableCoursCourante();
    if (h == nullptr)
        return;
    XiPositionGuard garde(h);
    // Setting the calendar makes a course fail this filter, so the list is complete before the
    // first change.
    for (uint32_t n : coursdesperiodes::CoursNonFils([](const TCours& c) { return c.Calendrier == 0; }))
        if (XiLireArticle(h, n))
            FixerCalendrierCoursCourant(calendrier);
}
