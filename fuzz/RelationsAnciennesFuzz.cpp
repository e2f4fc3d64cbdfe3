// Feeds arbitrary bytes to the readers of the absences' blocks of old sequential bases: a version from the
// first byte, a few resources (so that relations find older numbers to translate), then the resource
// relations in that version's layout and the subjects of substitutes, each count taken from the input; then
// the checks with repair over what was kept.
#include <cstddef>
#include <cstdint>
#include <span>

#include "absences/LectureRelationsAnciennes.h"
#include "absences/WinRelationRemplacantMatiere.h"
#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/LectureRessourcesAnciennes.h"
#include "settings/InfosBase.h"
#include "startup/UnitesDuNoyau.h"

namespace {

// One reader over what remains; a refusal ends that block only, as the next block is read afresh here.
template <class F>
void Bloc(TFluxAncienFormat& flux, F lire)
{
    try {
        lire(flux);
    } catch (const EReadVokError&) {
    }
    ErreurChargement() = false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inscrites = (InscrireUnitesDuNoyau(), true);
    (void)inscrites;
    if (size < 1)
        return 0;
    BaseCouranteGuard garde(3);
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    InitialiserTranslations();
    const TypeVersion programme = EnteteBaseCourante();
    EnteteBaseCourante().Majeure = 6u + data[0] % 8u;
    EnteteBaseCourante().Mineure = 0;
    EnteteBaseCourante().Revision = 0;
    InfosBase().NombrePlacesParSemaine = 0;
    TFluxAncienFormat flux(std::span<const uint8_t>(data + 1, size - 1));
    Bloc(flux, [](TFluxAncienFormat& f) { LireRessourcesAncienneVersion(f, f.Lire8() % 8u, true); });
    Bloc(flux, [](TFluxAncienFormat& f) { LireRelationsAnciennes(f, f.Lire8()); });
    Bloc(flux, [](TFluxAncienFormat& f) { LireRelationsRemplacantMatiereAnciennes(f, f.Lire8(), true); });
    EnteteBaseCourante() = programme;
    BaseCourante()->VerifierTables(true, false);
    DetruireTranslations();
    BaseCourante()->DetruireTables();
    return 0;
}
