#pragma once

// The teacher list of the displays of the main window: the extracted teachers with their identity,
// occupation, service and statistics columns, edited in place, sorted, switched between statistics and
// characteristics columns, with the family and council-period menus on two titles and, in the displays
// that ask for it, the panel of the selected teacher's unplaced courses under the list.

#include "lists/ui/PanneauCoursNonPlaces.h"
#include "lists/ui/WinAffProfesseur.h"

#include <cstdint>
#include <memory>
#include <string>

class TQxSkinListe;
class TQxSkinPanel;

class TFicheListeProfesseurs : public TCustomFicheListeProfesseurs, public TFicheAvecCoursNonPlaces {
public:
    explicit TFicheListeProfesseurs(QWidget* parent = nullptr);
    ~TFicheListeProfesseurs() override;

    void Remplir() override;
    void AppliquerColonnes() override;
    void Actualiser(bool etapePropre) override;

    // The hint given to a column at declaration.
    std::string ConseilColonne(const std::string& nom) const;

    // Handlers reached by the tests.
    void ListeProfesseursSurTrierColonnes();
    void ListeProfesseursSurSelection();
    void ListeProfesseursSurSuppression();
    void ListeProfesseursBoutonStatClick();
    void ListeProfesseursMouseDown(Qt::MouseButton bouton, int32_t x, int32_t y);
    void PanelListeProfesseursPreResize();

protected:
    // The columns the list offers; the lists of other workgroups declare their own set.
    virtual void DeclarerColonnes();
    void Disposer() override;
    void AvantRemplissageIntegration(uint16_t drapeaux) override;
    void AvantReprise() override;

private:
    void TransmettreSelection(bool actualiser);

    // While the columns are applied: the list's own moves of its sort cursor are not sorts.
    bool FApplicationColonnes = false;
};

// The statistics mode of the teacher lists switched: the column rules applied again, the current genre's
// list given its columns again, the displays refreshed.

// The shown teacher rows dragged out of their list: true when the pointer is over a shown pane of the
// timetable window, which then shows the first selected teacher.
bool DeposerSelectionSurGrille();

// Enters the list class.
void InscrireFicheListeProfesseurs();
