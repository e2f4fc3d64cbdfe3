// Feeds arbitrary bytes to the reader of the occupation planning's preferences block, on a base holding a
// teacher, a class with a part and a room, then writes the planning back.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Streams.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesPlanning.h"
#include "model/records/Salles.h"
#include "startup/UnitesDuNoyau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inscrites = (InscrireUnitesDuNoyau(), true);
    (void)inscrites;
    BaseCouranteGuard garde(3);
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    CreerProfesseur("MARTIN", "");
    CreerClasse("4A");
    CreerSalle("S101");
    DetruireRessourcesPlanning();
    TMemoryStream flux(std::vector<uint8_t>(data, data + size));
    LireRessourcesPlanning(&flux);
    TMemoryStream sortie;
    EcrireRessourcesPlanning(&sortie);
    DetruireRessourcesPlanning();
    // The run's tables go with it, so that only the reader's own leaks would show.
    DetruireTranslations();
    BaseCourante()->DetruireTables();
    return 0;
}
