// Feeds arbitrary bytes to the readers of the users base's blocks: the users block (every version, the coded
// passwords of the older ones turned into hashes, the hashes of the newest bounded), then the groups block over
// the rest; what was read is written back and read again into fresh tables to the very same records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "datafile/BaseUtilisateurs.h"
#include "datafile/Xi.h"
#include "framework/base/Streams.h"
#include "startup/UnitesDuNoyau.h"

namespace {

std::vector<uint8_t> Ecrits()
{
    TMemoryStream f;
    EcrireUtilisateurs(f);
    EcrireGroupes(f);
    return f.Octets();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inscrites = (InscrireUnitesDuNoyau(), true);
    (void)inscrites;
    InitialiserBaseUtilisateurs();
    TMemoryStream flux(std::vector<uint8_t>(data, data + size));
    LireUtilisateurs(flux, false);
    LireGroupes(flux, true);
    if (flux.Position() > flux.Size())
        std::abort();
    const std::vector<uint8_t> ecrits = Ecrits();
    FinaliserBaseUtilisateurs();

    InitialiserBaseUtilisateurs();
    TMemoryStream relu(ecrits);
    LireUtilisateurs(relu, false);
    LireGroupes(relu, false);
    if (Ecrits() != ecrits)
        std::abort();
    FinaliserBaseUtilisateurs();
    return 0;
}
