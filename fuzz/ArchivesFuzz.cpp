// Feeds arbitrary bytes to what reads names and headers from outside: the split of an archive file name
// found in an archive folder, and the old header record and record counts of an older-format base (the
// first bytes choose the version). Nothing may read past the bytes or accept a date that does not exist.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "datafile/AncienFormat.h"
#include "datafile/Conversion.h"
#include "settings/WinArchivageEtSauvegarde.h"
#include "framework/base/DateUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string nom(reinterpret_cast<const char*>(data), size);
    std::string base, horodatage;
    double date = 0;
    if (DecomposerNomArchive(nom, base, horodatage, date)) {
        uint16_t a = 0, m = 0, j = 0;
        DecodeDate(date, a, m, j); // raises on a date outside the calendar
        if (horodatage.size() != 15 || base.empty() || !EstUneArchive(nom))
            std::abort();
    }

    if (size >= 4) {
        TypeVersion v;
        v.Majeure = data[0] % 16;
        v.Mineure = data[1] % 8;
        v.Revision = data[2] % 8;
        v.Construction = data[3];
        const std::span<const uint8_t> reste(data + 4, size - 4);
        if (reste.size() >= TailleEnteteAncien)
            (void)DecoderEnteteAncien(reste.first<TailleEnteteAncien>(), v.Majeure);
        try {
            TFluxAncienFormat flux(reste);
            LireComptesAncienFormat(flux, v);
            if (flux.Position() != size_t(TailleComptesAncienFormat(v)))
                std::abort();
        } catch (const EReadVokError&) {
        }
    }
    return 0;
}
