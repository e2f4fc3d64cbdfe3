#pragma once

// The place-and-arrange window: the current course put at the place the grid chose (or at any place), the
// courses in its way placed again elsewhere, level by level. It sets the options of the run (the soft
// unavailabilities the search may override, the family reset, whether fixed courses may move), runs it
// with a stop button, and says how it ended.

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>

class QLabel;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxbsSkinButton;
class TQxbsSkinGauge;

class TFichePlacerEtAmenager : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFichePlacerEtAmenager(QWidget* owner = nullptr);
    ~TFichePlacerEtAmenager() override;

    QLabel* LabelPasse = nullptr;
    QLabel* LabelInfos = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;
    TQxbsSkinButton* BtnLancer = nullptr;
    TQxbsSkinGauge* Jauge1 = nullptr;
    TQxSkinGroupBox* GroupBoxOptions = nullptr;
    QLabel* LabelSurIndisp = nullptr;
    TQxSkinCheckBox* CheckInit = nullptr;
    TQxSkinCheckBox* CheckSurIndispClasse = nullptr;
    TQxSkinCheckBox* CheckSurIndispCours = nullptr;
    TQxSkinCheckBox* CheckSurIndispProf = nullptr;
    TQxSkinCheckBox* CheckSurIndispSalle = nullptr;
    TQxSkinCheckBox* CheckBoxDeplacerCoursFixe = nullptr;

    // The target the opener gives: a place of the week (the places of the week for any place) and the
    // period (0 week A, 1 week B, 2 both).
    void FixerCible(uint32_t place, uint8_t periode);
    uint32_t PlaceCible() const { return FPlace; }
    uint8_t PeriodeCible() const { return FPeriode; }

    void FormShow();
    // The last run placed the course.
    bool CoursPlace() const { return FCoursPlace; }
    void FormHide();
    bool CanClose() const { return !FEnCours; }
    void BtnLancerClick();
    void BtnAnnulerClick();
    bool EnCours() const { return FEnCours; }
    // What the run shows: the level searched, the gauge reset and advanced; each lets the stop be clicked.
    void SuiviNiveau(uint32_t niveau);
    void SuiviRemettreJauge(int32_t maximum);
    void SuiviAvancerJauge(int32_t pas);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

public:
    void reject() override;

private:
    void Disposer();
    void ActiverOptions(bool actives);

    uint32_t FPlace = 0;
    uint8_t FPeriode = 2;
    uint32_t FCours = 0; // the course of the last run
    bool FFicheCoursVisible = false;
    bool FEnCours = false;
    bool FCoursPlace = false; // the last run placed the course
};
// The window whose run is on; null otherwise.
TFichePlacerEtAmenager* FenetreAmenagementEnCours();

// The window opened modally on the current course, with the grid's chosen place when it has one; once
// hidden it is a floating form, freed at the next idle pass.
void OuvrirPlacerEtAmenager();
// The window of the last run until it is freed; null otherwise.
TFichePlacerEtAmenager* FenetrePlacerEtAmenager();
