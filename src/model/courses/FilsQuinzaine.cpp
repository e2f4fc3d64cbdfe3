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
    const TypeInfosBase& infos = InfosBase();
    ParcourirCoursFilsDeCours(cours, [&] {
        const TCours* fils = TableCoursCourante();
        if (fils->Periode != PeriodeCours::SemaineA && fils->Periode != PeriodeCours::SemaineB)
            return 0;
        const TypeDomaineHebdomadaire moitie =
            domaine & (fils->Periode == PeriodeCours::SemaineA ? infos.SemainesQ1 : infos.SemainesQ2);
        conflit = conflit | (moitie.EstVide() ? domaine : moitie - fils->DomainePotentiel);
        return 0;
    });
    return conflit;
}
