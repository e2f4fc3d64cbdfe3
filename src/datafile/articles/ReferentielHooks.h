#pragma once

#include <cstdint>

#include "framework/base/Classe.h"

class TObject;
class TCustomTable;
class TArticle;
class TErreur;
class TListeProprietesPubliees;

// What the tables, fields and articles ask of the referential tree of article classes and of the
// treatments over article lists, which are built above them. Each entry is installed by that layer
// when it starts; until then the answers are those of a model without referential: no class node,
// the class's own published-field list, no derived field, no designating article.
struct ReferentielHooks {
    // Makes sure the article class has its node.
    void (*EnregistrerClasse)(TClassRef classeArticle) = nullptr;
    // The published-field list of the class, freed by the caller; null asks the class itself.
    TListeProprietesPubliees* (*ChampsPublies)(TClassRef classeArticle) = nullptr;
    // The working side of the access information of a field (owned by the field), or null when the
    // class declares none for that field number.
    TObject* (*CreerInfosAccesPourChamp)(TClassRef classeArticle, int32_t numeroChamp) = nullptr;
    // Whether a value on the access path changed since the last computation.
    bool (*InfosAccesModifiees)(TObject* infosAcces) = nullptr;
    void (*EnregistrerTable)(TCustomTable* table) = nullptr;
    void (*RetirerTable)(TCustomTable* table) = nullptr;
    // Applies the deletion rules to the articles designating the article at the position (deleting
    // those whose rule says so); false when one of those deletions failed.
    bool (*TraiterReferencants)(TCustomTable& table, int32_t position) = nullptr;
    // Why the article may not be deleted, or null when it may.
    TErreur* (*TesterSuppression)(TArticle& article) = nullptr;
};

void SetReferentielHooks(const ReferentielHooks& hooks);
const ReferentielHooks& GetReferentielHooks();
