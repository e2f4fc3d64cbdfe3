// Feeds arbitrary bytes to the reader of old-format bases: the header checks, a block of counts and a
// table reader that trusts a count only after asking the stream for its bytes. Every read must stay
// inside the bytes and nothing may be reserved beyond what they hold.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "datafile/AncienFormat.h"
#include "datafile/EtapesChargement.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prepare = [] {
        EtapesChargement& e = EtapesDuChargement();
        e.LireComptesAncienFormat = [](TFluxAncienFormat& flux, const TypeVersion& v) {
            // Like the real layouts, a block whose size depends on the version.
            flux.Sauter(v.Majeure >= 9 ? 12 : 8);
        };
        return true;
    }();
    (void)prepare;
    try {
        TFluxAncienFormat flux(std::span<const uint8_t>(data, size));
        LireEnteteAncienFormat(flux);
        const uint32_t n = flux.Lire32();
        flux.ExigerReste(n, 12);
        std::vector<uint32_t> idents;
        idents.reserve(n);
        for (uint32_t i = 0; i < n; ++i) {
            idents.push_back(flux.Lire32());
            flux.Sauter(8);
            ControlerChargement();
        }
        flux.Lire16();
    } catch (const EReadVokError&) {
    }
    return 0;
}
