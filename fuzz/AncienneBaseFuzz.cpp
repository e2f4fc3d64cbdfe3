// Feeds arbitrary bytes to the reading of a whole old-format base as the program converts one: the header and
// its settings, the record counts of the version it names, every table reader and every block reader of the
// units in their order, the steps after them, then the completion and conversion of what was read; a refusal is
// the reader's own error, and the tables read pass their checks afterwards.
#include <cstddef>
#include <cstdint>
#include <span>

#include "BaseDeFuzz.h"
#include "datafile/AncienFormat.h"
#include "datafile/ControlesLecture.h"
#include "datafile/EtapesChargement.h"
#include "framework/codes/WinTranslation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    BaseDeFuzz base(3);
    DetruireTranslations();
    InitialiserTranslations();
    try {
        TFluxAncienFormat flux(std::span<const uint8_t>(data, size));
        LireEnteteAncienFormat(flux);
        const TypeVersion version = EnteteBaseCourante();
        PourChaqueLecteurTableAncienFormat([&](const TLecteurAncienFormat& lire) { lire(flux, version); });
        PourChaqueLecteurBlocAncienFormat([&](const TLecteurAncienFormat& lire) { lire(flux, version); });
        ExecuterEtapesApresAncienFormat();
        if (const auto& convertir = CrochetsDeLAncienFormat().CompleterEtConvertir)
            convertir(version);
        BaseCourante()->VerifierTables(true, false);
    } catch (const EReadVokError&) {
    }
    ErreurChargement() = false;
    DetruireTranslations();
    DetruireToutesLesTables();
    return 0;
}
