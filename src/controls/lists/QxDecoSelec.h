#pragma once

#include "controls/lists/QxSelec.h"
#include "controls/skin/QxSkinFrame.h"

// A selection decorator: a skinned frame shown as the header of a selection window for one run, and at the same
// time the window's provider. Subclasses give Valider and Remplir, and what else they need.

class TQxDecoSelecDelegue : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TQxDecoSelecDelegue(QWidget* owner = nullptr, TQxbsSkinData* skin = nullptr);

    // The window decorated during a run, not owned; null outside one.
    TQxSelecAvecHandlers* Fenetre = nullptr;

    virtual int32_t Executer(TOptionsSelec options) = 0;
};

class TQxDecoSelec : public TQxDecoSelecDelegue, public TReponsesSelecParDefaut {
    Q_OBJECT

public:
    explicit TQxDecoSelec(TQxbsSkinData* skin = nullptr);

    // Runs one selection in the window with the frame as its header and provider; afterwards (unless the window
    // frees itself on closing, taking the frame with it) the frame leaves the window.
    int32_t ExecuterDans(TQxSelecAvecHandlers* fenetre, TOptionsSelec options, bool prendrePolice);
    int32_t Executer(TOptionsSelec options) override;
    // The window lists again (the header's controls changed what it should list).
    void Rafraichir(int32_t mode);

    bool Valider(TQxSelec* sender, const TSelectionSelec& selection) override = 0;
    bool Remplir(TQxSelec* sender, TSelectionSelec& selection, int32_t& nombreLignes, int32_t mode) override = 0;
};
