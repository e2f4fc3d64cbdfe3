#pragma once

// The students of the selected guardians, one tall row each (name, birth date, class, national number,
// repeating); a click on a row opens that student's sheet.

#include "lists/ui/FicheAffichagePanneau.h"

#include <cstdint>
#include <vector>

class TFicheAffElevesDeResponsable : public TFicheAffichagePanneau {
    Q_OBJECT

public:
    explicit TFicheAffElevesDeResponsable(QWidget* parent = nullptr);

    void Entrer() override;
    void Actualiser(int32_t argument) override;

    // The students shown, in name order.
    const std::vector<uint32_t>& Eleves() const { return FEleves; }
    TQxSkinListe* ListeEleves() const { return FListe; }
    // A click on the row of rank `rang` (from 0): that student alone selected, its sheet shown.
    void OuvrirEleve(int32_t rang);

private:
    void Disposer() override;

    std::vector<uint32_t> FEleves;
    TQxSkinListe* FListe = nullptr;
};
