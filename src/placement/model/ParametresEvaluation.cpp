#include "placement/model/ParametresEvaluation.h"

#include "model/records/Domaines.h"
#include "settings/InfosBase.h"

TypeDomaineHebdomadaire SemainesPeriodeActive()
{
    // No period chosen yet: the whole year is displayed.
    const TypeDomaineHebdomadaire& courantes = SemainesCourantes();
    return courantes.EstVide() ? InfosBase().SemainesAnnee : courantes;
}

TypeDomaineHebdomadaire SemainesDeCalcul() { return InfosBase().SemainesAnnee & TypeDomaineHebdomadaire::Toutes(); }
