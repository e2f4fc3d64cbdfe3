// Opens arbitrary bytes as a DBase file, walks every record and reads every field with the three typed
// readers: no read may leave the record buffer, and a header that lies may neither hang nor allocate
// beyond what the bytes hold.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "exchange/DBase.h"
#include "framework/base/Traces.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The default tracer keeps its lines: refusals would pile up there run after run.
    static const bool pret = [] {
        TTraceurParDefaut::Traceur().Actif = false;
        return true;
    }();
    (void)pret;
    TFichierDBase fichier;
    if (!DBaseOuvrirOctets(std::span(data, size), "FUZZ.DBF", fichier))
        return 0;
    DBaseParcourir(fichier, [](TFichierDBase& f) {
        for (size_t i = 0; i < f.Champs.size(); ++i) {
            const std::string nom = f.Champs[i].Nom;
            std::string texte;
            double valeur = 0;
            DBaseLireChaine(f, nom, texte);
            try {
                DBaseLireNombre(f, nom, valeur);
            } catch (const EConvertError&) {
            }
            try {
                DBaseLireDate(f, nom, valeur);
            } catch (const EConvertError&) {
            }
        }
        return false;
    });
    DBaseFermer(fichier);
    return 0;
}
