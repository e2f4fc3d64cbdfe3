// Feeds arbitrary bytes to the readers of the small settings shipped in securite/ of the data folder:
// the scrambler's default key and the built-in users' initial password.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "datafile/BaseUtilisateurs.h"
#include "framework/files/Codage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view texte(reinterpret_cast<const char*>(data), size);
    const std::string cle = CleCodageDuTexte(texte);
    if (!cle.empty() && (cle.size() != 4 || cle.find_first_not_of("0123456789") != std::string::npos))
        __builtin_trap();
    const std::string mot = MotDePasseDuTexte(texte);
    if (mot.size() > size || mot.find('\n') != std::string::npos || (!mot.empty() && mot.back() == '\r'))
        __builtin_trap();
    return 0;
}
