#pragma once

// The planning's configuration window: the range of days the chosen-resources planning shows and how many
// of them fit on screen, above the block display choices, whose panel it borrows while it is shown.

#include "controls/forms/QxFormArrondie.h"
#include "framework/base/Crochets.h"

#include <functional>

class QLabel;
class QGroupBox;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxSkinPanel;

// The block display choices window lends its content panel.
struct CrochetsConfigurerPlanning {
    // Moves the content panel of a new block display choices window into the host and lays it out; answers
    // the panel's height.
    std::function<int32_t(QWidget* hote)> EmprunterChoixAffichage;
    // Gives the panel back to its window and frees the window.
    std::function<void()> RendreChoixAffichage;
};
VOK_CROCHETS(CrochetsConfigurerPlanning, EmprunterChoixAffichage, RendreChoixAffichage);
CrochetsConfigurerPlanning& CrochetsDeConfigurerPlanning();

class TFicheConfigurerPlanning : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheConfigurerPlanning(QWidget* owner = nullptr);
    ~TFicheConfigurerPlanning() override;

    TQxSkinPanel* PanelNombreJours = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    TQxbsSkinComboBox* NombreJours = nullptr;
    TQxSkinPanel* PanelJoursAAfficher = nullptr;
    QLabel* JourAAfficher = nullptr;
    QLabel* Label22 = nullptr;
    TQxbsSkinComboBox* PremierJour = nullptr;
    QLabel* Label21 = nullptr;
    TQxbsSkinComboBox* DernierJour = nullptr;
    TQxSkinPanel* PanelGenrePriorite = nullptr;
    TQxbsSkinButton* BoutonFermer = nullptr;

    void PremierJourChange();
    void DernierJourChange();
    void NombreJoursChange() {}

    // Escape closes with OK, as "Appliquer" does.
    void reject() override;
    void done(int resultat) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Disposer(int32_t hauteurChoix);
    bool FEmprunte = false;
    bool FFerme = false;
};

void InscrireFicheConfigurerPlanning();
