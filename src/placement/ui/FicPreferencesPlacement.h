#pragma once

// The panel of the placement preferences and of the weights of the placement criteria, embedded by the
// calculation dialog and the settings windows. Every control writes straight into the base settings
// through the placement's weights unit (placement/WinOptio); each part has its "Valeurs par défaut" button,
// enabled only while that part differs from the defaults.

#include <QtWidgets/QWidget>

#include <cstdint>
#include <vector>

class TQxSkinCheckBox;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPuceTitre;
class TQxSkinRadioButton;
class TQxbsSkinButton;
class QLabel;

class TFichePreferencesPlacement : public QWidget {
    Q_OBJECT

public:
    explicit TFichePreferencesPlacement(QWidget* parent = nullptr);
    ~TFichePreferencesPlacement() override;

    // Every control from the settings, no handler fired; the reset buttons enabled only off the defaults.
    void Actualiser(bool repeindre = false);
    void FixerTailleFonte(int32_t taille);

    // Handlers.
    void CheckBoxClick();
    void ButtonReinitPreferencesClick();
    void ButtonReinitCriteresClick();
    void GrilleCriteresDblClick();

    // The criterion shown on a data row of the grid (from 1); -1 beyond.
    int32_t CritereDeLigne(int32_t ligne) const;

    TQxSkinPanel* PanelPreferences() const { return FPanelPreferences; }
    TQxSkinPanel* PanelCriteres() const { return FPanelCriteres; }
    TQxSkinRadioButton* RadioButtonRegrouperMiJournee() const { return FRegrouperMiJournee; }
    TQxSkinRadioButton* RadioButtonRegrouperDebutJournee() const { return FRegrouperDebutJournee; }
    TQxSkinRadioButton* RadioButtonMaxHRess_Q() const { return FMaxHRessQ; }
    TQxSkinRadioButton* RadioButtonMaxHRess_AB() const { return FMaxHRessAB; }
    TQxSkinRadioButton* RadioButtonMaxHMat_Q() const { return FMaxHMatQ; }
    TQxSkinRadioButton* RadioButtonMaxHMat_AB() const { return FMaxHMatAB; }
    TQxSkinCheckBox* CheckBoxRegrouperCoursQuinzaine() const { return FRegrouperQuinzaine; }
    TQxSkinCheckBox* CheckBoxRepartirCoursQuinzaineMemeMatiere() const { return FRepartirMemeMatiere; }
    TQxSkinCheckBox* CheckBoxLaisserTrousDemiHeure() const { return FTrousDemiHeure; }
    TQxSkinCheckBox* CheckBoxPourLesClasses() const { return FPourLesClasses; }
    TQxSkinCheckBox* CheckBoxPourLesProfs() const { return FPourLesProfs; }
    TQxbsSkinButton* ButtonReinitPreferences() const { return FReinitPreferences; }
    TQxbsSkinButton* ButtonReinitCriteres() const { return FReinitCriteres; }
    TQxSkinListe* GrilleCriteres() const { return FGrille; }

private:
    void Disposer();
    void DessinerCellule(int32_t colonne, int32_t ligne, QRect& rect);
    void DessinerTitre(int32_t colonne, QRect& rect);

    TQxSkinPanel* FPanelPreferences = nullptr;
    TQxSkinPanel* FPanelCriteres = nullptr;
    QLabel* FLabelPlagesCommeTrous = nullptr;
    QLabel* FLabelMaxHMat = nullptr;
    QLabel* FLabelMaxHRess = nullptr;
    TQxSkinPuceTitre* FLabelRegrouper = nullptr;
    TQxSkinPuceTitre* FLabelQuinzaine = nullptr;
    TQxSkinPuceTitre* FLabelTrous = nullptr;
    QWidget* FPanelRegrouper = nullptr;
    QWidget* FPanelMaxHRess = nullptr;
    QWidget* FPanelMaxHMat = nullptr;
    TQxSkinRadioButton *FRegrouperMiJournee = nullptr, *FRegrouperDebutJournee = nullptr;
    TQxSkinRadioButton *FMaxHRessQ = nullptr, *FMaxHRessAB = nullptr;
    TQxSkinRadioButton *FMaxHMatQ = nullptr, *FMaxHMatAB = nullptr;
    TQxSkinCheckBox *FRegrouperQuinzaine = nullptr, *FRepartirMemeMatiere = nullptr, *FTrousDemiHeure = nullptr;
    TQxSkinCheckBox *FPourLesClasses = nullptr, *FPourLesProfs = nullptr;
    TQxbsSkinButton* FReinitPreferences = nullptr;
    TQxbsSkinButton* FReinitCriteres = nullptr;
    TQxSkinListe* FGrille = nullptr;
    std::vector<int32_t> FCriteresVisibles;
};
