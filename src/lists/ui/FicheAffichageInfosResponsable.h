#pragma once

// The guardian sheet of the guardians tab: the identity of the first selected guardian in one frame, edited
// there; the guardian list follows each change.

#include "lists/ui/FicheAffichagePanneau.h"

#include <cstdint>

class TFrameIdentiteResponsable;

class TFicheAffichageInfosResponsable : public TFicheAffichagePanneau {
    Q_OBJECT

public:
    explicit TFicheAffichageInfosResponsable(QWidget* parent = nullptr);

    void Actualiser(int32_t argument) override;

    TFrameIdentiteResponsable* Frame() const { return FFrame; }

private:
    void ApresModificationResponsable();
    void Disposer() override;

    TFrameIdentiteResponsable* FFrame = nullptr;
};

// The open instance; null when none.
TFicheAffichageInfosResponsable* FicheAffichageInfosResponsable();

// Enters the display classes of the student and guardian sheets built so far, and fills the guardian lists'
// refresh of the guardian sheet.
void InscrireFichesElevesResponsables();
