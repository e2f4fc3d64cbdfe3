// Feeds arbitrary bytes to the readers of the AHE: a base file holding their table (64-byte records in the
// layout of the version its header gives), or the block of an older single stream in the layout of a version
// the bytes choose (58 bytes without Ident before version 10, else 64); then the walks, the texts, the dumps,
// the conversion of old bases and the check over what was kept, and the deletion of every AHE.
#include <cstddef>
#include <cstdint>
#include <span>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinAHE.h"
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
    InitialiserToutesLesTables();
    TNetBase* base = BaseCourante();
    base->SurLireBloc = nullptr;
    const std::span<const uint8_t> octets(data + 3, size - 3);
    InitialiserTranslations();
    if (data[0] & 1) {
        base->ChargerOctets(octets);
    } else {
        EnteteBaseCourante().Majeure = data[1] % 14;
        EnteteBaseCourante().Revision = data[1] >> 4;
        ErreurChargement() = false;
        TFluxAncienFormat flux(octets);
        try {
            LireAHESequentiel(flux, data[2], true);
        } catch (const Exception&) {
        }
    }
    PourChaqueAHE(3, [] {
        TracerAHECourant(0xFF, "", 2);
        TexteGenreAHECourant();
        TexteDepuisGEPAHECourant();
        AHECourantIndetermine();
        AHECourantProtege();
        return false;
    });
    PourChaqueAHE(4, [] { return false; });
    RemettreAHEGEPEnEtablissement();
    VerifierAHE(true, false);
    PourChaqueAHE(0, [] { return SupprimerAHECourant(true), false; });
    DetruireTranslations();
    ErreurChargement() = false;
    base->DetruireTables();
    return 0;
}
