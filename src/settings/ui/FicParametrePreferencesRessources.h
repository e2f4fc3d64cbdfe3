#pragma once

#include "controls/skin/QxSkinFrame.h"

#include <QtCore/QString>

class QLabel;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxbsSkinComboBox;
class TVokPanel;

// The resources page: how the generated parts of classes are named and shown, the default teacher quota,
// the groups named after the management software, and the discipline in the grids' titles.
class TFicheParametrePreferencesRessources : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFicheParametrePreferencesRessources(QWidget* owner = nullptr);

    QLabel* LabelTitre = nullptr;
    TQxSkinGroupBox* GroupBox4 = nullptr;
    QLabel* LabelRessourcesGeneration = nullptr;
    TQxSkinCheckBox* CheckNomPartieClasse = nullptr;
    TQxSkinCheckBox* CheckNomPartieMat = nullptr;
    TQxbsSkinComboBox* ComboNomPartieSuffixe = nullptr;
    QLabel* LabelRessourcesAfficherNom = nullptr;
    TQxSkinCheckBox* CheckBoxNomParties = nullptr;
    TQxSkinCheckBox* CheckBoxNomPartiesPartiel = nullptr;
    TQxSkinGroupBox* GroupBox5 = nullptr;
    QLabel* LabelApport = nullptr;
    TVokPanel* PanelSaisieQuotite = nullptr;
    TQxSkinCheckBox* CheckOptionNommerGroupesVok = nullptr;
    TQxSkinGroupBox* GroupBoxInfosTitre = nullptr;
    TQxSkinCheckBox* CheckBoxDiscipline = nullptr;

    void CheckNomPartieClick();
    void ComboNomPartieSuffixeChange();
    // Tag 1 full name, 2 partial name.
    void CheckBoxNomPartiesClick(int32_t tag);
    // The in-place duration entry over the quota panel.
    void PanelSaisieQuotiteDblClick();
    // The quota stored, shown and the base marked modified (not in consultation mode).
    void FixerQuotite(double duree);
    void CheckOptionNommerGroupesVokClick();
    void CheckBoxDisciplineClick();

    // The item shown for a template: its last character replaced by "x"; and the template of an item.
    static QString ItemDeModele(const std::string& modele);
    static std::string ModeleDItem(const QString& item);

private:
    void RafraichirNomParties();
    void AfficherQuotite();
    bool FMiseEnPlace = true;
};
