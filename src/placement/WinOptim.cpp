/*
 * Keeps the search level of each kind and the shared state of a solver run. InitialiserResolution
 * must run first: until then NiveauDeResolution gives null. A search selects its kind, and later
 * calls to Elever and NiveauCourant act on that selection.
 */
#include "placement/WinOptim.h"

#include "framework/base/DateUtils.h"
#include "placement/PlacementAutomatique.h"
#include "settings/InfosBase.h"

#include <memory>

TNiveauDeResolutionOptimisation::TNiveauDeResolutionOptimisation() : Maintenant([] { return Now(); })
{
    // The array starts as zeros; without this copy kind 9, whose minimum is 4, would stand at -4
    // above its minimum.
    FNiveaux = Minimums;
}

// An unknown kind gives 0 and leaves the current one selected. Kind 3 (minimum 3) at level 5,
// raised two days ago, gives 2; with `abaisser` level 4 is stored for the next selection.
int32_t TNiveauDeResolutionOptimisation::Selectionner(int32_t genre, bool abaisser)
{
    if (!Valide(genre))
        return 0;
    FGenre = genre;
    if (EleveRecemment(genre))
        FMoments[size_t(genre)] = Maintenant();
    else
        Reinitialiser(genre);
    const int32_t niveau = NiveauAuDessusDuMinimum(genre);
    if (abaisser && niveau > 0)
        --FNiveaux[size_t(genre)];
    return niveau;
}

int32_t TNiveauDeResolutionOptimisation::NiveauAuDessusDuMinimum(int32_t genre) const
{
    return Valide(genre) ? FNiveaux[size_t(genre)] - Minimums[size_t(genre)] : 0;
}

bool TNiveauDeResolutionOptimisation::EleveRecemment(int32_t genre) const
{
    // Kinds outside this list are never remembered, so Selectionner puts them back to their
    // minimum each time.
    if (!((genre >= 1 && genre <= 3) || genre == 11) || NiveauAuDessusDuMinimum(genre) <= 0)
        return false;
    return Maintenant() - FMoments[size_t(genre)] < DureeMemoire;
}

void TNiveauDeResolutionOptimisation::Reinitialiser(int32_t genre)
{
    if (!Valide(genre))
        return;
    FNiveaux[size_t(genre)] = Minimums[size_t(genre)];
    FMoments[size_t(genre)] = 0;
}

int32_t TNiveauDeResolutionOptimisation::NiveauCourant() const
{
    return FNiveaux[size_t(FGenre)];
}

void TNiveauDeResolutionOptimisation::Elever()
{
    // No upper bound is applied here.
    ++FNiveaux[size_t(FGenre)];
    FMoments[size_t(FGenre)] = Maintenant();
}

namespace {

std::unique_ptr<TNiveauDeResolutionOptimisation>& Niveau()
{
    static std::unique_ptr<TNiveauDeResolutionOptimisation> niveau;
    return niveau;
}

} // namespace

TNiveauDeResolutionOptimisation* NiveauDeResolution()
{
    return Niveau().get();
}

TEtatResolution& EtatResolution()
{
    static TEtatResolution etat;
    return etat;
}

void InitialiserResolution()
{
    // A further call destroys the previous keeper, so a pointer obtained earlier must not be kept
    // across it.
    Niveau() = std::make_unique<TNiveauDeResolutionOptimisation>();
    TEtatResolution& e = EtatResolution();
    e.PasseSupplementaire = false;
    e.OptimiserProfesseurs = true;
    e.PlacerEtAmenagerEnCours = false;
    e.CoursPlacesCandidats = true;
    ChoixResoluteur().MethodeAvancee = false;
    e.OptimisationEnCours = false;
    e.MesureOptimisation = false;
    // No base is open yet: these are the settings every slot starts from.
    for (int option : {SurIndispClasses, SurIndispProfesseurs, SurIndispSalles, SurIndispCours})
        InfosBase().OptionsSolveur &= ~(uint64_t(1) << option);
    LibererListeCardinaux(e.CoursEnEchec);
    LibererListeCardinaux(e.CoursDeplaces);
    e.PerteQualiteToleree = 0;
    e.DeplacerCoursFixes = false;
    ChoixResoluteur().NiveauMethodeAvancee = 0;
    EtatCalcul().NiveauResolutionIntegree = 0;
}
