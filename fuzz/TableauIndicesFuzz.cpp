// Feeds arbitrary bytes to the reading of index arrays, plain and framed: a read stays inside the
// stream, allocates no more than the stream holds, and fails only with the program's exceptions.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "datafile/TableauIndices.h"
#include "framework/base/Streams.h"
#include "startup/UnitesDuNoyau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inscrites = (InscrireUnitesDuNoyau(), true);
    (void)inscrites;
    if (size == 0)
        return 0;
    std::vector<uint8_t> octets(data + 1, data + size);
    TMemoryStream flux(octets);
    std::unique_ptr<TBinaryFormatter> f;
    if (data[0] & 1)
        f = std::make_unique<TBinaryFormatterWithSize>(&flux);
    else
        f = std::make_unique<TBinaryFormatter>(&flux);
    TTableauIndices t(static_cast<int32_t>(data[0] >> 1) - 8);
    try {
        t.Lire(*f, nullptr);
    } catch (const Exception&) {
        return 0;
    }
    if (t.NombreElements < 0 || t.NombreMaxElements < t.NombreElements || t.NombreMaxElements % t.TaillePage != 0)
        std::abort();
    if (static_cast<size_t>(t.NombreElements) * 4 > octets.size())
        std::abort();
    TTableauIndices autre(16);
    autre.Union(t);
    t.Soustraire(autre);
    return 0;
}
