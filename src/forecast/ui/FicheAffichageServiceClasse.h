#pragma once

// The class services display of the services workgroup: the hours actually taught to this year's classes and
// parts of class, by subject and course, as the placed courses give them, at the depth the user chooses, its
// columns laid out as the user arranged them.

#include "forecast/ui/FicheAffichageServices.h"

#include <array>
#include <string>
#include <vector>

class TFicheAffichageServiceClasse : public TFicheAffichageServices {
public:
    explicit TFicheAffichageServiceClasse(QWidget* parent = nullptr);
    ~TFicheAffichageServiceClasse() override;

    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    // The columns in the order, widths and choice of the column definitions of the current workgroup.
    void AppliquerColonnes();

protected:
    void DefinirColonnes() override;
    void ApresActualisation() override { AppliquerColonnes(); }
    void Disposer() override;

private:
    void MemoriserColonnes();

    bool FApplicationColonnes = false;
};

// The display's columns in their declared order (the modality one fifth), for its print.
const std::array<TColonneDeclareeService, 9>& ColonnesServiceClasse();

// The application option that course modalities are in use (on at start).
bool& GestionModalites();

void InscrireFicheAffichageServiceClasse();
