#include "datafile/articles/ArticlePersistant.h"

namespace {

const TPublicationProprietes<TArticlePersistant, TArticleReseau> Publication({
    ProprieteDe<TArticlePersistant, uint32_t>("PositionFichier", "Cardinal", tkInteger,
                                              &TArticlePersistant::PositionFichier,
                                              &TArticlePersistant::SetPositionFichier, 1),
});
const TInscriptionClasseArticle<TArticlePersistant> Inscription;

} // namespace

void TArticlePersistant::DeclarerIndex(TTable& table)
{
    TArticleReseau::DeclarerIndex(table);
    table.CreerIndexDefinitions("ArticleParPosition", {{1, false, 0}}, ruiSansRegle);
}
