/*
 * Lays out a scrollable grid of equal cells beside a frame of column titles and a frame of row
 * titles, and converts between pixels and cells. An inner panel holds both frames and a scroll
 * area, whose content is the drawing area. Setters that bear on sizes go through
 * TCustomGrille::MettreEnPage, which picks the cell size, resizes the drawing area, then has both
 * frames align their titles on it. Moves of the scroll bars by the user pass through
 * TGrilleScrollBox, which reports the old corner cell to the grid; moves made by the grid's own
 * methods are not reported. Construction has two stages, Initialiser for the panel and the frames,
 * then Construire for the scroll area and the drawing area, and the layout does nothing before the
 * second.
 */
#include "grid/Grille.h"

#include "controls/gfx/Curseurs.h"
#include "grid/CreationBlocManuelle.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

// Qt's limit on a widget's size; the drawing area of a huge grid stops there.
constexpr int64_t TailleWidgetMax = 16777215;

// Takes 64 bits so that callers can multiply a count by a cell size without overflow, provided
// they widen before multiplying: 40000 columns of 500 pixels give 20000000, brought down to
// 16777215. A negative size gives 0.
int32_t TailleBornee(int64_t taille)
{
    return static_cast<int32_t>(std::clamp<int64_t>(taille, 0, TailleWidgetMax));
}

// Position div size, 0 for a size that is not positive.
int32_t DivisionCellule(int32_t position, int32_t taille)
{
    // The division truncates towards zero, so a position of -5 with cells of 20 gives cell 0, not
    // -1.
    return taille > 0 ? position / taille : 0;
}

// Stops the widget's painting for its lifetime, unless something above already did: Qt would otherwise keep
// a child stopped for good.
class GardePeintureGrille {
public:
    // FCoupee is true only when this guard is the one that stopped the painting. Guards can
    // therefore nest: an inner one finds updates already off and leaves them off when it ends.
    explicit GardePeintureGrille(QWidget* w) : FWidget(w), FCoupee(w->updatesEnabled())
    {
        if (FCoupee)
            FWidget->setUpdatesEnabled(false);
    }
    ~GardePeintureGrille()
    {
        // Turning updates on again makes Qt schedule a repaint of the widget, so what changed
        // meanwhile needs no update of its own.
        if (FCoupee)
            FWidget->setUpdatesEnabled(true);
    }
    // A copy would turn the painting on again at its own end, while the first guard still counts
    // on it being off.
    GardePeintureGrille(const GardePeintureGrille&) = delete;
    GardePeintureGrille& operator=(const GardePeintureGrille&) = delete;

private:
    QWidget* FWidget;
    bool FCoupee;
};

// Turns a press and a release of the left button over the same part into a click of the grid. The parts
// themselves do nothing with the mouse, so the press stops at the deepest one, as a click does.
class RelaisClicGrille : public QObject {
public:
    explicit RelaisClicGrille(TCustomGrille* grille) : FGrille(grille) {}

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        // Returning true swallows the event: neither the part nor its parents see it. Other
        // buttons return false and follow Qt's usual path.
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        // Qt sends the second press of a double click as this event, so a double click gives the
        // grid two clicks.
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton)
                return false;
            FCible = objet;
            return true;
        case QEvent::MouseButtonRelease: {
            auto* souris = static_cast<QMouseEvent*>(e);
            if (souris->button() != Qt::LeftButton)
                return false;
            // FCible is only compared, never dereferenced, so a part destroyed between press and
            // release does no harm here.
            if (FCible == objet) {
                FCible = nullptr;
                auto* w = qobject_cast<QWidget*>(objet);
                // Qt keeps sending the mouse to the pressed widget until the release, even outside
                // it. The position has to be checked, so that dragging off the part before
                // releasing cancels the click.
                if (w != nullptr && w->rect().contains(souris->position().toPoint()))
                    FGrille->ClicGrille(objet);
            }
            return true;
        }
        default:
            return false;
        }
    }

private:
    TCustomGrille* FGrille;
    QObject* FCible = nullptr;
};

} // namespace

// Empty rectangles are sorted out first because QRect::united passes over null ones only: one that
// is 0 wide but 10 high would still stretch the result. Two empty rectangles give a null one.
void UnionRectangles(const QRect& a, const QRect& b, QRect& c)
{
    if (a.isEmpty())
        c = b.isEmpty() ? QRect() : b;
    else if (b.isEmpty())
        c = a;
    else
        c = a.united(b);
}

// ---- TCadreLibelles

TCadreLibelles::TCadreLibelles(TCustomGrille* grille, QWidget* parent, TCadreStyle direction)
    : TVokCustomPanel(parent), FGrille(grille), FDirection(direction)
{
    SetDisabledColor(clNone);
    FDecoupe = new TVokPanel(this);
    FDecoupe->SetBevelOuter(TBevelCut::bvNone);
    FDecoupe->SetBevelInner(TBevelCut::bvNone);
    // The strip that carries the titles is a child of the clip panel, so it can be longer than the
    // frame and slide under it, with the overflow cut off.
    FShape = new TShapeLibelles(this, FDecoupe);
}

TCadreLibelles::~TCadreLibelles() = default;

void TCadreLibelles::SetTitres(TTitres titres)
{
    // The remembered rectangles belong to the titles and go with the old ones. LibelleSousPoint
    // finds nothing until new ones are stored.
    FTitres = std::move(titres);
    FShape->update();
}

void TCadreLibelles::ViderLibelles()
{
    FTitres.clear();
}

TCadreLibelles::TInfosLibelle* TCadreLibelles::InfosLibelle(int32_t indice) const
{
    // Null has two meanings for the caller: an index out of range, or a title whose rectangle was
    // not stored yet. The pointer belongs to the title list and dies when that list is replaced or
    // cleared.
    if (indice < 0 || indice >= static_cast<int32_t>(FTitres.size()))
        return nullptr;
    return FTitres[static_cast<size_t>(indice)].Infos.get();
}

QRect TCadreLibelles::RectangleLibelle(int32_t indice) const
{
    const TCadreLibelles::TInfosLibelle* infos = InfosLibelle(indice);
    return infos != nullptr ? infos->Rect : QRect();
}

void TCadreLibelles::MemoriserRectangleLibelle(int32_t indice, const QRect& rect)
{
    if (indice < 0 || indice >= static_cast<int32_t>(FTitres.size()))
        return;
    auto& infos = FTitres[static_cast<size_t>(indice)].Infos;
    // The record is made at the first rectangle stored for the title; later calls only replace the
    // rectangle.
    if (!infos) {
        infos = std::make_unique<TCadreLibelles::TInfosLibelle>();
        infos->Indice = indice;
    }
    infos->Rect = rect;
}

int32_t TCadreLibelles::LibelleSousPoint(int32_t x, int32_t y) const
{
    // Where rectangles overlap, the lowest index wins. Titles with no stored rectangle are passed
    // over, and -1 means no title there.
    for (size_t i = 0; i < FTitres.size(); ++i)
        if (FTitres[i].Infos && FTitres[i].Infos->Rect.contains(x, y))
            return static_cast<int32_t>(i);
    return -1;
}

void TCadreLibelles::MettreEnPage()
{
    // Initialiser creates and sizes the frames before Construire makes the drawing area, so there
    // may be nothing to align on yet.
    const TGrille* zone = FGrille->ZoneDessin();
    if (zone == nullptr)
        return;
    // Qt needs no hiding against flicker: the frame only stops painting meanwhile.
    GardePeintureGrille sansPeinture(this);
    // The geometry is relative to the scroll area's viewport, so its origin turns negative as the
    // grid scrolls: three columns of 50 scrolled away give x = -150. Placed at the same offset in
    // the clip panel, the strip stays in line with the cells.
    const QRect r = zone->geometry();
    int32_t gauche = r.x(), haut = r.y(), droite = r.x() + r.width(), bas = r.y() + r.height();
    const int32_t b = FGrille->Biseaux();
    const int32_t largeur = FGrille->ColWidth(), hauteur = FGrille->RowHeight();
    int32_t enPlus = 0;
    FDecalage = 0;
    if (FDirection == cs_Colonnes) {
        // The frame that has priority also covers the corner, so its clip panel must skip the
        // other frame's band. Without priority the grid already places the frame past that band,
        // and 1 pixel is enough.
        const int32_t debut = FGrille->CadrePrioritaire() == cs_Colonnes ? FGrille->EpaisseurTitreLignes() + 1 : 1;
        // Titles on the lines between cells: one more, starting half a cell before the first.
        if (FAjustement == TCadreAdjust::caBarre) {
            // With 10 columns of 40 and a drawing area 402 wide at x = 0, the strip runs from -20
            // to 442, and the first title is centred on the left edge of the first cell.
            enPlus = 1;
            droite += largeur;
            gauche -= largeur / 2;
            FDecalage = largeur / 2;
        }
        // The clip is as long as the visible cells, not as the frame, so titles do not run on past
        // the last cell shown.
        FDecoupe->setGeometry(debut, 1, TailleBornee(int64_t(FGrille->VisibleCol() + enPlus) * largeur),
                              std::max(height() - 2, 0));
        FShape->setGeometry(gauche, y() - b + 1, TailleBornee(int64_t(droite) - gauche), std::max(height() - 4, 0));
    } else {
        // FEtendueAvant is how far the grid made this frame start above the first row. Adding it
        // brings the clip back to the first row's line.
        const int32_t debut =
            (FGrille->CadrePrioritaire() == cs_Lignes ? FGrille->EpaisseurTitreColonnes() + 1 : 1) + FEtendueAvant;
        // The clip panel starts as far above the first line as there is room for, up to half a cell, so that
        // the first title drawn on that line is whole.
        int32_t avant = 0;
        if (FAjustement == TCadreAdjust::caBarre) {
            enPlus = 1;
            bas += hauteur;
            haut -= hauteur / 2;
            FDecalage = hauteur / 2;
            // With rows of 30 and an FEtendueAvant of 15, debut is 16 and avant is 15: the clip
            // starts at 1 and the first title shows whole. With only 10 pixels of extension, avant
            // is 10 and the title loses its top 5 pixels.
            avant = std::clamp(debut - 1, 0, FDecalage);
        }
        FDecoupe->setGeometry(1, debut - avant, std::max(width() - 2, 0),
                              TailleBornee(int64_t(FGrille->VisibleRow() + enPlus) * hauteur + avant));
        // The clip panel started avant pixels higher, so the strip goes down by as much inside it.
        // Without this the titles would sit above their rows.
        FShape->setGeometry(x() - b + 1, haut + avant, std::max(width() - 4, 0), TailleBornee(int64_t(bas) - haut));
    }
}

void TCadreLibelles::resizeEvent(QResizeEvent* e)
{
    // The clip and the strip take their thickness from the frame's own size, so they are placed
    // again whenever it changes.
    TVokCustomPanel::resizeEvent(e);
    MettreEnPage();
}

TShapeLibelles::TShapeLibelles(TCadreLibelles* cadre, QWidget* parent) : TVokCustomPanel(parent), FCadre(cadre)
{
    SetBevelOuter(TBevelCut::bvNone);
    // Lets the strip receive mouse moves with no button held.
    setMouseTracking(true);
}

// ---- TGrilleScrollBox

TGrilleScrollBox::TGrilleScrollBox(TCustomGrille* grille, QWidget* parent) : QScrollArea(parent), FGrille(grille)
{
    setFocusPolicy(Qt::NoFocus);
    // Neither the area nor its bars take the focus, so a click on a bar leaves it where it was.
    for (QScrollBar* barre : {horizontalScrollBar(), verticalScrollBar()}) {
        barre->setFocusPolicy(Qt::NoFocus);
        // Qt emits actionTriggered after setting the slider position but before changing the
        // value, so Action can still correct or refuse the move. valueChanged comes afterwards,
        // and only if the value really changes.
        connect(barre, &QAbstractSlider::actionTriggered, this, [this, barre](int action) { Action(barre, action); });
        connect(barre, &QAbstractSlider::valueChanged, this, [this] { Deplacee(); });
    }
}

void TGrilleScrollBox::Action(QScrollBar* barre, int action)
{
    // Read before the bar moves; the grid hears of the move once the area has scrolled.
    FCoinAvant = FGrille->CoinHautGauche();
    FActionEnCours = false;
    const int actuelle = barre->value();
    // In this mode only steps, pages and thumb moves get through.
    if (FGrille->ScrollingOption() == TScrollingOption::so_Increments) {
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
        case QAbstractSlider::SliderSingleStepSub:
        case QAbstractSlider::SliderPageStepAdd:
        case QAbstractSlider::SliderPageStepSub:
            break;
        case QAbstractSlider::SliderMove: {
            // The thumb goes by whole cells, and only once it has gone one cell.
            const int pas = barre->singleStep();
            const int voulue = barre->sliderPosition();
            // With a step of 50 and the bar at 100, a thumb at 149 has gone 49 and is put back to
            // 100; at 170 it has gone 70 and lands on 150; at 40 it has gone 60 and lands on 0.
            if (pas > 0 && std::abs(voulue - actuelle) >= pas)
                barre->setSliderPosition(pas * (voulue / pas));
            else
                barre->setSliderPosition(actuelle);
            break;
        }
        default:
            // Jumps to either end of the bar arrive here and are cancelled. The flag is still
            // false, so nothing is reported.
            barre->setSliderPosition(actuelle);
            return;
        }
    }
    // Set only if the bar is about to move. With no move there is no valueChanged to clear the
    // flag, and the next scroll made by the grid itself would pass for the user's.
    FActionEnCours = barre->sliderPosition() != actuelle;
}

void TGrilleScrollBox::Deplacee()
{
    // AllerA, RendreCelluleVisible and RendreZoneVisible also change the value, but with no action
    // before it, so they stop here and the grid is not notified.
    if (!FActionEnCours)
        return;
    FActionEnCours = false;
    FGrille->TopLeftMoved(FCoinAvant);
}

// ---- TCustomGrille: construction

TCustomGrille::TCustomGrille(QWidget* parent) : TCustomGrille(parent, TConstructionDifferee{})
{
    // The other constructor stops after Initialiser. A grid built through it has no container and
    // no drawing area until Construire is called.
    Construire();
}

TCustomGrille::TCustomGrille(QWidget* parent, TConstructionDifferee) : TVokCustomPanel(parent)
{
    Initialiser();
}

void TCustomGrille::Initialiser()
{
    SetDisabledColor(clNone);
    setFocusPolicy(Qt::StrongFocus);
    // Matched by LibererCurseurs in the destructor, one call of each per grid.
    ChargerCurseurs();
    // Must exist before the first RelayerClics, which installs it as the event filter.
    FRelaisClic = std::make_unique<RelaisClicGrille>(this);
    FPanneau = new TVokPanel(this);
    FPanneau->SetBevelOuter(TBevelCut::bvNone);
    FPanneau->SetBevelInner(TBevelCut::bvNone);
    FPanneau->SetDisabledColor(clNone);
    FPanneau->SetColor(Color());
    FixerAlignement(FPanneau, TAlign::alClient);
    FPanneau->OnPreResize = [this](QObject*) {
        // The layout comes before the notification, so OnPreResize handlers already read the new
        // cell sizes.
        MettreEnPage();
        DoPreResize();
    };
    FPanneau->OnPostResize = [this](QObject*) { DoPostResize(); };
    RelayerClics(FPanneau);
    FCadreColonnes = new TCadreLibelles(this, FPanneau, cs_Colonnes);
    FCadreLignes = new TCadreLibelles(this, FPanneau, cs_Lignes);
    // Only the thickness is set here; the length comes from the layout.
    FCadreColonnes->resize(FCadreColonnes->width(), FCadreColonnes->Epaisseur());
    FCadreLignes->resize(FCadreLignes->Epaisseur(), FCadreLignes->height());
    for (TCadreLibelles* cadre : {FCadreColonnes, FCadreLignes}) {
        cadre->SetDisabledColor(clNone);
        cadre->SetColor(Color());
        cadre->PanneauDecoupe()->SetColor(Color());
        cadre->Shape()->SetColor(Color());
        RelayerClics(cadre);
        RelayerClics(cadre->PanneauDecoupe());
    }
}

void TCustomGrille::Construire()
{
    // A second call does nothing, so the container cannot be built twice.
    if (FConteneur != nullptr)
        return;
    FConteneur = CreerConteneur();
    FGrille = new TGrille(this);
    // The scroll area takes ownership of the drawing area. Both must be in place before the layout
    // below, which returns at once if either is null.
    Conteneur()->setWidget(FGrille);
    InitialiserConteneur();
    MettreEnPage();
}

TCustomGrille::~TCustomGrille()
{
    FCreationBlocManuelle.reset();
    // The parts go while the grid is whole: none of them calls back into a half-destroyed grid.
    delete FConteneur;
    FConteneur = nullptr;
    // Already destroyed with the container that owned it; the pointer is cleared so that the null
    // tests in the other methods hold.
    FGrille = nullptr;
    delete FCadreColonnes;
    delete FCadreLignes;
    FCadreColonnes = FCadreLignes = nullptr;
    LibererCurseurs();
}

void TCustomGrille::RelayerClics(QWidget* partie)
{
    partie->installEventFilter(FRelaisClic.get());
}

QWidget* TCustomGrille::CreerConteneur()
{
    return new TGrilleScrollBox(this, FPanneau);
}

QScrollArea* TCustomGrille::Conteneur() const
{
    // Unchecked cast: FConteneur must be a QScrollArea. The scrolling methods below use the result
    // without a null test, so they need Construire to have run, unless they test FConteneur first.
    return static_cast<QScrollArea*>(FConteneur);
}

void TCustomGrille::InitialiserConteneur()
{
    QScrollArea* conteneur = Conteneur();
    conteneur->setFrameShape(QFrame::NoFrame);
    // A scroll area gets the mouse through its viewport, so the filter goes there and not on the
    // area.
    RelayerClics(conteneur->viewport());
}

// ---- Properties

void TCustomGrille::SetCellulesParLigne(int32_t n)
{
    if (FCellulesParLigne == n)
        return;
    FCellulesParLigne = n;
    CalculerOrientation();
    RafraichirGrille();
}

void TCustomGrille::SetCellulesParColonne(int32_t n)
{
    if (FCellulesParColonne == n)
        return;
    FCellulesParColonne = n;
    CalculerOrientation();
    RafraichirGrille();
}

void TCustomGrille::CalculerOrientation()
{
    // 1 when a row has fewer cells per unit than a column, 2 when it has more. Equal counts leave
    // the last value in place: going from 1 and 4 to 4 and 4 keeps 1.
    if (FCellulesParLigne < FCellulesParColonne)
        FOrientation = 1;
    else if (FCellulesParLigne > FCellulesParColonne)
        FOrientation = 2;
}

void TCustomGrille::ChangerOrientation(uint8_t orientation)
{
    // Obeyed only when the two counts are equal, since otherwise they decide the orientation
    // themselves.
    if (FCellulesParLigne == FCellulesParColonne)
        FOrientation = orientation;
}

void TCustomGrille::SetCellulesAvantLignes(bool v)
{
    if (FCellulesAvantLignes == v)
        return;
    FCellulesAvantLignes = v;
    RafraichirGrille();
}

void TCustomGrille::SetCell3D(bool v)
{
    if (FCell3D == v)
        return;
    FCell3D = v;
    RafraichirGrille();
}

// Shared by both counts, nombre being the member to change. The result tells the caller whether to
// send its own notification: a negative or unchanged count changes nothing and notifies nobody.
bool TCustomGrille::ChangerNombre(int32_t& nombre, int32_t n)
{
    if (n < 0 || n == nombre)
        return false;
    nombre = n;
    // The layout shows the container for two counts that are not 0, and hides it otherwise.
    MettreEnPage();
    // Comes after the layout, because the scroll range depends on the new size of the drawing
    // area.
    if (FColCount != 0 && FRowCount != 0)
        AllerA(0, 0);
    return true;
}

void TCustomGrille::SetColCount(int32_t n)
{
    if (ChangerNombre(FColCount, n))
        ColCountChanged();
}

void TCustomGrille::SetRowCount(int32_t n)
{
    if (ChangerNombre(FRowCount, n))
        RowCountChanged();
}

void TCustomGrille::SetColWidth(int32_t w)
{
    // Once the grid is built the layout divides the room among the visible columns and overwrites
    // this width, so the value lasts only while MettreEnPage returns early. The minimum width is
    // what weighs on that division.
    FColWidth = w;
    MettreEnPage();
}

void TCustomGrille::SetRowHeight(int32_t h)
{
    FRowHeight = h;
    MettreEnPage();
}

void TCustomGrille::SetMinColWidth(int32_t w)
{
    FMinColWidth = w;
    MettreEnPage();
}

void TCustomGrille::SetMinRowHeight(int32_t h)
{
    FMinRowHeight = h;
    MettreEnPage();
}

void TCustomGrille::SetVisibleCol(int32_t n)
{
    // Zero and negative counts are refused because the layout divides by this number.
    if (n < 1 || n == FVisibleColDemande)
        return;
    // Two fields: the count asked for, which stays, and the count in force, which the layout may
    // lower when the minimum width does not fit.
    FVisibleColDemande = FVisibleCol = n;
    MettreEnPage();
    AllerA(0, 0);
}

void TCustomGrille::SetVisibleRow(int32_t n)
{
    if (n < 1 || n == FVisibleRowDemande)
        return;
    FVisibleRowDemande = FVisibleRow = n;
    MettreEnPage();
    AllerA(0, 0);
}

void TCustomGrille::SetMargeDroite(int32_t m)
{
    FMargeDroite = m;
    MettreEnPage();
}

void TCustomGrille::SetMargeBasse(int32_t m)
{
    FMargeBasse = m;
    MettreEnPage();
}

void TCustomGrille::SetGrilleBevelWidth(int32_t w)
{
    FGrilleBevelWidth = w;
    MettreEnPage();
    RafraichirGrille();
}

void TCustomGrille::SetGrilleColor(TColor c)
{
    if (FGrilleColor == c)
        return;
    FGrilleColor = c;
    // The new colour concerns the drawing area alone, and there is none before Construire.
    if (FGrille != nullptr)
        FGrille->update();
}

void TCustomGrille::SetLinesColor(TColor c)
{
    if (FLinesColor == c)
        return;
    FLinesColor = c;
    RafraichirGrille();
}

void TCustomGrille::SetGrilleCursor(int32_t numero)
{
    FGrilleCursor = numero;
    if (FGrille == nullptr)
        return;
    if (const QCursor* curseur = CurseurProgramme(numero))
        FGrille->setCursor(*curseur);
    else
        FGrille->unsetCursor();
}

void TCustomGrille::SetGrilleOption(TGrilleOption o)
{
    FGrilleOption = o;
    const bool colonnes = o == TGrilleOption::go_ColSelection || o == TGrilleOption::go_Selection;
    const bool lignes = o == TGrilleOption::go_RowSelection || o == TGrilleOption::go_Selection;
    // 0 stands for no selection. An axis that can no longer be selected loses its selection, and
    // its titles are redrawn only if there was one.
    if (!colonnes && FColonneSelectionnee != 0) {
        FColonneSelectionnee = 0;
        FCadreColonnes->Shape()->update();
    }
    if (!lignes && FLigneSelectionnee != 0) {
        FLigneSelectionnee = 0;
        FCadreLignes->Shape()->update();
    }
}

void TCustomGrille::SetCadrePrioritaire(TCadreStyle c)
{
    FCadrePrioritaire = c;
    MettreEnPage();
}

void TCustomGrille::SetPrioriteAffichage(TPrioriteAffichage p)
{
    if (FPrioriteAffichage == p)
        return;
    FPrioriteAffichage = p;
    RafraichirGrille();
}

TCadreAdjust TCustomGrille::HorzCadreAdjust() const
{
    return FCadreColonnes->Ajustement();
}

void TCustomGrille::SetHorzCadreAdjust(TCadreAdjust a)
{
    FCadreColonnes->SetAjustement(a);
    // Bar titles need a longer strip and a shift of half a cell, so the frame is laid out again
    // before the redraw.
    FCadreColonnes->MettreEnPage();
    FCadreColonnes->Shape()->update();
}

TCadreAdjust TCustomGrille::VertCadreAdjust() const
{
    return FCadreLignes->Ajustement();
}

void TCustomGrille::SetVertCadreAdjust(TCadreAdjust a)
{
    FCadreLignes->SetAjustement(a);
    FCadreLignes->MettreEnPage();
    FCadreLignes->Shape()->update();
}

int32_t TCustomGrille::VertCadreOrientation() const
{
    return FCadreLignes->Orientation();
}

void TCustomGrille::SetVertCadreOrientation(int32_t degres)
{
    FCadreLignes->SetOrientation(degres);
    FCadreLignes->Shape()->update();
}

namespace {

TCadreLibelles::TTitres TitresDeTextes(const QStringList& textes)
{
    TCadreLibelles::TTitres titres;
    titres.reserve(static_cast<size_t>(textes.size()));
    for (const QString& t : textes)
        titres.push_back({t, nullptr});
    return titres;
}

} // namespace

const TCadreLibelles::TTitres& TCustomGrille::TitreColonnes() const
{
    return FCadreColonnes->Titres();
}

void TCustomGrille::SetTitreColonnes(TCadreLibelles::TTitres titres)
{
    FCadreColonnes->SetTitres(std::move(titres));
}

void TCustomGrille::SetTitreColonnes(const QStringList& textes)
{
    SetTitreColonnes(TitresDeTextes(textes));
}

const TCadreLibelles::TTitres& TCustomGrille::TitreLignes() const
{
    return FCadreLignes->Titres();
}

void TCustomGrille::SetTitreLignes(TCadreLibelles::TTitres titres)
{
    FCadreLignes->SetTitres(std::move(titres));
}

void TCustomGrille::SetTitreLignes(const QStringList& textes)
{
    SetTitreLignes(TitresDeTextes(textes));
}

int32_t TCustomGrille::EpaisseurTitreColonnes() const
{
    return FCadreColonnes->Epaisseur();
}

void TCustomGrille::SetEpaisseurTitreColonnes(int32_t e)
{
    FCadreColonnes->SetEpaisseur(e);
    // The frame keeps e as given; only the widget's size is held at 0 or more.
    FCadreColonnes->resize(FCadreColonnes->width(), std::max(e, 0));
    MettreEnPage();
}

int32_t TCustomGrille::EpaisseurTitreLignes() const
{
    return FCadreLignes->Epaisseur();
}

void TCustomGrille::SetEpaisseurTitreLignes(int32_t e)
{
    FCadreLignes->SetEpaisseur(e);
    FCadreLignes->resize(std::max(e, 0), FCadreLignes->height());
    MettreEnPage();
}

bool TCustomGrille::TitreColonnesTransparent() const
{
    return FCadreColonnes->Transparent();
}

void TCustomGrille::SetTitreColonnesTransparent(bool t)
{
    FCadreColonnes->SetTransparent(t);
    FCadreColonnes->Shape()->update();
}

bool TCustomGrille::TitreLignesTransparent() const
{
    return FCadreLignes->Transparent();
}

void TCustomGrille::SetTitreLignesTransparent(bool t)
{
    FCadreLignes->SetTransparent(t);
    FCadreLignes->Shape()->update();
}

void TCustomGrille::SetSeparateurTitreColonne(bool s)
{
    FSeparateurTitreColonne = s;
    FCadreColonnes->Shape()->update();
}

void TCustomGrille::SetSeparateurTitreLigne(bool s)
{
    FSeparateurTitreLigne = s;
    FCadreLignes->Shape()->update();
}

void TCustomGrille::SetCreationBlocManuelle(std::shared_ptr<ICreationBlocManuelle> creation)
{
    FCreationBlocManuelle = std::move(creation);
}

void TCustomGrille::SetColor(TColor c)
{
    TVokCustomPanel::SetColor(c);
    FPanneau->SetColor(c);
    for (TCadreLibelles* cadre : {FCadreColonnes, FCadreLignes}) {
        cadre->SetColor(c);
        cadre->PanneauDecoupe()->SetColor(c);
        cadre->Shape()->SetColor(c);
    }
}

void TCustomGrille::SetFontColor(TColor c)
{
    if (FFontColor == c)
        return;
    FFontColor = c;
    InvaliderTitres();
}

// ---- Layout

int32_t TCustomGrille::Biseaux() const
{
    // Total thickness of the bevels on one side: an outer and an inner bevel of width 2 give 4, a
    // single one gives 2.
    return (BevelOuter() != TBevelCut::bvNone ? BevelWidth() : 0) +
           (BevelInner() != TBevelCut::bvNone ? BevelWidth() : 0);
}

void TCustomGrille::AfficherBarres()
{
    // In the methods that take a direction, 1 is horizontal and 0 vertical. A bar is needed as
    // soon as fewer cells are visible than exist.
    FixerBarreVisible(1, FVisibleCol < FColCount);
    FixerBarreVisible(0, FVisibleRow < FRowCount);
}

// Gives the container all the room left by bevels, title bands and margins, and returns in w and h
// what remains for cells once the bars are deducted. AfficherBarres must come first, since the
// bars shown decide w and h. A grid 500 wide with a band of 40, bevels of 2 and no margin leaves
// 452, and 435 beside a bar of 17.
void TCustomGrille::PlacerConteneur(int32_t b, int32_t& w, int32_t& h)
{
    const int32_t bandeLignes = FCadreLignes->Epaisseur(), bandeColonnes = FCadreColonnes->Epaisseur();
    const int32_t largeur = width() - bandeLignes - 2 * b - FMargeDroite - 4;
    const int32_t hauteur = height() - bandeColonnes - 2 * b - FMargeBasse - 4;
    FConteneur->setGeometry(b + bandeLignes, b + bandeColonnes, std::max(largeur, 0), std::max(hauteur, 0));
    // Unlike the container's size, w and h are not held at 0: in a very small grid they go
    // negative, and the layout then finds no usable cell.
    w = largeur - (BarreVisible(0) ? LargeurBarreVerticale(0) : 0);
    h = hauteur - (BarreVisible(1) ? HauteurBarreHorizontale(1) : 0);
}

void TCustomGrille::MettreEnPage()
{
    // FMiseEnPage stops re-entry: resizing or showing the parts from here can bring back the inner
    // panel's OnPreResize, which calls this method.
    if (EnChargement() || FConteneur == nullptr || FGrille == nullptr || FMiseEnPage)
        return;
    FMiseEnPage = true;
    // The grid stops painting meanwhile; hiding it, as a window system would, would take its focus away.
    auto sansPeinture = std::make_optional<GardePeintureGrille>(this);
    const int32_t b = Biseaux();
    // Each layout starts again from the counts asked for, so a grid that was narrowed gets its
    // columns back once it is widened.
    FVisibleCol = FVisibleColDemande;
    FVisibleRow = FVisibleRowDemande;
    AfficherBarres();
    int32_t w = 0, h = 0;
    PlacerConteneur(b, w, h);
    // First attempt, with the counts asked for. The division drops the remainder: 435 pixels for 4
    // columns give 108 each, and the container is cut down to fit further on.
    FColWidth = w / FVisibleCol;
    FRowHeight = h / FVisibleRow;
    bool fini = false;
    if ((FColWidth > 0 || FMinColWidth > 0) && (FRowHeight > 0 || FMinRowHeight > 0) &&
        (FColWidth < FMinColWidth || FRowHeight < FMinRowHeight)) {
        // Fewer cells, each of its minimum size at least.
        if (FColWidth < FMinColWidth) {
            FColWidth = FMinColWidth;
            // The divisor is positive here: the test above lets through only a positive width or a
            // positive minimum, and a width below its minimum leaves a positive minimum either
            // way. For 320 pixels, 10 columns asked and a minimum of 50, the width goes from 32 to
            // 50 and the count to 6.
            FVisibleCol = w / FMinColWidth;
        }
        if (FRowHeight < FMinRowHeight) {
            FRowHeight = FMinRowHeight;
            FVisibleRow = h / FMinRowHeight;
        }
        // Fewer visible cells may call for a bar that was not there, and a bar takes room, so both
        // the bars and the room are worked out again.
        AfficherBarres();
        PlacerConteneur(b, w, h);
        // Not even one cell of the minimum size fits: the container is hidden and the frames keep
        // their old places.
        if (FVisibleCol < 1 || FVisibleRow < 1) {
            FConteneur->hide();
            fini = true;
        } else {
            FConteneur->show();
            // The fewer columns share the whole width: 320 pixels for 6 columns give 53 each.
            FColWidth = w / FVisibleCol;
            FRowHeight = h / FVisibleRow;
        }
    }
    if (!fini) {
        // Cuts the container down to whole cells so that no part of another one shows: 4 columns
        // of 108 with a bar of 17 make 432 + 2 + 17 = 451 pixels.
        FConteneur->resize(
            TailleBornee(int64_t(FColWidth) * FVisibleCol + 2 + (BarreVisible(0) ? LargeurBarreVerticale(0) : 0)),
            TailleBornee(int64_t(FRowHeight) * FVisibleRow + 2 + (BarreVisible(1) ? HauteurBarreHorizontale(1) : 0)));
        if (FColWidth < 1 || FRowHeight < 1 || FColCount == 0 || FRowCount == 0) {
            FConteneur->hide();
        } else {
            FConteneur->show();
            // One step of a bar is one cell. TGrilleScrollBox::Action aligns the thumb on this
            // step, so it must follow every change of cell size.
            FixerIncrementDefilement(1, FColWidth);
            FixerIncrementDefilement(0, FRowHeight);
            FGrille->resize(TailleBornee(int64_t(FColCount) * FColWidth + 2),
                            TailleBornee(int64_t(FRowCount) * FRowHeight + 2));
            const int32_t bandeLignes = FCadreLignes->Epaisseur(), bandeColonnes = FCadreColonnes->Epaisseur();
            if (FCadrePrioritaire == cs_Colonnes) {
                // Titles on the lines between rows reach half a row into the empty corner of the column band.
                const int32_t etendue = FCadreLignes->Ajustement() == TCadreAdjust::caBarre
                                            ? std::clamp(FRowHeight / 2, 0, std::max(bandeColonnes, 0))
                                            : 0;
                FCadreColonnes->setGeometry(b, b, std::max(width() - 2 * b, 0), bandeColonnes);
                // Set before the geometry, because the frame's resize event lays it out with this
                // value.
                FCadreLignes->SetEtendueAvant(etendue);
                FCadreLignes->setGeometry(b, b + bandeColonnes - etendue, bandeLignes,
                                          std::max(height() - bandeColonnes - 2 * b + etendue, 0));
                // The two frames overlap by that many pixels, and the row titles must come out on
                // top.
                if (etendue > 0)
                    FCadreLignes->raise();
            } else {
                FCadreLignes->SetEtendueAvant(0);
                FCadreLignes->setGeometry(b, b, bandeLignes, std::max(height() - 2 * b, 0));
                FCadreColonnes->setGeometry(b + bandeLignes, b, std::max(width() - bandeLignes - 2 * b, 0),
                                            bandeColonnes);
            }
            // The frames read the drawing area's geometry, so they come after its resize.
            FCadreColonnes->MettreEnPage();
            FCadreLignes->MettreEnPage();
            ApresMiseEnPage();
            FPanneau->show();
        }
    }
    // The guard is held in an optional so that painting resumes here, while the flag still blocks
    // any layout this might set off.
    sansPeinture.reset();
    FMiseEnPage = false;
}

void TCustomGrille::resizeEvent(QResizeEvent* e)
{
    // The grid's own resizing notifies nothing: OnPreResize and OnPostResize follow the inner panel's.
    QWidget::resizeEvent(e);
    // Gives the inner panel its new size. When the panel is visible, its own resize then runs the
    // layout through OnPreResize.
    AlignerControles();
    // A hidden inner panel hears of its new size only when shown: the grid lays out now.
    if (!FPanneau->isVisible())
        MettreEnPage();
}

// ---- Container slots

int32_t TCustomGrille::PositionDefilement(int32_t direction) const
{
    const QScrollArea* c = Conteneur();
    return direction == 1 ? c->horizontalScrollBar()->value() : c->verticalScrollBar()->value();
}

// Adding half a cell before dividing rounds to the nearest one: with columns of 50, a scroll of 70
// gives column 1 and a scroll of 80 gives column 2.
TGrilleCoord TCustomGrille::CoinHautGauche() const
{
    // The nearest cell.
    return {DivisionCellule(PositionDefilement(1) + FColWidth / 2, FColWidth),
            DivisionCellule(PositionDefilement(0) + FRowHeight / 2, FRowHeight)};
}

bool TCustomGrille::BarreVisible(int32_t direction) const
{
    const QScrollArea* c = Conteneur();
    // Reads the policy and not what is on screen, so the layout can count a bar's width as soon as
    // FixerBarreVisible has asked for it.
    return (direction == 1 ? c->horizontalScrollBarPolicy() : c->verticalScrollBarPolicy()) == Qt::ScrollBarAlwaysOn;
}

void TCustomGrille::FixerBarreVisible(int32_t direction, bool visible)
{
    const Qt::ScrollBarPolicy politique = visible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (direction == 1)
        Conteneur()->setHorizontalScrollBarPolicy(politique);
    else
        Conteneur()->setVerticalScrollBarPolicy(politique);
}

int32_t TCustomGrille::IncrementDefilement(int32_t direction) const
{
    const QScrollArea* c = Conteneur();
    return direction == 1 ? c->horizontalScrollBar()->singleStep() : c->verticalScrollBar()->singleStep();
}

void TCustomGrille::FixerIncrementDefilement(int32_t direction, int32_t valeur)
{
    QScrollArea* c = Conteneur();
    (direction == 1 ? c->horizontalScrollBar() : c->verticalScrollBar())->setSingleStep(valeur);
}

int32_t TCustomGrille::LargeurBarreVerticale(int32_t direction) const
{
    // The size hint is known before the bar is laid out. The other direction answers 0, as a
    // horizontal bar takes no width.
    return direction == 0 ? Conteneur()->verticalScrollBar()->sizeHint().width() : 0;
}

int32_t TCustomGrille::HauteurBarreHorizontale(int32_t direction) const
{
    return direction == 1 ? Conteneur()->horizontalScrollBar()->sizeHint().height() : 0;
}

void TCustomGrille::FixerPositionDefilement(int32_t direction, int32_t pixels)
{
    QScrollArea* c = Conteneur();
    (direction == 1 ? c->horizontalScrollBar() : c->verticalScrollBar())->setValue(pixels);
}

void TCustomGrille::AllerA(int32_t colonne, int32_t ligne)
{
    if (FConteneur == nullptr)
        return;
    const TGrilleCoord coin = CoinHautGauche();
    // The test is on the nearest cell, not on the exact pixel: with columns of 50 scrolled to 60,
    // asking for column 1 moves nothing and the 10 extra pixels stay.
    if (colonne != coin.Colonne)
        FixerPositionDefilement(1, colonne * FColWidth);
    if (ligne != coin.Ligne)
        FixerPositionDefilement(0, ligne * FRowHeight);
}

void TCustomGrille::AllerAColonne(int32_t colonne)
{
    if (FConteneur == nullptr)
        return;
    const TGrilleCoord coin = CoinHautGauche();
    // Passes the current row back, so only the horizontal bar can move.
    if (colonne != coin.Colonne)
        AllerA(colonne, coin.Ligne);
}

// ---- Notifications

void TCustomGrille::DoPrePaint(QPainter& peintre)
{
    if (OnPrePaint)
        OnPrePaint(this, peintre);
}

void TCustomGrille::DoPostPaint(QPainter& peintre)
{
    if (OnPostPaint)
        OnPostPaint(this, peintre);
}

void TCustomGrille::DoPreResize()
{
    if (OnPreResize)
        OnPreResize(this);
}

void TCustomGrille::DoPostResize()
{
    if (OnPostResize)
        OnPostResize(this);
}

void TCustomGrille::TopLeftChanged()
{
    if (OnTopLeftChanged)
        OnTopLeftChanged(this);
}

void TCustomGrille::TopLeftMoved(TGrilleCoord ancien)
{
    // By now the area has scrolled, so this is the new corner. OnTopLeftMoved is told of each
    // move, even one too small to change the corner cell, while TopLeftChanged needs a different
    // cell.
    const TGrilleCoord nouveau = CoinHautGauche();
    if (OnTopLeftMoved)
        OnTopLeftMoved(this, ancien, nouveau);
    if (!(ancien == nouveau))
        TopLeftChanged();
}

void TCustomGrille::DoDrawCell(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect)
{
    // The sender is the drawing area here, whereas the other notifications pass the grid.
    if (OnDrawCell)
        OnDrawCell(FGrille, peintre, colonne, ligne, rect);
}

// This method and the seven after it forward one step each of a walk through the cells, by row or
// by column: save, go to the first, advance, restore. A step without a handler does nothing, and
// the order is up to the caller.
void TCustomGrille::DoSauverPointeursLigne()
{
    if (SurSauverPointeursLigne)
        SurSauverPointeursLigne(this);
}

void TCustomGrille::DoSauverPointeursColonne()
{
    if (SurSauverPointeursColonne)
        SurSauverPointeursColonne(this);
}

void TCustomGrille::DoAccederAuPremierLigne(TCoordonneeGrille cellule)
{
    if (SurAccederAuPremierLigne)
        SurAccederAuPremierLigne(this, cellule);
}

void TCustomGrille::DoAccederAuPremierColonne(TCoordonneeGrille cellule)
{
    if (SurAccederAuPremierColonne)
        SurAccederAuPremierColonne(this, cellule);
}

void TCustomGrille::DoAvancerLigne(TCoordonneeGrille cellule)
{
    if (SurAvancerLigne)
        SurAvancerLigne(this, cellule);
}

void TCustomGrille::DoAvancerColonne(TCoordonneeGrille cellule)
{
    if (SurAvancerColonne)
        SurAvancerColonne(this, cellule);
}

void TCustomGrille::DoRestaurerPointeursLigne()
{
    if (SurRestaurerPointeursLigne)
        SurRestaurerPointeursLigne(this);
}

void TCustomGrille::DoRestaurerPointeursColonne()
{
    if (SurRestaurerPointeursColonne)
        SurRestaurerPointeursColonne(this);
}

// ---- Geometry

QRect TCustomGrille::RectangleCellule(TCoordonneeGrille cellule) const
{
    // Cells start 1 pixel in, and the bottom edge goes 2 pixels beyond the row's height. With
    // cells of 50 by 20, column 2 of row 1 has its edges at 101, 21, 151 and 43.
    const int32_t gauche = cellule.Colonne * FColWidth + 1, haut = cellule.Ligne * FRowHeight + 1;
    return RectangleBords(gauche, haut, gauche + FColWidth, haut + FRowHeight + 2);
}

// Points outside the grid give the nearest edge cell. A grid with no columns or no rows still
// answers 0 on that axis, so callers must check the counts themselves.
TCoordonneeGrille TCustomGrille::CelluleDuPoint(int32_t x, int32_t y) const
{
    // A cell size of 0 answers the first cell.
    return {std::clamp(DivisionCellule(x, FColWidth), 0, std::max(FColCount - 1, 0)),
            std::clamp(DivisionCellule(y, FRowHeight), 0, std::max(FRowCount - 1, 0))};
}

bool TCustomGrille::CelluleSousPointEcran(QPoint ecran, TCoordonneeGrille& cellule, double& fractionLargeur,
                                          double& fractionHauteur) const
{
    if (FGrille == nullptr)
        return false;
    const QPoint p = FGrille->mapFromGlobal(ecran);
    // Outside the drawing area the three outputs are left untouched.
    if (!FGrille->rect().contains(p))
        return false;
    cellule = CelluleDuPoint(p.x(), p.y());
    auto fraction = [](int32_t v, int32_t taille) {
        if (taille <= 0)
            return 0.0;
        const double q = static_cast<double>(v) / taille;
        // Keeps the part after the point, the place inside the cell from 0 to just under 1: x =
        // 130 with columns of 50 gives 2.6, so column 2 and 0.6.
        return q - static_cast<int64_t>(q);
    };
    fractionLargeur = fraction(p.x(), FColWidth);
    fractionHauteur = fraction(p.y(), FRowHeight);
    return true;
}

// The rectangle counts cells with both ends included, so its right and bottom are the last column
// and row. Joining the two corner cells covers everything between them.
QRect TCustomGrille::RectangleZone(const QRect& cellules) const
{
    QRect r;
    UnionRectangles(RectangleCellule({cellules.left(), cellules.top()}),
                    RectangleCellule({cellules.right(), cellules.bottom()}), r);
    return r;
}

QRect TCustomGrille::ZoneDeRectangle(const QRect& pixels) const
{
    const TCoordonneeGrille a = CelluleDuPoint(pixels.left(), pixels.top());
    // Uses the point just past the rectangle, not its last pixel: 50 pixels from x = 0, with
    // columns of 50, give columns 0 to 1.
    const TCoordonneeGrille b = CelluleDuPoint(pixels.x() + pixels.width(), pixels.y() + pixels.height());
    return QRect(QPoint(a.Colonne, a.Ligne), QPoint(b.Colonne, b.Ligne));
}

void TCustomGrille::InvaliderCellules(const QRect& cellules)
{
    // Only scheduled: Qt groups it with other pending updates, unlike RafraichirGrille.
    if (FGrille != nullptr)
        FGrille->update(RectangleZone(cellules));
}

void TCustomGrille::RafraichirGrille()
{
    if (FGrille != nullptr)
        FGrille->repaint();
}

void TCustomGrille::InvaliderTitres()
{
    FCadreColonnes->Shape()->update();
    FCadreLignes->Shape()->update();
}

void TCustomGrille::RendreCelluleVisible(TCoordonneeGrille cellule)
{
    if (FColWidth <= 0 || FRowHeight <= 0 || FConteneur == nullptr)
        return;
    // Works on one axis and returns whether to scroll, with the new position in nouvelle. With
    // cells of 50 scrolled to 100 and 4 visible, cells 2 to 5 show: cell 7 gives (7 - 4 + 1) * 50
    // = 200, cell 1 gives 50, cell 4 moves nothing. A negative coordinate leaves the axis alone.
    auto axe = [](int32_t coordonnee, int32_t position, int32_t taille, int32_t visibles, int32_t& nouvelle) {
        const int32_t premiere = position / taille;
        if (coordonnee < 0)
            return false;
        if (coordonnee > premiere + visibles - 1)
            nouvelle = (coordonnee - visibles + 1) * taille;
        else if (coordonnee < premiere)
            nouvelle = coordonnee * taille;
        else
            return false;
        return true;
    };
    int32_t nouvelle = 0;
    if (axe(cellule.Colonne, PositionDefilement(1), FColWidth, FVisibleCol, nouvelle))
        FixerPositionDefilement(1, nouvelle);
    if (axe(cellule.Ligne, PositionDefilement(0), FRowHeight, FVisibleRow, nouvelle))
        FixerPositionDefilement(0, nouvelle);
}

void TCustomGrille::RendreZoneVisible(int32_t gauche, int32_t haut, int32_t droite, int32_t bas)
{
    if (FColWidth <= 0 || FRowHeight <= 0 || FConteneur == nullptr)
        return;
    // Here s is the shift in cells, positive towards the start. With cells 2 to 5 visible, a zone
    // from 4 to 7 gives s = -2, and cell 4 becomes the first.
    auto axe = [](int32_t debut, int32_t fin, int32_t position, int32_t taille, int32_t visibles, int32_t& nouvelle) {
        if (debut < 0 || fin < 0)
            return false;
        const int32_t premiere = position / taille, derniere = premiere + visibles - 1;
        int32_t s = 0;
        if (debut < premiere)
            s = premiere - debut;
        if (fin > derniere) {
            s = derniere - fin;
            // When the move would be a whole window or more, the zone's start is brought to the
            // front instead: from cells 2 to 5, a zone from 9 to 10 gives s = -5, then -7, and
            // cell 9 comes first.
            if (derniere + s < premiere)
                s = premiere - debut;
        }
        if (s == 0)
            return false;
        nouvelle = (premiere - s) * taille;
        return true;
    };
    int32_t nouvelle = 0;
    if (axe(gauche, droite, PositionDefilement(1), FColWidth, FVisibleCol, nouvelle))
        FixerPositionDefilement(1, nouvelle);
    if (axe(haut, bas, PositionDefilement(0), FRowHeight, FVisibleRow, nouvelle))
        FixerPositionDefilement(0, nouvelle);
}

TSeparateurGrille TCustomGrille::Separateur(TDirectionStyle direction, int32_t indice)
{
    // A handler decides alone, and the rule below is then not used. It receives the index as a row
    // for a horizontal line and as a column for a vertical one, with 0 on the other axis.
    if (SurRequeteSeparateurGrille)
        return SurRequeteSeparateurGrille(
            this, direction,
            direction == ds_Horizontale ? TCoordonneeGrille{0, indice} : TCoordonneeGrille{indice, 0});
    // Cells per time unit below 1 count as 1.
    const int32_t n = std::max(direction == ds_Horizontale ? FCellulesParLigne : FCellulesParColonne, 1);
    const int32_t reste = indice % n;
    if (reste == 0)
        return TSeparateurGrille::ssPlein;
    if (reste == n / 2)
        return TSeparateurGrille::ssDemi;
    return TSeparateurGrille::ssTiers;
}
