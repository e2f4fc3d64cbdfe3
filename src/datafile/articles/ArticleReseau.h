#pragma once

#include <cstdint>

#include "datafile/articles/Article.h"
#include "datafile/articles/Ident.h"
#include "datafile/articles/IdentificationReseau.h"
#include "datafile/articles/Table.h"

// A table named across stations: it carries a network identifier and the counter of the article
// identifiers it gave.
class TTableReseau : public TTable, public IIdentificationReseau, public IReferenceReseau {
public:
    TTableReseau(TClassRef classeArticle, int32_t taillePage, bool avecIndexParDefaut, TBase* base);
    // Leaves the application's verification service and the identification manager.
    ~TTableReseau() override;

    // Adds the table's declaration (its identifier and its article class) to the list.
    void Declarer(TDeclarationObjetsReseau& declarations);
    // Takes from the list the table declaration of its own article class and applies it.
    void AppliquerDeclarations(TDeclarationObjetsReseau& declarations);

    TIdentifiantReseau GetIdentifiantReseau() override { return FIdentifiant; }
    void SetIdentifiantReseau(const TIdentifiantReseau& identifiant) override { FIdentifiant = identifiant; }
    // The reference part is the network identifier.
    void EcrireReference(IFormatter& formatter) override;
    void LireReference(IFormatter& formatter) override;

    // The last article identifier given.
    TypeIdent CompteurIdent = 0;
    // 1: articles keep the identifier they come with.
    uint8_t Mode = 0;

protected:
    void* ObtenirInterface(const TGUID& iid) override;

private:
    TIdentifiantReseau FIdentifiant;
};

// An article with an identifier (field 0), unique in its table.
class TArticleReseau : public TArticle {
public:
    using AncetreArticle = TArticle;
    using TArticle::TArticle;

    TypeIdent Ident() const { return Valeur<TChampIdent>(0); }
    void SetIdent(TypeIdent ident) { FixerValeur<TChampIdent>(0, ident); }

    // The unique index "ArticleParIdent" on the identifier.
    static void DeclarerIndex(TTable& table);
    // In a network table the article takes the next identifier (unless the table's mode is 1); the
    // counter moves only when the creation succeeds, and a refused article keeps its identifier.
    TErreur* Creer(TCustomTable* table) override;
    virtual TErreur* ModifierAvecDrapeau(bool drapeau, TArticle* source = nullptr);
    virtual TErreur* SupprimerAvecDrapeau(bool drapeau);
};
