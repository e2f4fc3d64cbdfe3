// Feeds arbitrary format texts (as a language module could hold them) to the number and date
// formatting: every directive must check its argument and fail only with the program's own exceptions.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/DateUtils.h"
#include "framework/base/Exception.h"
#include "framework/base/Format.h"
#include "framework/time/Semaines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // First byte: the kinds of three arguments; then the text.
    const uint8_t kinds = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    static const std::string chaine = "texte été";
    int marqueur = 0;
    std::vector<FormatArg> args;
    for (int i = 0; i < 3; ++i) {
        switch ((kinds >> (2 * i)) & 3) {
        case 0: args.emplace_back(static_cast<int32_t>(size) - 100000); break;
        case 1: args.emplace_back(-1.0 / 3 * static_cast<double>(size)); break;
        case 2: args.emplace_back(chaine); break;
        default: args.emplace_back(static_cast<const void*>(&marqueur)); break;
        }
    }
    try {
        FormatList(text, args.data(), args.size());
    } catch (const Exception&) {
    }
    try {
        FormatDateTime(text, 39328.75 + static_cast<double>(kinds));
    } catch (const Exception&) {
    }
    TypeDomaineHebdomadaire d = TypeDomaineHebdomadaire::DeA(kinds % 60, 52);
    TMethodesDomaine::PeriodeEnChaine(d, kinds % 7, kinds % 5, text, 39328);
    TMethodesDomaine::DateEnChaine(d, kinds % 7, text, 39328);
    return 0;
}
