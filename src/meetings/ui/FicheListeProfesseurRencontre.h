#pragma once

// The teachers who meet parents in the current meeting session, beside the meeting displays of the teachers' tab:
// their name, the room where each receives in the session (chosen in place, for the row's teacher or the selected
// ones) and their occupation rate; editable only in the meetings workgroup, outside consultation.

#include "lists/ui/WinAffProfesseur.h"

#include <cstdint>
#include <vector>

class TFicheListeProfesseurRencontre : public TCustomFicheListeProfesseurs {
public:
    explicit TFicheListeProfesseurRencontre(QWidget* parent = nullptr);

    void Integrer(QWidget* hote, uint16_t drapeaux) override;
    void Remplir() override;
    void AppliquerColonnes() override {}
    void DimensionnerColonnes(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle) override;
    // A refresh that keeps the list's own selection lists the session's teachers again; another only selects
    // what waits to be.
    void Actualiser(bool argument) override;

    // The list's selection made the teachers' selection, its first teacher the displayed resource.
    void ListeProfesseursSurSelection();

protected:
    void Disposer() override;

private:
    void DeclarerColonnes();
    void Selectionner(bool actualiser);
};

// The room chosen for the teachers (none given: the selected ones) in the current session, then the displays
// refreshed; false when cancelled or refused.
bool AffecterSalleProfesseursRencontre(const std::vector<uint32_t>& professeurs);

void InscrireFicheListeProfesseurRencontre();
