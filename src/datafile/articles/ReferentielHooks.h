#pragma once

#include <functional>

#include <cstdint>

#include "framework/base/Classe.h"
#include "framework/base/Crochets.h"

class TObject;
class TCustomTable;
class TArticle;
class TErreur;
class TListeProprietesPubliees;
class TListeArticles;
class TCustomFiltreArticle;
class TChampReference;
struct TypeReferenceArticle;

// What the tables, fields and articles ask of the referential tree of article classes and of the
// treatments over article lists, which are built above them. Each entry is installed by that layer
// when it starts; until then the answers are those of a model without referential: no class node,
// the class's own published-field list, no derived field, no designating article.
struct CrochetsReferentiel {
    // Makes sure the article class has its node.
    std::function<void(TClassRef classeArticle)> EnregistrerClasse;
    // The published-field list of the class, freed by the caller; null asks the class itself.
    std::function<TListeProprietesPubliees*(TClassRef classeArticle)> ChampsPublies;
    // The working side of the access information of a field (owned by the field), or null when the
    // class declares none for that field number.
    std::function<TObject*(TClassRef classeArticle, int32_t numeroChamp)> CreerInfosAccesPourChamp;
    // Whether a value on the access path changed since the last computation.
    std::function<bool(TObject* infosAcces)> InfosAccesModifiees;
    std::function<void(TCustomTable* table)> EnregistrerTable;
    std::function<void(TCustomTable* table)> RetirerTable;
    // A reference field enters, or leaves, the node of the class it designates.
    std::function<void(TChampReference* champ, TClassRef classeDesignee)> EnregistrerReference;
    std::function<void(TChampReference* champ, TClassRef classeDesignee)> RetirerReference;
    // The articles designating the given one that the filter takes, in a new list the caller frees
    // (the filter is set to each designating article before it is asked about its field).
    std::function<TListeArticles*(const TypeReferenceArticle& reference, TCustomFiltreArticle& filtre)> ArticlesReferencant;
};
VOK_CROCHETS(CrochetsReferentiel, EnregistrerClasse, ChampsPublies, CreerInfosAccesPourChamp, InfosAccesModifiees,
             EnregistrerTable, RetirerTable, EnregistrerReference, RetirerReference, ArticlesReferencant);

CrochetsReferentiel& CrochetsDuReferentiel();
