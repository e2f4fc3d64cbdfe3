// Feeds arbitrary bytes to the readers of the users base's blocks: the users block (every version, the coded
// passwords of the older ones turned into hashes, the hashes of the newest bounded), then the groups block over
// the rest; what was read is written back and read again into fresh tables to the very same records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "datafile/BaseUtilisateurs.h"
#include "datafile/Xi.h"
#include "framework/files/Streams.h"
#include "startup/UnitesDuNoyau.h"

namespace {

TMemoryStream Flux(const uint8_t* data, size_t size)
{
    TMemoryStream f;
    if (size > 0)
        f.WriteBuffer(data, int32_t(size));
    f.Seek(0, TSeekOrigin::soBeginning);
    return f;
}

std::vector<uint8_t> Contenu(TMemoryStream& f)
{
    std::vector<uint8_t> b(size_t(f.Seek(0, TSeekOrigin::soEnd)));
    f.Seek(0, TSeekOrigin::soBeginning);
    if (!b.empty())
        f.ReadBuffer(b.data(), int32_t(b.size()));
    return b;
}

std::vector<uint8_t> Ecrits()
{
    TMemoryStream f;
    EcrireUtilisateurs(f);
    EcrireGroupes(f);
    return Contenu(f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inscrites = (InscrireUnitesDuNoyau(), true);
    (void)inscrites;
    InitialiserBaseUtilisateurs();
    TMemoryStream flux = Flux(data, size);
    LireUtilisateurs(flux, false);
    LireGroupes(flux, true);
    if (flux.Position() > flux.Size())
        std::abort();
    const std::vector<uint8_t> ecrits = Ecrits();
    FinaliserBaseUtilisateurs();

    InitialiserBaseUtilisateurs();
    TMemoryStream relu = Flux(ecrits.data(), ecrits.size());
    LireUtilisateurs(relu, false);
    LireGroupes(relu, false);
    if (Ecrits() != ecrits)
        std::abort();
    FinaliserBaseUtilisateurs();
    return 0;
}
