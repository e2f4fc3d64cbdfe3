#pragma once

// The modal window under which the allocation of teachers runs: the user launches it, follows its phases on
// a gauge, reads the running totals and may interrupt it. The run reaches the open window through the
// allocation's hooks (progress, totals, stop flag).

#include "controls/forms/QxFormArrondie.h"
#include "repartition/CalculRepartition.h"

#include <cstdint>
#include <functional>

class QLabel;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinPanel;
class TQxbsSkinButton;
class TQxbsSkinGauge;

class TFicheRepartiteur : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheRepartiteur(QWidget* owner = nullptr);
    ~TFicheRepartiteur() override;

    // 0 ready, 1 evaluation, 2 repartition, 3 optimisation, 4 finished.
    uint8_t Phase = PhaseRepartition::Prete;
    uint32_t Position = 0;
    // Set by the run; 0 keeps the gauge still.
    uint32_t Maximum = 0;
    bool Interrompu = false;
    std::function<void()> Calcul;

    void ChangerPhase(uint8_t phase);
    // The running totals of the run, or those read when the window showed.
    void AfficherTotaux();
    void FixerPosition(uint32_t position);
    void Avancer();

    void BtnLancerClick();
    void BtnFermerClick();
    void CheckIndisponibilitesClick();

    TQxSkinPanel* PanelProgression;
    QLabel* LabelTermine;
    QLabel* LabelProgression;
    TQxbsSkinGauge* JaugeProgression;
    TQxSkinPanel* PanelStatistiques;
    QLabel* Label2;
    QLabel* LabelTotaleEnseignement;
    QLabel* Label5;
    QLabel* LabelDureeAttribuee;
    QLabel* Label6;
    QLabel* LabelDureeNonAttribuee;
    QLabel* Label4;
    QLabel* LabelDureeDepassee;
    TQxSkinGroupBox* GroupBoxOptions;
    TQxSkinCheckBox* CheckIndisponibilites;
    TQxbsSkinButton* BtnLancer;
    TQxbsSkinButton* BtnFermer;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    bool FermeturePossible() const;
    void Disposer();

    TTotauxRepartition FTotaux;
};

// The open window, null when none.
TFicheRepartiteur* FicheRepartiteur();
// The window made in the forms' skin with the run to launch, shown modally and freed.
void ExecuterFicheRepartiteur(const std::function<void()>& calcul);

// Fills the allocation's progress hooks.
void InscrireFicCalRepartition();
