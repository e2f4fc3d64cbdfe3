// Feeds arbitrary bytes to the readers of alternations, periods and their links to calendars: the base
// file's tables (references by identifier) and the blocks of old-format files in every version's
// layout, then checks the tables with repair.
#include <cstddef>
#include <cstdint>
#include <span>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "framework/base/Exception.h"
#include "framework/codes/WinTranslation.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    BaseCouranteGuard garde(3);
    RecreerToutesLesTables();
    TNetBase* base = BaseCourante();
    base->SurLireBloc = nullptr;
    const std::span<const uint8_t> octets(data + 4, size - 4);
    if (data[0] & 1) {
        base->ChargerOctets(octets);
    } else {
        const TypeVersion avant = EnteteBaseCourante();
        EnteteBaseCourante() = TypeVersion{};
        EnteteBaseCourante().Majeure = data[1] % 14;
        InitialiserTranslations();
        ErreurChargement() = false;
        ControlesSuspendus = data[0] & 2;
        try {
            TFluxAncienFormat flux(octets);
            LireAlternancesAncienFormat(flux, data[2] % 16);
            LirePeriodesAncienFormat(flux, data[3] % 16);
            LireRelationsAncienFormat(flux, data[0] >> 2);
        } catch (const Exception&) {
        }
        ControlesSuspendus = false;
        DetruireTranslations();
        EnteteBaseCourante() = avant;
    }
    VerifierRelations(true, false);
    VerifierAlternances(true, false);
    VerifierPeriodes(true, false);
    base->DetruireTables();
    return 0;
}
