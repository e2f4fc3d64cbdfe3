#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "datafile/articles/ListeArticles.h"
#include "framework/containers/ArrayOfItemInfoAcces.h"
#include "framework/base/ObjetEvent.h"
#include "framework/containers/ProprietesPubliees.h"

class TBase;
class TCustomTable;

// The path of a derived field: steps of (article class, field number, filter); the filters are owned.
class TInfosAcces : public TArrayOfItemInfoAcces {
public:
    ~TInfosAcces() override;
    // Appends a step; the access information takes the filter.
    void AjouterEtape(TClassRef classeArticle, uint32_t numeroChamp, TCustomFiltreArticle* filtre);
    TCustomFiltreArticle* Filtre(int32_t etape) const;
};

// A published property of an article class with what the article model adds: the rules of a
// reference field and, for a derived field, its access information.
class TChampPublie : public TProprietePubliee {
public:
    TChampPublie() = default;
    // Every member given, the way to declare other reference rules or a derived property; takes the
    // access information (none for a stored value).
    TChampPublie(TClassRef proprietaire, const std::string& libelle, const std::string& nomDuType, uint8_t type,
                 TClassRef classe, bool stockee, bool referenceIndexee, bool referenceNulle,
                 uint8_t regleSuppressionReference, TInfosAcces* infosAcces);
    ~TChampPublie() override;

    bool AInfosAcces() const { return FInfosAcces != nullptr; }
    TInfosAcces* InfosAcces() const { return FInfosAcces.get(); }
    // Takes the access information (freeing the previous one); a derived property is not stored.
    void FixerInfosAcces(TInfosAcces* infosAcces);

    std::string TracerProprietes(TCustomTraceur* traceur) override;

    bool ReferenceIndexee = true;
    bool ReferenceNulle = true;
    uint8_t RegleSuppressionReference = RSR_ValeurParDefaut;

private:
    std::unique_ptr<TInfosAcces> FInfosAcces;
};

// The working side of a derived field's access information: the tables each step visits, watched so
// that the field's computed values are dropped when a field on the path changes.
class TInfosAccesPourChamp : public TObjetAbonne {
public:
    explicit TInfosAccesPourChamp(TInfosAcces& infosAcces) : FInfosAcces(infosAcces) {}

    bool Recevoir(TObject* abonnant, TypeEventId id, TObject* donnee) override;
    // The articles reached from the reference by the whole path, in a new list the caller owns.
    TListeArticles* ArticlesAtteints(const TypeReferenceArticle& reference);

    bool Modifie = false;
    TInfosAcces& Infos() const { return FInfosAcces; }

private:
    void ConstruireTables();
    // The tables built for the step that are still tables of the base.
    std::vector<TCustomTable*> TablesDeLEtape(int32_t etape) const;

    TInfosAcces& FInfosAcces;
    TBase* FBase = nullptr;
    bool FTablesConstruites = false;
    std::vector<std::vector<TCustomTable*>> FTables;
};

// One step of the path over a list of articles.
class TTraitementInfosAcces : public TCustomTraiterArticle {
public:
    bool Traiter(TListeArticles& liste) override;

    TClassRef ClasseArticle = nullptr;
    uint32_t NumeroChamp = 0;
    TCustomFiltreArticle* Filtre = nullptr;
    std::vector<TCustomTable*> Tables;
    std::unique_ptr<TListeArticles> Resultat;

private:
    void Ajouter(TCustomTable* table, int32_t position);
};

// Published fields as the default element class, reference fields made with the rules of their published
// field, and what derived fields ask of their access information; run at start after the referential.
void InscrireChampsPublies();
