// Feeds arbitrary bytes to the readers of language files and resource-string maps and to the HTML
// conversions: each must end, stay inside its input and fail only with the program's own exceptions.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/base/Crochets.h"
#include "framework/base/EntitesHtml.h"
#include "framework/base/TableTraductions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view texte(reinterpret_cast<const char*>(data), size);
    static const TInstallationCrochet silence(CrochetsDeLaTraduction().Journal, TJournal{});

    TTableTraductions table;
    LireChaines(texte, "fuzz.xml", table, {});
    ChargerDRC(table, texte, false, 3, {});

    const int32_t pages[] = {CodePageWindows1252, CodePageUsAscii, CodePageUtf8, 28591, 1251};
    const int32_t page = pages[size % std::size(pages)];
    try {
        TFragmentHtml f;
        f.EcrireDansPageDeCode(page, texte);
        f.EcrireUTF8(f.LireUTF8());
        f.LireDansPageDeCode(CodePageUsAscii);
    } catch (const EConvertError&) {
    }
    TFragmentHtml g;
    g.EcrireUTF8(texte);
    g.LireDansPageDeCode(page);
    CouperTexte(texte, "\r\n", static_cast<int32_t>(size % 17) + 1);
    return 0;
}
