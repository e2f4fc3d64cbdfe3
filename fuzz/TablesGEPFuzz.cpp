// Feeds arbitrary bytes to the readers of the GEP guardians, pairs, rooms and students: a base file
// holding their tables, checked and repaired afterwards, and their blocks of old single-stream bases
// with the translation of the students' ranks.
#include <cstddef>
#include <cstdint>
#include <span>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "framework/base/Exception.h"
#include "framework/codes/WinTranslation.h"
#include "startup/UnitesDuNoyau.h"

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
        InitialiserToutesLesTables();
        EnteteBaseCourante().Majeure = data[1] % 14;
        ErreurChargement() = false;
        try {
            TFluxAncienFormat flux(octets);
            LireSallesGEPFlux(flux, data[0] >> 1 & 15, true);
            LireElevesGEPFlux(flux, data[2], true);
            TraduireReferencesElevesGEP();
        } catch (const Exception&) {
        }
        base->VerifierTables(true, false);
    }
    DetruireTranslations();
    base->DetruireTables();
    return 0;
}
