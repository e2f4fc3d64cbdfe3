#pragma once

#include "datafile/articles/ArticleReseau.h"

// A network article that also knows its record's position in the base file (field 1).
class TArticlePersistant : public TArticleReseau {
public:
    using AncetreArticle = TArticleReseau;
    using TArticleReseau::TArticleReseau;

    uint32_t PositionFichier() const { return Valeur<TChampCardinal>(1); }
    void SetPositionFichier(uint32_t position) { FixerValeur<TChampCardinal>(1, position); }

    // The indexes of a network article, then "ArticleParPosition" on field 1.
    static void DeclarerIndex(TTable& table);
};
