#pragma once

// The MEF of forecast classes: which MEF are followed by how many pupils of which forecast class (one row
// per MEF, in code order), and the dialog that ticks the MEF of one or several classes with the head count
// of each tie. Validating changes only the rows the user changed: a MEF some of the classes follow stays
// as it is until it is ticked or unticked.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace EtatMefClassesPrev {
// Every given class follows the MEF (ticked), none does, or some do.
constexpr uint8_t Tous = 0, Aucun = 1, Certains = 2;
} // namespace EtatMefClassesPrev

struct TLigneMefClassesPrev {
    uint32_t Mef = 0;
    // Code, a blank, the long label: the order of the rows; two MEF sharing both keep a row each.
    std::string Cle;
    uint8_t Etat = EtatMefClassesPrev::Aucun;
    uint8_t EtatInitial = EtatMefClassesPrev::Aucun;
    // Head count by forecast class; a class absent has no tie.
    std::map<uint32_t, int32_t> Effectifs;
    bool Modifiee = false;

    bool Choisi() const { return Etat == EtatMefClassesPrev::Tous; }
    // A click: ticked and unticked in turn; a row some classes follow comes back to that state after both.
    void Basculer();
};

class TMefsClassesPrev {
public:
    // With `restreindre`, only the MEF tied to one of the given classes. With `classesAnnee` the classes are
    // the current year's, whose ties to MEF carry no head count.
    TMefsClassesPrev(std::vector<uint32_t> classes, bool restreindre, bool classesAnnee = false);
    bool ClassesAnnee() const { return FClassesAnnee; }

    void Remplir();
    const std::vector<uint32_t>& ClassesDonnees() const { return FClassesDonnees; }
    // Every class tied to a listed MEF, in name order.
    const std::vector<uint32_t>& ClassesLiees() const { return FClassesLiees; }
    std::vector<TLigneMefClassesPrev>& Lignes() { return FLignes; }
    const std::vector<TLigneMefClassesPrev>& Lignes() const { return FLignes; }
    // The sum of the row's head counts over the tied classes; -1 when none is tied.
    int32_t EffectifTotal(size_t ligne) const;
    // What the distribution shows: the class's head count in the row's MEF (empty without a tie), and the
    // row's total against the MEF's planned count (empty when no class is tied).
    std::string TexteEffectif(size_t ligne, uint32_t classe) const;
    std::string TexteTotal(size_t ligne) const;
    // The head count typed for a class of a ticked row (counts the row as changed).
    void FixerEffectif(size_t ligne, uint32_t classe, int32_t effectif);

private:
    std::vector<uint32_t> FClassesDonnees;
    std::vector<uint32_t> FClassesLiees;
    bool FRestreindre;
    bool FClassesAnnee;
    std::vector<TLigneMefClassesPrev> FLignes;
};

// The ties rewritten from the rows the user changed: an unticked row deletes the ties of the given classes,
// a ticked one sets their head counts (0 when none typed) or creates the ties, a class without level taking
// the MEF's level. True when something changed.
bool AppliquerChoixMefs(TMefsClassesPrev& mefs);

// The dialog on the given forecast classes: true when validated and applied. Refused in consultation mode.
bool ChoisirMefsClassesPrev(const std::vector<uint32_t>& classes);
bool ChoisirMefsClassePrev(uint32_t classe);

#include "controls/forms/QxFormArrondie.h"

class TQxSkinListe;
class TQxbsSkinButton;

// The dialog's form: the MEF list and the two buttons; OK disabled in consultation mode.
class TFicheSelectionMefClassePrev : public TQxSkinFormArrondie {
public:
    TFicheSelectionMefClassePrev(const std::vector<uint32_t>& classes, bool classesAnnee);

    TMefsClassesPrev Mefs;
    TQxSkinListe* ListeMef;
    TQxbsSkinButton* BtnValider;
    TQxbsSkinButton* BtnAnnuler;

    // A click on the MEF cell of a data row (from 1); a head count typed in a class column (from 1).
    void BasculerLigne(int32_t ligne);
    void SaisirEffectif(int32_t ligne, int32_t classe, const std::string& texte);

private:
    int32_t FCourante = 0;
    int32_t FSauvee = 0;
};

// The MEF chooser of the forecast class list, and of the current year's classes through their hook.
void InscrireFicSelectionMefClassePrev();
