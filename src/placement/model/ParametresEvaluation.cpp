#include "placement/model/ParametresEvaluation.h"

#include "model/records/Domaines.h"
#include "placement/model/JeuxContraintesCours.h"
#include "settings/InfosBase.h"

uint64_t SerieGardeFiguresEvaluation()
{
    const TGardesFiguresEvaluation& g = GardesFiguresEvaluation();
    return g.Gardes > 0 ? g.Serie : 0;
}

TypeDomaineHebdomadaire SemainesPeriodeActive()
{
    // No period chosen yet: the whole year is displayed.
    const TypeDomaineHebdomadaire& courantes = SemainesCourantes();
    return courantes.EstVide() ? InfosBase().SemainesAnnee : courantes;
}

TypeDomaineHebdomadaire SemainesDeCalcul() { return InfosBase().SemainesAnnee & TypeDomaineHebdomadaire::Toutes(); }

bool ModeCalculActif()
{
    const auto& jeu = JeuDeContraintesNormal();
    return jeu && jeu->EnModeCalcul;
}
