// Feeds arbitrary bytes to the reader of the printers' stored settings (the preferences' count, size and bytes
// blocks): the count and the sizes are capped before anything is allocated, a value is parsed within its bytes,
// the reading ends at the first bad block, and what was taken is a valid value that writes back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "framework/base/Streams.h"
#include "printing/VCLPrint.h"

namespace {

class DeuxImprimantes : public TPiloteImprimantes {
public:
    std::string Nom() const override { return "Fuzz"; }
    std::vector<std::string> Imprimantes() override { return {"A", "Direction"}; }
    std::optional<std::string> ImprimanteParDefaut() override { return std::string("A"); }
    std::optional<TReglagesImprimante> ReglagesParDefaut(const std::string& p) override
    {
        TReglagesImprimante r;
        r.Peripherique = p;
        return r;
    }
    std::optional<TMetriquesImprimante> Metriques(const std::string&, const TReglagesImprimante*) override
    {
        return TMetriquesImprimante{600, 600, 100, 100, 100, 100, 0, 0};
    }
    std::vector<std::string> Polices(const std::string&) override { return {}; }
    void EditerReglages(const std::string&, TReglagesImprimante&) override {}
    std::unique_ptr<TDocumentImprimante> Commencer(const std::string&, const TReglagesImprimante*,
                                                   const std::string&) override
    {
        return nullptr;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DeuxImprimantes pilote;
    TVokPrinter imprimante({&pilote});
    TMemoryStream flux(std::vector<uint8_t>(data, data + size));
    imprimante.LoadSettings(&flux);
    if (flux.Position() > flux.Size())
        std::abort();
    for (int32_t i = 0; i < 2; ++i) {
        const TReglagesImprimante* r = imprimante.Entree(i).Reglages.get();
        if (r == nullptr)
            continue;
        const std::vector<uint8_t> octets = r->Octets();
        if (TReglagesImprimante::DepuisOctets(octets) != *r || r->Peripherique != imprimante.Entree(i).Device)
            std::abort();
    }
    if (imprimante.Printers().size() != 2)
        std::abort();
    return 0;
}
