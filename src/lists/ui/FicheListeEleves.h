#pragma once

// The student list of the data workgroup's students tab: one row per extracted student, typed in on the
// creation row, edited in place, sorted on two columns, and filtered by a class, a group or a level through
// the two combos above the list.

#include "lists/ui/WinAffEleve.h"

#include <cstdint>
#include <string>

struct TypeTrisChanges;
class TQxbsSkinComboBox;
class TQxSkinPanel;

class TFicheListeEleves : public TCustomFicheListeEleves {
public:
    explicit TFicheListeEleves(QWidget* parent = nullptr);
    ~TFicheListeEleves() override;

    void Remplir() override;
    void AppliquerColonnes() override;
    void DimensionnerColonnes(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle) override;
    void Actualiser(bool etapePropre) override;
    void Vider() override;

    TQxbsSkinComboBox* ComboGenre() const { return FComboGenre; }
    TQxbsSkinComboBox* ComboRessources() const { return FComboRessources; }

    // Handlers reached by the tests.
    void ComboBoxGenreRessourceChange();
    void ComboBoxRessourcesChange();
    void ListeElevesSurSelection();
    void ListeElevesSurSuppression();
    void ListeElevesSurTrierColonnes(TypeTrisChanges changes);
    void ListeElevesMouseDown(Qt::MouseButton bouton, int32_t x, int32_t y);
    void SButtonEditerColonnesElevesClick();
    void PanelFenetreElevesPreResize();

protected:
    void Disposer() override { PanelFenetreElevesPreResize(); }
    void AvantRemplissageIntegration(uint16_t drapeaux) override;

private:
    void DeclarerColonnes();
    // The columns applied; the rows sorted again when asked.
    void PoserColonnes(bool trier);
    // The rows filled again from the content and the filter, whatever the list is doing.
    void Reconstruire(bool etapePropre);
    void RemplirRessourcesFiltre();
    void SelectionChangee();
    // The column layout stored, unless the columns are being applied.
    void MemoriserDisposition();

    // The filter's panel between the title and the list.
    TQxSkinPanel* FTitreListe = nullptr;
    TQxbsSkinComboBox* FComboGenre = nullptr;
    TQxbsSkinComboBox* FComboRessources = nullptr;
};

// The selected student rows dragged out of their list: true when the pointer is over a shown pane of the
// timetable window, which then shows the first selected student.
bool DeposerElevesSurGrille();

// Enters the list class.
void InscrireFicheListeEleves();
