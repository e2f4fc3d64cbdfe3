#pragma once

// "Configurer les plannings": the modal window that edits the legend of the meeting plannings (which lines a
// meeting block shows in the teachers' or the guardians' planning, in which order, and whether the wishes are
// drawn) and shows the marks of the wishes. Every change applies at once to the legend the grids read.

#include "controls/forms/QxFormArrondie.h"

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxFlatBoutonImage;
class TQxSkinCheckBox;
class TQxSkinListe;

class TFicheLegendeGrilleRencontre : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheLegendeGrilleRencontre(QWidget* owner = nullptr);

    QWidget* PanelCoche = nullptr;
    QLabel* LabelChoixGenre = nullptr;
    TQxbsSkinComboBox* ComboBoxGenre = nullptr;
    QLabel* LabelInfosAffichees = nullptr;
    QLabel* LabelInfosGenre = nullptr;
    TQxSkinListe* ListeGenre = nullptr;
    QLabel* LabelAsterixEleve = nullptr;
    QWidget* PanelLegende = nullptr;
    TQxSkinCheckBox* CheckBoxDesiderata = nullptr;
    std::array<QWidget*, 4> PaintBoxes{};
    std::array<QLabel*, 4> LabelsLegende{};
    QWidget* PanelFermer = nullptr;
    TQxbsSkinButton* BtnFermer = nullptr;
    TQxFlatBoutonImage* BtnUp = nullptr;
    TQxFlatBoutonImage* BtnDown = nullptr;

    // 2 the teachers' planning, 3 the guardians'; the window filled again.
    uint8_t Planning() const { return FPlanning; }
    void AffecterPlanning(uint8_t planning);

    void ComboBoxGenreChange(int item);
    void CheckBoxDesiderataMouseUp();
    void BtnUpClick();
    void BtnDownClick();
    // A click on a data row's tick column shows or hides its line.
    void ListeGenreClic(int32_t colonne, int32_t ligne);
    void ListeGenreSurSelection();

private:
    void Remplir();
    void DessinerCellule(int32_t colonne, int32_t ligne, QRect rect);
    void ActiverFleches();
    uint8_t IndicePlanning() const;

    uint8_t FPlanning = 2;
};

// The legend window for the teachers' planning (else the guardians'), shown modally.
void OuvrirLegendeGrilleRencontre(bool professeurs);
// The colour of the legend's mark of a tag (1 to 4) and its outline: a pentagon for tags 1 and 3, the lower-right
// triangle for 2 and 4.
uint32_t CouleurMarqueLegendeRencontre(int32_t tag);
