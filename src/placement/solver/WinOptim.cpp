/*
 * Keeps a pass counter and a start time for each resolution level, and decides whether a level
 * resumes or starts afresh. Commencer chooses the level that PasseSuivante then advances; the
 * passes done are the counter's excess over its initial value. InitialiserResolution replaces the
 * keeper, so its counts are lost, and puts the run's flags back to their start.
 */
#include "placement/solver/WinOptim.h"
#include "placement/solver/ContextePlacement.h"

#include "framework/base/DateUtils.h"
#include "settings/InfosBase.h"

#include <memory>

TNiveauDeResolutionOptimisation::TNiveauDeResolutionOptimisation() : Maintenant([] { return Now(); })
{
    FCompteurs = Initiaux;
}

uint32_t TNiveauDeResolutionOptimisation::Commencer(int32_t niveau, bool decrementer)
{
    if (!Valide(niveau))
        return 0;
    FNiveau = uint8_t(niveau);
    // A resumed level keeps its counter and only has its time restarted; otherwise counter and
    // time both go back, and the passes done read 0.
    if (Reprenable(niveau))
        FDebuts[size_t(niveau)] = Maintenant();
    else
        Reinitialiser(niveau);
    const uint32_t faites = PassesFaites(niveau);
    if (decrementer && FCompteurs[size_t(niveau)] > 0)
        --FCompteurs[size_t(niveau)];
    return faites;
}

uint32_t TNiveauDeResolutionOptimisation::PassesFaites(int32_t niveau) const
{
    if (!Valide(niveau))
        return 0;
    // Commencer may lower a counter under its initial value, and both are unsigned: from 5, a
    // counter of 7 gives 2 passes and one of 4 gives 0.
    const uint32_t n = FCompteurs[size_t(niveau)], initial = Initiaux[size_t(niveau)];
    return n > initial ? n - initial : 0;
}

bool TNiveauDeResolutionOptimisation::Reprenable(int32_t niveau) const
{
    // Only levels 1 to 3 and 11 can resume, and only with a pass done, less than DureeReprise
    // after their last start or pass.
    if (!((niveau >= 1 && niveau <= 3) || niveau == 11) || PassesFaites(niveau) == 0)
        return false;
    return Maintenant() - FDebuts[size_t(niveau)] < DureeReprise;
}

void TNiveauDeResolutionOptimisation::Reinitialiser(int32_t niveau)
{
    if (!Valide(niveau))
        return;
    FCompteurs[size_t(niveau)] = Initiaux[size_t(niveau)];
    FDebuts[size_t(niveau)] = 0;
}

void TNiveauDeResolutionOptimisation::PasseSuivante()
{
    ++FCompteurs[FNiveau];
    FDebuts[FNiveau] = Maintenant();
}

void TNiveauDeResolutionOptimisation::ToutReinitialiser()
{
    for (int32_t n = 0; n < NombreNiveaux; ++n)
        Reinitialiser(n);
}



void InitialiserResolution(TContextePlacement& contexte)
{
    contexte.Niveaux = std::make_unique<TNiveauDeResolutionOptimisation>();
    TEtatResolution& e = contexte.Resolution;
    e.PasseSupplementaire = false;
    e.OptimiserProfesseurs = true;
    e.PlacerEtAmenagerEnCours = false;
    e.CoursPlacesCandidats = true;
    contexte.Choix.MethodeAvancee = false;
    e.OptimisationEnCours = false;
    e.MesureOptimisation = false;
    // These are the settings every slot starts from.
    for (int option : {SurIndispClasses, SurIndispProfesseurs, SurIndispSalles, SurIndispCours})
        InfosBase().OptionsSolveur &= ~(uint64_t(1) << option);
    LibererListeCardinaux(e.CoursEnEchec);
    LibererListeCardinaux(e.CoursDeplaces);
    e.PerteQualiteToleree = 0;
    e.DeplacerCoursFixes = false;
    contexte.Choix.NiveauMethodeAvancee = 0;
    contexte.Calcul.NiveauResolutionIntegree = 0;
}
