#include "controls/buttons/VclBtns.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QDialog>

#include <algorithm>

namespace {


} // namespace

QChar AccelerateurLegende(const QString& texte)
{
    for (qsizetype i = 0; i + 1 < texte.size(); ++i) {
        if (texte[i] == u'&') {
            if (texte[i + 1] != u'&')
                return texte[i + 1].toUpper();
            ++i;
        }
    }
    return {};
}

TVokSpeedButton::TVokSpeedButton(QWidget* parent) : TSurvolSouris(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    resize(22, 23);
}

TVokSpeedButton::~TVokSpeedButton() = default;

#define VOK_SETTER(nom, type, champ)                                                                                  \
    void TVokSpeedButton::nom(type v)                                                                                 \
    {                                                                                                                  \
        if (champ != v) {                                                                                              \
            champ = v;                                                                                                 \
            update();                                                                                                  \
        }                                                                                                              \
    }
VOK_SETTER(SetTransparent, bool, FTransparent)
VOK_SETTER(SetBorderStyle, TBorderStyle, FBorderStyle)
VOK_SETTER(SetBevelOuterWidth, int, FBevelOuterWidth)
VOK_SETTER(SetBevelInnerWidth, int, FBevelInnerWidth)
VOK_SETTER(SetLayout, TVokButtonLayout, FLayout)
VOK_SETTER(SetGlyphAlign, TVokButtonAlign, FGlyphAlign)
VOK_SETTER(SetCaptionAlign, TVokButtonAlign, FCaptionAlign)
VOK_SETTER(SetCaptionAlignment, TAlignment, FCaptionAlignment)
VOK_SETTER(SetSpacing, int, FSpacing)
VOK_SETTER(SetWordWrap, bool, FWordWrap)
VOK_SETTER(SetWithFontDisabled, bool, FWithFontDisabled)
VOK_SETTER(SetGlyphTransparentColor, TColor, FGlyphTransparentColor)
VOK_SETTER(SetDefault, bool, FDefault)
VOK_SETTER(SetFlat, bool, FFlat)
VOK_SETTER(SetCaption, const QString&, FCaption)
#undef VOK_SETTER

void TVokSpeedButton::SetColorBtn(TButtonState etat, TColor c)
{
    FCouleurs[static_cast<int>(etat)] = c;
    update();
}

void TVokSpeedButton::FixerMarge(int i, int m)
{
    if (m < -1 || FMarges[i] == m)
        return;
    FMarges[i] = m;
    update();
}

void TVokSpeedButton::SetNumGlyphs(int n)
{
    n = std::clamp(n, 1, 4);
    if (FNumGlyphs != n) {
        FNumGlyphs = n;
        update();
    }
}

void TVokSpeedButton::SetGlyph(const QImage& glyphe)
{
    FGlyph = glyphe;
    if (!FGlyph.isNull() && FGlyph.height() > 0 && FGlyph.width() % FGlyph.height() == 0) {
        const int n = FGlyph.width() / FGlyph.height();
        FNumGlyphs = n < 5 ? n : 1;
    }
    update();
}

void TVokSpeedButton::SetDown(bool d)
{
    if (FGroupIndex == 0)
        d = false;
    if (FDown == d || (FDown && !d && !FAllowAllUp))
        return;
    FDown = d;
    if (d && parentWidget()) {
        // One button down per group among its siblings.
        for (QObject* o : parentWidget()->children())
            if (auto* b = dynamic_cast<TVokSpeedButton*>(o); b && b != this && b->FGroupIndex == FGroupIndex)
                if (b->FDown) {
                    b->FDown = false;
                    b->ActualiserEtat();
                }
    }
    ActualiserEtat();
}

void TVokSpeedButton::ActualiserEtat()
{
    if (!isEnabled())
        FEtat = TButtonState::bsDisabled;
    else if (FDown)
        FEtat = TButtonState::bsExclusive;
    else if (!FAppuiEnCours)
        FEtat = TButtonState::bsUp;
    update();
}

int TVokSpeedButton::FlagsTexte() const
{
    int f = Qt::AlignVCenter | Qt::TextShowMnemonic;
    if (FWordWrap)
        f |= Qt::TextWordWrap;
    f |= FCaptionAlignment == TAlignment::taRightJustify ? Qt::AlignRight
         : FCaptionAlignment == TAlignment::taCenter     ? Qt::AlignHCenter
                                                         : Qt::AlignLeft;
    return f;
}

TPlacementBouton TVokSpeedButton::Placement() const
{
    TDonneesPlacement d;
    d.Client = FFlat ? rect().adjusted(1, 1, -1, -1) : rect();
    const bool enfonce = FEtat == TButtonState::bsDown || FEtat == TButtonState::bsExclusive;
    const int o = enfonce ? FBevelInnerWidth + FBevelOuterWidth : 0;
    d.Decalage = QPoint(o, o);
    if (!FGlyph.isNull())
        d.Glyphe = QSize(FGlyph.width() / FNumGlyphs, FGlyph.height());
    d.AvecTexte = !FCaption.isEmpty();
    const QFontMetrics fm(font());
    const int flags = FlagsTexte() & ~(Qt::AlignVCenter | Qt::AlignRight | Qt::AlignHCenter);
    const QString texte = FCaption;
    d.MesurerTexte = [fm, flags, texte](int largeur) {
        return fm.boundingRect(QRect(0, 0, std::max(largeur, 1), 100000), flags, texte).size();
    };
    d.Layout = FLayout;
    d.GlyphAlign = FGlyphAlign;
    d.CaptionAlign = FCaptionAlign;
    d.GlyphHorizMargin = FMarges[0];
    d.GlyphVertMargin = FMarges[1];
    d.CaptionHorizMargin = FMarges[2];
    d.CaptionVertMargin = FMarges[3];
    d.Spacing = FSpacing;
    d.DroiteAGauche = layoutDirection() == Qt::RightToLeft;
    return PlacerGlypheEtTexte(d);
}

QImage TVokSpeedButton::ImageEtat(TButtonState etat) const
{
    if (FGlyph.isNull())
        return {};
    int indice = static_cast<int>(etat);
    if (etat == TButtonState::bsExclusive && FNumGlyphs < 4)
        indice = 2;
    if (indice == 2 && FNumGlyphs < 3)
        indice = 0;
    const bool embosse = etat == TButtonState::bsDisabled && FNumGlyphs < 2;
    if (embosse)
        indice = 0;
    const int largeur = FGlyph.width() / FNumGlyphs;
    QImage image = FGlyph.copy(indice * largeur, 0, largeur, FGlyph.height()).convertToFormat(QImage::Format_ARGB32);
    const QRgb transparente = QCouleur(FGlyphTransparentColor).rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((ligne[x] & 0xFFFFFF) == (transparente & 0xFFFFFF))
                ligne[x] = 0;
    }
    if (!embosse)
        return image;
    // Engraved: the dark pixels once in the highlight colour one pixel down-right, then in the shadow colour.
    QImage grave(image.width() + 1, image.height() + 1, QImage::Format_ARGB32);
    grave.fill(Qt::transparent);
    const QRgb clair = QCouleur(clBtnHighlight).rgb(), ombre = QCouleur(clBtnShadow).rgb();
    for (int passe = 0; passe < 2; ++passe)
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qAlpha(p) != 0 && qGray(p) < 192)
                    grave.setPixel(x + (passe == 0 ? 1 : 0), y + (passe == 0 ? 1 : 0), passe == 0 ? clair : ombre);
            }
    return grave;
}

void TVokSpeedButton::paintEvent(QPaintEvent*)
{
    if (!isEnabled())
        FEtat = TButtonState::bsDisabled;
    else if (FEtat == TButtonState::bsDisabled)
        FEtat = FDown && FGroupIndex != 0 ? TButtonState::bsExclusive : TButtonState::bsUp;
    QPainter peintre(this);
    peintre.setFont(font());
    if (!FTransparent)
        peintre.fillRect(rect(), QCouleur(FCouleurs[static_cast<int>(FEtat)]));
    const TPlacementBouton place = Placement();
    const QImage image = ImageEtat(FEtat);
    if (!image.isNull())
        peintre.drawImage(place.Glyphe, image);
    if (!FCaption.isEmpty()) {
        const int flags = FlagsTexte();
        if (FEtat == TButtonState::bsDisabled && FWithFontDisabled) {
            peintre.setPen(QCouleur(clBtnHighlight));
            peintre.drawText(place.Texte.translated(1, 1), flags, FCaption);
            peintre.setPen(QCouleur(clBtnShadow));
            peintre.drawText(place.Texte, flags, FCaption);
        } else {
            peintre.setPen(palette().color(QPalette::ButtonText));
            peintre.drawText(place.Texte, flags, FCaption);
        }
        if (FDefault)
            DessinerRectangleFocus(peintre, place.Texte.adjusted(1, 0, -1, 0));
    } else if (FDefault && !image.isNull()) {
        DessinerRectangleFocus(peintre, QRect(place.Glyphe, image.size()).adjusted(0, 0, -1, -1));
    }

    // The frame, on the whole button.
    const bool enfonce = FEtat == TButtonState::bsDown || FEtat == TButtonState::bsExclusive;
    bool releve = !enfonce;
    if (FFlat)
        releve = !enfonce && FSourisDedans && isEnabled();
    if (!enfonce && !releve)
        return;
    QRect r = rect();
    const QColor blanc = Qt::white, noir = Qt::black;
    if (FBorderStyle == TBorderStyle::bsSingle)
        DessinerCadre3D(peintre, r, releve ? blanc : noir, releve ? noir : blanc, 1);
    const QColor ol = QCouleur(BevelOuterLightColor), os = QCouleur(BevelOuterShadowColor);
    const QColor il = QCouleur(BevelInnerLightColor), is = QCouleur(BevelInnerShadowColor);
    DessinerCadre3D(peintre, r, releve ? ol : os, releve ? os : ol, FBevelOuterWidth);
    DessinerCadre3D(peintre, r, releve ? il : is, releve ? is : il, FBevelInnerWidth);
}

void TVokSpeedButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !isEnabled())
        return;
    if (!FDown) {
        FEtat = TButtonState::bsDown;
        update();
    }
    FAppuiEnCours = true;
}

void TVokSpeedButton::mouseMoveEvent(QMouseEvent* e)
{
    if (!FAppuiEnCours)
        return;
    TButtonState etat = TButtonState::bsUp;
    if (rect().contains(e->position().toPoint()))
        etat = FDown ? TButtonState::bsExclusive : TButtonState::bsDown;
    else if (FDown)
        etat = TButtonState::bsExclusive;
    if (etat != FEtat) {
        FEtat = etat;
        update();
    }
}

void TVokSpeedButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (!FAppuiEnCours || e->button() != Qt::LeftButton)
        return;
    FAppuiEnCours = false;
    const bool dedans = rect().contains(e->position().toPoint());
    if (FGroupIndex == 0) {
        FEtat = TButtonState::bsUp;
        update();
    } else if (dedans) {
        SetDown(!FDown);
    } else {
        ActualiserEtat();
    }
    if (dedans)
        Click();
}

void TVokSpeedButton::Click()
{
    if (auto* dialogue = qobject_cast<QDialog*>(window())) {
        dialogue->setResult(FModalResult);
        if (FModalResult != 0 && dialogue->isVisible())
            dialogue->done(FModalResult);
    }
    if (OnClick)
        OnClick();
}

void TVokSpeedButton::SurvolChange(bool dedans)
{
    FSourisDedans = dedans;
    if (FFlat && (isEnabled() || !dedans))
        update();
}

void TVokSpeedButton::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange) {
        FAppuiEnCours = false;
        ActualiserEtat();
    } else if (e->type() == QEvent::ParentChange) {
        EcouterFenetre();
    }
    QWidget::changeEvent(e);
}

void TVokSpeedButton::showEvent(QShowEvent* e)
{
    EcouterFenetre();
    QWidget::showEvent(e);
}

// The window's keys reach the button through a filter: a windowless button of the system answers the
// dialog keys of its form the same way.
void EcouterFenetreDuControle(QWidget* controle, QPointer<QWidget>& ecoutee)
{
    QWidget* fenetre = controle->window();
    if (fenetre == ecoutee || fenetre == controle)
        return;
    if (ecoutee)
        ecoutee->removeEventFilter(controle);
    ecoutee = fenetre;
    fenetre->installEventFilter(controle);
}

void TVokSpeedButton::EcouterFenetre()
{
    EcouterFenetreDuControle(this, FFenetreEcoutee);
}

bool TVokSpeedButton::eventFilter(QObject* objet, QEvent* e)
{
    if (objet != window() || e->type() != QEvent::KeyPress || !isEnabled())
        return false;
    auto* touche = static_cast<QKeyEvent*>(e);
    const Qt::KeyboardModifiers mods = touche->modifiers() & ~Qt::KeypadModifier;
    const int k = touche->key();
    if (mods == Qt::NoModifier &&
        (((k == Qt::Key_Return || k == Qt::Key_Enter) && FDefault) || (k == Qt::Key_Escape && FCancel))) {
        Click();
        return true;
    }
    // A hidden button does not answer its accelerator: a box would otherwise answer with a button it
    // does not show.
    const QChar acc = AccelerateurLegende(FCaption);
    if (!acc.isNull() && !isHidden() && !(mods & (Qt::ControlModifier | Qt::ShiftModifier)) && !touche->text().isEmpty() &&
        touche->text().at(0).toUpper() == acc) {
        Click();
        return true;
    }
    return false;
}
