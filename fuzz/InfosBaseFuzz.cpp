// Feeds arbitrary bytes to the reader of the parameters section, as every version of the layout: every
// read must stay inside the section and allocate no more than it holds.
#include <cstddef>
#include <cstdint>
#include <span>

#include "settings/FluxInfosBase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool pret = [] {
        InitialiserToutesInfosBases();
        // Old coded passwords are not decoded here: the decoder needs the installation's key setting.
        CrochetsFluxInfosBase().DecoderMotDePasseAncien = [](std::string_view) { return std::string(); };
        return true;
    }();
    (void)pret;
    if (size < 1)
        return 0;
    static const uint32_t versions[][3] = {{13, 0, 5}, {13, 0, 1}, {12, 0, 6}, {12, 0, 1}, {11, 2, 0}, {10, 0, 0}, {9, 0, 0}};
    const uint32_t* v = versions[data[0] % 7];
    TypeVersion version{};
    InitialiserVersionDuProgramme(version);
    version.Majeure = v[0];
    version.Mineure = v[1];
    version.Revision = v[2];
    LireInfosBase(std::span(data + 1, size - 1), version);
    return 0;
}
