#pragma once

#include <memory>

#include "datafile/articles/ArrayOfArticle.h"
#include "framework/base/Collectable.h"

class TArticle;
class TCustomTable;

// Hands out the article objects of a table and takes them back. An article handed out belongs to the
// factory and lives until the next collection, which frees every article handed out.
class TFabriqueArticles : public TCustomCollectable {
public:
    explicit TFabriqueArticles(TCustomTable* table);
    ~TFabriqueArticles() override;

    // A new article for the position; null (and error -1 on the table) when it holds no article.
    virtual TArticle* CreerArticle(int32_t position);

    // Ordinary tables: the article object of a position, the same one while it stays valid.
    TArticle* ObtenirArticle(int32_t position);
    // Ordinary tables: the object of the position is no longer handed out; freed at the next collection.
    void RendreArticle(int32_t position);
    // Transient tables: an article loaded from record Numero of Source, or a copy of the article
    // SourceArticle (numero PositionAucune), or with its default values.
    TArticle* ObtenirTransitoire(TCustomTable* source, TArticle* sourceArticle, int32_t numero);
    // False when the factory did not hand the article out.
    bool RendreTransitoire(TArticle* article);

    // Frees every article of both arrays, whatever the options.
    void Collecter(TypeOptionsCollecte options, TErreur*& erreur) override;

    TCustomTable* Table() const { return FTable; }
    const TArrayOfArticle& ArticlesUtilises() const { return *FUtilises; }
    const TArrayOfArticle& ArticlesLibres() const { return *FLibres; }

protected:
    void Vider(bool avecAvertissement);

    TCustomTable* FTable;
    std::unique_ptr<TArrayOfArticle> FUtilises;
    std::unique_ptr<TArrayOfArticle> FLibres;
};

// The factory of a transient table: its arrays are sorted by creation number.
class TFabriqueTransitoires : public TFabriqueArticles {
public:
    explicit TFabriqueTransitoires(TCustomTable* table);
};
