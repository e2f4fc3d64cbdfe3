/*
 * Lays out and paints a section title. Most setters store a value and schedule a repaint;
 * paintEvent then fits the height, asks Disposition for three rectangles and draws bullet, rule
 * and caption into an off-screen image. The bullet is reached through the virtual LargeurPuce,
 * HauteurPuce and GraphiquePuce, so a subclass can supply its own while layout and painting stay
 * here.
 */
#include "controls/panels/QxPuceTitre.h"

#include "controls/gfx/Couleurs.h"
#include "framework/services/QxConstantes.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>

TQxCustomPuceTitre::TQxCustomPuceTitre(QWidget* parent)
    : QWidget(parent), FCouleurTrait(JeuCouleursParDefaut().Couleurs[3])
{
    setFont(QFont(QStringLiteral("Arial"), 8));
    // Only a starting size: while FVertAutoSize is on, AjusterHauteur replaces the height.
    resize(100, 17);
}

void TQxCustomPuceTitre::SetCouleurTrait(TColor c)
{
    FCouleurTrait = c;
    update();
}

void TQxCustomPuceTitre::SetLargeurTrait(int32_t l)
{
    FLargeurTrait = l;
    update();
}

void TQxCustomPuceTitre::SetVertAutoSize(bool v)
{
    FVertAutoSize = v;
    AjusterHauteur();
    update();
}

void TQxCustomPuceTitre::SetPicture(const QImage& image)
{
    FPicture = image;
    // A subclass that calls SetPicture while painting must clear this flag, or each paint would
    // schedule the next.
    if (FRepeindreSurImage) {
        AjusterHauteur();
        update();
    }
}

void TQxCustomPuceTitre::SetCaption(const QString& c)
{
    FCaption = c;
    update();
}

void TQxCustomPuceTitre::SetAlignment(TAlignment a)
{
    FAlignment = a;
    update();
}

TColor TQxCustomPuceTitre::Color() const
{
    if (FParentColor)
        for (QWidget* p = parentWidget(); p != nullptr; p = p->parentWidget())
            if (auto* panneau = dynamic_cast<TVokCustomPanel*>(p))
                return panneau->Color();
    return FColor;
}

void TQxCustomPuceTitre::SetColor(TColor c)
{
    FColor = c;
    // Left on, Color() would go on returning the parent panel's colour and hide the one just set.
    FParentColor = false;
    update();
}

void TQxCustomPuceTitre::SetParentColor(bool p)
{
    FParentColor = p;
    update();
}

void TQxCustomPuceTitre::SetTransparent(bool t)
{
    FTransparent = t;
    update();
}

void TQxCustomPuceTitre::SetCouleurPolice(TColor c)
{
    FCouleurPolice = c;
    update();
}

int32_t TQxCustomPuceTitre::LargeurPuce()
{
    return FPicture.width();
}

int32_t TQxCustomPuceTitre::HauteurPuce()
{
    return FPicture.height();
}

const QImage* TQxCustomPuceTitre::GraphiquePuce()
{
    return FPicture.isNull() ? nullptr : &FPicture;
}

int32_t TQxCustomPuceTitre::HauteurTexte() const
{
    return QFontMetrics(font()).boundingRect(QStringLiteral("W")).height();
}

// The taller of bullet and text plus 3 pixels: a bullet of 8 and a text of 10 give 13. As
// paintEvent calls this too, it resizes only on a real difference; otherwise each paint could lead
// to another.
void TQxCustomPuceTitre::AjusterHauteur()
{
    if (FVertAutoSize) {
        const int32_t h = std::max(HauteurPuce(), HauteurTexte()) + 3;
        if (h != height())
            resize(width(), h);
    }
}

TQxCustomPuceTitre::TDisposition TQxCustomPuceTitre::Disposition(int32_t w, int32_t h, bool droiteAGauche)
{
    const int32_t th = HauteurTexte();
    const int32_t tw = QFontMetrics(font()).horizontalAdvance(FCaption);
    const int32_t bw = LargeurPuce();
    const int32_t bh = HauteurPuce();
    // Vertical centre of the text line, on which the bullet is centred. With w = 100, h = 17, a
    // text 40 × 10, an 8 × 8 bullet and a rule of 1, e is 12: bullet rows 8 to 15, caption x 14 to
    // 53, rule from x 56 to 99 on row 13.
    const int32_t e = h - th / 2;
    TDisposition d;
    if (!droiteAGauche) {
        d.Puce = QRect(QPoint(0, e - bh / 2), QPoint(bw + 6 - 1, e + bh / 2 - 1));
        d.Texte = QRect(QPoint(bw + 6, h - th), QPoint(bw + 6 + tw - 1, h - 1));
        d.Trait = QRect(QPoint(d.Texte.right() + 1 + 2, h - FLargeurTrait - 3), QPoint(w - 1, h - 3 - 1));
    } else {
        d.Puce = QRect(QPoint(w - bw - 6, e - bh / 2), QPoint(w - 1 - 1, e + bh / 2 - 1));
        d.Texte = QRect(QPoint(std::max(0, d.Puce.left() - tw), h - th), QPoint(d.Puce.left() - 1, h - 1));
        d.Trait = QRect(QPoint(0, h - FLargeurTrait - 3), QPoint(d.Texte.left() - 5 - 1, h - 1));
    }
    return d;
}

void TQxCustomPuceTitre::paintEvent(QPaintEvent*)
{
    AjusterHauteur();
    if (width() <= 0)
        return;
    // Mirrored only when widget and application both run right to left.
    const bool droiteAGauche =
        layoutDirection() == Qt::RightToLeft && QGuiApplication::layoutDirection() == Qt::RightToLeft;
    const TDisposition d = Disposition(width(), height(), droiteAGauche);
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    // A transparent label lets its parent show.
    image.fill(FTransparent ? QColor(Qt::transparent) : QCouleur(Color()));
    {
        QPainter p(&image);
        if (const QImage* puce = GraphiquePuce())
            p.drawImage(d.Puce.topLeft(), *puce);
        p.fillRect(d.Trait, QCouleur(FCouleurTrait));
        p.setFont(font());
        p.setPen(QCouleur(FCouleurPolice));
        p.drawText(d.Texte.adjusted(0, 0, 1, 0),
                   Qt::TextSingleLine | Qt::AlignBottom | (droiteAGauche ? Qt::AlignRight : Qt::AlignLeft), FCaption);
    }
    QPainter peintre(this);
    peintre.drawImage(0, 0, image);
}

void TQxCustomPuceTitre::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        AjusterHauteur();
}
