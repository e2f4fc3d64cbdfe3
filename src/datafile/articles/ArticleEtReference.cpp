/*
 * Keeps one transient article in step with a reference that moves between records. FixerReference
 * only notes the new target; Article does the work on demand, reloading the held article where it
 * can and obtaining another where it cannot. Because the collection may free articles and
 * transient tables in between, held pointers go through ArticleVivant before they are used.
 */
#include "datafile/articles/ArticleEtReference.h"

#include "datafile/articles/Article.h"
#include "datafile/articles/FabriqueArticles.h"
#include "datafile/articles/TableDeTransitoires.h"

TArticleEtReference::TArticleEtReference(bool avecRamasseMiettes) : TObjetTemporaire(avecRamasseMiettes)
{
}

TArticleEtReference::~TArticleEtReference()
{
    if (TArticle* article = ArticleVivant())
        article->Rendre();
}

void TArticleEtReference::FixerReference(const TypeReferenceArticle& reference)
{
    // The cached transient table goes with the old table, but the held article is kept so that
    // Article can reload it or give it back.
    if (reference.Table != Reference.Table)
        FTableTransitoires = nullptr;
    if (reference.Table != Reference.Table || reference.IndiceArticle != Reference.IndiceArticle)
        Reference = reference;
}

TArticle* TArticleEtReference::ArticleVivant()
{
    // Transient articles, and transient tables found empty, are freed by the collection between two
    // passes of the main loop: what was held is checked against what is still there, without
    // touching it.
    if (FArticle == nullptr)
        return nullptr;
    // Looked up by class, so the remembered table pointer is only compared, never followed, until
    // it is known to exist.
    TTableDeTransitoires* table = TGestionnaireTablesTransitoires::TableExistante(FClasseArticle);
    const TFabriqueArticles* fabrique = table == FTableArticle && table != nullptr ? table->Fabrique() : nullptr;
    if (fabrique != nullptr) {
        const TArrayOfArticle& utilises = fabrique->ArticlesUtilises();
        for (int32_t i = 0; i < utilises.NombreElements(); ++i)
            if (utilises.Element(i) == FArticle)
                return FArticle;
    }
    FArticle = nullptr;
    FTableArticle = nullptr;
    FClasseArticle = nullptr;
    return nullptr;
}

TArticle* TArticleEtReference::Article()
{
    if (Reference.Table == nullptr)
        return nullptr;
    const TClassRef classe = Reference.Table->ClasseArticle();
    // The cache is renewed when it is empty, when the class differs, or when the table registered
    // for the class is no longer the same one.
    if (FTableTransitoires == nullptr || FClasseTransitoires != classe
        || TGestionnaireTablesTransitoires::TableExistante(classe) != FTableTransitoires) {
        FTableTransitoires = TTableDeTransitoires::TableDeTransitoires(classe);
        FClasseTransitoires = classe;
    }
    TArticle* article = ArticleVivant();
    // An article of another class cannot be reloaded with this record: it goes back.
    if (article != nullptr && FTableArticle != FTableTransitoires) {
        article->Rendre();
        article = FArticle = nullptr;
    }
    if (article != nullptr && article->EstValide()) {
        TypeReferenceArticle actuelle;
        article->Reference(actuelle);
        // Reloads only when the record differs: moving from index 3 to 7 reuses the same article
        // and position, so pointers already handed out show the new record.
        if (actuelle.Table != Reference.Table || actuelle.IndiceArticle != Reference.IndiceArticle)
            FTableTransitoires->ChargerArticle(Reference.IndiceArticle, Reference.Table, article->Position(), true);
        return article;
    }
    if (article != nullptr)
        article->Rendre();
    // The index counts from 0 and the number from 1, so index 7 is requested as record 8.
    FArticle = TArticle::ObtenirArticle(classe, Reference.Table, Reference.IndiceArticle + 1);
    FTableArticle = FArticle != nullptr ? FTableTransitoires : nullptr;
    FClasseArticle = FArticle != nullptr ? classe : nullptr;
    return FArticle;
}
