// Reads size-prefixed blocks of every size from arbitrary bytes: reads stay inside the stream, the
// position only moves forward, and the walk ends.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "framework/files/QxStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TMemoryStream flux(std::vector<uint8_t>(data, data + size));
    uint8_t tampon[64];
    int32_t n = size > 0 ? data[0] % 65 : 0;
    int64_t avant = flux.Position();
    while (flux.Restant() > 0) {
        TQxStream::LireBloc(flux, tampon, n);
        int64_t apres = flux.Position();
        if (apres <= avant || apres > flux.Size())
            std::abort();
        avant = apres;
        n = (n * 7 + 3) % 65;
    }
    return 0;
}
