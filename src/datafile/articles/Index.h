#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "datafile/TableauIndices.h"
#include "framework/files/UtilitaireXML.h"
#include "framework/base/Traces.h"
#include "framework/containers/DataKernelTypes.h"
#include "framework/services/Parametre.h"

class TArticle;
class TCustomChamp;
class TCustomTable;
class TListeArticles;
class TCustomTraiterArticle;
class TCustomFiltreArticle;
class TChampReference;
class TBase;

// One item of an index key: a field of the table, descending or not, and the comparison mode handed
// to the field.
struct TDefinitionCleIndex {
    uint32_t NumeroChamp = 0;
    bool Descendant = false;
    int32_t Mode = 0;
};

using TypeChampsModifies = std::bitset<256>;

// What a table's copy hands to each index it copies: the copy's option, the destination base, and
// the tables copied from and to.
class TParametreAssignationIndex : public TCustomParametre {
public:
    TParametreAssignationIndex(int32_t option, TBase* base, TCustomTable* tableSource, TCustomTable* table)
        : Option(option), Base(base), TableSource(tableSource), Table(table)
    {
    }

    int32_t Option = 0;
    TBase* Base = nullptr;
    TCustomTable* TableSource = nullptr;
    TCustomTable* Table = nullptr;
};

// The positions of a table's articles in the order of a key. Changed articles may wait in a pending
// list; every read places them first (lazy sorting).
class TIndex : public TCustomTracable {
public:
    // EListError when a key item names no field of the table.
    TIndex(std::string nom, TypeRegleUnicite regle, const std::vector<TDefinitionCleIndex>& cle, TCustomTable* table);
    // The blank object of a copy: Assigner fills it.
    TIndex() = default;

    // Becomes a copy of Source for the destination table: name, state, rule, key (each field taken
    // from the destination by number) and both lists.
    virtual void Assigner(const TIndex& source, TParametreAssignationIndex& parametre);

    // The order of the article at P against the one at Q: key items first, then positions.
    int32_t ComparerPositions(uint32_t p, uint32_t q) const;
    // The order of an article's key (of this table or of another of the same class) against Q's key.
    int32_t ComparerCle(TCustomTable& table, int32_t position, uint32_t q) const;

    // Places P: at once when forced, or under a uniqueness rule for a new or key-changed article;
    // false when its key is taken (nothing moves then). Otherwise P waits when its key changed.
    bool Inserer(uint32_t p, const TypeChampsModifies& modifies, bool force, bool nouveau);
    // P waits to be placed.
    void MettreEnAttente(uint32_t p) { FATrier.AjouterTrie(p); }
    // Takes P out of either list, found by its present key (no walk).
    void RetirerPosition(uint32_t p);
    // Takes P out when it is deleted or its key changes.
    void Retirer(uint32_t p, const TypeChampsModifies& modifies, bool suppression);
    // Whether an article's key (from any table of the class) is already held by another article than
    // the one at Exclue, under the index's rule.
    bool CleOccupee(TCustomTable& table, int32_t position, int32_t exclue);
    // Places the pending positions (those refused as duplicates stay pending).
    void Lire();
    // Places the pending positions whatever the state; whether none is left pending.
    bool Trier();
    // Back to EI_Valide from loading, a uniqueness rule sorts first; when a duplicate stays the
    // index keeps loading.
    void SetEtat(TypeEtatInstance etat);

    // 1-based position of the key in the sorted list. Code 0 found, 1 not found (the next greater
    // key's position), 2 past the end (position 0x7FFFFFFF). Designee is the position of this
    // index's table that the key stands for, if any: its own place is found when met, and tried
    // first at Memorisee.
    int32_t Chercher(TCustomTable& table, int32_t position, int32_t& code, int32_t designee = NoArticleIndex,
                     int32_t memorisee = 0);
    // The article position at a 1-based position of the order, or 0x7FFFFFFF.
    int32_t PositionALaPosition(int32_t position);
    // A new collectable list of the articles in the index's order.
    TListeArticles* ListeArticles();

    int32_t NombreTries() const { return FTries.NombreElements; }
    int32_t NombreATrier() const { return FATrier.NombreElements; }
    bool Concerne(const TypeChampsModifies& modifies) const { return (modifies & FChampsConcernes).any(); }

    // Reference indexes: the 1-based place of the first position designating the article; code 0
    // found, 1 not found (the next greater value's place), 2 past the end (0x7FFFFFFF).
    int32_t ChercherReference(const TypeReferenceArticle& reference, int32_t& position, bool& trouve);
    // A new collectable list of the positions designating the article that the filter accepts (all
    // without filter), in ascending order.
    TListeArticles* ArticlesReferencant(const TypeReferenceArticle& reference, TCustomFiltreArticle* filtre);

    std::string TracerProprietes(TCustomTraceur* traceur) override;
    // The sorted list's elements, then the pending list's.
    std::string TracerElements(uint8_t detail, TCustomTraceur* traceur) override;
    // The element "index" (name, rule) with one "champ" per key item, its direction and mode added.
    TNoeudXML SauverXML(TNoeudXML parent, uint8_t mode);
    // The key as it was declared.
    const std::vector<TDefinitionCleIndex>& Definitions() const { return FDefinitions; }

    int32_t NombreChamps() const { return static_cast<int32_t>(FCle.size()); }
    TCustomTable* Table() const { return FTable; }

    std::string Nom;
    TypeRegleUnicite RegleUnicite = ruiSansRegle;
    TypeEtatInstance Etat = EI_Valide;

protected:
    // An index on one field object, unnamed, ascending, without rule, empty.
    TIndex(TCustomTable* table, TCustomChamp* champ);

private:
    struct TItemCle {
        TCustomChamp* Champ;
        uint32_t Numero;
        bool Descendant;
        int32_t Mode;
    };

    // The 1-based place of P; Lui-meme when P is there, Egal when another article has an equal key.
    int32_t ChercherPlace(uint32_t p, bool& luiMeme, bool& egal) const;
    // The key order of the article at Position of Table (this table's own fields when null) against
    // Q's; values the fields cannot order count as equal.
    int32_t ComparerItems(TCustomTable* table, int32_t position, uint32_t q) const;
    bool CleNulle(uint32_t p) const;
    void Placer();

    TCustomTable* FTable = nullptr;
    std::vector<TDefinitionCleIndex> FDefinitions;
    std::vector<TItemCle> FCle;
    TypeChampsModifies FChampsConcernes;
    TTableauIndices FTries{512};
    TTableauIndices FATrier{512};
};

// The positions of a reference field's table sorted by the article each designates.
class TIndexReferences : public TIndex {
public:
    explicit TIndexReferences(TChampReference& champ);
};
