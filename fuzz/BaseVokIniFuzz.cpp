// Feeds arbitrary bytes to the reader of the summary file that the school-life product's folder keeps
// (BaseVok.ini, from a shared folder): the analysis stays within the bytes, ends, and answers a value, the
// absence of one or a refusal with its French reason.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/produits/Exportation.h"
#include "startup/UnitesDuNoyau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inscrites = (InscrireUnitesDuNoyau(), true);
    (void)inscrites;
    std::string raison;
    const auto valeur = AnalyserBaseVokIni(std::string_view(reinterpret_cast<const char*>(data), size), &raison);
    if (!valeur && raison.empty())
        __builtin_trap();
    return 0;
}
