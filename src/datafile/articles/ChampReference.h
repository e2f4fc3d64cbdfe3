#pragma once

#include <memory>

#include "datafile/articles/CustomChamp.h"
#include "framework/containers/ArrayOfReferenceArticle.h"

class TArticle;
class TCustomFiltreArticle;
class TIndexReferences;
class TListeArticles;

// A field whose value at each position designates an article of another (or the same) table. This is
// the part of the reference field that the transient tables use: values, rules and the reset of the
// positions that designate a deleted article; the referential's registration and the index of
// designating positions are added by the referential layer.
class TChampReference : public TCustomChamp {
public:
    TChampReference();
    // The family's constructor: default rules, no designated class yet.
    TChampReference(const std::string& nom, TCustomTable* table, int32_t taillePage, int32_t reserve, int32_t option);
    TChampReference(const std::string& nom, bool referenceIndexee, TypeRegleSuppressionReference regle,
                    bool referenceNulle, int32_t taillePage, TClassRef classeDesignee, TCustomTable* table);
    ~TChampReference() override;

    std::string NomDeType() override;
    int32_t NombreValeurs() override { return FValeurs->NombreElements(); }
    bool EstReference() override { return true; }
    void Assigner(TCustomChamp& source, int32_t option, TBase* base, TCustomTable* tableSource,
                  TCustomTable* table) override;
    bool EstLibre(int32_t position) override { return FValeurs->PlaceVide(position); }
    int32_t PremierePositionLibre() override { return FValeurs->PremierePlaceVide(); }
    void Initialiser(int32_t position) override;
    void NouvellePosition(int32_t position) override;
    bool SupprimerPosition(int32_t position) override;
    bool EstValeurNulle(int32_t position) override;
    int32_t Comparer(TCustomChamp& autre, int32_t positionAutre, int32_t position, int32_t mode,
                     int32_t option) override;
    void CopierValeur(TCustomChamp& source, int32_t positionSource, int32_t position) override;
    void LireReference(int32_t position, TypeReferenceArticle& reference) override;
    // References are not carried by the typed parameters of the values.
    void VersParametre(int32_t, TCustomParametre&) override {}
    void DepuisParametre(int32_t, TCustomParametre&) override {}
    TCustomArray* NouveauTableau(int32_t nombre) override;
    void AjouterATableau(int32_t position, TCustomArray& tableau, int32_t indice) override;
    std::string TraceElements(uint8_t option, TCustomTraceur* traceur) override;
    // The designated article's field texts joined by " | ".
    std::string Texte(int32_t position) override;
    // With an index, the position is placed at once under its value; a null reference the field
    // refuses is kept out (false).
    bool Indexer(int32_t position) override;
    void Desindexer(int32_t position, bool modification) override;
    // A new collectable list (page 32) of this table's positions designating the article that the
    // filter accepts, in ascending order; through the index when there is one, else by a scan.
    TListeArticles* ArticlesReferencant(const TypeReferenceArticle& reference, TCustomFiltreArticle* filtre);
    // The positions sorted by the article they designate; null when the field is not indexed.
    TIndexReferences* IndexReferences() const { return FIndex.get(); }

    // The null reference when no table is given or the position is none.
    void EcrireReference(int32_t positionDesignee, TCustomTable* tableDesignee, int32_t position);
    // The article's position and table, or the null reference for none.
    void EcrireArticle(TArticle* article, int32_t position);
    bool ReferenceAcceptable(const TypeReferenceArticle& reference);
    // Every position designating the article gets the null reference; true when one did.
    bool AnnulerReferences(const TypeReferenceArticle& reference);
    // Every position designating an article of the table gets the null reference (the table goes).
    void AnnulerTable(const TCustomTable* table);

    TClassRef ClasseDesignee() const { return FClasseDesignee; }
    bool ReferenceIndexee = true;
    bool ReferenceNulle = true;
    TypeRegleSuppressionReference RegleSuppressionReference = RSR_ValeurParDefaut;

private:
    TClassRef FClasseDesignee = nullptr;
    std::unique_ptr<TIndexReferences> FIndex;
    std::unique_ptr<TArrayOfReferenceArticle> FValeurs = std::make_unique<TArrayOfReferenceArticle>(1024);
};
