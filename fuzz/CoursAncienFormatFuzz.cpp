// Feeds arbitrary bytes to the old-format reader of courses in every layout, then puts the references
// right as after a whole old base: every count and record is checked against the stream, and no rank
// read may reach outside the tables.
#include <cstddef>
#include <cstdint>
#include <span>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "framework/base/Exception.h"
#include "framework/codes/WinTranslation.h"
#include "model/courses/FusionCours.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "startup/UnitesDuNoyau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inscrites = (InscrireUnitesDuNoyau(), true);
    (void)inscrites;
    if (size < 4)
        return 0;
    BaseCouranteGuard garde(0);
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    InitialiserTranslations();
    InfosBase().NombrePlacesParSemaine = data[0] % 64;
    // The first subject of the old file is the placeholder, as its reader would have made it.
    AjouterTranslation(ContexteTable("MATIERE"), 1, MatiereSansNom());
    EnteteBaseCourante().Majeure = 6 + data[1] % 8;
    EnteteBaseCourante().Mineure = data[2] % 3;
    EnteteBaseCourante().Revision = data[2] / 3 % 10;
    ErreurChargement() = false;
    ControlesSuspendus = (data[3] & 1) != 0;
    try {
        TFluxAncienFormat flux(std::span<const uint8_t>(data + 4, size - 4));
        LireCoursAncienFormat(flux, data[3] >> 1, true);
    } catch (const Exception&) {
    }
    ControlesSuspendus = false;
    CorrigerReferencesCoursAncienFormat();
    DetruireTranslations();
    BaseCourante()->DetruireTables();
    return 0;
}
