#pragma once

#include <cstdint>
#include <string>

#include "datafile/articles/ArticleEtReference.h"
#include "framework/base/Erreur.h"
#include "framework/base/Verifiable.h"
#include "framework/containers/ArrayOfReferenceArticle.h"

class TArticle;
class TChampReference;
class TCustomTraceur;
class TListeArticles;

// A walk's treatment: set to each live article of a list in turn; Traiter answers true to stop.
class TCustomTraiterArticle : public TArticleEtReference {
public:
    using TArticleEtReference::TArticleEtReference;
    virtual bool Traiter(TListeArticles& liste);

    // The index in the list of the element being treated.
    int32_t IndiceListe = 0;
};

// A list of article references, walked by treatments that cope with articles disappearing on the
// way. Lists returned by queries belong to the collector unless a holder takes them back.
class TListeArticles : public TArrayOfReferenceArticle, public ITemporaire {
public:
    using ParenteClasse = TParente<TListeArticles, TArrayOfReferenceArticle>;

    explicit TListeArticles(bool avecRamasseMiettes = false, bool dynamique = true, int32_t elementsParPage = 32);
    // A list of page 32 holding a copy of the source's elements.
    static TListeArticles* CreerCopie(const TListeArticles& source, bool avecRamasseMiettes);
    ~TListeArticles() override;

    // A transient article for the element, when its table is an ordinary table holding the
    // position; null otherwise.
    TArticle* Article(int32_t indice) const;
    // The elements of the source from Depart on, at indexes 0, 1, 2...; empty when Depart is past them.
    void CopierDepuis(const TArrayOfReferenceArticle& source, int32_t depart);
    // Applies the treatment to each live article from Depart on, dropping the references to articles
    // that are gone (before or because of the treatment); the first true answer, else false.
    bool PourChaque(TCustomTraiterArticle& traitement, int32_t depart = 0);
    // Appends the reference of a valid article.
    void AjouterArticle(TArticle& article);

    void AjouterAuRamasseMiettes() override;
    void RetirerDuRamasseMiettes() override;
    bool DansRamasseMiettes() override;

    // 0 while alive, 2 from the start of its destruction.
    uint8_t Etat() const { return FEtat; }

protected:
    void* ObtenirInterface(const TGUID& iid) override;

private:
    // Whether the element designates an article that exists in an ordinary table.
    static bool Vivant(const TypeReferenceArticle& reference);

    uint8_t FEtat = 0;
};

// Lists the articles that may be deleted.
class TListerArticleSupprimable : public TCustomTraiterArticle {
public:
    TListerArticleSupprimable();
    bool Traiter(TListeArticles& liste) override;
    // Collectable; a holder takes it back from the collector.
    TListeArticles* Liste;
};

class TSupprimerArticle : public TCustomTraiterArticle {
public:
    bool Traiter(TListeArticles& liste) override;
};

// Checks each article; the failures hang under one chain, made at the first failure when none was given.
class TVerifierArticle : public TCustomTraiterArticle {
public:
    explicit TVerifierArticle(TypeOptionsVerification mode, TErreur* erreur = nullptr) : Mode(mode), Erreur(erreur) {}
    bool Traiter(TListeArticles& liste) override;

    TypeOptionsVerification Mode;
    TErreur* Erreur;
};

// Gathers the traces of the articles: one line each when short, joined by CR LF.
class TTracerArticle : public TCustomTraiterArticle {
public:
    TTracerArticle(TCustomTraceur* traceur, bool court, uint8_t mode) : Traceur(traceur), Court(court), Mode(mode) {}
    bool Traiter(TListeArticles& liste) override;

    TCustomTraceur* Traceur;
    bool Court;
    uint8_t Mode;
    std::string Texte;
};

// Stops at the first article that may not be deleted, keeping why.
class TTesterSuppressionImpossible : public TCustomTraiterArticle {
public:
    bool Traiter(TListeArticles& liste) override;
    TErreur* Erreur = nullptr;
};

// Deletes each record by number; stops at the first deletion refused.
class TTraiterDestruction : public TCustomTraiterArticle {
public:
    bool Traiter(TListeArticles& liste) override;
};

// Decides which designating articles a deletion concerns; set to the designating article before each call.
class TCustomFiltreArticle : public TArticleEtReference {
public:
    // Transitoire: the reference fields of transient tables are left out.
    explicit TCustomFiltreArticle(bool transitoire = false) : Transitoire(transitoire) {}
    virtual bool Filtrer(TChampReference& champ);

    bool Transitoire;
};

// Takes the designating articles to delete with the designated one; notes whether one forbids it.
class TFiltreSuppressionReferencant : public TCustomFiltreArticle {
public:
    TFiltreSuppressionReferencant() : TCustomFiltreArticle(true) {}
    bool Filtrer(TChampReference& champ) override;
    bool SuppressionInterdite = false;
};

// Takes the designating articles to destroy; those that fall back on a default are re-pointed at once.
class TFiltreDestructionReferencant : public TCustomFiltreArticle {
public:
    TFiltreDestructionReferencant() : TCustomFiltreArticle(true) {}
    bool Filtrer(TChampReference& champ) override;
};
