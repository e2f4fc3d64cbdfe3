#pragma once

// The guardian sheet of the guardians tab: the identity of the first selected guardian in one frame, edited
// there; the guardian list follows each change.

#include "controls/FormAffichageVOK.h"

#include <cstdint>

class QLabel;
class TFrameIdentiteResponsable;
class TQxSkinPanel;
class TQxSkinPanelTitre;

class TFicheAffichageInfosResponsable : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffichageInfosResponsable(QWidget* parent = nullptr);
    ~TFicheAffichageInfosResponsable() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;

    TFrameIdentiteResponsable* Frame() const { return FFrame; }
    QLabel* LabelMessage() const { return FLabelMessage; }
    TQxSkinPanelTitre* PanelTitre() const { return FPanelTitre; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ApresModificationResponsable();
    void Disposer();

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
