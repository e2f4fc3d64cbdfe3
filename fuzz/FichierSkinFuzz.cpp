// Feeds arbitrary bytes to the skin file reader: it accepts or refuses with a reason, never reads past the
// bytes, and what it accepts is written back to the very same bytes.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "framework/files/FichierSkin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TContenuSkin contenu;
    std::string raison;
    if (!LireContenuSkin(std::span<const uint8_t>(data, size), contenu, raison)) {
        if (raison.empty())
            std::abort(); // a refusal always says why
        return 0;
    }
    const std::vector<uint8_t> relu = EcrireContenuSkin(contenu);
    if (relu.size() != size || !std::equal(relu.begin(), relu.end(), data))
        std::abort();
    return 0;
}
