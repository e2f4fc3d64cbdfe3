#pragma once

// The guardian list of the displays: the extracted guardians in fifteen columns with two sort keys, every
// column edited in place, the deletion of the selected guardians, and in the title banner the class filter
// that extracts the guardians of one class's students.

#include "lists/ui/WinAffResponsable.h"

#include <cstdint>

class QLabel;
class TQxbsSkinComboBox;

class TFicheListeResponsables : public TCustomFicheListeResponsables {
public:
    explicit TFicheListeResponsables(QWidget* parent = nullptr);
    ~TFicheListeResponsables() override;

    void Remplir() override;
    void AppliquerColonnes() override;
    void Actualiser(bool etapePropre) override;
    void ApresSelectionResponsables();

    TQxbsSkinComboBox* ComboClasse() const { return FComboClasse; }
    QLabel* LabelClasse() const { return FLabelClasse; }

    // Handlers reached by the tests.
    void ComboClasseChange(int32_t item);
    void ListeResponsablesSurSuppression(bool clavier, bool deposeeSurGrille);
    void ListeResponsablesSurTrierColonnes();

protected:
    void Disposer() override;

private:
    void RemplirFiltreClasses();
    void PanelFenetreResponsablesPreResize();

    QLabel* FLabelClasse = nullptr;
    TQxbsSkinComboBox* FComboClasse = nullptr;
    // While the columns are applied: the list's own moves of its sort cursors are not sorts.
    bool FApplicationColonnes = false;
};

// The guardian selection handed to the shell: read back into the genre's lists, the first guardian made
// current, the current display refreshed when asked.
void SelectionResponsablesChangee(bool notifier);

// Enters the list class.
void InscrireListeResponsables();
