// Feeds arbitrary bytes to the readers of the planning option blocks of the preferences (the second chain,
// then the first, as the preferences stream holds them): each block is read within its bytes, a block whose
// values the dialogs or the drawing cannot use takes its defaults, and what was kept writes back and reads
// again the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "framework/base/Streams.h"
#include "printing/plannings/ChainesOptionsPlannings.h"
#include "printing/plannings/OptionsPlanning.h"
#include "printing/plannings/OptionsPlanningAbsences.h"
#include "printing/plannings/OptionsPlanningImpression.h"
#include "printing/plannings/OptionsPlanningPole.h"
#include "printing/plannings/OptionsPlanningSpecial.h"
#include "settings/InfosBase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The print forms' records at their places, as the program's start-up enters them.
    static const bool inscrits = (InscrireOptionsPlanningImpression(), true);
    (void)inscrits;
    TypeInfosBase& infos = InfosBase();
    infos.NombreJours = 5;
    infos.NombrePlacesParJour = 10;
    ReinitialiserOptionsPlannings();
    ReinitialiserOptionsImpressionsSecondaires(true);
    TMemoryStream flux(std::vector<uint8_t>(data, data + size));
    if (LireOptionsImpressionsSecondaires(&flux))
        LireOptionsPlannings(&flux);
    if (flux.Position() > flux.Size())
        std::abort();
    if (OptionsPlanningIncorrectes() || !OptionsSpecialesUtilisables(OptionsPlanningSpecial()) ||
        OptionsPlanningPoleIncorrectes() || OptionsPlanningAbsencesInvalides())
        std::abort();
    TMemoryStream ecrit;
    if (!EcrireOptionsImpressionsSecondaires(&ecrit) || !EcrireOptionsPlannings(&ecrit))
        std::abort();
    ecrit.SetPosition(0);
    if (!LireOptionsImpressionsSecondaires(&ecrit) || !LireOptionsPlannings(&ecrit))
        std::abort();
    TMemoryStream encore;
    EcrireOptionsImpressionsSecondaires(&encore);
    EcrireOptionsPlannings(&encore);
    if (encore.Octets() != ecrit.Octets())
        std::abort();
    return 0;
}
