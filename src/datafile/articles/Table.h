#pragma once

#include <memory>
#include <vector>

#include "datafile/articles/ArrayOfIndex.h"
#include "datafile/articles/CustomTable.h"
#include "datafile/articles/Index.h"
#include "datafile/articles/ListeArticles.h"
#include "framework/containers/ProprietesPubliees.h"

// Error codes that the tables of ordinary articles add.
enum : int32_t {
    ErreurDoublon = -2,
    ErreurIndexation = -3,
    ErreurIndexInexistant = -4,
    ErreurTriIndex = -5,
};

// Writes each article it is applied to under a node.
class TSaveArticleToXMLNode : public TCustomTraiterArticle {
public:
    TSaveArticleToXMLNode(TNoeudXML noeud, uint8_t mode) : Noeud(noeud), Mode(mode) {}
    bool Traiter(TListeArticles& liste) override;

    TNoeudXML Noeud;
    uint8_t Mode;
};

// The table of ordinary articles: it owns the factory that hands out the article object of each
// position, publishes its events around changes, applies the deletion rules and keeps its articles
// in named indexes ("Index0", by position, first).
class TTable : public TCustomTable {
public:
    TTable(TClassRef classeArticle, int32_t taillePage, bool avecIndexParDefaut, TBase* base);
    // The blank object of a copy: Assigner fills it.
    TTable();
    ~TTable() override;

    // The 1-based number of the article's values written into a new position, the article object
    // then standing for it; PositionAucune (the article unchanged) when the table refuses them.
    int32_t AjouterArticle(TArticle& article);
    // The table's own object for the number, or with Nouveau a transient copy loaded from it; null
    // when the number holds no article.
    virtual TArticle* Article(int32_t numero, bool nouveau = false);
    virtual void CreerArticlesParDefaut();

    bool Affecter(TArticle& article, int32_t& position) override;
    // The copy of the fields, then indexes of the same numbers, names, keys and rules.
    void Assigner(TCustomTable& source, int32_t option, TBase* base) override;
    bool Supprimer(TArticle& article) override;
    bool SupprimerNumero(int32_t numero) override;
    std::string TexteErreur() override;
    std::string TraceChamps(TCustomTraceur* traceur) override;
    // The block "table" holding every article's trace in "Index0" order.
    std::string TraceElements(uint8_t option, TCustomTraceur* traceur) override;
    // With Option, the class block of the table with its lines and articles; otherwise the table's
    // one-line text ("Table de '<class>' (<n> élément(s))").
    std::string TraceAvecClasse(uint8_t option, TCustomTraceur* traceur) override;
    // The one-line texts of the articles in "Index0" order.
    std::string Trace() override;
    // Every article checked in "Index0" order, the failures under one chain.
    void Verifier(TypeOptionsVerification options, TErreur*& erreur) override;
    bool EstTransitoire() override { return false; }
    // Mode 1 adds the declared indexes but "Index0", mode 2 the articles in "Index0" order.
    TNoeudXML SauverXML(TNoeudXML parent, uint8_t mode) override;

    // --- Indexes -----------------------------------------------------------------------------
    // Called after "Index0" is made and before the article class declares its indexes.
    virtual void InitialiserIndex() {}
    // The new index's number (the first free slot). Champs is read three values at a time: field
    // number, descending flag, comparison mode. 0x7FFFFFFF when the index could not be made (a
    // value of the wrong kind, an incomplete last item).
    int32_t CreerIndex(const std::string& nom, const std::vector<TValeurPubliee>& champs, TypeRegleUnicite regle);
    int32_t CreerIndexDefinitions(const std::string& nom, const std::vector<TDefinitionCleIndex>& cle,
                                  TypeRegleUnicite regle);
    void SupprimerIndex(int32_t k);
    // Null when there is no index k.
    TIndex* Index(int32_t k) const;
    int32_t NombreIndexDeclares() const { return FNombreIndexDeclares; }
    // EI_EnChargement: changes wait without uniqueness test until the state is EI_Valide again. An
    // index that cannot switch (a duplicate left from loading) stops the walk with error -5: the
    // table keeps its state, the indexes before it keep the new one.
    void FixerEtatIndex(TypeEtatInstance etat);
    TypeEtatInstance EtatIndex() const { return FEtatIndex; }
    // The index that refused the last duplicate, 0x7FFFFFFF when none.
    int32_t IndexDoublon() const { return FIndexDoublon; }

    // A new collectable list of the articles in the order of index k; null (error -4) without it.
    TListeArticles* ListeArticles(int32_t k);
    // The 1-based position of the article's key in index k; Code 0 found, 1 the next greater key, 2
    // past the end (0x7FFFFFFF). Error -4 and code 2 without the index.
    int32_t PositionArticle(TArticle& article, int32_t k, int32_t& code);
    // The 1-based number of the article at a 1-based position of index k, or 0x7FFFFFFF.
    int32_t NumeroALaPosition(int32_t position, int32_t k);
    // The article at the key's place in index k (the next greater key with code 1); null with code 2.
    TArticle* Chercher(TArticle& cle, int32_t k, bool nouveau, int32_t& code);
    virtual TArticle* ArticleALaPosition(int32_t k, int32_t position, bool nouveau = false);
    // The articles of this table whose reference field NumeroChamp designates the article and that
    // the filter accepts (all without filter); null when that field is no reference field.
    TListeArticles* ArticlesReferencant(const TypeReferenceArticle& reference, int32_t numeroChamp,
                                        TCustomFiltreArticle* filtre);
    // The treatment over the articles in the order of index k; false without the index.
    bool PourChaqueArticle(int32_t k, TCustomTraiterArticle& traitement);

private:
    TIndex* IndexOuErreur(int32_t k);
    int32_t NombrePlacesIndex() const { return FIndex != nullptr ? FIndex->NombreTotalElements() : 0; }

    std::unique_ptr<TArrayOfIndex> FIndex = std::make_unique<TArrayOfIndex>();
    TypeEtatInstance FEtatIndex = EI_Valide;
    int32_t FIndexDoublon = PositionAucune;
    int32_t FNombreIndexDeclares = 0;
};
