/*
 * Finds the weeks of a father of weeks A and B that its sons fixed in one week of the fortnight do
 * not cover, by walking the sons and gathering for each the weeks of its half that its own
 * potential domain lacks.
 */
#include "model/courses/FilsQuinzaine.h"

#include "datafile/Xi.h"
#include "model/records/Cours.h"
#include "model/courses/RelationsCours.h"
#include "settings/InfosBase.h"

TypeDomaineHebdomadaire SemainesConflitFilsQuinzaine(uint32_t cours, const TypeDomaineHebdomadaire& semaines)
{
    TypeDomaineHebdomadaire conflit{};
    TCours* c = TableCoursCourante();
    if (!c || cours == 0)
        return conflit;
    XiPositionGuard garde(c);
    if (!XiLireArticle(c, cours) || c->Parente != ParenteCours::Pere || c->Periode != PeriodeCours::SemaineAB)
        return conflit;
    const TypeDomaineHebdomadaire domaine = c->DomainePotentiel & semaines;
    if (domaine.EstVide())
        return conflit;
    // One pointer captured: handing the routine to the walk allocates nothing (the failure analysis asks
    // this of every father it analyses).
    struct TConflit {
        const TypeInfosBase& Infos;
        TypeDomaineHebdomadaire Domaine;
        TypeDomaineHebdomadaire Semaines;
    } etat{InfosBase(), domaine, conflit};
    ParcourirCoursFilsDeCours(cours, [k = &etat] {
        const TCours* fils = TableCoursCourante();
        if (fils->Periode != PeriodeCours::SemaineA && fils->Periode != PeriodeCours::SemaineB)
            return 0;
        const TypeDomaineHebdomadaire moitie =
            k->Domaine & (fils->Periode == PeriodeCours::SemaineA ? k->Infos.SemainesQ1 : k->Infos.SemainesQ2);
        // With a domain of weeks 1 to 4 and a half holding 1 and 3, a son whose potential weeks
        // hold 1 but not 3 adds week 3. A half that meets no week of the domain adds all four.
        k->Semaines = k->Semaines | (moitie.EstVide() ? k->Domaine : moitie - fils->DomainePotentiel);
        return 0;
    });
    return etat.Semaines;
}
