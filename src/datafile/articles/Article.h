#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "datafile/articles/ClasseArticle.h"
#include "datafile/articles/CustomTable.h"
#include "datafile/articles/ListeChampsPublies.h"
#include "datafile/articles/SauvegardeXML.h"
#include "framework/base/Erreur.h"
#include "framework/base/Verifiable.h"
#include "framework/time/DureeStockee.h"

class TTableDeTransitoires;
class TFabriqueArticles;
class TListeArticles;

// The object form of one record of a table of the article model. It holds no value itself: it holds
// its table and its position there, and each value lives in the field of that table with the same
// number. Articles are made by the factories of the tables (CreerArticle), never by their users.
class TArticle : public TObjetInterfacable,
                 public TTracableParDelegue,
                 public IVerificationDeleguee,
                 public ISauvegardeXML {
public:
    // No parent article class.
    using AncetreArticle = void;
    using ParenteClasse = TParente<TArticle, TObjetInterfacable>;

    static constexpr uint8_t EtatEnService = 0;
    static constexpr uint8_t EtatDetache = 2;

    TArticle(TCustomTable* table, TFabriqueArticles* fabrique, int32_t numero, TModeArticle mode);
    ~TArticle() override;
    TArticle(const TArticle&) = delete;
    TArticle& operator=(const TArticle&) = delete;

    // --- Class operations (static; an article class gives its own where it needs to) ----------
    // The list of the class's published fields; the caller frees it.
    static TListeChampsPublies* ListeChampsPublies(TClassRef classe);
    static void DeclarerIndex(TTable& table) { (void)table; }
    static void CreerArticlesParDefaut(TTable& table) { (void)table; }
    static TArticle* ArticleParDefaut(TCustomTable& table)
    {
        (void)table;
        return nullptr;
    }
    // The transient table of the class, shared by its transient articles.
    static TTableDeTransitoires* TableDeTransitoires(TClassRef classe);
    // A transient article of the class loaded from record Numero of Source, or a copy of the article
    // Source (numero PositionAucune), or with its default values (neither).
    static TArticle* ObtenirArticle(TClassRef classe, TCustomTable* source, int32_t numero);
    static TArticle* ObtenirArticle(TClassRef classe, TArticle* source);

    // --- Virtual operations ------------------------------------------------------------------
    // Answers 0; no article class gives another answer.
    virtual int32_t Reserve() { return 0; }
    // Resets a transient article to the default values.
    virtual void Initialiser();
    virtual bool Assigner(TArticle& source);
    virtual bool Copier(TArticle& source);
    // Adds the article to a table; none, or the error.
    virtual TErreur* Creer(TCustomTable* table);
    // Assigns from Source (when given), then writes a transient article back to its source record.
    virtual TErreur* Modifier(TArticle* source = nullptr);
    virtual TErreur* TesterSuppression();
    // A new list (the collector's) of the articles of the list that may be deleted.
    virtual TListeArticles* ListerSupprimables(TListeArticles& liste);
    virtual TErreur* Supprimer();
    void Verifier(TypeOptionsVerification options, TErreur*& erreur) override;
    virtual std::string TraceChamps(TCustomTraceur* traceur);
    virtual std::string TraceElements(uint8_t detail, TCustomTraceur* traceur);
    virtual std::string Trace(uint8_t detail, TCustomTraceur* traceur);
    virtual std::string TexteTrace();

    // --- Life --------------------------------------------------------------------------------
    // Gives a transient article back to its table's factory, for reuse.
    void Rendre();
    // Disposal by a factory.
    void Liberer(TFabriqueArticles* fabrique);
    void Detacher();
    void Attacher(TCustomTable* table, int32_t numero, bool charger);
    void OublierSource();

    // --- Queries -----------------------------------------------------------------------------
    std::string ClassName() const override;
    TClassRef Classe() const { return FClasse; }
    int32_t Handle() const { return FHandle; }
    TModeArticle Mode() const { return FMode; }
    TCustomTable* Table() const { return FTable; }
    int32_t Position() const { return FPosition; }
    int32_t PositionIndex() const { return FPositionIndex; }
    // The place last found for the article in an index, tried first by the next search.
    void FixerPositionIndex(int32_t place) { FPositionIndex = place; }
    uint8_t Etat() const { return FEtat; }
    bool EstValide() const;
    bool EstTransitoire() const { return FMode == MA_Transitoire; }
    int32_t Numero() const;
    void Reference(TypeReferenceArticle& reference) const;
    // The order of b relative to a: by a's table field by field for two articles of one class,
    // else by class name (case ignored).
    static int32_t Comparer(TArticle* a, TArticle* b);

    // --- Values by field number --------------------------------------------------------------
    // The field of number n of the article's table as the given field class; EInvalidCast otherwise.
    template <class C>
    C& ChampType(int32_t numero) const
    {
        auto* champ = dynamic_cast<C*>(FTable != nullptr ? FTable->Champ(numero) : nullptr);
        if (champ == nullptr)
            LeverTranstypageIncorrect();
        return *champ;
    }
    template <class C>
    auto Valeur(int32_t numero) const
    {
        return ChampType<C>(numero).Valeur(FPosition);
    }
    template <class C, class V>
    void FixerValeur(int32_t numero, const V& valeur)
    {
        ChampType<C>(numero).FixerValeur(FPosition, valeur);
    }

    // The accessors of the published properties of the article classes, the property's index being
    // the field number; a field of another class raises EInvalidCast.
    uint32_t GetCardinal(int32_t numero) const;
    void SetCardinal(int32_t numero, uint32_t valeur);
    int32_t GetInteger(int32_t numero) const;
    void SetInteger(int32_t numero, int32_t valeur);
    bool GetBooleen(int32_t numero) const;
    void SetBooleen(int32_t numero, bool valeur);
    double GetDouble(int32_t numero) const;
    void SetDouble(int32_t numero, double valeur);
    std::string GetString(int32_t numero) const;
    void SetString(int32_t numero, const std::string& valeur);
    double GetTDateTime(int32_t numero) const;
    void SetTDateTime(int32_t numero, double valeur);
    TObject* GetObject(int32_t numero) const;
    void SetObject(int32_t numero, TObject* valeur);

    // --- Walk along an index of a table ------------------------------------------------------
    // A transient article is loaded from the records reached. Codes: 0 found, 1 the next greater key
    // (Chercher only), 2 past the end or nothing to walk from; the article is left as it was with 2.
    // Searches index k of the table for the article's own key.
    int32_t Chercher(TTable& table, int32_t k);
    // The first record of index k.
    int32_t Premier(TTable& table, int32_t k);
    // The record after the article's place in index k of the table of its record.
    int32_t Suivant(int32_t k);

    TNoeudXML SauverXML(TNoeudXML parent, uint8_t mode) override;

    // The traceable interface's operations, served by the article's own.
    std::string TracerProprietes(TCustomTraceur* traceur) override { return TraceChamps(traceur); }
    std::string TracerElements(uint8_t detail, TCustomTraceur* traceur) override
    {
        return TraceElements(detail, traceur);
    }
    std::string Tracer(uint8_t detail, TCustomTraceur* traceur) override { return Trace(detail, traceur); }
    std::string TexteDeTrace() override { return TexteTrace(); }

    // Finishes the making of an article of class Classe; CreerArticle calls it.
    void Demarrer(TClassRef classe);

protected:
    void* ObtenirInterface(const TGUID& iid) override;

private:
    TTableDeTransitoires* TableTransitoire() const;
    // Loads record Numero of the table reached at a place of one of its indexes.
    int32_t Atteindre(TTable& table, int32_t k, int32_t place, int32_t code);

    TClassRef FClasse = nullptr;
    int32_t FHandle = 0;
    TModeArticle FMode = MA_Table;
    TCustomTable* FTable = nullptr;
    int32_t FPosition = PositionAucune;
    int32_t FPositionIndex = 0;
    uint8_t FEtat = EtatEnService;
    std::unique_ptr<_TDELEGUE_VERIFIABLE_> FDelegueVerifiable;
};

// Base of the articles of the exchanges, which add durations to the values.
class TArticleImportExport : public TArticle {
public:
    using AncetreArticle = TArticle;
    using TArticle::TArticle;

    TypeDureeStockee GetDuree(int32_t numero) const;
    void SetDuree(int32_t numero, const TypeDureeStockee& valeur);
};

// A new article of the class: for MA_Transitoire in a new position of the class's transient table,
// otherwise standing for record Numero of the table. Null for a class that is no concrete article class.
TArticle* CreerArticle(TClassRef classe, TCustomTable* table, TFabriqueArticles* fabrique, int32_t numero,
                       TModeArticle mode);

// The creation number that the next article will take (for traces and tests).
int32_t DernierHandleArticle();

// A stored duration is published as its number of days.
template <class V>
TValeurPubliee VersValeurArticle(const V& v)
{
    if constexpr (std::is_same_v<V, TypeDureeStockee>)
        return VersValeurPubliee<double>(v.Valeur);
    else
        return VersValeurPubliee<V>(v);
}

template <class V>
V DeValeurArticle(const TValeurPubliee& v)
{
    if constexpr (std::is_same_v<V, TypeDureeStockee>)
        return TypeDureeStockee(DeValeurPubliee<double>(v));
    else
        return DeValeurPubliee<V>(v);
}

// The table entry of a published property of an article class, read and written by field number:
// the property's index is the number of its field.
template <class A, class V, class VS = V>
TInfoPropriete ProprieteArticle(std::string nom, std::string nomDuType, uint8_t type, int32_t index,
                                V (A::*lire)(int32_t) const, void (A::*ecrire)(int32_t, VS))
{
    TInfoPropriete info;
    info.Nom = std::move(nom);
    info.NomDuType = std::move(nomDuType);
    info.Type = type;
    info.Index = index;
    info.Lire = [lire, index](TObject& o) {
        return VersValeurArticle<std::decay_t<V>>((dynamic_cast<A&>(o).*lire)(index));
    };
    if (ecrire != nullptr)
        info.Ecrire = [ecrire, index](TObject& o, const TValeurPubliee& v) {
            (dynamic_cast<A&>(o).*ecrire)(index, DeValeurArticle<std::decay_t<VS>>(v));
        };
    return info;
}

// What a unit's registration routine runs for each of its article classes (the descriptor is made once).
template <class T, class A = typename T::AncetreArticle>
void InscrireClasseArticle()
{
    (void)ClasseArticle<T, A>();
}

// What the framework's arrays of references and access steps ask of the article model; run at start.
void InscrireModeleArticles();
