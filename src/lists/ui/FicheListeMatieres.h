#pragma once

// The subject list of the displays of the main window: the extracted subjects in the order of the
// subject table's extraction index, six columns, edited in place in the forecast, preparation and
// timetable workgroups, with the family menu on the family title and the column chooser on its key button.

#include "lists/ui/WinAffMatiere.h"

#include <cstdint>
#include <map>
#include <string>

class TFicheListeMatieres : public TCustomFicheListeMatieres {
public:
    explicit TFicheListeMatieres(QWidget* parent = nullptr);
    ~TFicheListeMatieres() override;

    void Remplir() override;
    void AppliquerColonnes() override;
    void Actualiser(bool etapePropre) override;

    // The tag of a column (the subject column index the list's printed and typed orders read): set by
    // the shown columns; 0 for an unknown name.
    int32_t EtiquetteColonne(const std::string& nom) const;

    // Handlers reached by the tests.
    void ListeMatieresSurTrierColonnes();
    void ListeMatieresSurContinuerEdition(TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation finale,
                                          TListCoord& suivant);
    void ListeMatieresSurTerminerEdition();
    void ListeMatieresMouseDown(Qt::MouseButton bouton, int32_t x, int32_t y);
    // The banner's button of the forecast: the default head counts, then the displays refreshed.
    void PanelTitreMatieresConfigurationClick();

protected:
    void Disposer() override;
    void AvantRemplissageIntegration(uint16_t drapeaux) override;
    void ApresRemplissageIntegration(uint16_t drapeaux) override;

private:
    void DeclarerColonnes();

    // While the columns are applied: the list's own moves of its sort cursor are not sorts.
    bool FApplicationColonnes = false;
    std::map<std::string, int32_t> FEtiquettes;
};

// The subject list's selection handed to the shell: the subjects' current selection (and the second one
// while lists keep their selection), the first selected subject current in the subject table (none: its
// first record), then the displays refreshed.
void SelectionMatieresChangee();

// Enters the list class.
void InscrireFicheListeMatieres();
