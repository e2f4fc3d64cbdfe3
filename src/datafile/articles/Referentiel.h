#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "datafile/articles/BaseEtTable.h"
#include "datafile/articles/ListeChampsPublies.h"
#include "datafile/articles/SauvegardeXML.h"
#include "framework/base/Arbre.h"
#include "framework/base/TraiterInstance.h"
#include "framework/base/Verifiable.h"
#include "framework/containers/DataKernelTypes.h"

class TArticle;
class TBase;
class TChampPublie;
class TChampReference;
class TCustomFiltreArticle;
class TCustomTable;
class TListeArticles;
class TNoeudReferentiel;
struct TypeItemInfoAcces;

// Checks the tree: parents, pairs of bases and tables, and the order of designating classes.
class TVerifierReferentiel : public TCustomVerifiable {
public:
    // The errors found go to the default trace.
    explicit TVerifierReferentiel(TNoeudReferentiel& racine);
    void Verifier(TypeOptionsVerification options, TErreur*& erreur) override;

private:
    TNoeudReferentiel& FRacine;
};

// One article class in the tree of classes below TArticle: the fields it adds, its tables in every
// base and the reference fields that designate it.
class TNoeudReferentiel : public TArbre, public IVerifiable {
public:
    explicit TNoeudReferentiel(TClassRef classe);
    ~TNoeudReferentiel() override;

    int32_t AjouterFils(TArbre* noeud) override;
    bool RetirerFils(TArbre* noeud) override;
    std::string TracerProprietes(TCustomTraceur* traceur) override;
    // "Classe = %s; Adresse = %s; Nombre champs = %d; Nombre tables = %d".
    std::string TexteDeTrace() override;

    // The node of the class, made (with its ancestors and the classes it designates) when needed;
    // null for a class that is no article class.
    TNoeudReferentiel* NoeudDeClasse(TClassRef classe);
    TNoeudReferentiel* TrouverNoeud(TClassRef classe);
    TNoeudReferentiel* Fils(TClassRef classe) const;
    // +1 when this node comes before the other in a depth-first walk, -1 after, 0 on one branch.
    int32_t ComparerOrdre(const TNoeudReferentiel* autre) const;
    // The dotted ranks from the root down, "0.2.1".
    std::string Adresse() const;
    TNoeudReferentiel* Pere() const { return static_cast<TNoeudReferentiel*>(Parent()); }
    TNoeudReferentiel* FilsNoeud(int32_t i) const { return static_cast<TNoeudReferentiel*>(FilsA(i)); }

    // Pairs.
    bool AjouterTable(TCustomTable* table);
    void RetirerTable(TCustomTable* table);
    bool PossedeBase(TBase* base) const;
    // The pair of the base, or false.
    bool Paire(TBase* base, TypeBaseEtTable& paire) const;
    int32_t NombreTables(TBase* base);

    // Walks in pre-order; the first non-zero answer ends them.
    int32_t PourChaqueNoeud(TCustomTraiterInstance& traitement, TBase* base);
    int32_t PourChaqueTable(TCustomTraiterInstance& traitement, TBase* base);
    void CopierTables(TBase* source, TBase* destination);

    // The reference fields that designate the class.
    const std::vector<TChampReference*>& References() const { return FReferences; }
    void AjouterReference(TChampReference* champ);
    void RetirerReference(TChampReference* champ);

    // Published field n of the class, inherited ones first; null beyond them.
    TProprietePubliee* ChampPublie(int32_t n) const;
    // The published fields the class adds to its parent's.
    int32_t NombreChampsPropres() const;
    const TProprietePubliee* ChampPropre(int32_t i) const;

    TClassRef Classe() const { return FClasse; }
    int32_t Niveau = 0;
    int32_t Rang = 0;
    const TArrayOfBaseEtTable& Paires() const { return FPaires; }
    const std::vector<TClassRef>& ClassesBases() const { return FClassesBases; }

    // The verifiable interface, through the delegate.
    TypeOptionsVerification GetOptions() override { return Delegue().GetOptions(); }
    void SetOptions(TypeOptionsVerification options) override { Delegue().SetOptions(options); }
    bool GetVerificationActive() override { return Delegue().GetVerificationActive(); }
    void SetVerificationActive(bool active) override;
    void AjouterOptions(TypeOptionsVerification options) override { Delegue().AjouterOptions(options); }
    void RetirerOptions(TypeOptionsVerification options) override { Delegue().RetirerOptions(options); }
    void Verifier(TypeOptionsVerification options, TErreur*& erreur) override { Delegue().Verifier(options, erreur); }

    // The checks of this node alone; true when an access path of its own fields is wrong.
    bool VerifierNoeud(TErreur*& erreur);
    // A "noeud" element with the class, its own fields and the children's elements.
    void SauverXML(TNoeudXML parent, TBase* base);

protected:
    void* ObtenirInterface(const TGUID& iid) override;

private:
    // Whether every step of the field's path can be walked and its end gives the field's value; on
    // false, the first wrong step.
    bool CheminCorrect(const TChampPublie& champ, TypeItemInfoAcces& fautif);
    bool VerifierChemins(TErreur*& erreur);
    TVerifierReferentiel& Delegue();
    void Adresser();
    void EnregistrerBase(TBase* base);
    void RetirerBase(TBase* base);
    void SignalerChangement();
    TNoeudReferentiel* Racine();

    TClassRef FClasse;
    std::unique_ptr<TListeChampsPublies> FChamps;
    int32_t FNombreHerites = 0;
    std::vector<TClassRef> FClassesBases;
    TArrayOfBaseEtTable FPaires;
    std::vector<TChampReference*> FReferences;
    std::unique_ptr<TVerifierReferentiel> FDelegue;
    bool FEnDestruction = false;
};

// The registry of article classes, their tables per base and the fields that designate them.
class TReferentiel {
public:
    TReferentiel() = delete;

    // The root (TArticle's node), made on first use and entered in the application's verification
    // service; null when there is none (after Finaliser, or before any use with Existe).
    static TNoeudReferentiel* Racine();
    static bool Existe();
    static void Finaliser();

    static bool EnregistrerClasse(TClassRef classeArticle);
    // False when the base already has a table of that class (the table then stays out).
    static bool EnregistrerTable(TCustomTable* table);
    static void RetirerTable(TCustomTable* table);
    static void EnregistrerReference(TChampReference* champ, TClassRef classeDesignee);
    static void RetirerReference(TChampReference* champ, TClassRef classeDesignee);
    // The access information of published field n of the class, or null.
    static class TInfosAcces* InfosAcces(TClassRef classeArticle, int32_t numeroChamp);
    // All published fields of the class, TArticle's first; the caller frees the list.
    static TListeChampsPublies* ChampsPublies(TClassRef classeArticle);
    // The tables met by PourChaqueTable from the class's node.
    static std::vector<TCustomTable*> Tables(TClassRef classeArticle, TBase* base);
    static int32_t PourChaqueTable(TCustomTraiterInstance& traitement, TBase* base);
    // Every table of the base, whatever its place in the tree.
    static std::vector<TCustomTable*> ToutesLesTables(TBase* base);
    static void SupprimerTables(TBase* base);
    static void CopierTables(TBase* source, TBase* destination);
    // The articles whose reference fields designate the article, as a new collectable list; fields of
    // the transient table are left out when the filter says so, and fields of tables outside the base
    // when a base is given.
    static TListeArticles* ArticlesReferencant(const TypeReferenceArticle& reference, TCustomFiltreArticle* filtre,
                                               bool avecDoublons, TBase* base);
    // The same for an article object (none designates an article that is not valid).
    static TListeArticles* ArticlesReferencantArticle(TArticle& article, TCustomFiltreArticle* filtre,
                                                      bool avecDoublons, TBase* base);
    // Parts: 1 the tree ("referentiel"), 2 the schema of the tables, 4 their data; with a base, that
    // base's part alone.
    static void SauverXML(TNoeudXML noeud, uint8_t parties, TBase* base);
};

// The referential's answers to the tables and fields; run at start.
void InscrireReferentiel();
