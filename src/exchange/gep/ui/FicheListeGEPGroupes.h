#pragma once

// The group list of the GEP workgroup: the extracted groups (and their components) beside the GEP group each
// is matched with in the current GEP establishment, with the commands that match one group by hand, match
// every group with the GEP group of its name, and give the matched groups the students of their GEP group,
// and the options of naming the groups after GEP and of assigning the students on a match.

#include "exchange/gep/ui/FicheListeGEP.h"
#include "lists/ui/FicListeGroupe.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class TQxCheckBox;
class TQxbsSkinButton;

// The three columns of the list and their widths at the ten size settings.
std::span<const TColonneListeGEP> ColonnesListeGEPGroupes();

// The students are assigned on a match: the option is on and the base holds GEP students of GEP groups.
bool AffectationAutomatiqueActive();

// The groups matched with a GEP group that the assignment may take: 0 the selected ones the list shows,
// 1 the extracted ones, 2 all; each sorted, each group once. False when all three are empty.
struct TEnsemblesGroupesGEP {
    std::array<std::vector<uint32_t>, 3> Ensembles;
};
bool EnsemblesGroupesAAffecter(TEnsemblesGroupesGEP& ensembles);

class TFicheListeGEPGroupes : public TFicheListeGEP<TCustomFicheListeGroupes> {
public:
    explicit TFicheListeGEPGroupes(QWidget* parent = nullptr);

    TQxbsSkinButton* BtnCorrespondanceAuto() const { return FBtnCorrespondanceAuto; }
    TQxbsSkinButton* BtnAffecterEleves() const { return FBtnAffecterEleves; }
    TQxCheckBox* CheckOptionNommerGroupesVok() const { return FCheckNommer; }
    TQxCheckBox* CheckOptionAffecterEleves() const { return FCheckAffecter; }

    void BtnCorrespondanceAutoClick();
    // The assignment of the GEP students, after the box that chooses the groups.
    void AffecterElevesGEP();

protected:
    void Disposer() override;
    void DeclarerColonnes() override;
    void RemplirContenu() override;
    uint8_t OptionsListe() const override;
    void PreparerIntegration() override;
    void TerminerIntegration() override { SurAfficherInfos(); }
    void RendreCourante(uint32_t element) override;
    void MontrerCommandes(int32_t choisis) override;
    bool CorrespondreSelection() override;

private:
    // The selected rows that are group rows, in row order.
    std::vector<uint32_t> GroupesSelectionnes(bool& composante);

    TQxbsSkinButton* FBtnCorrespondanceAuto = nullptr;
    TQxbsSkinButton* FBtnAffecterEleves = nullptr;
    TQxCheckBox* FCheckNommer = nullptr;
    TQxCheckBox* FCheckAffecter = nullptr;
};

void InscrireFicheListeGEPGroupes();
