// Feeds arbitrary bytes to the old-format readers of partitions and course labels, with older
// resources that name classes, teachers and missing ones: every count is checked against the stream,
// and the tables are checked afterwards.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Exception.h"
#include "framework/codes/WinTranslation.h"
#include "model/courses/LibellesCours.h"
#include "model/records/Classes.h"
#include "model/records/Partitions.h"
#include "model/records/RessourcesAnciennes.h"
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
    // Older resources 1 (a class kept), 2 (a teacher) and 3 (a class left out).
    CreerClasse("6A");
    const std::array<uint8_t, 3> genres{2, 0, 2};
    for (size_t i = 0; i < genres.size(); ++i) {
        std::array<uint8_t, TailleRessourceAncienne> r{};
        r[0] = 1;
        r[1] = uint8_t('A' + i);
        r[RessourceAncienne::Genre] = genres[i];
        AjouterRessourceAncienne(r);
    }
    if (ChercherClasseDeNom("6A"))
        AjouterTranslation(ContexteRessourcesAnciennes, 1, XiNumeroCourant(cadre::Handle(TableClasse)));
    EnteteBaseCourante().Majeure = 6 + data[0] % 8;
    EnteteBaseCourante().Mineure = data[1] % 10;
    ErreurChargement() = false;
    ControlesSuspendus = (data[2] & 1) != 0;
    try {
        TFluxAncienFormat flux(std::span<const uint8_t>(data + 4, size - 4));
        LirePartitionsAncienFormat(flux, data[3] & 15, true);
        LireLibellesCours(flux, data[3] >> 4, true);
    } catch (const Exception&) {
    }
    ControlesSuspendus = false;
    VerifierTablePartition(true, false);
    DetruireTranslations();
    BaseCourante()->DetruireTables();
    return 0;
}
