// Feeds arbitrary bytes to the STS-Web viewer as the file a user chooses: read with the viewer's options
// (no network, no DTD, no entity substitution), its root tested, then turned into the data page by the
// stylesheet its root chooses. The reading ends; a refusal is an error with a message; a file read as an
// import file is one whose root is STS_EDT; a transformation gives a page or an error, never both.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "exchange/sts/VuesSTSWeb.h"
#include "platform/EcritureSure.h"

#include "DossierFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const TDossierFuzz dossier("vok-fuzz-sts-");
    static const std::filesystem::path fichier = dossier.Chemin() / "entree.xml";
    OptionsEcriture options;
    options.Sauvegarder = false;
    if (!EcrireFichierSur(fichier, std::string_view(reinterpret_cast<const char*>(data), size), options))
        std::abort();
    std::unique_ptr<TErreurStatut> erreur;
    const bool import = TVuesSTSWeb::EstFichierImport(fichier.string(), &erreur);
    if (erreur && (import || erreur->Message.empty()))
        std::abort();
    if (!erreur) {
        const std::string feuille =
            (TVuesSTSWeb::DossierFeuilles() / (import ? "importDonnees.xslt" : "exportDonnees.xslt")).string();
        std::unique_ptr<TErreurStatut> echec;
        const std::optional<std::string> page = TVuesSTSWeb::Transformer(fichier.string(), feuille, "", echec);
        if (page.has_value() == (echec != nullptr))
            std::abort();
    }
    return 0;
}
