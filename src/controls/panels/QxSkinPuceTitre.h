#pragma once

#include "controls/panels/QxPuceTitre.h"
#include "controls/base/QxSkinnable.h"
#include "controls/skin/PeintreSkin.h"

class TQxbsSkinData;

// The section title in the program's skin: its bullet is the skin's "puce" entry (the element's picture
// "puce", cut to its area "puce", transparent colour "transparent"), or a grey 8 × 8 disc without one.
class TQxSkinPuceTitre : public TQxPuceTitre, public TSkinnableDelegue<TQxCustomSkinnable> {
    Q_OBJECT

public:
    explicit TQxSkinPuceTitre(QWidget* parent = nullptr);

    virtual void AppliquerSkinData(TQxbsSkinData* skin);
    int32_t LargeurPuce() override;
    int32_t HauteurPuce() override;
    const QImage* GraphiquePuce() override;
    // Done only until it finds the entry.
    void ChercherEntreePuce();
    bool EntreeTrouvee() const { return FEntreeTrouvee; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool FEntreeTrouvee = false;
    QRect FRectangle;
    TColor FTransparente = 0;
    QImage FImageSkin;
    QImage FGraphique;
};
