// Feeds arbitrary bytes to the reader of "commande-sms.txt", the web page of the SMS order: the test of a
// text the file must pass, then the address of its last "adresse=" line, which stays one line's value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/LectureBornee.h"
#include "shell/CommandesEchanges.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view texte(reinterpret_cast<const char*>(data), size);
    if (!EstUnTexte(texte))
        return 0;
    if (const std::optional<std::string> adresse = AdresseCommandeSMSDuTexte(texte))
        if (adresse->size() > size || adresse->find('\n') != std::string::npos)
            __builtin_trap();
    return 0;
}
