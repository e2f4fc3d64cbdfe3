/*
 * Implements a push button drawn from the skin's "button" element, or with plain colours when
 * there is none, along with free routines for placing glyph and caption and for drawing a dotted
 * frame. Mouse, keyboard and the event filter on the window all end in Cliquer, which runs the
 * handler or the action and may close the dialog. FDown, FSurvole and FPresse hold the interaction
 * state, from which the painting code derives the look. FDefautActif follows the focus and decides
 * who answers Enter. Buttons sharing an alignment index are packed side by side whenever a caption
 * or font change alters a width.
 */
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/VclBtns.h"

#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "controls/skin/PeintreSkin.h"
#include "framework/base/AfficherMessage.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

#include <algorithm>

namespace {

QFont PoliceBoutonParDefaut()
{
    QFont police(QStringLiteral("Arial"), 8);
    // Whole: the bold of a title band the button sits on does not reach its caption.
    police.setResolveMask(QFont::AllPropertiesResolved);
    return police;
}

constexpr int FormatTexteBouton = Qt::TextSingleLine | Qt::TextShowMnemonic;

} // namespace

TQxbsSkinButton::TQxbsSkinButton(QWidget* parent) : TSurvolSouris(parent), TSkinnableBSDelegue(this)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    // Setting the font sends a FontChange event, which reaches AppliquerCharteGraphique; the flag
    // keeps it from resizing a button still being built.
    FEnConstruction = true;
    setFont(PoliceBoutonParDefaut());
    resize(75, 26);
    FEnConstruction = false;
    FSuiviFocus =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nouveau) { FocusChange(nouveau); });
}

TQxbsSkinButton::~TQxbsSkinButton()
{
    // A focused button that goes moves the focus while its widget is destroyed: no longer ours to hear.
    disconnect(FSuiviFocus);
    if (FFenetreEcoutee)
        FFenetreEcoutee->removeEventFilter(this);
}

const TElementSkin* TQxbsSkinButton::Element() const
{
    const TQxbsSkinData* skin = QxSkinData();
    // A null result sends paintEvent to the drawing without skin.
    return skin != nullptr ? skin->Element("button") : nullptr;
}

// ---- Properties

void TQxbsSkinButton::SetCaption(const QString& caption)
{
    if (caption == FCaption)
        return;
    FCaption = caption;
    AppliquerCharteGraphique();
    update();
}

void TQxbsSkinButton::SetDefault(bool defaut)
{
    FDefault = defaut;
    // Provisional value: the calls below correct it from the window's focus. If another button has
    // the focus, that one becomes the active default. With no focus widget, FocusChange returns at
    // once and this value stands.
    FDefautActif = defaut;
    if (FCanFocused) {
        QWidget* fenetre = window();
        QWidget* focus = fenetre->focusWidget();
        for (auto* bouton : fenetre->findChildren<TQxbsSkinButton*>())
            bouton->FocusChange(focus);
        if (fenetre != this)
            FocusChange(focus);
    }
    update();
}

void TQxbsSkinButton::SetCanFocused(bool peut)
{
    FCanFocused = peut;
    // Without the keyboard, a click still gives it the focus.
    setFocusPolicy(peut ? Qt::StrongFocus : Qt::ClickFocus);
}

void TQxbsSkinButton::SetGroupIndex(int32_t groupe)
{
    FGroupIndex = groupe;
    // A button in a group works as a toggle and leaves the keyboard order. Going back to group 0
    // does not restore FCanFocused.
    if (groupe != 0)
        SetCanFocused(false);
}

void TQxbsSkinButton::SetDown(bool enfonce)
{
    FDown = enfonce;
    update();
    // Raising a button leaves its group alone, so a group can end up with none down.
    if (enfonce && FGroupIndex != 0)
        LibererGroupe();
}

void TQxbsSkinButton::LibererGroupe()
{
    if (parentWidget() == nullptr)
        return;
    for (QObject* o : parentWidget()->children())
        if (auto* b = qobject_cast<TQxbsSkinButton*>(o); b != nullptr && b != this && b->FGroupIndex == FGroupIndex
                                                          && b->FDown) {
            // Written directly rather than through SetDown; the sibling is raised without a click
            // of its own.
            b->FDown = false;
            b->update();
        }
}

void TQxbsSkinButton::SetAction(QAction* action)
{
    FAction = action;
    // A glyph already set wins over the action's icon; the action itself is kept in both cases.
    if (action == nullptr || !FGlyph.isNull() || action->icon().isNull())
        return;
    const QSize taille = action->icon().availableSizes().isEmpty() ? QSize(16, 16)
                                                                   : action->icon().availableSizes().constFirst();
    QImage glyphe(taille, QImage::Format_RGB32);
    // The format has no transparency, so the icon is laid on a key colour. DessinerGlypheEtTexte
    // later removes the colour it finds in the bottom-left pixel, which is this one where the icon
    // leaves that corner empty.
    glyphe.fill(QColor(255, 0, 255));
    QPainter peintre(&glyphe);
    action->icon().paint(&peintre, glyphe.rect());
    // The painter has to let go of the image before it is shared with FGlyph.
    peintre.end();
    SetGlyph(glyphe);
}

void TQxbsSkinButton::SetGlyph(const QImage& glyphe)
{
    FGlyph = glyphe;
    update();
}

void TQxbsSkinButton::SetNumGlyphs(int32_t nombre)
{
    // The number of cells side by side in the glyph image. It divides the image width, so it must
    // not reach zero.
    FNumGlyphs = std::clamp(nombre, 1, 4);
    update();
}

void TQxbsSkinButton::SetMargin(int32_t marge)
{
    // -1 asks CalculerDisposition to centre the glyph and caption together; lower values are
    // ignored.
    if (marge < -1 || marge == FMargin)
        return;
    FMargin = marge;
    update();
}

void TQxbsSkinButton::SetSpacing(int32_t espacement)
{
    if (espacement == FSpacing)
        return;
    FSpacing = espacement;
    update();
}

void TQxbsSkinButton::SetLayout(TVokButtonLayout disposition)
{
    if (disposition == FLayout)
        return;
    FLayout = disposition;
    update();
}

void TQxbsSkinButton::SetCharteGraphique(bool charte)
{
    if (charte == FCharteGraphique)
        return;
    FCharteGraphique = charte;
    // Switching the charter off leaves the present width as it is.
    AppliquerCharteGraphique();
}

void TQxbsSkinButton::SetGroupeAlignement(TAlignment alignement)
{
    if (alignement == FGroupeAlignement)
        return;
    FGroupeAlignement = alignement;
    // -1 stands for no alignment group. Otherwise the siblings take the same alignment, and
    // nothing moves until the next AlignerGroupe.
    if (FGroupeAlignementIndex == -1)
        return;
    for (TQxbsSkinButton* b : BoutonsDuGroupe())
        b->FGroupeAlignement = alignement;
}

void TQxbsSkinButton::SetGroupeAlignementIndex(int32_t groupe)
{
    if (groupe == FGroupeAlignementIndex)
        return;
    FGroupeAlignementIndex = groupe;
    if (groupe != -1)
        AlignerGroupe();
}

// ---- Graphic charter and alignment groups

int32_t TQxbsSkinButton::LargeurCharte(int32_t largeurTexte, int32_t nombreCaracteres)
{
    // A 100-pixel text of 20 characters gives 130 and a 150-pixel text of 30 characters gives 210;
    // 75 is the minimum.
    return std::max(75, largeurTexte + (nombreCaracteres < 26 ? 30 : 60));
}

int32_t TQxbsSkinButton::LargeurCharte() const
{
    // The accelerator's ampersand counts here, both in the width and in the number of characters.
    return LargeurCharte(QFontMetrics(font()).horizontalAdvance(FCaption), static_cast<int32_t>(FCaption.size()));
}

void TQxbsSkinButton::AppliquerCharteGraphique()
{
    if (!FCharteGraphique || FEnConstruction)
        return;
    const int largeur = LargeurCharte();
    if (largeur == width())
        return;
    const int ancienne = width();
    resize(largeur, height());
    // Holds the right edge in place: growing from 100 to 130 at x = 200 moves the button to x =
    // 170.
    if (FGroupeAlignement == TAlignment::taRightJustify)
        move(x() + ancienne - largeur, y());
    // Comes last because the neighbours are placed from this button's new position and width.
    if (FGroupeAlignementIndex != -1)
        AlignerGroupe();
}

std::vector<TQxbsSkinButton*> TQxbsSkinButton::BoutonsDuGroupe() const
{
    std::vector<TQxbsSkinButton*> boutons;
    if (parentWidget() == nullptr) {
        // Without a parent the group is the button itself, so AlignerGroupe still finds it and
        // moves nothing.
        boutons.push_back(const_cast<TQxbsSkinButton*>(this));
        return boutons;
    }
    for (QObject* o : parentWidget()->children())
        if (auto* b = qobject_cast<TQxbsSkinButton*>(o); b != nullptr && b->FGroupeAlignementIndex == FGroupeAlignementIndex)
            boutons.push_back(b);
    // Groups are packed in their order on screen; buttons at the same x keep the order of the
    // parent's children.
    std::stable_sort(boutons.begin(), boutons.end(),
                     [](const TQxbsSkinButton* a, const TQxbsSkinButton* b) { return a->x() < b->x(); });
    return boutons;
}

void TQxbsSkinButton::AlignerGroupe()
{
    const std::vector<TQxbsSkinButton*> boutons = BoutonsDuGroupe();
    const auto it = std::find(boutons.begin(), boutons.end(), this);
    if (it == boutons.end())
        return;
    const auto moi = static_cast<size_t>(it - boutons.begin());
    // Right alignment anchors the rightmost button and packs this one and those to its left; left
    // alignment does the reverse. Take buttons 100 wide at x = 100, 200 and 300, the middle one
    // having grown to 120. Aligned right, it goes to 300 - 120 = 180 and the first to 80. Aligned
    // left, it stays at 200 and the last goes to 320.
    if (FGroupeAlignement == TAlignment::taRightJustify) {
        // Starts at the last button but one and counts down to 0; the test before the decrement
        // keeps the unsigned index from wrapping round.
        for (size_t i = boutons.size() - 1; i-- > 0;)
            if (i <= moi)
                boutons[i]->move(boutons[i + 1]->x() - boutons[i]->width(), boutons[i]->y());
    } else {
        for (size_t i = 1; i < boutons.size(); ++i)
            if (i >= moi)
                boutons[i]->move(boutons[i - 1]->x() + boutons[i - 1]->width(), boutons[i]->y());
    }
}

// ---- Click

void TQxbsSkinButton::Cliquer()
{
    auto* dialogue = qobject_cast<QDialog*>(window());
    // Set before the handler runs, so that the handler can replace it, or put 0 to keep the dialog
    // open.
    if (FCanFocused && dialogue != nullptr)
        dialogue->setResult(FModalResult);
    // With both a handler and an action, the handler alone runs and the action is not triggered.
    if (OnClick && FAction)
        OnClick(this);
    else if (FAction)
        FAction->trigger();
    else if (OnClick)
        OnClick(this);
    // As a modal form ends once its result is set: after the click, which may still change it.
    if (FCanFocused && dialogue != nullptr && dialogue->result() != 0 && dialogue->isVisible())
        dialogue->done(dialogue->result());
}

// ---- Keyboard and focus

bool TQxbsSkinButton::PeutPrendreFocus() const
{
    return isEnabled() && isVisible();
}

void TQxbsSkinButton::FocusChange(QWidget* nouveau)
{
    // Focus leaving for nowhere or for another window keeps the present state, so the default
    // button is unchanged on return.
    if (nouveau == nullptr || nouveau->window() != window())
        return;
    const bool avant = FDefautActif;
    // A focused button of this class takes the default role from the others; focus on another kind
    // of control gives it back to the button marked FDefault.
    if (auto* bouton = qobject_cast<TQxbsSkinButton*>(nouveau))
        FDefautActif = bouton == this;
    else
        FDefautActif = FDefault;
    if (avant != FDefautActif)
        update();
}

void TQxbsSkinButton::keyPressEvent(QKeyEvent* e)
{
    // Space merely lowers the button and the click waits for the release, while Enter clicks on
    // the press. Repeats of a held key go to QWidget's handler.
    if (FCanFocused && !e->isAutoRepeat()) {
        if (e->key() == Qt::Key_Space) {
            SetDown(true);
            return;
        }
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            Cliquer();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

void TQxbsSkinButton::keyReleaseEvent(QKeyEvent* e)
{
    if (FCanFocused && e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
        SetDown(false);
        Cliquer();
        return;
    }
    QWidget::keyReleaseEvent(e);
}

void TQxbsSkinButton::EcouterFenetre()
{
    EcouterFenetreDuControle(this, FFenetreEcoutee);
}

// The keys the focused control leaves reach the window: Enter for the active default button, Escape for the
// cancel one, and the caption's accelerator.
bool TQxbsSkinButton::eventFilter(QObject* objet, QEvent* e)
{
    // Returning false lets the window process the key as usual; true stops it there.
    if (objet != window() || e->type() != QEvent::KeyPress)
        return false;
    auto* touche = static_cast<QKeyEvent*>(e);
    const Qt::KeyboardModifiers mods = touche->modifiers() & ~Qt::KeypadModifier;
    const int k = touche->key();
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && FDefautActif && isEnabled()) {
        Cliquer();
        return true;
    }
    if (k == Qt::Key_Escape && FCancel && FCanFocused && !(mods & Qt::ShiftModifier) && PeutPrendreFocus()) {
        Cliquer();
        return true;
    }
    const QChar acc = AccelerateurLegende(FCaption);
    // The letter works alone or with Alt, but not with Ctrl or Shift. The typed character is put
    // in upper case before the comparison.
    if (!acc.isNull() && !(mods & (Qt::ControlModifier | Qt::ShiftModifier)) && !touche->text().isEmpty()
        && touche->text().at(0).toUpper() == acc && PeutPrendreFocus() && FCanFocused) {
        // Taking the focus first lets the control being left finish its entry before the click
        // runs.
        setFocus(Qt::ShortcutFocusReason);
        Cliquer();
        return true;
    }
    return false;
}

void TQxbsSkinButton::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    if (FCanFocused)
        update();
}

void TQxbsSkinButton::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    // An ordinary button lowered by Space would stay down if the focus left before the key came
    // up. A grouped one keeps its state, which is its value.
    if (FGroupIndex == 0)
        FDown = false;
    if (FCanFocused)
        update();
}

void TQxbsSkinButton::showEvent(QShowEvent* e)
{
    // The window can differ from the one known at construction, so the filter is set up again when
    // the button is shown and when its parent changes.
    EcouterFenetre();
    QWidget::showEvent(e);
}

void TQxbsSkinButton::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange) {
        // Hover does not outlive a change of the enabled state.
        FSurvole = false;
        update();
    } else if (e->type() == QEvent::FontChange) {
        AppliquerCharteGraphique();
    } else if (e->type() == QEvent::ParentChange) {
        EcouterFenetre();
    }
    QWidget::changeEvent(e);
}

// ---- Mouse

void TQxbsSkinButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !isEnabled())
        return;
    if (!hasFocus()) {
        setFocus(Qt::MouseFocusReason);
        // A control that keeps the focus (a refused entry) keeps the click from happening.
        if (!hasFocus() && window()->isActiveWindow())
            return;
    }
    FPresse = true;
    // An ordinary button is lowered now and clicks on release. A grouped one clicks at once, and
    // if it was already down the press merely prepares its release.
    if (!FDown) {
        FSurvole = true;
        SetDown(true);
        if (FGroupIndex != 0) {
            // Prevents the release that ends this same press from raising the button it has just
            // lowered.
            FLiberationEnAttente = false;
            Cliquer();
        }
    } else if (FGroupIndex != 0) {
        FLiberationEnAttente = true;
    }
}

void TQxbsSkinButton::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt sends this event in place of the second press, so quick clicks would otherwise lose every
    // other one.
    mousePressEvent(e);
}

void TQxbsSkinButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !FPresse)
        return;
    FPresse = false;
    // Letting go outside the button gives up the click.
    const bool dedans = rect().contains(e->position().toPoint());
    if (FGroupIndex == 0) {
        if (dedans) {
            SetDown(false);
            Cliquer();
        } else {
            FDown = false;
        }
    } else if (FAllowAllUp && FLiberationEnAttente && dedans) {
        FLiberationEnAttente = false;
        SetDown(false);
    }
}

void TQxbsSkinButton::SurvolChange(bool dedans)
{
    // A lowered grouped button keeps its look whatever the pointer does.
    if (FGroupIndex != 0 && FDown)
        return;
    FSurvole = dedans;
    update();
}

// ---- Painting

int32_t TQxbsSkinButton::IndiceGlyphe() const
{
    // Cells count from 1: normal, disabled, pressed, hovered. A state without a cell of its own
    // falls through to the next test, so a pressed button with two cells shows the normal one.
    if (FPresse && FNumGlyphs > 2)
        return 3;
    if (FSurvole && FNumGlyphs > 3)
        return 4;
    if (isEnabled() || FNumGlyphs < 2)
        return 1;
    return 2;
}

bool TQxbsSkinButton::EtatEnfonce() const
{
    // Dragging the pointer off an ordinary button shows it raised although FDown is still set. The
    // last term covers Space, which lowers the button without the pointer.
    return FDown && (FGroupIndex != 0 || FSurvole || (hasFocus() && !FPresse));
}

void TQxbsSkinButton::DessinerGlypheEtTexte(QPainter& peintre, const QRect& zone, const QColor& couleurTexte,
                                           const QFont& police)
{
    QSize glyphe;
    // The image holds its cells side by side: 64 pixels with 4 cells make a glyph 16 wide.
    if (!FGlyph.isNull())
        glyphe = QSize(FGlyph.width() / FNumGlyphs, FGlyph.height());
    peintre.setFont(police);
    // Measured as the painter draws it (its device and resolved font), or the centred caption loses its ends.
    const QSize texte =
        FCaption.isEmpty() ? QSize() : peintre.fontMetrics().boundingRect(QRect(), FormatTexteBouton, FCaption).size();
    TDispositionBouton d = CalculerDisposition(zone, glyphe, texte, FMargin, FSpacing, FLayout);
    if (EtatEnfonce()) {
        // The contents move one pixel down and right with the pressed look.
        d.Glyphe += QPoint(1, 1);
        d.Texte += QPoint(1, 1);
    }
    if (!glyphe.isEmpty()) {
        // With cells 16 wide, cell 3 is copied from x = 32. The 32-bit format lets the loop below
        // read pixels as QRgb and clear them to transparent.
        QImage cellule = FGlyph.copy((IndiceGlyphe() - 1) * glyphe.width(), 0, glyphe.width(), glyphe.height())
                             .convertToFormat(QImage::Format_ARGB32);
        // The cell's bottom-left pixel is its transparent colour.
        const QRgb transparente = cellule.pixel(0, cellule.height() - 1);
        for (int y = 0; y < cellule.height(); ++y) {
            auto* ligne = reinterpret_cast<QRgb*>(cellule.scanLine(y));
            for (int x = 0; x < cellule.width(); ++x)
                if (ligne[x] == transparente)
                    ligne[x] = 0;
        }
        peintre.drawImage(d.Glyphe, cellule);
    }
    if (!FCaption.isEmpty()) {
        peintre.setPen(couleurTexte);
        // Widened by a pixel on each side; the centring keeps the caption where the layout put it.
        peintre.drawText(QRect(d.Texte, texte).adjusted(-1, 0, 1, 0), FormatTexteBouton | Qt::AlignCenter, FCaption);
    }
}

void TQxbsSkinButton::DessinerSansSkin(QPainter& peintre)
{
    TColor cadre = clBtnShadow, fond = clBtnFace;
    if (EtatEnfonce()) {
        cadre = CouleurRGB(0, 0, 0x80);
        fond = static_cast<TColor>(0xB59385);
    } else if (FSurvole || hasFocus()) {
        cadre = CouleurRGB(0, 0, 0x80);
        fond = static_cast<TColor>(0xD2BDB6);
    }
    peintre.fillRect(rect(), QCouleur(fond));
    peintre.setPen(QCouleur(cadre));
    peintre.drawRect(rect().adjusted(0, 0, -1, -1));
    DessinerGlypheEtTexte(peintre, rect(), QCouleur(isEnabled() ? clBtnText : clBtnShadow), PoliceBoutonParDefaut());
}

void TQxbsSkinButton::DessinerAvecSkin(QPainter& peintre, const TElementSkin& element)
{
    // The order sets the priority: disabled hides pressed, and pressed hides hovered.
    const TEtatSkin etat = !isEnabled() ? TEtatSkin::Inactif
                           : EtatEnfonce() ? TEtatSkin::Presse
                           : FSurvole      ? TEtatSkin::Survol
                                           : TEtatSkin::Normal;
    const TImageEtatSkin dessin = ImageEtatSkin(*QxSkinData(), element, etat);
    const QImage* image = dessin.Image;
    const int retrait = dessin.Retrait;
    // The picture is stretched to the button, its text area with it.
    QRect zone = element.Zone("Texte");
    // Without a picture or a text area, the caption gets the whole button.
    if (image->isNull() || zone.isEmpty()) {
        zone = rect();
    } else {
        // A 100-pixel picture on a 150-pixel button gives a factor of 1.5: a text area at x = 10,
        // 80 wide, becomes x = 15, 120 wide.
        const double fx = static_cast<double>(width()) / image->width();
        const double fy = static_cast<double>(height()) / image->height();
        zone = QRect(static_cast<int>(zone.x() * fx), static_cast<int>(zone.y() * fy),
                     static_cast<int>(zone.width() * fx), static_cast<int>(zone.height() * fy));
    }
    // Composed on a transparent image, so whatever the picture leaves empty keeps what is under
    // the button. The inner block ends its painter before the image is drawn.
    QImage sortie(size(), QImage::Format_ARGB32_Premultiplied);
    sortie.fill(Qt::transparent);
    {
        QPainter p(&sortie);
        // Fuchsia lets the parent show through.
        if (!image->isNull())
            p.drawImage(rect(), ImageSansCouleurCle(*image, qRgb(255, 0, 255)));
        QFont police = PoliceBoutonParDefaut();
        // The skin's font needs both the setting and a name; its height counts only when positive.
        if (UseSkinFont() && !element.NomPolice.isEmpty()) {
            police = QFont(element.NomPolice);
            if (element.HauteurPolice > 0)
                police.setPixelSize(element.HauteurPolice);
            police.setBold((element.StylePolice & 1) != 0);
            police.setItalic((element.StylePolice & 2) != 0);
        }
        // The state can add bold to the font but not take it away.
        police.setBold(police.bold() || dessin.Gras);
        DessinerGlypheEtTexte(p, zone, dessin.Texte, police);
        if (hasFocus() && FCanFocused)
            DessinerCadrePointille(p, zone.adjusted(-retrait, -retrait, retrait - 1, retrait), Qt::white);
    }
    peintre.drawImage(0, 0, sortie);
}

void TQxbsSkinButton::paintEvent(QPaintEvent*)
{
    // Done before Element reads the skin data.
    FSkin.VerifierSkinData();
    QPainter peintre(this);
    if (const TElementSkin* element = Element())
        DessinerAvecSkin(peintre, *element);
    else
        DessinerSansSkin(peintre);
}

// ---- Free routines

TDispositionBouton CalculerDisposition(const QRect& rect, const QSize& glyphe, const QSize& texte, int32_t marge,
                                       int32_t espacement, TVokButtonLayout disposition)
{
    // The right and bottom edges are one past the last pixel, unlike QRect::right() and bottom(),
    // so sizes subtract without a correction.
    const int gauche = rect.left(), haut = rect.top(), droite = rect.left() + rect.width(),
              bas = rect.top() + rect.height();
    const int cx = (gauche + droite) / 2, cy = (haut + bas) / 2;
    const int gw = glyphe.width(), gh = glyphe.height(), tw = texte.width(), th = texte.height();
    const int s = espacement;
    TDispositionBouton d;
    switch (disposition) {
    case TVokButtonLayout::blGlyphRight:
        // When centred, the pair is placed from both ends of its total length. With a margin, the
        // glyph is fixed to its side and the caption follows from it.
        if (marge == -1) {
            d.Texte.setX(cx - (gw + tw + s) / 2);
            d.Glyphe.setX(cx + (gw + tw + s) / 2 - gw);
        } else {
            d.Glyphe.setX(droite - gw - marge);
            d.Texte.setX(d.Glyphe.x() - s - tw);
        }
        break;
    case TVokButtonLayout::blGlyphTop:
        if (marge == -1) {
            d.Glyphe.setY(cy - (gh + th + s) / 2);
            d.Texte.setY(cy + (gh + th + s) / 2 - th);
        } else {
            d.Glyphe.setY(haut + marge);
            d.Texte.setY(d.Glyphe.y() + gh + s);
        }
        break;
    case TVokButtonLayout::blGlyphBottom:
        if (marge == -1) {
            d.Texte.setY(cy - (gh + th + s) / 2);
            d.Glyphe.setY(cy + (gh + th + s) / 2 - gh);
        } else {
            d.Glyphe.setY(bas - gh - marge);
            d.Texte.setY(d.Glyphe.y() - s - th);
        }
        break;
    default:
        // Glyph on the left. In a 100-pixel width, a 16-pixel glyph, a 40-pixel text and a spacing
        // of 4 total 60: the glyph goes to 20 and the text to 40. With a margin of 4 they go to 4
        // and 24.
        if (marge == -1) {
            d.Glyphe.setX(cx - (gw + tw + s) / 2);
            d.Texte.setX(cx + (gw + tw + s) / 2 - tw);
        } else {
            d.Glyphe.setX(gauche + marge);
            d.Texte.setX(gauche + marge + gw + s);
        }
        break;
    }
    // The switch settled the axis along which glyph and caption follow each other; on the other
    // axis each is centred separately.
    if (disposition == TVokButtonLayout::blGlyphTop || disposition == TVokButtonLayout::blGlyphBottom) {
        d.Glyphe.setX(cx - gw / 2);
        d.Texte.setX(cx - tw / 2);
    } else {
        d.Glyphe.setY(cy - gh / 2);
        d.Texte.setY(cy - th / 2);
    }
    return d;
}

void DessinerCadrePointille(QPainter& peintre, const QRect& rect, const QColor& couleur)
{
    // Here the edges are the last pixels themselves, since they are drawn.
    const int gauche = rect.left(), haut = rect.top(), droite = rect.left() + rect.width() - 1,
              bas = rect.top() + rect.height() - 1;
    if (droite < gauche || bas < haut)
        return;
    peintre.save();
    peintre.setPen(couleur);
    // One count runs through the four sides, so the dots keep alternating round the corners. The
    // first corner is left out: a 3 by 3 frame has 8 pixels and gets the 4 in the middle of its
    // sides.
    int n = 0;
    const auto point = [&](int x, int y) {
        if (n++ % 2 == 1)
            peintre.drawPoint(x, y);
    };
    for (int x = gauche; x <= droite; ++x)
        point(x, haut);
    for (int y = haut + 1; y <= bas; ++y)
        point(droite, y);
    // The extra conditions here and on the left side keep a frame one pixel high or wide from
    // being gone over twice, which would fill its gaps.
    for (int x = droite - 1; x >= gauche && bas > haut; --x)
        point(x, bas);
    for (int y = bas - 1; y > haut && droite > gauche; --y)
        point(gauche, y);
    peintre.restore();
}
