#include "printing/plannings/BlocsOptions.h"

#include "printing/VCLPrint.h"

#include <cstring>

namespace blocs_options {

void EcrireTexte(uint8_t* p, const std::string& texte)
{
    const std::string coupe = vcl_print::CouperUtf8(texte, LargeurTexte - 1);
    p[0] = uint8_t(coupe.size());
    std::memcpy(p + 1, coupe.data(), coupe.size());
    std::memset(p + 1 + coupe.size(), 0, LargeurTexte - 1 - coupe.size());
}

std::string LireTexte(const uint8_t* p)
{
    return std::string(reinterpret_cast<const char*>(p + 1), p[0]);
}

} // namespace blocs_options
