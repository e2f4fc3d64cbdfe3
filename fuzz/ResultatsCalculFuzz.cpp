// Feeds arbitrary bytes to the reader of the result files of the multi-calculation (magic, header with
// its record count, length-prefixed base path, criteria ranges, 88-byte records), then sorts the rows
// read by two criteria taken from the input and writes them back to bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "placement/results/FichierResultats.h"
#include "placement/solver/ContextePlacement.h"
#include "startup/UnitesDuNoyau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inscrites = (InscrireUnitesDuNoyau(), true);
    (void)inscrites;
    const std::string_view octets(reinterpret_cast<const char*>(data), size);
    TTableResultats& table = TableResultats(ContextePlacement());
    if (LireOctetsResultats(octets, table) != LectureResultats::Lue)
        return 0;
    const int32_t critere1 = size > 0 ? int32_t(data[size - 1] % 13) - 1 : 0;
    const int32_t critere2 = size > 1 ? int32_t(data[size - 2] % 13) - 1 : 3;
    table.Retrier(2 | 4, critere1, critere2);
    std::string ecrit = OctetsEnteteResultats({}, uint32_t(table.Nombre()), 0, table.CheminBase, table.Plages);
    for (const TResultatCalcul& r : table.Lignes())
        AjouterOctetsResultat(ecrit, r.Valeurs);
    // What was read is written back whole.
    if (ecrit.size() != resultats::DebutEnregistrements + table.Nombre() * resultats::TailleEnregistrement)
        __builtin_trap();
    table.Vider();
    return 0;
}
