#pragma once

#include "controls/base/QxArrondi.h"
#include "controls/base/QxSkinnable.h"
#include "controls/base/VclPanel.h"

#include <QtGui/QRegion>

#include <cstdint>
#include <functional>

// The in-house group box: a caption in a top margin, a rounded one-pixel frame drawn by the box, and, while its
// activation relay is on, its whole content enabled and disabled with it. Children are placed in the zone
// below the caption (ZoneAlignement), as in any panel.
class TQxCustomGroupBox : public TVokCustomPanel, public TArrondiDelegue, public IActivation {
    Q_OBJECT

public:
    explicit TQxCustomGroupBox(QWidget* parent = nullptr);
    ~TQxCustomGroupBox() override;

    TQxCustomArrondi& Arrondi() { return FArrondi; }
    bool GestionActivation() const { return FGestionActivation; }
    void SetGestionActivation(bool gestion) { FGestionActivation = gestion; }
    // Fired, with the box, each time the box is enabled through its relay.
    const std::function<void(QWidget*)>& SurActivation() const { return FTransmetteur.NotificationActivation(); }
    void SetSurActivation(std::function<void(QWidget*)> surActivation)
    {
        FTransmetteur.SetNotificationActivation(std::move(surActivation));
    }
    TColor CouleurTexteInactif() const { return FCouleurTexteInactif; }
    void SetCouleurTexteInactif(TColor c);

    // With the relay, every field inside takes the same state, plain panels' contents included.
    void SetEnabled(bool actif);
    // At least the frame's width plus 0.3 × its radius.
    void SetBorderWidth(int32_t largeur);
    // The box's caption (a check box variant shows its own title instead).
    void SetCaption(const QString& caption);
    // Until its own colour is set, the box shows its parent's.
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool parent);
    void SetColor(TColor c);

    // Height of "W" in the box's font: the caption's band.
    int32_t HauteurTitre() const;
    // Where the frame is drawn.
    QRect RectangleCadre() const;

protected:
    // Height of the top margin above the client zone.
    virtual int32_t HauteurBandeau() const;
    // Draws the caption in the band; none in the check box variant.
    virtual void PeindreTitre(QPainter& peintre);
    void AjusterMarges();
    void Paint(QPainter& peintre) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void SuivreCouleurParent();

    TQxCustomArrondi FArrondi;
    TQxTransmetteurActivation FTransmetteur;
    QRegion FRegion;
    bool FGestionActivation = true;
    bool FParentColor = true;
    TColor FCouleurTexteInactif;
};

class TQxGroupBox : public TQxCustomGroupBox {
    Q_OBJECT

public:
    using TQxCustomGroupBox::TQxCustomGroupBox;
};
