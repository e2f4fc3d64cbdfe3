// Feeds arbitrary bytes to the GEP section of older bases: three bytes choose the version, the rest is the
// stream of the parameter block, the counts and the records of the 18 GEP tables, read into a fresh base.
#include <cstddef>
#include <cstdint>
#include <span>

#include "datafile/BaseCourante.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "exchange/gep/import/GEPStruc.h"
#include "framework/base/Exception.h"
#include "framework/base/Traces.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "startup/UnitesDuNoyau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inscrites = [] {
        InscrireUnitesDuNoyau();
        TTraceurParDefaut::Traceur().Actif = false;
        return true;
    }();
    (void)inscrites;
    if (size < 3)
        return 0;
    BaseCouranteGuard garde(3);
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    InitialiserTranslations();
    TypeVersion version{};
    version.Majeure = 4 + data[0] % 10;
    version.Mineure = data[1] % 3;
    version.Revision = data[2] % 20;
    EnteteBaseCourante() = version;
    ErreurChargement() = false;
    try {
        TFluxAncienFormat flux(std::span(data + 3, size - 3));
        TCompteursGEPAnciens compteurs{};
        LireParametresGEPAnciens(flux, version, compteurs);
        LireTablesGEPAnciennes(flux, compteurs, true);
    } catch (const Exception&) {
    }
    ErreurChargement() = false;
    BaseCourante()->VerifierTables(true, false);
    DetruireTranslations();
    BaseCourante()->DetruireTables();
    return 0;
}
