// Feeds arbitrary bytes to the reader of a base's lock file, as another computer of a shared folder leaves
// it: the holder's name is read within its length byte and the 16 bytes of the file, whatever they hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "datafile/OuvertureBase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> octets(data, size < 16 ? size : 16);
    const std::string poste = DetenteurDesOctetsVerrou(octets);
    // Each of at most 15 bytes of Windows-1252 takes at most 3 bytes of UTF-8.
    if (poste.size() > 45 || (!poste.empty() && (octets[0] == 0 || size_t(octets[0]) + 1 > octets.size())))
        std::abort();
    return 0;
}
