#pragma once

// The working-time limits under the timetable-data grid, on the teacher and class tabs: maxima of hours per
// day, morning and afternoon, guaranteed shortened days and, for teachers, guaranteed free days and
// half-days, worked half-days and the one-half-day-a-day rule. Every change is written at once to the
// selected resources, whose violations are then re-evaluated; an as-it-is entry or a grey box writes
// nothing.

#include "controls/skin/QxSkinPanel.h"
#include "placement/ui/FicJoursGarantis.h"

#include <array>
#include <cstdint>

class TQxbsSkinComboBox;
class TQxLabel;
class TQxSkinCheckBox;

class TPanelContraintesGrille : public TQxSkinPanel {
    Q_OBJECT

public:
    explicit TPanelContraintesGrille(QWidget* parent = nullptr);
    ~TPanelContraintesGrille() override;

    // Display genre 2 (teachers) or 3 (classes): which sub-panels show; the selection is read and the
    // panel filled. Another genre hides the panel.
    void Actualiser(uint8_t genreAffichage, const TSelectionLimites& selection);
    // Fills the shown groups from the selection; `garde` keeps the check box from writing what is filled.
    void Remplir(bool garde = true);
    const TSelectionLimites& Selection() const { return FSelection; }

    // Handlers of the controls, also called by the tests.
    void ComboBoxMaxJourneeChange();
    void ComboBoxMaxMatinOuApresMidiChange();
    // tag: 0 mornings count, 1 morning start, 2 afternoons count, 3 afternoon end.
    void ComboBoxJoursEcourtesChange(int32_t tag);
    void ComboBoxPlagesLibresChange();
    void CheckBoxUneDemiJourneeParJourClick();

    TQxSkinPanel* PanelMaximumHoraire = nullptr;
    TQxSkinPanel* PanelJoursEcourtesGarantis = nullptr;
    TQxSkinPanel* PanelPlagesLibresGaranties = nullptr;
    TQxbsSkinComboBox* ComboBoxMaxJournee = nullptr;
    TQxbsSkinComboBox* ComboBoxMaxMatin = nullptr;
    TQxbsSkinComboBox* ComboBoxMaxApresMidi = nullptr;
    // Mornings count, morning start, afternoons count, afternoon end (their tags).
    std::array<TQxbsSkinComboBox*, 4> CombosJoursEcourtes{};
    TQxbsSkinComboBox* ComboBoxJourneesLibres = nullptr;
    TQxbsSkinComboBox* ComboBoxDemiJourneesLibres = nullptr;
    TQxbsSkinComboBox* ComboBoxMatin = nullptr;
    TQxbsSkinComboBox* ComboBoxApresMidi = nullptr;
    TQxSkinCheckBox* CheckBoxUneDemiJourneeParJour = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Disposer();
    TQxLabel* Libelle(QWidget* parent, const QString& texte, bool gras = false);

    TSelectionLimites FSelection;
    bool FRemplissage = false;
    TQxLabel* LabelMaximumHoraire = nullptr;
    std::array<TQxLabel*, 3> LabelsMax{};
    TQxLabel* LabelJoursEcourtesGarantis = nullptr;
    std::array<TQxLabel*, 2> LabelsEcourtes{};
    TQxLabel* LabelPlagesLibresGaranties = nullptr;
    TQxLabel* LabelLiberer = nullptr;
    TQxLabel* LabelJourneesLibres = nullptr;
    TQxLabel* LabelDemiJourneesLibres = nullptr;
    TQxLabel* LabelMaxDemiJournees = nullptr;
    TQxLabel* LabelMatin = nullptr;
    TQxLabel* LabelApresMidi = nullptr;
};
