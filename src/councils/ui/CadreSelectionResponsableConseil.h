#pragma once

// The guardian chooser of the councils: the guardians of the base, grouped under the initial of their name (the
// groups opened and closed by a click on their letter or all at once by the list's expand button), or only those
// with a student in the class the chooser was opened for; and the councils' two confirmation boxes with check
// boxes.

#include "controls/skin/QxSkinFrame.h"

#include <cstdint>
#include <string>
#include <vector>

class TQxSkinCheckBox;
class TQxSkinListe;

// One row of the chooser: a guardian, or the letter heading a group (no guardian).
struct TLigneResponsable {
    bool Montre = false;
    uint32_t Responsable = 0;
    std::string NomAffiche;
};

// The chooser's rows, shown rows first, each part in name order; rows are counted from 1.
class TSelectionResponsables {
public:
    // Grouped: the guardians under letter rows, hidden until their group is opened.
    bool ParInitiale = false;
    // The guardians whose rows are selected.
    std::vector<uint32_t> Selection;
    // The class filter; empty: every guardian.
    std::vector<uint32_t> Classes;

    void RemplirSelectionResponsables();
    void SansFiltre();
    void FiltrerParClasse(uint32_t classe);
    int32_t NombreLignesMontrees() const;
    int32_t NombreResponsables() const;
    // Grouped mode only: the guardians of the group of a letter row, or all of them, shown or hidden.
    void MontrerGroupe(int32_t ligne, bool montre);
    void MontrerTout(bool montre);
    bool GroupeDeploye(int32_t ligne) const;
    bool EstLigneResponsable(int32_t ligne) const;
    bool EstLigneInitiale(int32_t ligne) const;
    // Null outside the rows.
    const TLigneResponsable* Ligne(int32_t ligne) const;

private:
    void Trier();

    std::vector<TLigneResponsable> FLignes;
};

class TCadreSelectionResponsableConseil : public TQxSkinFrame {
public:
    explicit TCadreSelectionResponsableConseil(QWidget* owner = nullptr, TQxbsSkinData* skin = nullptr);
    ~TCadreSelectionResponsableConseil() override;

    TQxSkinListe* ListeResponsables = nullptr;
    TQxSkinCheckBox* CBFiltreClasse = nullptr;

    // The class the chooser is for (0: none, the check box hidden).
    void InitialiserCadreResponsables(uint32_t classe);
    void ActualiserCadreResponsables();
    void SauverSelectionResponsables();
    void RestaurerSelectionResponsables();
    void InitialiserColonnesResponsables();
    void CBFiltreClasseMouseUp();
    void ListeResponsablesBoutonDeploiementClick();
    void ListeResponsablesSurSelection();

    const TSelectionResponsables& Selection() const { return FSelection; }

protected:
    void ConstruireControles() override;

private:
    TSelectionResponsables FSelection;
    uint32_t FClasseCadre = 0;
    std::vector<uint32_t> FSelectionSauvee;
    bool FEnCours = false;
};

// The chooser for a class (0: none): true when validated, the guardians chosen then given in `choisis` (when
// given); cancelled, false and `choisis` unchanged.
bool ChoisirResponsablesConseil(uint32_t classe, std::vector<uint32_t>* choisis);

// Yes and no over four lines with two exclusive check boxes, "VRAI" ticked when `valeur` is true, "FAUX" when
// false; on yes `valeur` takes the state of "VRAI". Not asked: yes at once. The modal result (6 yes).
int32_t ConfirmerAvecDeuxChoix(const std::string& ligne1, const std::string& ligne2, const std::string& ligne3,
                               bool& valeur, bool demander, const std::string& libelleFaux,
                               const std::string& libelleVrai, const std::string& ligne4);
// The same with one check box holding `valeur`.
int32_t ConfirmerAvecCase(const std::string& ligne1, const std::string& ligne2, const std::string& ligne3,
                          bool& valeur, bool demander, const std::string& libelleCase, const std::string& ligne4);

void InscrireCadreSelectionResponsableConseil();
