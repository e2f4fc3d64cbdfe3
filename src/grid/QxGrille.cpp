/*
 * Makes a grid scroll by whole cells through a pair of skinned bars and colours it from its skin.
 * A user action on a bar is first rounded to a cell start, then the changed value is copied to the
 * scroll box's own hidden bar, and only then is the grid told which corner cell it left. The box's
 * own moves travel back to the skinned bars, with equality checks ending the loop. The grid
 * reaches its bars by a direction number, where 1 is horizontal and anything else vertical.
 */
#include "grid/QxGrille.h"

#include "controls/skin/QxSkinControles.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/SkinData.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cstdlib>
#include <utility>

// ---- TQxGrilleScrollBox

TQxGrilleScrollBox::TQxGrilleScrollBox(TQxCustomGrille* grille, QWidget* parent)
    : TQxSkinPanel(parent), FGrille(grille)
{
    SetBevelOuter(TBevelCut::bvNone);
    SetBevelInner(TBevelCut::bvNone);
    SetBorderWidth(0);
    FBoite = new TQxbsSkinScrollBox(this);
    FBoite->setFrameShape(QFrame::NoFrame);
    FBoite->setFocusPolicy(Qt::NoFocus);
    // The skinned bars beside the box do its scrolling.
    FBoite->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FBoite->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FBarreH = new TQxbsSkinScrollBar(Qt::Horizontal, this);
    FBarreH->SetNomElement("hscrollbar");
    FBarreV = new TQxbsSkinScrollBar(Qt::Vertical, this);
    FBarreV->SetNomElement("vscrollbar");
    for (TQxbsSkinScrollBar* barre : {FBarreH, FBarreV}) {
        barre->setFocusPolicy(Qt::NoFocus);
        // Qt gives a new slider the range 0 to 99; an empty one keeps the bar still until
        // ActualiserBarres has measured the drawing area.
        barre->setRange(0, 0);
    }
}

void TQxGrilleScrollBox::RelierBarres()
{
    // A second pass would connect everything twice, so each action would be handled twice.
    if (FRelie)
        return;
    FRelie = true;
    for (const auto& paire : {std::pair<QScrollBar*, QScrollBar*>{FBarreH, FBoite->horizontalScrollBar()},
                              std::pair<QScrollBar*, QScrollBar*>{FBarreV, FBoite->verticalScrollBar()}}) {
        QScrollBar* barre = paire.first;
        QScrollBar* interne = paire.second;
        connect(barre, &QAbstractSlider::actionTriggered, this, [this, barre](int action) { Changement(barre, action); });
        connect(barre, &QAbstractSlider::sliderReleased, this, [this, barre] { Relachement(barre); });
        connect(barre, &QAbstractSlider::valueChanged, this, [this, barre](int valeur) { Deplacee(barre, valeur); });
        // The box's own position (set by Qt) shows on the bar.
        connect(interne, &QAbstractSlider::valueChanged, barre, [barre](int valeur) {
            if (barre->value() != valeur)
                barre->setValue(valeur);
        });
    }
    // The wheel over the box moves the bars, so by whole cells.
    FBoite->viewport()->installEventFilter(this);
}

int32_t TQxGrilleScrollBox::LargeurBarre() const
{
    // The track image of the skin sets the thickness; without a skin element or that image, Qt's
    // size hint does.
    if (const TElementSkin* element = FBarreV->Element(); element != nullptr && !element->Image("Piste").isNull())
        return element->Image("Piste").width();
    return FBarreV->sizeHint().width();
}

int32_t TQxGrilleScrollBox::HauteurBarre() const
{
    if (const TElementSkin* element = FBarreH->Element(); element != nullptr && !element->Image("Piste").isNull())
        return element->Image("Piste").height();
    return FBarreH->sizeHint().height();
}

void TQxGrilleScrollBox::MettreEnPage()
{
    // isHidden() reports the bar's own setting even while the window is not shown yet, which
    // isVisible() would not.
    const bool verticale = !FBarreV->isHidden(), horizontale = !FBarreH->isHidden();
    const int32_t largeurBarre = verticale ? LargeurBarre() : 0, hauteurBarre = horizontale ? HauteurBarre() : 0;
    // Clamped at zero for a panel narrower or lower than its bars.
    const int32_t largeur = std::max(width() - largeurBarre, 0), hauteur = std::max(height() - hauteurBarre, 0);
    FBoite->setGeometry(0, 0, largeur, hauteur);
    if (verticale)
        FBarreV->setGeometry(largeur, 0, largeurBarre, hauteur);
    if (horizontale)
        FBarreH->setGeometry(0, hauteur, largeur, hauteurBarre);
    // Must follow setGeometry on the box, since the ranges are computed from the box's size.
    ActualiserBarres();
}

// The ranges follow the drawing area against the box, even before Qt lays the box out.
void TQxGrilleScrollBox::ActualiserBarres()
{
    const QWidget* zone = FBoite->widget();
    if (zone == nullptr)
        return;
    const int32_t maxH = std::max(zone->width() - FBoite->width(), 0);
    const int32_t maxV = std::max(zone->height() - FBoite->height(), 0);
    // The inner bars get their range first: a shrinking range may clamp their value, which then
    // passes to the skinned bars. A 500 pixel area in a 300 pixel box gives a maximum of 200.
    FBoite->horizontalScrollBar()->setRange(0, maxH);
    FBoite->verticalScrollBar()->setRange(0, maxV);
    FBarreH->setRange(0, maxH);
    FBarreV->setRange(0, maxV);
}

void TQxGrilleScrollBox::resizeEvent(QResizeEvent* e)
{
    TQxSkinPanel::resizeEvent(e);
    MettreEnPage();
}

bool TQxGrilleScrollBox::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == FBoite->viewport() && e->type() == QEvent::Wheel) {
        const auto* roue = static_cast<QWheelEvent*>(e);
        // Equal horizontal and vertical deltas go to the vertical bar.
        const bool horizontale = std::abs(roue->angleDelta().x()) > std::abs(roue->angleDelta().y());
        QCoreApplication::sendEvent(horizontale ? static_cast<QWidget*>(FBarreH) : FBarreV, e);
        // Consumed here, otherwise the box would also scroll by itself, off the cell boundaries.
        return true;
    }
    return TQxSkinPanel::eventFilter(objet, e);
}

// A move within the same cell is refused; any other goes to the start of its cell.
void TQxGrilleScrollBox::Changement(QScrollBar* barre, int)
{
    // Runs on actionTriggered, when sliderPosition() already holds the wanted place but value()
    // still holds the old one, so the target can be replaced before it takes effect. With a step
    // of 20 and a value of 40, a wish for 55 stays in cell 2 and is put back to 40, while 67 falls
    // in cell 3 and becomes 60.
    const int32_t pas = barre->singleStep();
    const int32_t actuelle = barre->value(), voulue = barre->sliderPosition();
    if (pas <= 0 || voulue / pas == actuelle / pas) {
        barre->setSliderPosition(actuelle);
        return;
    }
    // Read before the bar moves: the grid hears of the move, from this cell, once the box has scrolled.
    FCoinAvant = FGrille->CoinHautGauche();
    // The target lies in another cell than the current value, so valueChanged surely follows and
    // Deplacee clears this flag.
    FDeplacementEnAttente = true;
    barre->setSliderPosition(pas * (voulue / pas));
}

void TQxGrilleScrollBox::Relachement(QScrollBar* barre)
{
    const TGrilleCoord coin = FGrille->CoinHautGauche();
    const int32_t pas = barre->singleStep();
    // Rounds down to the cell start, for example 47 to 40 with a step of 20. This passes through
    // Deplacee without the pending flag, so the grid is told once, below.
    if (pas > 0 && barre->value() % pas != 0)
        barre->setValue(pas * (barre->value() / pas));
    FGrille->TopLeftMoved(coin);
}

void TQxGrilleScrollBox::Deplacee(QScrollBar* barre, int valeur)
{
    QScrollBar* interne = barre == FBarreH ? FBoite->horizontalScrollBar() : FBoite->verticalScrollBar();
    if (interne->value() != valeur)
        interne->setValue(valeur);
    // Set only by Changement, so a value set from code scrolls the box without calling
    // TopLeftMoved here. Cleared before the call so that a move made by the grid in response is
    // not reported as this one.
    if (FDeplacementEnAttente) {
        FDeplacementEnAttente = false;
        FGrille->TopLeftMoved(FCoinAvant);
    }
}

// ---- TQxCustomGrille

TQxCustomGrille::TQxCustomGrille(QWidget* parent)
    : TCustomGrille(parent, TConstructionDifferee{}), TSkinnableDelegue<TQxCustomSkinnable>(this)
{
    // Registered ahead of Construire() so that a skin found from then on reaches AppliquerSkin.
    FSkin.SetNotificationSkin([this](TQxbsSkinData* skin) { AppliquerSkin(skin); });
    // Called from this body because virtual calls made in a base constructor would not reach the
    // overrides of this class.
    Construire();
    QFont police = font();
    police.setPointSize(8);
    police.setBold(false);
    police.setItalic(false);
    police.setUnderline(false);
    police.setStrikeOut(false);
    setFont(police);
    SetGrilleBevelWidth(0);
    SetCell3D(false);
    // Lines in the background colour do not show until a skin or a caller sets another.
    SetLinesColor(Color());
    SetBevelOuter(TBevelCut::bvNone);
    SetBevelInner(TBevelCut::bvNone);
    MettreEnPage();
}

TQxCustomGrille::~TQxCustomGrille() = default;

TColor TQxCustomGrille::CouleurLignesSkin() const
{
    const TQxbsSkinData* skin = QxSkinData();
    // Black serves both the forced case and a grid without a skin.
    if (FForceLinesColor || skin == nullptr)
        return clBlack;
    return skin->SkinJeuxCouleurs().Couleurs[0];
}

void TQxCustomGrille::AppliquerSkin(TQxbsSkinData* skin)
{
    // Losing the skin leaves the current colours in place.
    if (skin == nullptr)
        return;
    const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
    SetFontColor(jeu.Couleurs[5]);
    SetColor(jeu.Couleurs[0]);
    SetLinesColor(CouleurLignesSkin());
}

TContexteGrille* TQxCustomGrille::Contexte()
{
    // Built on first use. When ClasseContexte() gives nothing, the pointer stays null, the next
    // call asks again, and TypeContexte() answers -1.
    if (!FContexte)
        if (const TClasseContexte classe = ClasseContexte())
            FContexte = classe(this);
    return FContexte.get();
}

int32_t TQxCustomGrille::TypeContexte()
{
    const TContexteGrille* contexte = Contexte();
    return contexte != nullptr ? contexte->TypeContexte() : -1;
}

void TQxCustomGrille::paintEvent(QPaintEvent* e)
{
    // Shown before its window was skinned, the grid takes the skin of its parents.
    FSkin.VerifierSkinData();
    TCustomGrille::paintEvent(e);
}

bool TQxCustomGrille::event(QEvent* e)
{
    // The parts cover the whole grid, which then has nothing to paint: it looks for its parents' skin when
    // it is shown as well.
    if ((e->type() == QEvent::ParentChange || e->type() == QEvent::Show) && !EnChargement())
        FSkin.VerifierSkinData();
    return TCustomGrille::event(e);
}

// ---- Container slots

TQxGrilleScrollBox* TQxCustomGrille::ConteneurSkin() const
{
    // The cast holds because CreerConteneur builds this type; an override creating another
    // container must replace this too.
    return static_cast<TQxGrilleScrollBox*>(ConteneurCree());
}

QWidget* TQxCustomGrille::CreerConteneur()
{
    return new TQxGrilleScrollBox(this, Panneau());
}

QScrollArea* TQxCustomGrille::Conteneur() const
{
    // Gives the inner scroll box, not the panel that also holds the bars.
    return ConteneurSkin()->Boite();
}

void TQxCustomGrille::InitialiserConteneur()
{
    TQxGrilleScrollBox* conteneur = ConteneurSkin();
    conteneur->Boite()->setFrameShape(QFrame::NoFrame);
    RelayerClics(conteneur->Boite()->viewport());
    conteneur->RelierBarres();
}

void TQxCustomGrille::ApresMiseEnPage()
{
    ConteneurSkin()->MettreEnPage();
}

QScrollBar* TQxCustomGrille::Barre(int32_t direction) const
{
    TQxGrilleScrollBox* conteneur = ConteneurSkin();
    return direction == 1 ? static_cast<QScrollBar*>(conteneur->BarreHorizontale()) : conteneur->BarreVerticale();
}

int32_t TQxCustomGrille::PositionDefilement(int32_t direction) const
{
    return Barre(direction)->value();
}

TGrilleCoord TQxCustomGrille::CoinHautGauche() const
{
    // Whole cells scrolled past: position 75 with cells of 20 gives 3. A size of zero gives cell 0
    // instead of a division by zero.
    auto cellule = [](int32_t position, int32_t taille) { return taille > 0 ? position / taille : 0; };
    return {cellule(PositionDefilement(1), ColWidth()), cellule(PositionDefilement(0), RowHeight())};
}

bool TQxCustomGrille::BarreVisible(int32_t direction) const
{
    return !Barre(direction)->isHidden();
}

void TQxCustomGrille::FixerBarreVisible(int32_t direction, bool visible)
{
    // Changes only the bar; the box takes or gives up the space at the next MettreEnPage().
    Barre(direction)->setHidden(!visible);
}

int32_t TQxCustomGrille::IncrementDefilement(int32_t direction) const
{
    return Barre(direction)->singleStep();
}

void TQxCustomGrille::FixerIncrementDefilement(int32_t direction, int32_t valeur)
{
    QScrollBar* barre = Barre(direction);
    // Changement and Relachement round to this step, so it has to equal the cell size in that
    // direction for moves to land on cells.
    barre->setSingleStep(valeur);
    const int32_t visibles = direction == 1 ? VisibleCol() : VisibleRow();
    // A page keeps one cell of the previous view: 5 visible cells of 20 pixels move by 80. With
    // one visible cell or none the page is 0.
    barre->setPageStep(std::max((visibles - 1) * valeur, 0));
}

int32_t TQxCustomGrille::LargeurBarreVerticale(int32_t) const
{
    return ConteneurSkin()->LargeurBarre();
}

int32_t TQxCustomGrille::HauteurBarreHorizontale(int32_t) const
{
    return ConteneurSkin()->HauteurBarre();
}

void TQxCustomGrille::FixerPositionDefilement(int32_t direction, int32_t pixels)
{
    // setValue() does not emit actionTriggered, so the position is clamped to the range but not
    // rounded to a cell.
    Barre(direction)->setValue(pixels);
}

void TQxCustomGrille::AllerA(int32_t colonne, int32_t ligne)
{
    const TGrilleCoord coin = CoinHautGauche();
    // An axis already on the requested cell is left alone, even when scrolled partway into it.
    // Otherwise column 3 at a width of 20 goes to pixel 60.
    if (colonne != coin.Colonne)
        FixerPositionDefilement(1, colonne * ColWidth());
    if (ligne != coin.Ligne)
        FixerPositionDefilement(0, ligne * RowHeight());
}
