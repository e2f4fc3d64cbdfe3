// Feeds arbitrary bytes to the readers of the establishments, contracts, GEP divisions and GEP groups:
// a base file in the layouts of a version the bytes choose, checked and repaired afterwards, and the
// old-format blocks of the GEP divisions and groups.
#include <cstddef>
#include <cstdint>
#include <span>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "startup/UnitesDuNoyau.h"
#include "framework/base/Exception.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/TablesReference.h"
#include "model/records/WinContrat.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The tables wired as the program wires them.
    static const bool inscrites = (InscrireUnitesDuNoyau(), true);
    (void)inscrites;
    if (size < 3)
        return 0;
    BaseCouranteGuard garde(3);
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    // The layouts of 10, 11, 11.0.1, 12, 12.0.7 or 13 on.
    static constexpr uint32_t versions[][3] = {{10, 0, 0}, {11, 0, 0}, {11, 0, 1}, {12, 0, 0}, {12, 0, 7}, {13, 0, 0}};
    const auto& v = versions[data[1] % 6];
    EnteteBaseCourante().Majeure = v[0];
    EnteteBaseCourante().Mineure = v[1];
    EnteteBaseCourante().Revision = v[2];
    RecreerToutesLesTables();
    TNetBase* base = BaseCourante();
    base->SurLireBloc = nullptr;
    const std::span<const uint8_t> octets(data + 3, size - 3);
    InitialiserTranslations();
    if (data[0] & 1) {
        base->ChargerOctets(octets);
        base->VerifierTables(true, false);
    } else {
        EnteteBaseCourante().Majeure = data[1] % 14;
        ErreurChargement() = false;
        try {
            TFluxAncienFormat flux(octets);
            LireDivisionsGEPBaseAncienne(flux, data[0] >> 1 & 31, true);
            LireGroupesGEPBaseAncienne(flux, data[2], true);
        } catch (const Exception&) {
        }
    }
    DetruireTranslations();
    base->DetruireTables();
    return 0;
}
