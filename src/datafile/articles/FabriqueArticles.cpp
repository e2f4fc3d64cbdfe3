#include "datafile/articles/FabriqueArticles.h"

#include "datafile/articles/Article.h"
#include "datafile/articles/ServiceCollectables.h"
#include "datafile/articles/TableDeTransitoires.h"

#include <vector>

TFabriqueArticles::TFabriqueArticles(TCustomTable* table)
    : TCustomCollectable(false), FTable(table), FUtilises(std::make_unique<TArrayOfArticle>(32)),
      FLibres(std::make_unique<TArrayOfArticle>(32))
{
    TServiceCollectablesApplication::Ajouter(this);
}

TFabriqueArticles::~TFabriqueArticles()
{
    TServiceCollectablesApplication::Retirer(this);
    FTable = nullptr;
    Vider(false);
}

TArticle* TFabriqueArticles::CreerArticle(int32_t position)
{
    if (FTable == nullptr)
        return nullptr;
    if (!FTable->EstValide(position)) {
        FTable->FixerErreur(ErreurArticleInexistant);
        return nullptr;
    }
    return ::CreerArticle(FTable->ClasseArticle(), FTable, this, position + 1, MA_Table);
}

TArticle* TFabriqueArticles::ObtenirArticle(int32_t position)
{
    TArticle* ancien = nullptr;
    if (position >= 0 && !FUtilises->PlaceVide(position)) {
        ancien = FUtilises->LireElement(position);
        if (ancien != nullptr && ancien->EstValide())
            return ancien;
    }
    TArticle* article = CreerArticle(position);
    if (article == nullptr)
        return nullptr;
    // The stale object may still be in a caller's hands until the next collection, which frees it.
    if (ancien != nullptr)
        FLibres->Ajouter(ancien);
    FUtilises->EcrireElement(article, position);
    return article;
}

void TFabriqueArticles::RendreArticle(int32_t position)
{
    if (position < 0 || FUtilises->PlaceVide(position))
        return;
    TArticle* article = FUtilises->LireElement(position);
    FUtilises->Effacer(position, true);
    if (article == nullptr)
        return;
    article->Detacher();
    FLibres->Ajouter(article);
}

TArticle* TFabriqueArticles::ObtenirTransitoire(TCustomTable* source, TArticle* sourceArticle, int32_t numero)
{
    TArticle* article = nullptr;
    const int32_t libres = FLibres->NombreElements();
    if (libres > 0) {
        article = FLibres->Element(libres - 1);
        FLibres->Effacer(libres - 1);
    } else {
        article = ::CreerArticle(FTable->ClasseArticle(), nullptr, this, PositionAucune, MA_Transitoire);
        // A class that did not declare itself as an article class has no transient article.
        if (article == nullptr)
            return nullptr;
    }
    auto* transitoires = dynamic_cast<TTableDeTransitoires*>(FTable);
    if (numero != PositionAucune && source != nullptr && source->EstValide(numero - 1) && transitoires != nullptr) {
        transitoires->ChargerArticle(numero - 1, source, article->Position(), true);
    } else if (numero == PositionAucune && sourceArticle != nullptr) {
        article->Copier(*sourceArticle);
    } else {
        // No record to load from: the article starts from the defaults and stands for no record.
        if (transitoires != nullptr)
            transitoires->ChargerArticle(PositionAucune, nullptr, article->Position(), false);
        article->Initialiser();
    }
    FUtilises->Ajouter(article);
    return article;
}

bool TFabriqueArticles::RendreTransitoire(TArticle* article)
{
    int32_t rang = -1;
    if (article == nullptr || !FUtilises->Chercher(article, rang))
        return false;
    FUtilises->Effacer(rang);
    FLibres->Ajouter(article);
    return true;
}

void TFabriqueArticles::Collecter(TypeOptionsCollecte options, TErreur*& erreur)
{
    (void)options;
    (void)erreur;
    Vider(true);
}

void TFabriqueArticles::Vider(bool avecAvertissement)
{
    std::vector<TArticle*> utilises;
    for (int32_t i = 0; i < FUtilises->NombreElements(); ++i)
        utilises.push_back(FUtilises->Element(i));
    std::vector<TArticle*> libres;
    for (int32_t i = 0; i < FLibres->NombreElements(); ++i)
        libres.push_back(FLibres->Element(i));
    FUtilises->Vider();
    FLibres->Vider();
    for (TArticle* article : utilises) {
        if (article == nullptr)
            continue;
        if (avecAvertissement && article->EstTransitoire())
            TTraceurParDefaut::Traceur().EcrireLigneFormatee(
                "Attention : Collecter d'une instance valide : Class = %s; Handle = %d",
                {article->ClassName(), article->Handle()});
        article->Liberer(this);
    }
    for (TArticle* article : libres)
        if (article != nullptr)
            article->Liberer(this);
}

TFabriqueTransitoires::TFabriqueTransitoires(TCustomTable* table) : TFabriqueArticles(table)
{
    for (TArrayOfArticle* tableau : {FUtilises.get(), FLibres.get()}) {
        tableau->SetCritereTri(1);
        tableau->SetAvecDoublons(false);
        tableau->SetToujoursTrie(true);
    }
}
