#pragma once

#include "datafile/articles/CustomTable.h"

// Error codes that the tables of ordinary articles add.
enum : int32_t {
    ErreurDoublon = -2,
    ErreurIndexation = -3,
    ErreurIndexInexistant = -4,
    ErreurTriIndex = -5,
};

// The table of ordinary articles: it owns the factory that hands out the article object of each
// position, publishes its events around changes and applies the deletion rules. (Its named indexes
// are not part of this unit yet: articles are reached by number.)
class TTable : public TCustomTable {
public:
    TTable(TClassRef classeArticle, int32_t taillePage, bool avecIndexParDefaut, TBase* base);
    ~TTable() override;

    // The 1-based number of the article's values written into a new position, the article object
    // then standing for it; PositionAucune (the article unchanged) when the table refuses them.
    int32_t AjouterArticle(TArticle& article);
    // The table's own object for the number, or with Nouveau a transient copy loaded from it; null
    // when the number holds no article.
    virtual TArticle* Article(int32_t numero, bool nouveau = false);
    virtual void CreerArticlesParDefaut();

    bool Affecter(TArticle& article, int32_t& position) override;
    bool Supprimer(TArticle& article) override;
    bool SupprimerNumero(int32_t numero) override;
    std::string TexteErreur() override;
    std::string TraceChamps(TCustomTraceur* traceur) override;
    bool EstTransitoire() override { return false; }
};
