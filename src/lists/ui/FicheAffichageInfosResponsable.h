#pragma once

// The guardian sheet of the guardians tab: the identity of the first selected guardian in one frame, edited
// there; the guardian list follows each change.

#include "lists/ui/FicPiecesFenetres.h"

#include <cstdint>

class TFrameIdentiteResponsable;

class TFicheAffichageInfosResponsable : public TFormAffichageRecouverte {
    Q_OBJECT

public:
    explicit TFicheAffichageInfosResponsable(QWidget* parent = nullptr);
    ~TFicheAffichageInfosResponsable() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    TFrameIdentiteResponsable* Frame() const { return FFrame; }
    QLabel* LabelMessage() const { return FLabelMessage; }
    TQxSkinPanelTitre* PanelTitre() const { return FPanelTitre; }

private:
    void ApresModificationResponsable();
    QWidget* PanneauPropre() const override;
    void Disposer() override;

    TQxSkinPanel* FPanelInfos = nullptr;
    TQxSkinPanelTitre* FPanelTitre = nullptr;
    QWidget* FPanelMessage = nullptr;
    QLabel* FLabelMessage = nullptr;
    TFrameIdentiteResponsable* FFrame = nullptr;
};

// The open instance; null when none.
TFicheAffichageInfosResponsable* FicheAffichageInfosResponsable();

// Enters the display classes of the student and guardian sheets built so far, and fills the guardian lists'
// refresh of the guardian sheet.
void InscrireFichesElevesResponsables();
