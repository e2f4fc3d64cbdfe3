#pragma once

#include "controls/skin/QxSkinFrame.h"
#include "framework/services/QxConstantes.h"

#include <map>
#include <string>
#include <vector>

class QLabel;
class TFrameDemoCouleurs;
class TQxSkinCheckBox;
class TQxSkinRadioButton;
class TQxbsSkinButton;
class TQxbsSkinComboBox;

// The colours page of the parameters window (tab COULEURS of PREF): one of the twenty named colour sets for
// each workgroup of the main screen and for the windows, the grey interface, the default sets back, and a
// miniature screen painted with the set being chosen. A workgroup takes its set at once; the windows' set and
// what changed wait in the parameters window until it closes.

// The name of the windows row's combo box.
inline constexpr const char* IdentifiantFenetresCouleurs = "IDSKINGRIS";

// One entry of the sorted list of sets.
struct TItemCouleur {
    TJeuxCouleurs Jeu;
};

class TFrameParametrePreferencesCouleurs : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFrameParametrePreferencesCouleurs(QWidget* owner = nullptr);
    ~TFrameParametrePreferencesCouleurs() override;

    // The predefined sets by name, in name order.
    std::map<std::string, TItemCouleur> Jeux;
    TFrameDemoCouleurs* Demo = nullptr;
    TJeuxCouleurs JeuGroupeCourant;
    bool GrisInitial = false;
    TQxbsSkinComboBox* PremierCombo = nullptr;

    QLabel* Titre = nullptr;
    QLabel* LabelChoixCouleurs = nullptr;
    QLabel* LabelNomCouleur = nullptr;
    QWidget* PanelLignes = nullptr;
    QWidget* PanelDemo = nullptr;
    TQxbsSkinButton* ButtonCouleursParDefaut = nullptr;
    TQxSkinCheckBox* CheckBoxGris = nullptr;
    std::vector<TQxSkinRadioButton*> Radios;
    std::vector<TQxbsSkinComboBox*> Combos;

    void CheckBoxGrisClick();
    void ButtonCouleursParDefautClick();
    void ComboEnter(TQxbsSkinComboBox* combo);
    void ComboChange(TQxbsSkinComboBox* combo);
    // The demonstration with that set, in place of the one shown.
    void MontrerDemo(const TJeuxCouleurs& jeu);
    TQxbsSkinComboBox* Combo(const std::string& identifiant) const;

protected:
    void ConstruireControles() override;

private:
    void AjouterLigne(int32_t haut, const std::string& libelle, const std::string& identifiant, const TJeuxCouleurs& jeu);
};

// Enters the page's class among the parameters window's pages.
void InscrireFrameParametrePreferencesCouleurs();
