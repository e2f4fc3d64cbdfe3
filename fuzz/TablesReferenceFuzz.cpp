// Feeds arbitrary bytes to the readers of the record table frame: the reference tables, civilities
// and statuses of a base file, checked afterwards, and their blocks of old-format files.
#include <cstddef>
#include <cstdint>
#include <span>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "startup/UnitesDuNoyau.h"
#include "framework/base/Exception.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Civilites.h"
#include "model/records/Statuts.h"
#include "model/records/TablesReference.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The tables wired as the program wires them.
    static const bool inscrites = (InscrireUnitesDuNoyau(), true);
    (void)inscrites;
    if (size < 3)
        return 0;
    BaseCouranteGuard garde(3);
    InitialiserVersionDuProgramme(EnteteBaseCourante());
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
            LireCivilitesAncienneVersion(flux, data[0] >> 5, true);
            LireGenresEtablissementBaseAncienne(flux, data[0] >> 1 & 15, true);
            LireFonctionsProfBaseAncienne(flux, data[2], true);
        } catch (const Exception&) {
        }
    }
    DetruireTranslations();
    base->DetruireTables();
    return 0;
}
