// Feeds arbitrary bytes to the readers of "Config.lng", the file naming the language modules: the test of a
// text the file must pass, then, on what passes, the module of a language and the update path. Each stays
// inside its bytes, and what it names is one line's value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/base/ModuleDeLangue.h"
#include "platform/LectureBornee.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view texte(reinterpret_cast<const char*>(data), size);
    if (!EstUnTexte(texte))
        return 0;
    for (const auto& [langue, pays] : {std::pair<std::string, std::string>{"fr", "FR"}, {"", ""}, {"en", "GB"}})
        if (const std::optional<std::string> module = TImplChangementDeLangue::ModuleDansConfig(texte, langue, pays))
            if (module->size() > size || module->find('\n') != std::string::npos)
                __builtin_trap();
    const std::string chemin = TImplChangementDeLangue::CheminMiseAJourDansConfig(texte);
    if (chemin.size() > size || chemin.find_first_of("\r\n") != std::string::npos)
        __builtin_trap();
    return 0;
}
