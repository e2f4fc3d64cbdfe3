// Feeds arbitrary bytes to the binary formatters: every read must stay inside the stream, allocate
// no more than the stream holds, and fail only with the program's own exceptions.
// The first byte chooses: bit 0 the framed formatter, bit 1 strict errors, bit 2 one object only.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/base/Erreur.h"
#include "framework/base/NomsDeClasse.h"
#include "framework/base/Serialisation.h"
#include "framework/services/Parametre.h"
#include "framework/base/ServiceTarvesk.h"
#include "framework/base/Streams.h"
#include "startup/UnitesDuNoyau.h"

// A node holding any objects, strings and reals.
class TFuzzNoeud : public TCustomSerializable {
public:
    ~TFuzzNoeud() override
    {
        for (TObject* o : Enfants)
            delete o;
    }
    void Lire(IFormatter& f, TClassRef format) override
    {
        int32_t n = 0;
        f.LireEntier(n);
        for (int32_t i = 0; i < n; ++i) {
            TObject* o = f.LireObjet(format);
            if (o == nullptr)
                break;
            Enfants.push_back(o);
        }
        std::string s;
        f.LireChaine(s);
        std::u16string w;
        f.LireChaineLarge(w);
        double x = 0;
        f.LireExtended(x);
    }
    std::vector<TObject*> Enfants;
};

class TFuzzParametre : public TCustomParametre {
};

namespace {

void Lire(TBinaryFormatter& f, TMemoryStream& flux, bool objetSeul)
{
    try {
        if (objetSeul) {
            delete f.LireObjet(nullptr);
            return;
        }
        // A walk of reads chosen by the bytes themselves.
        for (int pas = 0; pas < 64 && flux.Restant() > 0; ++pas) {
            uint8_t choix = 0;
            f.LireOctetA(choix);
            char tampon[64];
            std::string s;
            std::u16string w;
            double d = 0;
            int64_t i = 0;
            TMemoryStream cible;
            switch (choix % 7) {
            case 0: f.LireBloc(tampon, choix % 64); break;
            case 1: f.LireChaine(s); break;
            case 2: f.LireChaineLarge(w); break;
            case 3: f.LireExtended(d); break;
            case 4: f.LireInt64(i); break;
            case 5: f.LireFlux(cible); break;
            case 6: delete f.LireObjet(nullptr); break;
            }
        }
    } catch (const Exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The program's classes as its start-up enters them, and the target's own two.
    static const bool inscrites =
        (InscrireUnitesDuNoyau(), InscrireClasse<TFuzzNoeud>(), InscrireClasse<TFuzzParametre>(), true);
    (void)inscrites;
    if (size < 2)
        return 0;
    const uint8_t mode = data[0];
    TMemoryStream flux(std::vector<uint8_t>(data + 1, data + size));
    std::unique_ptr<TBinaryFormatter> f(mode & 1 ? new TBinaryFormatterWithSize(&flux) : new TBinaryFormatter(&flux));
    f->ErreursStrictes = (mode & 2) != 0;
    Lire(*f, flux, (mode & 4) != 0);
    // Parameters read with their collector flag go to the collector: free them as the main loop would.
    TServicesApplication::TraiterServices();
    return 0;
}
