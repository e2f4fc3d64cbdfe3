/*
 * Keeps a list of routines for each reset step and runs them all, step after step. Units add their
 * routines beforehand through the registration function, and the settings register four of their
 * own here. The table is shared by the whole program and built on first use, so a unit may
 * register during static initialisation.
 */
#include "settings/DefautsParametres.h"
#include "framework/base/Crochets.h"

#include "datafile/BaseCourante.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "settings/Sites.h"

#include <array>
#include <vector>

namespace {

std::array<std::vector<std::function<void()>>, NombreEtapesDefautsParametres>& Etapes()
{
    static std::array<std::vector<std::function<void()>>, NombreEtapesDefautsParametres> etapes;
    return etapes;
}

// Steps count from 1; a value of 0 would wrap to the largest size_t, which the bound tests of the
// callers refuse.
size_t Rang(EtapeDefautsParametres etape)
{
    return static_cast<size_t>(etape) - 1;
}

} // namespace

void InscrireDefautParametres(EtapeDefautsParametres etape, std::function<void()> routine)
{
    // An empty routine is dropped, since calling it during the run would throw.
    if (Rang(etape) < Etapes().size() && routine)
        Etapes()[Rang(etape)].push_back(std::move(routine));
}

size_t NombreDefautsParametres(EtapeDefautsParametres etape)
{
    return Rang(etape) < Etapes().size() ? Etapes()[Rang(etape)].size() : 0;
}

std::vector<std::function<void()>>& RoutinesDefautsParametres(EtapeDefautsParametres etape)
{
    return Etapes().at(Rang(etape));
}

void InitialiserParametresParDefaut()
{
    for (const auto& etape : Etapes())
        for (const auto& routine : etape)
            routine();
}

// For n = 3 the breaks fall at 1, 1 and 2 with 2 changes of site; for n = 8, at 1, 4 and 7 with 3.
void DefautsPausesSites(int32_t n)
{
    TypeParametresSites& b = InfosBase().ParametresSites;
    b.ModeSites = 0;
    b.Pause1Active = false;
    b.PlacePause1 = 1;
    b.Pause2Active = false;
    b.PlacePause2 = n / 2;
    b.Pause3Active = false;
    b.PlacePause3 = n - 1;
    b.Reserve = 0;
    const int32_t changements = n >= 1 && n <= 4 ? n - 1 : 3;
    b.MaxChangementsProfesseurs = changements;
    b.MaxChangementsClasses = changements;
}

void InscrireDefautsParametresDesReglages()
{
    VOK_UNITE_INSCRITE();
    InscrireDefautParametres(EtapeDefautsParametres::SaisieDureesEnMinutes,
                             [] { ModifierSaisieDureesEnMinutes(true); });
    InscrireDefautParametres(EtapeDefautsParametres::ParametresEtablissement,
                             [] { InitialiserInfosBase(NumeroBaseCourante); });
    // The place count is read when the step runs, not at registration, so it follows the earlier
    // ParametresEtablissement step.
    InscrireDefautParametres(EtapeDefautsParametres::PausesSites,
                             [] { DefautsPausesSites(InfosBase().NombrePlacesParJour); });
    InscrireDefautParametres(EtapeDefautsParametres::ConversionsEtAffichages,
                             [] { ReinitialiserModesConsultation(InfosBase()); });
}
