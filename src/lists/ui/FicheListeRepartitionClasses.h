#pragma once

// The read-only list of every class beside the distribution displays: name, level and head count, sorted
// as the class lists are, its rows dragged onto the parts window to become parts there.

#include "lists/ui/WinAffClasse.h"

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <vector>
#include <memory>

class GardePointeursClasses;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;

class TFicheListeRepartitionClasses : public TCustomFicheListeClasses {
public:
    explicit TFicheListeRepartitionClasses(QWidget* parent = nullptr);
    ~TFicheListeRepartitionClasses() override;

    void Remplir() override;
    void Actualiser(bool etapePropre) override;

    // Handlers reached by the tests.
    void ListeRepartitionClassesSurSelection();
    void ListeRepartitionClassesSurTrierColonnes();

protected:
    void Disposer() override;
    void ApresRemplissageIntegration(uint16_t drapeaux) override;
    void AvantReprise() override;

private:
    void TransmettreSelection(bool actualiser);

    std::unique_ptr<GardePointeursClasses> FGardePointeurs;
};


// Enters the list class.
void InscrireFicheListeRepartitionClasses();
