// Feeds arbitrary bytes to the readers of sites and travels: the base file's tables (with site
// references turned into records) and the blocks of old-format files in every version's layout.
#include <cstddef>
#include <cstdint>
#include <span>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "framework/base/Exception.h"
#include "framework/codes/WinTranslation.h"
#include "settings/Sites.h"
#include "settings/Trajets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    BaseCouranteGuard garde(3);
    RecreerToutesLesTables();
    TNetBase* base = BaseCourante();
    base->SurLireBloc = nullptr;
    const std::span<const uint8_t> octets(data + 3, size - 3);
    if (data[0] & 1) {
        base->ChargerOctets(octets);
        VerifierTrajetsSites(true, false);
    } else {
        TypeVersion version;
        version.Majeure = data[1] % 14;
        version.Mineure = data[2] % 10;
        InitialiserTranslations();
        ErreurChargement() = false;
        try {
            TFluxAncienFormat flux(octets);
            LireSitesAncienFormat(flux, version, data[0] >> 4);
            LireTrajetsAncienFormat(flux, version, data[0] >> 1 & 7);
        } catch (const Exception&) {
        }
        DetruireTranslations();
    }
    ConstruireListeTrajets();
    DetruireListeTrajets();
    base->DetruireTables();
    return 0;
}
