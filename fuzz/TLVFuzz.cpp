// Feeds arbitrary bytes to the reader of TLV property blocks: it reads inside the bytes, allocates no more than
// they hold, refuses only with its own error and leaves the tree it was given untouched then; what it accepts is
// written back, and that block reads again into a tree that writes the very same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "framework/files/SauvegardeurTLV.h"
#include "framework/base/Streams.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TProprietes lu;
    lu.Ajouter("Garde", ValeurEntier(1));
    TMemoryStream flux(std::vector<uint8_t>(data, data + size));
    try {
        TSauvegardeurTLV::LireTLV(lu, flux, "fuzz.tlv");
    } catch (const EExceptionSauvegardeurTLV& e) {
        if (e.Message.empty() || flux.Position() != 0 || lu.Nombre() != 1 || lu.LireEntier("Garde", 0) != 1)
            std::abort();
        return 0;
    }
    if (flux.Position() > int64_t(size))
        std::abort();
    TMemoryStream ecrit;
    TSauvegardeurTLV::EcrireTLV(&lu, ecrit);
    TProprietes relu;
    ecrit.SetPosition(0);
    TSauvegardeurTLV::LireTLV(relu, ecrit);
    if (ecrit.Position() != ecrit.Size())
        std::abort();
    TMemoryStream reecrit;
    TSauvegardeurTLV::EcrireTLV(&relu, reecrit);
    if (reecrit.Octets() != ecrit.Octets())
        std::abort();
    return 0;
}
