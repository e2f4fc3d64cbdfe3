#pragma once

#include <cstdint>

#include "framework/base/Classe.h"
#include "framework/containers/DataKernelTypes.h"
#include "framework/base/RamasseMiettes.h"

class TArticle;
class TTableDeTransitoires;

// A reference to an article (a table and a position) with the transient article that stands for it,
// obtained on demand and reloaded, not remade, as the reference moves from record to record.
class TArticleEtReference : public TObjetTemporaire {
public:
    explicit TArticleEtReference(bool avecRamasseMiettes = false);
    // Gives the article held back to its transient table.
    ~TArticleEtReference() override;
    TArticleEtReference(const TArticleEtReference&) = delete;
    TArticleEtReference& operator=(const TArticleEtReference&) = delete;

    // Designates another article; another table forgets the transient table. The article held stays
    // held and is reloaded by the next Article.
    void FixerReference(const TypeReferenceArticle& reference);
    // The transient article of the reference, held by this object; null without table.
    TArticle* Article();
    // The 1-based number of the record designated.
    int32_t Numero() const { return Reference.IndiceArticle + 1; }

    const TypeReferenceArticle& GetReference() const { return Reference; }
    // The transient table looked up so far (none before the first Article).
    TTableDeTransitoires* TableTransitoires() const { return FTableTransitoires; }
    // The transient article held, or null (it may have been freed by a collection since).
    TArticle* ArticleTenu() const { return FArticle; }

protected:
    TypeReferenceArticle Reference;

private:
    // The article held, when the collection has not freed it meanwhile; forgets it otherwise.
    TArticle* ArticleVivant();

    TTableDeTransitoires* FTableTransitoires = nullptr;
    TClassRef FClasseTransitoires = nullptr;
    // The article held and the transient table it belongs to (that table's class alongside, so that
    // a table freed meanwhile is never touched).
    TArticle* FArticle = nullptr;
    TTableDeTransitoires* FTableArticle = nullptr;
    TClassRef FClasseArticle = nullptr;
};
