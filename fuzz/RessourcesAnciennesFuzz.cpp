// Feeds arbitrary bytes to the reader of the resources of old sequential bases: a version, a grid size
// and a count taken from the first bytes, then the records with their occupancy rows, converted and
// added; then the checks with repair over what was kept.
#include <cstddef>
#include <cstdint>
#include <span>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/LectureRessourcesAnciennes.h"
#include "settings/InfosBase.h"
#include "startup/UnitesDuNoyau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inscrites = (InscrireUnitesDuNoyau(), true);
    (void)inscrites;
    if (size < 4)
        return 0;
    BaseCouranteGuard garde(3);
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    InitialiserTranslations();
    const TypeVersion programme = EnteteBaseCourante();
    EnteteBaseCourante().Majeure = 6u + data[0] % 5u;
    EnteteBaseCourante().Mineure = data[1] % 6u;
    EnteteBaseCourante().Revision = data[2] % 8u;
    InfosBase().NombrePlacesParSemaine = data[3] % 16;
    try {
        TFluxAncienFormat flux(std::span<const uint8_t>(data + 4, size - 4));
        LireRessourcesAncienneVersion(flux, flux.Lire8(), true);
    } catch (const EReadVokError&) {
    }
    EnteteBaseCourante() = programme;
    BaseCourante()->VerifierTables(true, false);
    DetruireTranslations();
    BaseCourante()->DetruireTables();
    return 0;
}
