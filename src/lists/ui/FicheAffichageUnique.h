#pragma once

// The base of the displays the program holds one of beside the lists: the newest instance stands for the
// display (the one before it goes), covered by its own flat panel, with the flag that tells the program it is
// shown, from its entry to its leaving.

#include "lists/ui/FicPiecesFenetres.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

class TFicheAffichageUnique : public TFormAffichageRecouverte {
public:
    ~TFicheAffichageUnique() override;

    // Shown, then filled.
    void Entrer() override;
    void Sortir() override;

    TQxSkinPanelTitre* PanelTitre() const { return FPanelTitre; }
    QLabel* LabelMessage() const { return FLabelMessage; }

protected:
    // The reference the display is reached by, its shown flag (null: none kept) and its panel's name.
    TFicheAffichageUnique(QPointer<TFormAffichageVOK>& instance, bool* affichee, const QString& panneau,
                          QWidget* parent);

    QWidget* PanneauPropre() const override;
    // The title bar at the top of the panel, and the message area of an information panel under it.
    void ConstruireTitreEtMessage();

    // The panel over the whole display, moved into the display's panel.
    TQxSkinPanel* const FPanneau;
    TQxSkinPanelTitre* FPanelTitre = nullptr;
    QWidget* FPanelMessage = nullptr;
    QLabel* FLabelMessage = nullptr;

private:
    QPointer<TFormAffichageVOK>& FInstance;
    bool* const FAffichee;
};
