#pragma once

// The block display choices window: for each kind of planning, which rubrics the course blocks write and in
// which order, the colours of the blocks (subjects or sites), the teacher's discipline in the grid titles
// and, for the planning of rooms, how the rooms of groups show. Every change acts at once on the shared
// table and options; closing only redraws the grids. The planning's configuration window borrows its
// content panel.

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <vector>

class QFrame;
class QLabel;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxFlatBoutonImage;
class TQxSkinCheckBox;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinRadioButton;

class TFicheChoixAffichagePlanning : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    // `permission`: 1 lets the user choose the colours of the blocks (the grid and planning windows), 0 not
    // (the class absences grid).
    explicit TFicheChoixAffichagePlanning(QWidget* owner = nullptr, uint8_t permission = 1);
    ~TFicheChoixAffichagePlanning() override;

    TQxSkinPanel* PanelGenres = nullptr;
    QLabel* LabelChoix = nullptr;
    TQxbsSkinComboBox* ComboChoixRessource = nullptr;
    QLabel* LabelCours = nullptr;
    QLabel* LabelCours2 = nullptr;
    TQxSkinListe* ListGenres = nullptr;
    TQxFlatBoutonImage* BtnUp = nullptr;
    TQxFlatBoutonImage* BtnDown = nullptr;
    TQxSkinPanel* PanelTitre = nullptr;
    QLabel* LabelTitre = nullptr;
    TQxSkinCheckBox* CheckBoxDiscipline = nullptr;
    TQxSkinPanel* PanelChoixCouleurs = nullptr;
    QLabel* LabelCouleurs = nullptr;
    TQxSkinRadioButton* RadioButtonMatieres = nullptr;
    TQxSkinRadioButton* RadioButtonSites = nullptr;
    TQxSkinPanel* PanelSalles = nullptr;
    TQxSkinCheckBox* CBGroupesDeSalles = nullptr;
    TQxSkinCheckBox* CBSallesDeGroupes = nullptr;
    TQxSkinCheckBox* CBSallesSimples = nullptr;
    TQxbsSkinButton* BtnFermer = nullptr;

    // The planning kind of the combo's choice: 0 teachers, 1 groups, 2 classes and parts, 4 rooms.
    uint8_t GenreChoisi() const;
    // The rubrics of the list's rows, in rank order.
    const std::vector<uint8_t>& Lignes() const { return FLignes; }
    // The selected row (from 0), -1 when none; selecting -1 empties the selection.
    int32_t LigneSelectionnee() const;
    void SelectionnerLigne(int32_t ligne);
    // True when the timetable window shows several panes and the planning is closed: the timetable window
    // lays its panes out again after the window closes.
    bool VoletsARedisposer() const { return FVoletsARedisposer; }

    void ComboChoixRessourceChange();
    void ListGenresClick();
    // A click in the check column of a row turns its rubric's shown flag over.
    void BasculerLigne(int32_t ligne);
    void BtnUpClick();
    void BtnDownClick();
    void BtnFermerClick();
    void CheckBoxDisciplineClick();
    void RadioButtonCouleurClick();
    void OptionSallesClick(uint8_t bit, bool coche);

    // Lays the content panel out and answers its height; the form takes that height.
    int32_t DisposerPanneau();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void RemplirListe();
    void ActualiserFleches();
    void DessinerCellule(int32_t colonne, int32_t ligne, QRect& rect, uint8_t etat);
    void DessinerTitre(int32_t colonne, QRect& rect);
    void Redessiner();

    uint8_t FPermission;
    bool FPlanning;
    bool FCreation = true;
    bool FFerme = false;
    bool FVoletsARedisposer = false;
    std::vector<uint8_t> FLignes;
    std::vector<QFrame*> FBevels;
};

// Runs the window modally with the application's skin; answers whether the timetable window must lay its
// panes out again (VoletsARedisposer).
bool ConfigurerAffichagePlanning(uint8_t permission);

// Fills the hooks that wait for the window: the grid and planning windows' choice, and the panel the
// planning's configuration window borrows.
void InscrireFicheChoixAffichagePlanning();
