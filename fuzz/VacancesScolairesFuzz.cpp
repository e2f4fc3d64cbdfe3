// Feeds arbitrary text to the reader of the academy holidays file of the data folder: every holiday kept
// belongs to a zone of the table and a line that parsed whole, and ends after it begins.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/calendar/VacancesAcademies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto donnees = DonneesVacancesDuTexte(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& [cle, periodes] : donnees) {
        if (cle.first < 1 || cle.first > NombreZonesVacances || periodes.empty() || periodes.size() > size)
            std::abort();
        for (const TPeriodeVacances& p : periodes)
            if (!(p.Debut < p.Reprise))
                std::abort();
    }
    return 0;
}
