#pragma once

#include "controls/waits/AttenteSansFermeture.h"
#include "controls/forms/QxFormArrondie.h"

#include <cstdint>

class QLabel;
class TQxSkinMemo;
class TQxbsSkinButton;
class TQxbsSkinData;
class TQxbsSkinGauge;
class TVokPanel;

// The wait screen of imports and exports: a message, an optional percentage gauge, an optional trace and an
// interrupt button. The running work drives it and polls `Interrompu`; while it shows, the other windows take
// no input, and the user cannot close it while the work runs (Escape and closing ask for the interrupt when
// the work can be interrupted, else do nothing).
class TFichePatience : public TAttenteSansFermeture<TQxSkinFormArrondie> {
    Q_OBJECT

public:
    explicit TFichePatience(QWidget* owner = nullptr);

    bool Interrompu = false;
    bool Termine = false;
    bool AjoutEnTete = false;
    int32_t Position = 0;
    int32_t Maximum = 100;

    void FixerMessage(const QString& texte);
    void FixerPosition(int32_t position);
    void FixerPourcentage(int32_t pourcentage);
    void AjouterTrace(const QString& texte);
    // Lets the user read the trace: returns once "&Fermer" is pressed.
    void Terminer();
    void InterrompreClick();
    void Dimensionner();

    TVokPanel* PanelPere;
    TVokPanel* PanelTexte;
    QLabel* LabelTexte;
    TVokPanel* PanelTrace;
    TQxSkinMemo* Memo1;
    TVokPanel* PanelGauge;
    TQxbsSkinGauge* ProgressBar;
    QLabel* PanelPourcent;
    TVokPanel* PanelBouton;
    TQxbsSkinButton* BtnInterrompre;

protected:
    // The work goes on under a hidden screen otherwise: ask it to stop, or wait.
    bool FermetureRefusee() const override { return isVisible(); }
    void DemanderArret() override;
    bool AutresTouches() const override { return true; }
    void showEvent(QShowEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void Disposer();
    bool FAttenteFermeture = false;
};

// A wait screen, not yet shown; the caller shows it, drives it and frees it.
TFichePatience* CreerFichePatience(TQxbsSkinData* skin, const QString& caption, const QString& message,
                                   bool ajoutEnTete, bool avecTrace, bool interruptible, bool avecJauge);
