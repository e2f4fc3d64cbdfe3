#pragma once

// The window a distribution of multi-teacher courses runs under: the four phases (treatment of the courses,
// analysis of the teachings, analysis and generation of the partitions), each with a label and a gauge, and
// a cancel between courses. While it shows, no other window of the program takes input.

#include "controls/forms/QxFormArrondie.h"

#include <QtCore/QPointer>

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class TQxSkinPanel;
class TQxbsSkinButton;
class TQxbsSkinGauge;
class TQxbsSkinGaugeLabels;

class TPatienterRepartition : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TPatienterRepartition(QWidget* owner = nullptr);
    ~TPatienterRepartition() override;

    // The cancel flag, read by the run between courses (and set by it when there is nothing to treat).
    bool Annule = false;

    // The phases of the run (PhaseDistribution): the phase's label turns black, its gauge takes its bounds.
    void ChangerPhase(uint8_t phase);
    void FixerMaximum(uint8_t phase, uint32_t maximum);
    void FixerPosition(uint8_t phase, uint32_t position);
    void BoutonAnnulerClick();
    // The label of a phase.
    QLabel* LibellePhase(uint8_t phase) const;

    TQxSkinPanel* PanelGenerationCours;
    TQxSkinPanel* PanelAnalyseEnseignements;
    TQxSkinPanel* PanelAnalysePartitions;
    TQxSkinPanel* PanelGenerationPartitions;
    QLabel* LabelGenerationCours;
    QLabel* LabelAnalyseEnseignements;
    QLabel* LabelAnalysePartitions;
    QLabel* LabelGenerationPartitions;
    TQxbsSkinGaugeLabels* JaugeGenerationCours;
    TQxbsSkinGauge* JaugeAnalyseEnseignements;
    TQxbsSkinGauge* JaugeAnalysePartitions;
    TQxbsSkinGauge* JaugeGenerationPartitions;
    TQxbsSkinButton* BoutonAnnuler;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void ReactiverFenetres();

    std::vector<QPointer<QWidget>> FDesactivees;
    bool FQuestionOuverte = false;
};

// The window shown while it lives, null otherwise.
TPatienterRepartition* PatienterRepartition();
// The procedure run under the window: made in the forms' skin, shown and painted at once, hidden and freed
// after, whatever the procedure does.
void ExecuterSousPatienceRepartition(const std::function<void()>& procedure);

// Fills the distribution's progress hooks.
void InscrireFicRepa2();
