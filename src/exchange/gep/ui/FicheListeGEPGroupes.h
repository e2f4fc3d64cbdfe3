#pragma once

// The group list of the GEP workgroup: the extracted groups (and their components) beside the GEP group each
// is matched with in the current GEP establishment, with the commands that match one group by hand, match
// every group with the GEP group of its name, and give the matched groups the students of their GEP group,
// and the options of naming the groups after GEP and of assigning the students on a match.

#include "lists/ui/FicListeGroupe.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TPanneauEtablissementGEP;
class TQxCheckBox;
class TQxbsSkinButton;

// The three columns of the list and their widths at the ten size settings.
struct TColonneListeGEPGroupes {
    const char* Nom;
    std::array<uint32_t, 10> Largeurs;
};
const std::vector<TColonneListeGEPGroupes>& ColonnesListeGEPGroupes();

// The students are assigned on a match: the option is on and the base holds GEP students of GEP groups.
bool AffectationAutomatiqueActive();

// The groups matched with a GEP group that the assignment may take: 0 the selected ones the list shows,
// 1 the extracted ones, 2 all; each sorted, each group once. False when all three are empty.
struct TEnsemblesGroupesGEP {
    std::array<std::vector<uint32_t>, 3> Ensembles;
};
bool EnsemblesGroupesAAffecter(TEnsemblesGroupesGEP& ensembles);

class TFicheListeGEPGroupes : public TCustomFicheListeGroupes {
public:
    explicit TFicheListeGEPGroupes(QWidget* parent = nullptr);
    ~TFicheListeGEPGroupes() override;

    void Integrer(QWidget* hote, uint16_t drapeaux) override;
    void Remplir() override;
    void AppliquerColonnes() override;
    void Actualiser(bool etapePropre) override;
    void Vider() override;

    TQxbsSkinButton* BtnCorrespondance() const { return FBtnCorrespondance; }
    TQxbsSkinButton* BtnCorrespondanceAuto() const { return FBtnCorrespondanceAuto; }
    TQxbsSkinButton* BtnAffecterEleves() const { return FBtnAffecterEleves; }
    TQxCheckBox* CheckOptionNommerGroupesVok() const { return FCheckNommer; }
    TQxCheckBox* CheckOptionAffecterEleves() const { return FCheckAffecter; }
    QWidget* PanelBoutons() const;

    // Handlers reached by the tests.
    void ListeGEPGroupesSurAfficherInfos();
    void ListeGEPGroupesSurTrierColonnes();
    void BtnCorrespondanceClick();
    void BtnCorrespondanceAutoClick();
    // The assignment of the GEP students, after the box that chooses the groups.
    void AffecterElevesGEP();

protected:
    void Disposer() override;

private:
    void DeclarerColonnes();
    void RemplirLignes();
    void PublierSelectionGroupes();
    // The selected rows that are group rows, in row order.
    std::vector<uint32_t> GroupesSelectionnes(bool& composante);
    void MettreEnCorrespondance(uint32_t groupe);
    void TrierSiEnAttente();

    TQxbsSkinButton* FBtnCorrespondance = nullptr;
    TQxbsSkinButton* FBtnCorrespondanceAuto = nullptr;
    TQxbsSkinButton* FBtnAffecterEleves = nullptr;
    TQxCheckBox* FCheckNommer = nullptr;
    TQxCheckBox* FCheckAffecter = nullptr;
    std::unique_ptr<TPanneauEtablissementGEP> FEtablissement;
    // The establishment whose groups the content holds.
    uint32_t FEtablissementRempli = 0;
};

void InscrireFicheListeGEPGroupes();
