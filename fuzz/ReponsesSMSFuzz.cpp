// Feeds arbitrary bytes, as the body of a reply of the SMS gateway, to the reply reader: the "xml=" prefix,
// the unscrambling, the XML document and every field of its SMS elements. What it keeps is only entries whose
// identifier, state and cost passed their checks, never more than an exchange holds, and a text that is no
// document keeps nothing.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "publication/ClientSMS.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TReponseSMSLue lue = LireReponseSMS(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!lue.Document && (!lue.Lignes.empty() || !lue.Refus.empty() || lue.AvecReponse))
        __builtin_trap();
    if (lue.Lignes.size() > NombreMaxSMS)
        __builtin_trap();
    for (const TypeLigneSMS& l : lue.Lignes)
        if (!EstIdentifiantSMS(l.SVSMID) || !std::isfinite(l.Cout) || l.Cout < 0 || l.Telephone.size() > 30)
            __builtin_trap();
    return 0;
}
