#pragma once

#include "controls/base/VclPanel.h"

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <cstdint>

// A section title inside a form: a small bullet picture, the caption, and a thin rule from the caption's end to
// the right edge.
class TQxCustomPuceTitre : public QWidget {
    Q_OBJECT

public:
    explicit TQxCustomPuceTitre(QWidget* parent = nullptr);

    TColor CouleurTrait() const { return FCouleurTrait; }
    void SetCouleurTrait(TColor c);
    int32_t LargeurTrait() const { return FLargeurTrait; }
    void SetLargeurTrait(int32_t l);
    bool VertAutoSize() const { return FVertAutoSize; }
    void SetVertAutoSize(bool v);
    const QImage& Picture() const { return FPicture; }
    // Copies the picture.
    void SetPicture(const QImage& image);
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& c);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment a);
    // Until its own colour is set, the label takes its parent's.
    TColor Color() const;
    void SetColor(TColor c);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool p);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool t);
    TColor CouleurPolice() const { return FCouleurPolice; }
    void SetCouleurPolice(TColor c);

    virtual int32_t LargeurPuce();
    virtual int32_t HauteurPuce();
    // None when the picture is empty.
    virtual const QImage* GraphiquePuce();

    // The three rectangles of a label of that size (left to right unless droiteAGauche).
    struct TDisposition {
        QRect Puce, Texte, Trait;
    };
    TDisposition Disposition(int32_t w, int32_t h, bool droiteAGauche);
    int32_t HauteurTexte() const;

protected:
    // Whether a change of the picture repaints the label.
    bool FRepeindreSurImage = true;
    void AjusterHauteur();
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    TColor FCouleurTrait;
    int32_t FLargeurTrait = 1;
    bool FVertAutoSize = true;
    QImage FPicture;
    QString FCaption;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    TColor FColor = clWindow;
    bool FParentColor = true;
    bool FTransparent = false;
    TColor FCouleurPolice = clBlack;
};

class TQxPuceTitre : public TQxCustomPuceTitre {
    Q_OBJECT

public:
    using TQxCustomPuceTitre::TQxCustomPuceTitre;
};
