#pragma once

#include <cstdint>

#include "datafile/articles/Article.h"
#include "datafile/articles/Ident.h"
#include "datafile/articles/IdentificationReseau.h"
#include "datafile/articles/Table.h"

// A table named across stations: it carries a network identifier and the counter of the article
// identifiers it gave. By reference it is its identifier; through any other mode but the declaration
// (content, request, response, or no mode at all) it also carries its base.
class TTableReseau : public TTable,
                     public ISerializable,
                     public IIdentificationReseau,
                     public IReferenceReseau,
                     public IContenuReseau,
                     public IRequeteReseau,
                     public IReponseReseau {
public:
    TTableReseau(TClassRef classeArticle, int32_t taillePage, bool avecIndexParDefaut, TBase* base);
    // The blank object of a copy, or the throwaway instance that reads a reference.
    TTableReseau();
    // Leaves the application's verification service and the identification manager.
    ~TTableReseau() override;

    // Adds the table's declaration (its identifier and its article class) to the list.
    void Declarer(TDeclarationObjetsReseau& declarations);
    // Takes from the list the table declaration of its own article class and applies it.
    void AppliquerDeclarations(TDeclarationObjetsReseau& declarations);
    // The copy keeps the identifier counter and the mode, so that its new articles do not take the
    // identifiers of the copied ones; it has no network identifier of its own until registered.
    void Assigner(TCustomTable& source, int32_t option, TBase* base) override;

    // The base as an object, unless the format is by reference or by declaration. Read back, the
    // table's base takes the name and the byte value read (a table has no other base to take).
    void Ecrire(IFormatter& formatter, TClassRef format) override;
    void Lire(IFormatter& formatter, TClassRef format) override;

    TIdentifiantReseau GetIdentifiantReseau() override { return FIdentifiant; }
    void SetIdentifiantReseau(const TIdentifiantReseau& identifiant) override { FIdentifiant = identifiant; }
    // The reference part is the network identifier.
    void EcrireReference(IFormatter& formatter) override;
    void LireReference(IFormatter& formatter) override;
    // The content, request and response parts are the base.
    void EcrireContenu(IFormatter& formatter) override { Ecrire(formatter, ClassOf<TFSContenuObjet>()); }
    void LireContenu(IFormatter& formatter) override { Lire(formatter, ClassOf<TFSContenuObjet>()); }
    void EcrireRequete(IFormatter& formatter) override { Ecrire(formatter, ClassOf<TFSModeRequete>()); }
    void LireRequete(IFormatter& formatter) override { Lire(formatter, ClassOf<TFSModeRequete>()); }
    void EcrireReponse(IFormatter& formatter) override { Ecrire(formatter, ClassOf<TFSModeReponse>()); }
    void LireReponse(IFormatter& formatter) override { Lire(formatter, ClassOf<TFSModeReponse>()); }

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
class TArticleReseau : public TArticle, public IReferenceReseau {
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

    // The identifier (4 bytes), then the network table of the record written by reference ("NIL" when
    // the article stands for no record of a network table).
    void EcrireReference(IFormatter& formatter) override;
    // Reads them back and makes the article stand for the record of that identifier in the table
    // named (a transient article designates it without loading it); nothing more when the table or
    // the record is not there.
    void LireReference(IFormatter& formatter) override;

protected:
    void* ObtenirInterface(const TGUID& iid) override;
};
