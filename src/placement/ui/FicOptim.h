#pragma once

// The optimisation window: improves every timetable of the base, teachers' or classes', on the three
// criteria in the order of the charts (drag a chart onto another to swap them), the other genre losing
// at most the percentage typed. It shows a chart per criterion, the pass and the time elapsed, and the run
// stops on demand; a run of the last seven days can be resumed at its last pass.

#include "controls/forms/QxFormArrondie.h"

#include <array>
#include <cstdint>
#include <memory>

class QLabel;
class QTimer;
class SauvegardeAutoSuspendue;
class TJauge;
class TQxbsSkinButton;
class TQxbsSkinGauge;
class TQxbsSkinNumericEdit;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinRadioButton;
class TVCLGraphe;

class TFicheOptimisation : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheOptimisation(QWidget* owner = nullptr);
    ~TFicheOptimisation() override;

    // The charts by criterion (0 free half-days, 1 gaps, 2 isolated courses).
    TVCLGraphe* Graphe(uint8_t critere) const { return FGraphes[critere]; }
    QLabel* LabelPasse() const { return FLabelPasse; }
    QLabel* LabelTemps() const { return FLabelTemps; }
    QLabel* LabelControle() const { return FLabel7; }
    TQxbsSkinGauge* Jauge() const { return FJauge; }
    TQxbsSkinButton* BtnLancer() const { return FBtnLancer; }
    TQxbsSkinButton* BtnReprendre() const { return FBtnReprendre; }
    TQxbsSkinButton* BtnInterrompre() const { return FBtnInterrompre; }
    TQxbsSkinButton* BtnFermer() const { return FBtnFermer; }
    TQxSkinRadioButton* RBtProf() const { return FRBtProf; }
    TQxSkinRadioButton* RBtClasse() const { return FRBtClasse; }
    TQxSkinCheckBox* CheckBoxEtalerCours() const { return FEtaler; }
    TQxSkinCheckBox* CheckBoxDeplacerCoursFixe() const { return FDeplacerFixes; }
    TQxbsSkinNumericEdit* EditQualite() const { return FEditQualite; }
    bool EnCours() const;

    // Handlers.
    void PreparerVue();
    void Lancer(bool reprendre);
    void Interrompre();
    void ChoisirGenre(bool professeurs);
    void EtalerCoursClick();
    void EditQualiteChange();
    // Criteria a and b swapped (a chart dropped on another), while a run may start.
    void EchangerCriteres(uint8_t a, uint8_t b);
    // Every 2 s of a run: a point each 5 minutes, a save due each 30, the time each minute.
    void ActualiserSurTimer();
    uint32_t Ticks() const { return FTicks; }
    // The run's display: its pass and its gauge.
    void AfficherPasse(const std::string& texte);
    void AfficherProgression(uint32_t traites);

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void EmpilerGraphes();
    void AjouterPoints();
    void ActiverPendantRun(bool enCours);

    std::array<TVCLGraphe*, 3> FGraphes{};
    std::array<QLabel*, 3> FPriorites{};
    QLabel* FLabelPasse = nullptr;
    QLabel* FLibelleTemps = nullptr;
    QLabel* FLabelTemps = nullptr;
    QLabel* FLabel7 = nullptr;
    QLabel* FLabel8 = nullptr;
    TQxSkinRadioButton* FRBtProf = nullptr;
    TQxSkinRadioButton* FRBtClasse = nullptr;
    TQxbsSkinNumericEdit* FEditQualite = nullptr;
    TQxSkinCheckBox* FCheckInit = nullptr;
    TQxSkinCheckBox* FEtaler = nullptr;
    TQxSkinCheckBox* FDeplacerFixes = nullptr;
    TQxSkinRadioButton* FMethodeStandard = nullptr;
    TQxSkinRadioButton* FMethodeAvancee = nullptr;
    TQxbsSkinGauge* FJauge = nullptr;
    TQxbsSkinButton* FBtnLancer = nullptr;
    TQxbsSkinButton* FBtnReprendre = nullptr;
    TQxbsSkinButton* FBtnInterrompre = nullptr;
    TQxbsSkinButton* FBtnFermer = nullptr;
    QTimer* FTimer = nullptr;
    // The automatic backups wait while the window is shown.
    std::unique_ptr<SauvegardeAutoSuspendue> FSauvegardes;
    uint32_t FTicks = 0;
    int32_t FGrapheTire = -1;
};

// The window of the program, made on first use; null when none.
TFicheOptimisation* FicheOptimisation();
// Shown without waiting (made first when missing).
void AfficherFicheOptimisation();
// Freed when it waits for its release.
void LibererFicheOptimisation();
