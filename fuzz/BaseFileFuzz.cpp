// Feeds arbitrary bytes to the loader of base files: every read must stay inside the bytes, no chain
// may loop, and nothing may allocate beyond what the bytes justify.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/time/ComparaisonCles.h"

namespace {

struct Fiche {
    uint32_t Ident;
    char Nom[8];
};

struct Unite {
    Fiche* h = nullptr;
    uint8_t tampon[sizeof(Fiche)] = {};
    uint32_t prochain = 0;

    void Declarer(TNetBase& base, const char* nom)
    {
        TNetXi* t = base.DeclarerTable(tampon, h, sizeof(Fiche), nom);
        t->SurCreer = [this](TNetXi&) {
            XiCreerTable(h, -1, sizeof(Fiche), 1);
            XiDefinirIndex(h, 1, 1, true);
            XiDefinirCle(h, 1, 1, &h->Ident, 4, ComparerCardinaux);
        };
        t->SurLireDonnees = [this](const uint8_t* d) {
            std::memcpy(&prochain, d, 4);
            return true;
        };
        t->SurLireArticle = [](void* b, void* handle, uint32_t, int32_t) {
            std::memcpy(handle, b, sizeof(Fiche));
            return true;
        };
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TNetBase base;
    Unite a, b;
    a.Declarer(base, "CIVILITE");
    b.Declarer(base, "PAYS");
    base.CreerTables();
    base.SurLireBloc = [](std::span<const uint8_t> bloc) { return bloc.size() < 64; };
    base.ChargerOctets(std::span<const uint8_t>(data, size));
    base.DetruireTables();
    return 0;
}
