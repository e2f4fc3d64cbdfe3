/*
 * Adds an index on field 1 to those of the network article and publishes that field as the
 * property "PositionFichier".
 */
#include "datafile/articles/ArticlePersistant.h"
#include "framework/base/Crochets.h"
#include "datafile/articles/InscriptionsArticles.h"

void TArticlePersistant::DeclarerIndex(TTable& table)
{
    // A static method does not chain by itself: without this call the table would lack the
    // identifier index of its parent class.
    TArticleReseau::DeclarerIndex(table);
    table.CreerIndexDefinitions("ArticleParPosition", {{1, false, 0}}, ruiSansRegle);
}

void InscrireClassesArticlePersistant()
{
    VOK_UNITE_INSCRITE();
    PublierProprietes<TArticlePersistant, TArticleReseau>({
        ProprieteDe<TArticlePersistant, uint32_t>("PositionFichier", "Cardinal", tkInteger,
                                                  &TArticlePersistant::PositionFichier,
                                                  &TArticlePersistant::SetPositionFichier, 1),
    });
    InscrireClasseArticle<TArticlePersistant>();
}
