#pragma once

// The display of every president, delegate and other participant of the base, beside the sessions list: the
// participants list window made for it when it is entered, freed when it is left.

#include "controls/lists/FormAffichageVOK.h"

#include <cstdint>

class TQxSkinPanel;
class TQxSkinPanelTitre;

class TFicheAffichageConseilAutreParticipant : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffichageConseilAutreParticipant(QWidget* parent = nullptr);
    ~TFicheAffichageConseilAutreParticipant() override;

    TQxSkinPanel* PanelFenetreParticipantsSession = nullptr;
    TQxSkinPanelTitre* PanelTitreParticipantsSession = nullptr;
    // The panel the list fills, under the title.
    TQxSkinPanel* PanelListe = nullptr;

    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void Disposer();
};

// The display, null when none.
TFicheAffichageConseilAutreParticipant* FicheAffichageConseilAutreParticipant();

void InscrireFicheAffichageConseilAutreParticipant();
