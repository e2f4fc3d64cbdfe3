#pragma once

// What the MEF list shows and does without a window: one row per MEF with its sort key for the list's sort
// mode, the creation row's pending MEF, whether a MEF may go, and the MEF chosen for a set of classes
// (ticked, unticked or mixed) with its application to the class-MEF pairs.

#include "framework/time/ListeCardinaux.h"
#include "lists/ColonnesListe.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The sort modes of the MEF list: the index of the sort column in the MEF column names.
namespace ModeTriMEF {
constexpr uint8_t Aucun = 0, Libelle = 1, Code = 2, Effectif = 3, Niveau = 4, EffectifParClasse = 5, Code2 = 6;
}
// The key of a missing value, which sorts last.
constexpr int32_t CleTriMEFAbsente = 2147483647;

struct TLigneContenuMEF {
    int32_t CleTri = 0;
    std::string LibelleLong;
    std::string Code;
    std::string Code2;
    uint32_t EffectifMEF = 0;
    uint32_t EffectifParClasse = 0;
    uint32_t Niveau = 0;
    uint32_t MEF = 0;
    bool CreationManuelle = false;
};

// One MEF column: its stored name, titles, widths, declared width and whether it takes an entry, the hint
// key of the MEF list, the text of a row's cell and its alignment (0 left, 2 right).
struct TColonneMEF : TColonneListe {
    const char* Conseil = nullptr;
    std::string (*Texte)(const TLigneContenuMEF& ligne) = nullptr;
    uint8_t Alignement = 0;
};

// The MEF columns, one row a column in the order of the stored names; index = the column's index (the
// sort mode).
const std::vector<TColonneMEF>& ColonnesMEF();

// The row model of the MEF list: a cell answered by the MEF's record number, from its row of the list's
// content; an unknown column, or a MEF the list does not show, has no text.
class TModeleLignesMEF {
public:
    std::string Texte(uint32_t mef, uint8_t colonne) const;
    const TColonneMEF* Colonne(uint8_t colonne) const;
};
const TModeleLignesMEF& ModeleLignesMEF();

// The MEF column table entered into the column definitions.
void InscrireWinAffMEF();

// The list's rows in display order (row r of the list is entry r - 1); made by the window, freed when it
// leaves its display.
bool ContenuListeMEFExiste();
std::vector<TLigneContenuMEF>& ContenuListeMEF();
void CreerContenuListeMEF();
void LibererContenuListeMEF();
// The row of the current MEF record added, and the rows sorted again.
void AjouterLigneMEF();
// One row per MEF in the MEF order (codes), then the keys of the list's sort mode.
void RemplirContenuListeMEF();
// The keys of a mode set on every row and the rows sorted on them, equal keys keeping their order; mode 0
// leaves the keys as they are.
void CalculerCleTriMEF(uint8_t mode);
// The list's sort mode, kept for the program's life with the other lists' sorts.
uint8_t& ModeTriListeMEF();

// The MEF of a data row (from 1; 0 none) and the data row of a MEF (0 not shown).
uint32_t MEFALaLigne(uint32_t ligne);
uint32_t LigneDuMEF(uint32_t mef);

// What the creation row holds until the MEF exists: it follows the first selected MEF.
TLigneContenuMEF& LigneCreationMEF();
// The pending MEF made by hand from its code, second code and name; its row added. False when the table
// refuses it (a code pair already there): nothing is made.
bool CreerMEFDeLigneCreation(const TLigneContenuMEF& ligne);

// No class of the current year follows the current MEF.
bool MEFSupprimable();

// One MEF for a set of classes: 0 every class follows it, 1 none does, 2 some do.
namespace EtatSelectionMef {
constexpr uint8_t Tous = 0, Aucun = 1, Certains = 2;
}
class TSelectionMef {
public:
    // Both states from the classes (none: nobody follows it).
    TSelectionMef(uint32_t mef, const std::vector<uint32_t>* classes);
    uint32_t MEF = 0;
    uint8_t EtatInitial = EtatSelectionMef::Aucun;
    uint8_t Etat = EtatSelectionMef::Aucun;
    // The next state of a click: all, none, then back to some when some was where it started.
    void EtatSuivant();
    std::string Libelle() const;
    std::string Code() const;
};

// Every MEF in code order for a set of classes (its own copy).
class TListeSelectionMef {
public:
    explicit TListeSelectionMef(const std::vector<uint32_t>& classes);
    std::vector<uint32_t> Classes;
    size_t Nombre() const { return FElements.size(); }
    TSelectionMef& Element(size_t i) { return *FElements[i]; }
    // Every MEF stands unticked (true for an empty list).
    bool AucunMEF() const;
    void FixerEtats(uint8_t etat);
    // Unticked MEF leave the classes that follow them, ticked ones are given to the classes that lack them;
    // mixed ones change nothing.
    void Appliquer();

private:
    std::vector<std::unique_ptr<TSelectionMef>> FElements;
};
