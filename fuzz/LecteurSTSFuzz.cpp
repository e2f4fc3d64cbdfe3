// Feeds arbitrary bytes to the STS_EDT reader as the file a user chooses: loaded with the reader's options (no
// network, no DTD, no entity substitution, the parser's own depth and text limits), without the schema that
// the program would validate against, then walked into the import tables of a driver of the correspondences.
// The walk ends, fails only with the exchange's own errors carrying a message, and every reference an article
// holds names an article of its table or none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "exchange/sts/ArticlesSTS.h"
#include "exchange/sts/LecteurSTS.h"
#include "framework/base/Traces.h"
#include "startup/UnitesDuNoyau.h"

namespace {

bool InscrireLecteurSTSFuzz()
{
    InscrireUnitesDuNoyau();
    TTraceurParDefaut::Traceur().Actif = false;
    return true;
}

// A reference field names an article of the kind's table, or none.
void VerifierReferencesSTS(TImportExport& echange)
{
    for (const auto& table : echange.Tables) {
        const TDescriptionArticleSTS& d = DescriptionArticleSTS(table->Genre());
        for (int32_t n = 1; n <= table->NombreArticles(); ++n) {
            TArticle* a = table->Article(n);
            for (const TChampSTS& c : d.Champs) {
                if (c.Reference == AR_AUCUN)
                    continue;
                const uint32_t r = a->GetCardinal(c.Numero);
                TTableImportExport* cible = echange.TableDuGenre(c.Reference);
                if (r != uint32_t(PositionAucune) && r != 0 && (cible == nullptr || r > uint32_t(cible->NombreArticles())))
                    std::abort();
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inscrit = InscrireLecteurSTSFuzz();
    (void)inscrit;
    TDocumentXML document;
    try {
        document.ChargerTexte(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const EXMLError&) {
        return 0;
    }
    TImportExport echange;
    echange.Mode = 3;
    echange.OuvrirTables();
    TDestinationImportExport destination(echange);
    TXMLReader lecteur(destination);
    std::unique_ptr<TErreurStatut> erreur(lecteur.LireDocument(document));
    if (erreur != nullptr && erreur->Message.empty())
        std::abort();
    VerifierReferencesSTS(echange);
    return 0;
}
