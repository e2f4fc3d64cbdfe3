#pragma once

#include <memory>

#include "datafile/articles/CustomTable.h"
#include "framework/base/Collectable.h"

class TChampReference;

// Error codes of the transient tables, besides those of every table.
enum : int32_t {
    ErreurPasDeChampOriginal = -9,
    ErreurPasDArticleOriginal = -10,
};

// The short-lived copies of the articles of one class. Each position remembers the article it was
// copied from (its origin), so that a transient article can be written back to it or delete it.
class TTableDeTransitoires : public TCustomTable, public ICollectable {
public:
    TTableDeTransitoires(TClassRef classeArticle, TBase* base, int32_t taillePage);
    ~TTableDeTransitoires() override;

    // The transient table of the class, made on first use.
    static TTableDeTransitoires* TableDeTransitoires(TClassRef classeArticle);

    // A transient article loaded from record Numero of Source, or a copy of the article SourceArticle
    // (numero PositionAucune), or with the default values.
    TArticle* ObtenirArticle(TCustomTable* source, TArticle* sourceArticle, int32_t numero);
    // Clears the article's origin and gives it back to the factory.
    bool RendreArticle(TArticle* article);
    // The position designates record PositionSource of TableSource and, with AvecCopie, takes its values.
    void ChargerArticle(int32_t positionSource, TCustomTable* tableSource, int32_t position, bool avecCopie);
    TCustomTable* TableOrigine(int32_t position);
    // PositionAucune when the position has no origin.
    int32_t NumeroOrigine(int32_t position);
    void ReinitialiserArticle(int32_t position);
    // Every position standing for that article stands for none any more.
    void OublierOrigine(int32_t position, TCustomTable* table);
    // No position stands for an article of the table any more (the table goes).
    void OublierTable(const TCustomTable* table);
    TChampReference* ChampOrigine() const { return FChampOrigine.get(); }

    void Assigner(TCustomTable& source, int32_t option, TBase* base) override;
    void ReferenceDe(int32_t position, TypeReferenceArticle& reference) override;
    bool NouvellePosition(int32_t& position) override;
    bool LibererPosition(int32_t numero) override;
    bool CopierArticle(TArticle& article, int32_t position) override;
    // Writes through to the origin article.
    bool ModifierArticle(int32_t numero, TArticle& article) override;
    // Deletes the origin article.
    bool Supprimer(TArticle& article) override;
    std::string TexteErreur() override;
    bool EstTransitoire() override { return true; }

    // The collectable interface: an empty table hands itself to the collector.
    TypeOptionsCollecte GetOptions() override { return Reglages().GetOptions(); }
    void SetOptions(TypeOptionsCollecte options) override { Reglages().SetOptions(options); }
    bool GetCollecteActive() override { return Reglages().GetCollecteActive(); }
    void SetCollecteActive(bool active) override { Reglages().SetCollecteActive(active); }
    void AjouterOptions(TypeOptionsCollecte options) override { Reglages().AjouterOptions(options); }
    void RetirerOptions(TypeOptionsCollecte options) override { Reglages().RetirerOptions(options); }
    void Collecter(TypeOptionsCollecte options, TErreur*& erreur) override;

protected:
    void* ObtenirInterface(const TGUID& iid) override;

private:
    TCustomCollectable& Reglages();
    bool Origine(int32_t position, TypeReferenceArticle& reference);

    std::unique_ptr<TChampReference> FChampOrigine;
    std::unique_ptr<TCustomCollectable> FReglages;
};

// The transient tables of the program, one per article class.
class TGestionnaireTablesTransitoires {
public:
    TGestionnaireTablesTransitoires() = delete;

    static TTableDeTransitoires* TableDeTransitoires(TClassRef classeArticle);
    // The class's table when it has one (none is made).
    static TTableDeTransitoires* TableExistante(TClassRef classeArticle);
    // Removes the class's couple, when it names that table (any table when none is given).
    static void RetirerTable(TClassRef classeArticle, const TTableDeTransitoires* table = nullptr);
    // The number of classes that have a transient table.
    static int32_t NombreTables();
    // Frees every table still held, then the array (at the end of the program).
    static void Finaliser();
};
