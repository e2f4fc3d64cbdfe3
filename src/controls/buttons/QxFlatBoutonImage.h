#pragma once

#include "controls/base/SurvolSouris.h"
#include "controls/base/VclPanel.h"
#include "controls/gfx/ImagesRessources.h"

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <optional>

// A button drawn from one strip of five images of the same size side by side: normal, disabled, pressed, down
// and under the mouse. Buttons of one group (GroupIndex other than 0) behave as radio buttons.
class TQxFlatBoutonImage : public TSurvolSouris<QWidget> {
    Q_OBJECT

public:
    explicit TQxFlatBoutonImage(QWidget* parent = nullptr);

    // A PNG picture is drawn over the transparent colour when Transparent is set; the button takes the size of
    // one image. No picture frees the strip.
    void AffecterImage(const QImage* image, bool png = true);
    static void ChargerImageBouton(TQxFlatBoutonImage& bouton, const std::string& nom);
    // A single picture, not a strip: the five states are drawn around it in squares of the given side.
    static void ChargerImageSeule(TQxFlatBoutonImage& bouton, const std::string& nom, int32_t cote);
    static void AffecterImageSeule(TQxFlatBoutonImage& bouton, const QImage& image, int32_t cote);
    // Reads the current strip again (after it was recoloured).
    void Reappliquer();
    void Actualiser();
    // The strip, for recolouring; none without picture.
    QImage* Bande() { return FBande ? &*FBande : nullptr; }

    bool EstEnfonce() const { return FEnfonce; }
    bool EstPresse() const { return FPresse; }
    bool EstSurvole() const { return FSurvole; }
    void AffecterEnfonce(bool enfonce);
    // Which image of the strip shows: 1 disabled, 3 down, 2 pressed, 4 under the mouse, else 0.
    int32_t IndiceImage() const;

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);
    TColor TransparentColor() const { return FTransparentColor; }
    void SetTransparentColor(TColor couleur);
    int32_t GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int32_t groupe) { FGroupIndex = groupe; }
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool permis);
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& texte);
    // Copied; no redraw.
    void SetPolice(const QFont& police) { FPolice = police; }
    const QFont& Police() const { return FPolice; }

    TNotifyEventQt OnClick;
    TNotifyEventQt OnMouseEnter;
    TNotifyEventQt OnMouseLeave;

protected:
    void paintEvent(QPaintEvent* e) override;
    void SurvolChange(bool dedans) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Cliquer();
    void NotifierGroupe();
    void BoutonPresse(int32_t groupe, TQxFlatBoutonImage* emetteur);

    std::optional<QImage> FBande;
    std::optional<QImage> FCache;
    bool FPressionEnCours = false;
    bool FInactif = false;
    bool FPresse = false;
    bool FEnfonce = false;
    bool FSurvole = false;
    bool FTransparent = true;
    TColor FTransparentColor = clFuchsia;
    int32_t FGroupIndex = 0;
    bool FAllowAllUp = false;
    QString FCaption;
    QFont FPolice;
};
