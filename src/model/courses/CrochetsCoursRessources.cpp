/*
 * Fills the hook table through which the records units reach the course functions without
 * depending on them. Functions whose signature fits are assigned directly; lambdas adapt the
 * others. It has to run before a hook is used.
 */
#include "model/courses/CrochetsCoursRessources.h"
#include "framework/base/Crochets.h"

#include "model/courses/EtatsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/CrochetsCoursRessources.h"

void InscrireCrochetsCoursRessources()
{
    VOK_UNITE_INSCRITE();
    auto& c = CrochetsDesCoursRessources();
    // Gives the address of the table and not its value, so the user sees what it holds at the time
    // of use.
    c.Table = [] { return &TableCours; };
    c.CoursCourant = CoursCourant;
    c.ChercherCours = ChercherCours;
    c.NombreCours = NombreCours;
    c.IdentCours = IdentCours;
    c.CoursDIdent = CoursDIdent;
    c.CoursNonEnregistre = CoursNonEnregistre;
    c.ParenteCoursDe = ParenteCoursDe;
    c.StatutCoursDe = StatutCoursDe;
    c.PeriodeCoursDe = PeriodeCoursDe;
    c.DomaineCours = DomaineCours;
    c.DomainePotentielCours = DomainePotentielCours;
    c.AlternanceCours = AlternanceCours;
    c.PonderationCours = PonderationCours;
    c.ModeRepartitionReelCours = ModeRepartitionReelCours;
    c.RangCalendrierCours = RangCalendrierCours;
    c.RangCalendrierCoursCourant = RangCalendrierCoursCourant;
    c.CalendrierCours = CalendrierCours;
    c.PlaceCoursCourant = PlaceCoursCourant;
    c.DureeCours = DureeCours;
    c.MatiereCours = MatiereCours;
    c.FixerCalendrierCours = FixerCalendrierCours;
    c.FixerCalendrierCoursCourant = FixerCalendrierCoursCourant;
    // The forecast fills the course table's own hooks later: they are read at each call.
    c.PonderationParDefaut = [] {
        // Taken by reference at call time; as long as the hook is empty the answer is 0, and the
        // test before the call is what allows that.
        const auto& f = CrochetsExternesDeLaTableCours().PonderationParDefaut;
        return f ? f() : 0u;
    };
    c.IdentPonderation = [](uint32_t ponderation) {
        const auto& f = CrochetsExternesDeLaTableCours().IdentPonderation;
        return f ? f(ponderation) : 0u;
    };
    c.PonderationDIdent = [](uint32_t ident) {
        const auto& f = CrochetsExternesDeLaTableCours().PonderationDIdent;
        return f ? f(ident) : 0u;
    };
    c.ParcourirCoursDeCalendrier = ParcourirCoursDeCalendrier;
    c.RetirerCalendrierDesCours = RetirerCalendrierDesCours;
    c.CoursCompatibleCalendrier = CoursCompatibleCalendrier;
    c.SemainesCoursCourant = SemainesCoursCourant;
    c.ListerCoursFils = ListerCoursFils;
    c.ParcourirCoursFilsDeCours = ParcourirCoursFilsDeCours;
    c.ParcourirCoursFilsDuCoursCourant = ParcourirCoursFilsDuCoursCourant;
    c.StatutRelationCours = StatutRelationCours;
    // Resets the same context that the next hook fills, so a caller wanting a fresh one calls this
    // first.
    c.ViderContexteCoursCourant = [] { InitialiserContexteCours(ContexteCoursCourant()); };
    c.AjouterAuContexteCoursCourant = [](uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
        RemplirContexteRessourcesCours(cours, false, ContexteCoursCourant(), semaines);
    };
    // The recalculation stays suspended as long as the caller holds the pointer, and dropping the
    // result ends the suspension at once. As shared_ptr<void> it still destroys the real type,
    // which the caller need not know.
    c.SuspendreRecalcul = [] { return std::shared_ptr<void>(std::make_shared<TSuspensionRecalcul>()); };
}
