/*
 * Shows a text whose own scroll bars are switched off but still hold the scroll position, and
 * mirrors that position in an attached outside bar. Text, size, visibility and scroll changes lead
 * to MettreAJourBarre, which writes to the outside bar with its signals blocked. A move of that
 * bar goes through BarreDeplacee to the hidden one, and the blocked signals end the exchange
 * there.
 */
#include "controls/edits/QxSkinMemo.h"

#include "controls/skin/QxSkinControles.h"

#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>

#include <algorithm>

TQxSkinMemo::TQxSkinMemo(QWidget* parent)
    : QPlainTextEdit(parent), TSkinnableDelegue(this), FArrondi(this)
{
    DeleguerA(&FArrondi);
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FArrondi.SetParentRayonCourbure(false);
    FArrondi.SetParentCoinsArrondis(false);
    FArrondi.SetRayonCourbure(2);
    FArrondi.SetCoinsArrondis({TCoinsArrondisKind::akHautGauche, TCoinsArrondisKind::akBasGauche,
                               TCoinsArrondisKind::akHautDroit, TCoinsArrondisKind::akBasDroit});
    FArrondi.SetBordure(true);
    FArrondi.SetLargeurBordure(1);
    FArrondi.CouleurBordure().SetCouleurActive(CouleurBordureParDefaut);
    FArrondi.CouleurBordure().SetCouleurInactive(CouleurBordureParDefaut);
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        MettreAJourBarre();
        viewport()->update();
    });
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { MettreAJourBarre(); });
}

TQxSkinMemo::~TQxSkinMemo()
{
    // The bar is not owned and may outlive the memo, so the link is cut before the members are
    // destroyed.
    disconnect(FConnexionBarre);
}

void TQxSkinMemo::SetVScrollBar(TQxbsSkinScrollBar* barre)
{
    disconnect(FConnexionBarre);
    FBarre = barre;
    if (barre == nullptr)
        return;
    // Reset before the signal is connected, so that the reset does not scroll the text;
    // MettreAJourBarre then gives the bar the current position.
    barre->setRange(0, 0);
    barre->setValue(0);
    FConnexionBarre = connect(barre, &QScrollBar::valueChanged, this, &TQxSkinMemo::BarreDeplacee);
    MettreAJourBarre();
}

int32_t TQxSkinMemo::LignesVisibles() const
{
    const int hauteur = QFontMetrics(font()).height();
    return hauteur > 0 ? std::max(viewport()->height() / hauteur, 0) : 1;
}

int32_t TQxSkinMemo::NombreLignes() const
{
    // Counts lines as wrapped on screen, not paragraphs: blocks of 1 and 3 laid-out lines make 4,
    // and a block without one still counts for 1.
    int n = 0;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        n += std::max(b.lineCount(), 1);
    return n;
}

int32_t TQxSkinMemo::PremiereLigneVisible() const
{
    // QPlainTextEdit scrolls vertically by lines, not pixels, so this value is a line index.
    return verticalScrollBar()->value();
}

void TQxSkinMemo::MettreAJourBarre()
{
    if (!FBarre)
        return;
    if (isHidden()) {
        FBarre->hide();
        return;
    }
    const int visibles = LignesVisibles(), n = NombreLignes();
    const QSignalBlocker silence(FBarre);
    if (visibles < n) {
        // For 30 lines with 10 visible, the bar runs from 0 to 30 with a page step of 11.
        FBarre->setRange(0, n);
        FBarre->setPageStep(visibles + 1);
        FBarre->setValue(PremiereLigneVisible());
        FBarre->show();
    } else {
        FBarre->setRange(0, 0);
        FBarre->setPageStep(0);
        FBarre->setValue(0);
        FBarre->hide();
    }
}

void TQxSkinMemo::BarreDeplacee(int position)
{
    verticalScrollBar()->setValue(position);
    viewport()->update();
}

void TQxSkinMemo::paintEvent(QPaintEvent* e)
{
    FSkin.VerifierSkinData();
    QPlainTextEdit::paintEvent(e);
    QPainter peintre(viewport());
    // Painted after the base class, so that the outline lies over the text.
    FArrondi.Appliquer(false, peintre, viewport()->rect(), FRegion);
}

void TQxSkinMemo::resizeEvent(QResizeEvent* e)
{
    QPlainTextEdit::resizeEvent(e);
    FArrondi.SetAReconstruire(true);
    if (parentWidget() != nullptr)
        viewport()->update();
    MettreAJourBarre();
}

void TQxSkinMemo::wheelEvent(QWheelEvent* e)
{
    // One line a notch, as the list scrolls one row: a touchpad's small moves add up to it.
    const int32_t pas = FMolette.Pas(*e, fontMetrics().lineSpacing());
    if (pas != 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + pas);
    // Accepted even when nothing moves, so that the parent does not scroll once the text is at its
    // end.
    e->accept();
}

void TQxSkinMemo::showEvent(QShowEvent* e)
{
    QPlainTextEdit::showEvent(e);
    MettreAJourBarre();
}

void TQxSkinMemo::hideEvent(QHideEvent* e)
{
    QPlainTextEdit::hideEvent(e);
    MettreAJourBarre();
}

void TQxSkinMemo::scrollContentsBy(int dx, int dy)
{
    QPlainTextEdit::scrollContentsBy(dx, dy);
    MettreAJourBarre();
}
