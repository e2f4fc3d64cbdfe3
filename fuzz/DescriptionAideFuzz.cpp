// Feeds arbitrary bytes to the reader of the stored help texts: it accepts or refuses with a reason, never
// reads past the bytes, and what it accepts stays within the bounds it promises.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/base/DescriptionAide.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string raison;
    const auto description = LireDescriptionAide(std::string_view(reinterpret_cast<const char*>(data), size), raison);
    if (!description) {
        if (raison.empty())
            std::abort(); // a refusal always says why
        return 0;
    }
    if (description->TypeCourant && *description->TypeCourant > 4)
        std::abort();
    for (const auto& taille : {description->LargeurEditeur, description->HauteurEditeur})
        if (taille && (*taille < 0 || *taille > TailleMaxEditeur))
            std::abort();
    if (description->Header
        && (description->Header->LargeurPage < 1 || description->Header->LargeurPage > PageMaxTwips))
        std::abort();
    for (const auto& genre : description->Genres)
        if (genre && genre->Boutons && (*genre->Boutons & 1u) != 0)
            std::abort(); // code 0 is no button
    return 0;
}
