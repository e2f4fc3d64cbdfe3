// The mouse on course blocks: a press on a course's block selects the course in its grid; the grid's
// selected block is dragged to another place, switched between one week half and both, or stretched
// and shortened at its ends, an outline following the mouse; a double click places the course there.

#include "controls/gfx/Couleurs.h"
#include "datafile/OuvertureBase.h"
#include "grid/Blocs.h"
#include "grid/BlocsBoutons.h"
#include "grid/CommandesGrille.h"
#include "grid/Grille.h"
#include "grid/GrilleZoom.h"
#include "grid/JourneeRessource.h"
#include "settings/InfosBase.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>

namespace {

// The outline of a drag: the selected block's frame, alone over the grid; hiding it shows the grid's
// pixels as they were.
class TContourBloc : public QWidget {
public:
    // The parent given to QWidget owns the outline and destroys it with the grid's drawing area,
    // unless the drag deletes it sooner. The border is at least 1 so that an outline shows on very
    // small cells too.
    TContourBloc(QWidget* parent, int32_t bord) : QWidget(parent), FBord(std::max(bord, 1))
    {
        // Without this, the outline would lie under the mouse and could take moves and releases
        // meant for the blocks below it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Qt then paints no background, which leaves the grid visible inside the frame.
        setAttribute(Qt::WA_NoSystemBackground);
        // It stays hidden until its owner has given it a rectangle; otherwise it could flash at
        // the corner of the drawing area.
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QColor vert = QCouleur(CouleurCadreBlocSelectionne());
        QRect r = rect();
        for (int32_t i = 0; i < FBord; ++i) {
            p.setPen(vert);
            // drawRect with a one-pixel pen covers one pixel more than the width and height given,
            // hence the extra - 1. With a border of 2, the coloured lines are at insets 0 and 1
            // and the white one at 2.
            p.drawRect(r.adjusted(i, i, -i - 1, -i - 1));
        }
        p.setPen(Qt::white);
        p.drawRect(r.adjusted(FBord, FBord, -FBord - 1, -FBord - 1));
    }

private:
    int32_t FBord;
};

} // namespace

// Gives other code the same outline as the drags here. It comes back hidden and owned by
// zoneDessin; the caller sets its rectangle and shows it.
QWidget* CreerContourDeplacement(QWidget* zoneDessin, int32_t bord)
{
    return new TContourBloc(zoneDessin, bord);
}

namespace {

// The drag kinds the shape's kind takes during a drag.
constexpr uint8_t GenreBasculeDemi = 2, GenreRedimension = 3;

// Turns the answer of CodeCurseur into a shape. 0, which means no handle, falls to the arrow.
Qt::CursorShape FormeCurseur(int32_t code)
{
    switch (code) {
    case 3:
    case 4:
    case 5:
        return Qt::SizeVerCursor;
    case 6:
    case 7:
    case 8:
        return Qt::SizeHorCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

// Null without a block, or when its grid has no day columns to offer. Several handlers here rely
// on that null to leave early.
IGrilleJournees* TBlocShape::GrilleJournees() const
{
    return FBloc != nullptr ? dynamic_cast<IGrilleJournees*>(FBloc->Grille()) : nullptr;
}

// The depth of the edge that acts as a handle: the painted border plus a margin on both sides, so
// a border of 4 gives 2 * 3 + 4 = 10 pixels.
int32_t TBlocShape::ZonePoignee() const
{
    int32_t bord = LargeurBord;
    // LargeurBord is filled in by the painting, so it is worked out again here when it is still 0,
    // with the same formula.
    if (bord == 0 && FBloc != nullptr && FBloc->Grille() != nullptr)
        bord = std::min(std::min(FBloc->Grille()->ColWidth(), FBloc->Grille()->RowHeight()) / 7, 4);
    return 2 * (bord / 2 + 1) + bord;
}

// Finds which handle lies under a point: 0 for none, 3 to 5 for a vertical cursor, 6 to 8 for a
// horizontal one. DebuterDeplacement calls it too, so the cursor shown and the drag started agree.
int32_t TBlocShape::CodeCurseur(QPoint p) const
{
    IGrilleJournees* grille = GrilleJournees();
    if (FGenre != GenreBloc::Selection || grille == nullptr || FBloc == nullptr || ModeConsultation())
        return 0;
    // A block that no longer stands at its starting place can be moved but offers no handles.
    if (FBloc->Place != PlaceDepart || FBloc->Semaine != SemaineDepart)
        return 0;
    const int32_t m = ZonePoignee();
    const bool jours = FBloc->Grille()->Orientation() == 2;
    // Along the halves (across the column) and along the places.
    const int32_t travers = jours ? p.x() : height() - 1 - p.y();
    const int32_t largeurTravers = jours ? width() : height();
    const int32_t long_ = jours ? p.y() : p.x();
    const int32_t longueur = jours ? height() : width();
    const bool deuxDemis = grille->DemiSemaineGrille() == 2;
    const uint8_t demi = SemaineCible;
    // The half edges are tested before the ends, so a corner switches the half when the grid
    // permits it. In a column grid the answer is 6 or 7, outside the 3 to 5 of its resizing; in a
    // row grid it is 4 or 3, outside 6 to 8.
    if (deuxDemis && travers >= largeurTravers - m && demi != 1 && grille->PermissionBasculeDemi(true))
        return jours ? (demi == 0 ? 6 : 7) : (demi == 0 ? 4 : 3);
    if (deuxDemis && travers < m && demi != 0 && grille->PermissionBasculeDemi(false))
        return jours ? (demi == 1 ? 7 : 6) : (demi == 1 ? 3 : 4);
    const bool grandirDebut = grille->PermissionRedimensionnement(0), reduireDebut = grille->PermissionRedimensionnement(1);
    const bool grandirFin = grille->PermissionRedimensionnement(2), reduireFin = grille->PermissionRedimensionnement(3);
    // These ranges carry meaning beyond the cursor: DebuterDeplacement recognises a resize by 3 to
    // 5 in columns and by 6 to 8 in rows, so the numbers must change in both places together.
    const int32_t deux = jours ? 5 : 8, grandir = jours ? 4 : 7, reduire = jours ? 3 : 6;
    if (long_ < m && (grandirDebut || reduireDebut))
        return grandirDebut && reduireDebut ? deux : grandirDebut ? grandir : reduire;
    if (long_ >= longueur - m && (grandirFin || reduireFin))
        return grandirFin && reduireFin ? deux : reduireFin ? grandir : reduire;
    return 0;
}

// A block of the teachers' absences grid takes the mouse only over its course buttons: elsewhere the
// press goes to the grid beneath, where the absences are drawn over the courses.
bool TBlocShape::SourisPourLaGrille(QPoint p) const
{
    // FBloc is used without a test: the mouse handlers check it before they ask.
    return FGenre == GenreBloc::AbsencesProfesseurs &&
           !(FBloc->NombreCours() > 1 && FBoutons->Rectangle().contains(p));
}

// The window system keeps sending the moves and the release of a press to this block: the grid gets them.
void TBlocShape::RelayerALaGrille(QMouseEvent* e)
{
    TCustomGrille* grille = FBloc->Grille();
    if (grille == nullptr)
        return;
    QWidget* zone = grille->ZoneDessin();
    // The position is converted to the drawing area's coordinates, while the global position,
    // buttons and modifiers are passed on unchanged.
    QMouseEvent relais(e->type(), QPointF(mapTo(zone, e->position().toPoint())), e->scenePosition(),
                       e->globalPosition(), e->button(), e->buttons(), e->modifiers());
    // sendEvent delivers the event before it returns, so a local event object is enough; a posted
    // one would have to live on the heap.
    QCoreApplication::sendEvent(zone, &relais);
}

// Decides who owns the press: the grid, the course buttons, the selected block's drag or the
// course under the mouse. The flags set here steer the moves and the release that follow.
void TBlocShape::mousePressEvent(QMouseEvent* e)
{
    if (FBloc == nullptr)
        return;
    if (SourisPourLaGrille(e->position().toPoint())) {
        // Remembered until the last button is up, so that the moves and the release follow the
        // press to the grid even when the mouse leaves this block.
        FSourisALaGrille = true;
        RelayerALaGrille(e);
        return;
    }
    TBlocOccupe occupe(*FBloc);
    // A press on the course buttons of a block of several courses belongs to them.
    if (FBloc->NombreCours() > 1 && FBoutons->Rectangle().contains(e->position().toPoint())) {
        // The release after a press on a course button must not count as a click on the block.
        FEnfonce = false;
        FBoutons->Cliquer(e->button(), e->buttons(), e->modifiers(), e->position().toPoint());
        return;
    }
    // The state of the previous press is cleared before anything else is decided, so a course
    // press or relay whose release did not arrive cannot carry over into this one.
    FEnfonce = e->button() == Qt::LeftButton;
    FPresseCours = false;
    FRelais = nullptr;
    if (e->button() != Qt::LeftButton)
        return;
    if (FGenre == GenreBloc::Selection) {
        // False makes this shape the sheet's source without opening the sheet; the drag then
        // starts at the press, before any move.
        PiloterFicheCours(false);
        DebuterDeplacement(e->position().toPoint(), false);
        return;
    }
    if (FGenre == GenreBloc::MeilleurePlace)
        return;
    // A course's block: its course is selected in the grid, and shown in the course sheet.
    IGrilleJournees* grille = GrilleJournees();
    if (grille != nullptr && grille->AvecSelectionCours() && FBloc->NombreCours() == 1 &&
        RectangleDessin.united(rect()).contains(e->position().toPoint())) {
        // The grid may rebuild its blocks while it handles the click and destroy this shape. The
        // guarded pointer tells, and no member may be touched before it is tested.
        const QPointer<TBlocShape> forme(this);
        grille->CoursDuBlocClique(FBloc, FBloc->CoursNumero(1), static_cast<uint32_t>(e->modifiers().toInt()));
        if (!forme)
            return;
        PiloterFicheCours(true);
        // The press can turn into a drag later, except with Control or Alt held. The point is kept
        // so that mouseMoveEvent can tell a real move from one reported on the same pixel.
        FPresseCours = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        FPointPresse = e->position().toPoint();
    }
}

// Hands a drag begun on a course's block to the grid's selected block. That shape gets the press
// point and then the current point, as if it had been pressed itself, and this one keeps
// forwarding the mouse to it.
void TBlocShape::PasserDeplacementALaSelection(QPoint pointGrille)
{
    IGrilleJournees* grille = GrilleJournees();
    TCustomGrille* g = FBloc->Grille();
    if (grille == nullptr || g == nullptr || FBloc->NombreCours() != 1 || ModeConsultation())
        return;
    const uint32_t cours = FBloc->CoursNumero(1);
    TBloc* selection = grille->BlocSelectionne();
    if (selection == nullptr || !selection->EstVisible()) {
        // The press only selected the course: its drag shows the selected block as a second click does.
        if (!grille->CoursSelectionneGrille(cours))
            return;
        const QPointer<TBlocShape> forme(this);
        grille->CoursDuBlocClique(FBloc, cours, 0);
        if (!forme)
            return;
        // Asked again, because the click just sent may have shown the selected block or put
        // another in its place.
        selection = grille->BlocSelectionne();
    }
    if (selection == nullptr || !selection->EstVisible() || selection->Forme() == nullptr)
        return;
    TBlocShape* s = selection->Forme();
    QWidget* zone = g->ZoneDessin();
    // Both shapes lie in the drawing area, so the press point passes through its coordinates from
    // one shape to the other.
    const QPoint presse = s->mapFrom(zone, mapTo(zone, FPointPresse));
    // The selected block of a son's father may stand elsewhere: nothing to take then.
    if (!s->rect().contains(presse))
        return;
    // From here on the moves and the release go through FRelais. It is set even if the drag below
    // does not start, which is why the handlers also test EnDeplacement.
    FRelais = s;
    TBlocOccupe occupe(*selection);
    s->PiloterFicheCours(false);
    s->DebuterDeplacement(presse, false);
    // The drag started at the press point while the mouse has already moved, so the outline
    // catches up at once.
    if (s->EnDeplacement)
        s->SuivreDeplacement(pointGrille);
}

void TBlocShape::PiloterFicheCours(bool montrer)
{
    // The complex-course editor, both absences grids and the councils planning have windows of their own
    // or none: the teachers' absences grid shows neither sheet.
    if (FBloc->NatureGrille() != NatureGrille::Zoom)
        return;
    const CrochetsCommandesGrille& c = CrochetsDesCommandesGrille();
    // The source is set even when the sheet is not to be shown, so that this shape is known as the
    // last one used.
    if (c.FixerSourceFicheCours)
        c.FixerSourceFicheCours(this);
    auto* grille = dynamic_cast<TCustomGrilleZoom*>(FBloc->Grille());
    // A click of a swap shows the swap window instead.
    if (!montrer || grille == nullptr || grille->ModePermutation())
        return;
    if (c.MontrerFicheCours)
        c.MontrerFicheCours(grille->CoursSelectionnes());
    // The sheet has just evaluated the course: the places it may go to are drawn from that evaluation.
    grille->ZoneDessin()->update();
}

// Qt sends the second press of a double click here in place of mousePressEvent, so whatever is not
// handled must be passed on as a press.
void TBlocShape::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (FBloc == nullptr)
        return;
    if (SourisPourLaGrille(e->position().toPoint())) {
        FSourisALaGrille = true;
        RelayerALaGrille(e);
        return;
    }
    if (FGenre == GenreBloc::Selection && e->button() == Qt::LeftButton) {
        TBlocOccupe occupe(*FBloc);
        // The release that ends the double click is then not taken for a click on the block.
        FEnfonce = false;
        DebuterDeplacement(e->position().toPoint(), true);
        return;
    }
    mousePressEvent(e);
}

void TBlocShape::mouseMoveEvent(QMouseEvent* e)
{
    if (FBloc == nullptr)
        return;
    if (FSourisALaGrille) {
        RelayerALaGrille(e);
        return;
    }
    TBlocOccupe occupe(*FBloc);
    // The shape's own drag comes before the relay and the cursor: while it runs, a move does
    // nothing but shift the outline.
    if (EnDeplacement) {
        if (TCustomGrille* grille = FBloc->Grille())
            SuivreDeplacement(mapTo(grille->ZoneDessin(), e->position().toPoint()));
        return;
    }
    if (TCustomGrille* grille = FBloc->Grille(); grille != nullptr && (FRelais || FPresseCours)) {
        const QPoint point = mapTo(grille->ZoneDessin(), e->position().toPoint());
        // The first move away from the pressed pixel hands the drag over. FPresseCours is cleared
        // beforehand, so a refusal is not tried again on each later move.
        if (!FRelais && (e->buttons() & Qt::LeftButton) && e->position().toPoint() != FPointPresse) {
            FPresseCours = false;
            PasserDeplacementALaSelection(point);
        } else if (FRelais && FRelais->EnDeplacement) {
            // The first guard covers this shape's block; the selected block being moved is another
            // one and needs its own.
            TBlocOccupe occupeSelection(*FRelais->FBloc);
            FRelais->SuivreDeplacement(point);
        }
        return;
    }
    if (FGenre == GenreBloc::Selection)
        setCursor(FormeCurseur(CodeCurseur(e->position().toPoint())));
}

void TBlocShape::mouseReleaseEvent(QMouseEvent* e)
{
    if (FBloc == nullptr)
        return;
    if (FSourisALaGrille) {
        // With two buttons down, the first release leaves the grid in charge and the last one
        // gives the mouse back to this block.
        FSourisALaGrille = e->buttons() != Qt::NoButton;
        RelayerALaGrille(e);
        return;
    }
    TBlocOccupe occupe(*FBloc);
    // Releasing another button during the drag is swallowed: the left one alone drops the block.
    if (EnDeplacement) {
        if (e->button() == Qt::LeftButton)
            TerminerDeplacement();
        return;
    }
    FPresseCours = false;
    if (FRelais) {
        // The drag this press handed to the selected block ends there, with what the drop asks.
        const QPointer<TBlocShape> relais = FRelais;
        // Cleared before the drop, which calls into the grid, so this shape no longer forwards
        // anything to a finished drag.
        FRelais = nullptr;
        FEnfonce = false;
        if (e->button() == Qt::LeftButton && relais->EnDeplacement) {
            TBlocOccupe occupeSelection(*relais->FBloc);
            relais->TerminerDeplacement();
        }
        return;
    }
    // A click needs the left button pressed and released on this block; leaving it before the
    // release cancels the click.
    const bool clic = FEnfonce && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    FEnfonce = false;
    if (!clic)
        return;
    if (TCustomGrille* grille = FBloc->Grille())
        grille->ClicGrille(this);
}

// ---- The drag of the selected block

void TBlocShape::DebuterDeplacement(QPoint point, bool doubleClic)
{
    TCustomGrille* grille = FBloc->Grille();
    IGrilleJournees* zoom = GrilleJournees();
    if (grille == nullptr || zoom == nullptr)
        return;
    // The handle is read before the targets are set and the kind is changed, since CodeCurseur
    // depends on both.
    const int32_t code = CodeCurseur(point);
    const bool jours = grille->Orientation() == 2;
    const int32_t m = ZonePoignee();
    if (code == 0 && doubleClic && !ModeConsultation() && !zoom->SansBlocs()) {
        // The move is applied: unless the block still stands where the course is.
        const bool surPlace = FBloc->Place == PlaceDepart && FBloc->Semaine == SemaineDepart &&
                              PlaceDepart < static_cast<uint32_t>(std::max(zoom->PlacesParSemaineGrille(), 0));
        // The block can be at its starting place while its course is not there; the double click
        // then still places the course.
        const bool placeCours = surPlace && FBloc->NombreCours() > 0 &&
                                PlaceDeCoursDansSemaine(FBloc->CoursNumero(1)).Place == FBloc->Place;
        if (!placeCours) {
            zoom->AppliquerDeplacementBloc(FBloc);
            return;
        }
    }
    // With nothing to apply, the second press of a double click drags as any press does: it is often the
    // press that follows the click which showed this block.
    const TCoordonneeGrille presse = grille->CelluleDePixel(mapTo(grille->ZoneDessin(), point) -
                                                            (jours ? QPoint(0, 2) : QPoint(2, 0)));
    // How many places into the block it was taken: pressed on row 12 of a block starting at 10, it
    // is 2, and a mouse on row 20 later puts the start at 18.
    FDecalagePrise = std::max((jours ? presse.Ligne - CelluleCourante.Ligne : presse.Colonne - CelluleCourante.Colonne), 0);
    // The targets start as the block's present values, so a drop without any move writes back the
    // same place, length and half.
    PlaceCible = FBloc->Place;
    DureeCible = FBloc->Duree;
    SemaineCible = FBloc->Semaine;
    // The kind is replaced during a resize or a half switch, and TerminerDeplacement restores it
    // from here.
    FGenreSauve = FGenre;
    FJourneeCible = FBloc->Journee();
    FixerEnDeplacement(true);
    if (code == 0) {
        // 2 lets the mouse choose the half; 0 or 1, in a grid showing one half, imposes that half
        // on the drag.
        FDemiForcee = zoom->DemiSemaineGrille() == 2 ? 2 : zoom->DemiSemaineGrille();
    } else if (jours ? (code >= 3 && code <= 5) : (code >= 6 && code <= 8)) {
        FGenre = GenreRedimension;
        // A press beyond the first handle zone means the end edge is moving; within it, the start
        // edge.
        FCoteFin = (jours ? point.y() : point.x()) >= m;
        // The limits of the moving edge, in places: its length between 1 and the course's maximum.
        const uint32_t maxDebut = std::max(zoom->DureeMaximaleBloc(-1), FBloc->Duree);
        const uint32_t maxFin = std::max(zoom->DureeMaximaleBloc(1), FBloc->Duree);
        const bool reduire = zoom->PermissionRedimensionnement(FCoteFin ? 3 : 1);
        const bool grandir = zoom->PermissionRedimensionnement(FCoteFin ? 2 : 0);
        // Without the right to shrink, the present length is the minimum; without the right to
        // grow, it is the maximum. For 3 places with a maximum of 5, that gives 3 to 5, 1 to 3, or
        // 1 to 5 with both rights.
        const int32_t longueurMin = reduire ? 1 : static_cast<int32_t>(FBloc->Duree);
        const int32_t longueurMax = static_cast<int32_t>(grandir ? (FCoteFin ? maxFin : maxDebut) : FBloc->Duree);
        FLimiteBasse = longueurMin;
        FLimiteHaute = longueurMax;
    } else {
        FGenre = GenreBasculeDemi;
        FCoteFin = (jours ? point.x() : height() - 1 - point.y()) >= m;
    }
    // Shows the outline from the press on, which also asks the grid for the first preview.
    PlacerContour();
}

// Draws the outline from CelluleCourante and the target place, length, half and column. The
// callers must have set all of them first, because the preview started here reads this shape as
// well.
void TBlocShape::PlacerContour()
{
    TCustomGrille* grille = FBloc->Grille();
    auto* journee = dynamic_cast<TVokJourneeRessource*>(FJourneeCible);
    IGrilleJournees* zoom = GrilleJournees();
    if (grille == nullptr || journee == nullptr || zoom == nullptr)
        return;
    // One outline serves the whole drag; it is created on the first call and deleted at the drop.
    if (FContour.isNull())
        FContour = new TContourBloc(grille->ZoneDessin(), std::min(std::min(grille->ColWidth(), grille->RowHeight()) / 7, 4));
    const bool jours = grille->Orientation() == 2;
    const int32_t colonne = CelluleCourante.Colonne, ligne = CelluleCourante.Ligne;
    const uint32_t premiere = journee->PremierePlace(journee->Disposition());
    const int32_t debut = static_cast<int32_t>(PlaceCible - std::min(PlaceCible, premiere));
    const int32_t fin = debut + static_cast<int32_t>(std::max(DureeCible, 1u)) - 1;
    const QRect cellules = jours ? QRect(QPoint(colonne, debut), QPoint(colonne, fin))
                                 : QRect(QPoint(debut, ligne), QPoint(fin, ligne));
    QRect r = grille->RectangleZone(cellules);
    // A target in one half covers half the cells' width or height, provided the grid shows both
    // halves; a grid showing one half uses the full cell.
    if ((SemaineCible == 0 || SemaineCible == 1) && zoom->DemiSemaineGrille() == 2) {
        const int32_t milieu = jours ? r.left() + r.width() / 2 : r.top() + r.height() / 2;
        if (jours)
            (SemaineCible == 0 ? r.setRight(milieu + 1) : r.setLeft(milieu - 1));
        else
            (SemaineCible == 0 ? r.setBottom(milieu + 1) : r.setTop(milieu - 1));
    }
    FContour->setGeometry(r.x() + 1, r.y() + 1, r.width() - 2, r.height() - 4);
    FContour->show();
    FContour->raise();
    zoom->ContourDeplacementChange(*this, true);
    // No preview where nothing can be placed: in consultation mode or in a grid without blocks.
    if (!ModeConsultation() && !zoom->SansBlocs())
        zoom->ApercuDeplacement(*this);
    // The places the course may go to, from the evaluation the preview made, from the press on.
    grille->ZoneDessin()->update();
}

// Shows an outline at a rectangle chosen by the caller, without a drag of its own: the targets and
// the kind stay as they were. Marking the shape as moving hides the selected block's usual
// drawing, and CacherContourMiroir undoes both.
void TBlocShape::MontrerContourMiroir(const QRect& rectangle)
{
    TCustomGrille* grille = FBloc != nullptr ? FBloc->Grille() : nullptr;
    if (grille == nullptr)
        return;
    if (!EnDeplacement)
        FixerEnDeplacement(true);
    if (FContour.isNull())
        FContour = new TContourBloc(grille->ZoneDessin(), std::min(std::min(grille->ColWidth(), grille->RowHeight()) / 7, 4));
    FContour->setGeometry(rectangle);
    FContour->show();
    FContour->raise();
}

void TBlocShape::CacherContourMiroir()
{
    if (!FContour.isNull()) {
        // Once the outline is deleted, the guarded pointer reads null again, which lets the next
        // drag create a new one.
        FContour->hide();
        delete FContour.data();
    }
    if (EnDeplacement)
        FixerEnDeplacement(false);
}

// Turns a point of the drawing area into new targets, by the kind of drag: moving the block,
// stretching an end or switching the half. The outline is redrawn when a target has changed.
void TBlocShape::SuivreDeplacement(QPoint pointGrille)
{
    TCustomGrille* grille = FBloc->Grille();
    IGrilleJournees* zoom = GrilleJournees();
    auto* journee = dynamic_cast<TVokJourneeRessource*>(FBloc->Journee());
    if (grille == nullptr || zoom == nullptr || journee == nullptr)
        return;
    const bool jours = grille->Orientation() == 2;
    QWidget* zone = grille->ZoneDessin();
    // A mouse outside the drawing area counts as being on its nearest edge, so the drag goes on.
    const QPoint p(std::clamp(pointGrille.x() - (jours ? 0 : 2), 0, std::max(zone->width() - 1, 0)),
                   std::clamp(pointGrille.y() - (jours ? 2 : 0), 0, std::max(zone->height() - 1, 0)));
    const TCoordonneeGrille cellule = grille->CelluleDePixel(p);
    const int32_t parJour = std::max(zoom->PlacesParJourGrille(), 1);
    const int32_t lignes = static_cast<int32_t>(journee->NombreLignes(journee->Disposition()));
    if (FGenre == GenreBloc::Selection) {
        const int32_t colonne = jours ? cellule.Colonne : cellule.Ligne;
        int32_t ligne = std::max((jours ? cellule.Ligne : cellule.Colonne) - FDecalagePrise, 0);
        // The block stays inside the mouse's day.
        const int32_t duree = static_cast<int32_t>(FBloc->Duree);
        const int32_t jourSouris = (jours ? cellule.Ligne : cellule.Colonne) / parJour;
        if (ligne / parJour != (ligne + duree - 1) / parJour || ligne + duree > lignes) {
            if (ligne / parJour < jourSouris)
                ligne = jourSouris * parJour;
            else
                ligne = std::min((ligne / parJour + 1) * parJour, lignes) - duree;
        }
        ligne = std::max(ligne, 0);
        auto* nouvelle = dynamic_cast<TVokJourneeRessource*>(zoom->JourneeDIndice(colonne));
        // No column there: the last valid target and its outline are kept.
        if (nouvelle == nullptr)
            return;
        uint8_t demi = FBloc->Semaine;
        // A block on both halves stays on both; for the others, the half of the cell under the
        // mouse decides, unless the drag has a forced half.
        if (demi != 2) {
            const QRect rc = grille->RectangleCellule(cellule);
            const bool second = jours ? p.x() >= rc.left() + rc.width() / 2 : p.y() < rc.top() + rc.height() / 2;
            demi = zoom->DemiSemaineGrille() == 2 ? (second ? 1 : 0) : demi;
            if (FDemiForcee != 2)
                demi = FDemiForcee;
        }
        // The line is counted from the column's first place, so the same line in another column
        // gives another place of the week.
        const uint32_t cible = nouvelle->PremierePlace(nouvelle->Disposition()) + static_cast<uint32_t>(ligne);
        const TCoordonneeGrille nouvelleCellule = jours ? TCoordonneeGrille{colonne, ligne} : TCoordonneeGrille{ligne, colonne};
        // Most moves stay in the same cell; leaving here spares a new outline and a new preview
        // for each pixel.
        if (nouvelleCellule.Colonne == CelluleCourante.Colonne && nouvelleCellule.Ligne == CelluleCourante.Ligne &&
            demi == SemaineCible && cible == PlaceCible)
            return;
        CelluleCourante = nouvelleCellule;
        FJourneeCible = nouvelle;
        PlaceCible = cible;
        SemaineCible = demi;
        // The grid is brought to the cell first, because PlacerContour takes the outline's
        // rectangle from the grid's present cells.
        grille->RendreCelluleVisible(nouvelleCellule);
        PlacerContour();
        return;
    }
    const uint32_t premiere = journee->PremierePlace(journee->Disposition());
    const int32_t debutDepart = static_cast<int32_t>(FBloc->Place - std::min(FBloc->Place, premiere));
    const int32_t finDepart = debutDepart + static_cast<int32_t>(FBloc->Duree) - 1;
    if (FGenre == GenreRedimension) {
        const int32_t ligneSouris = jours ? cellule.Ligne : cellule.Colonne;
        int32_t debut = debutDepart, fin = finDepart;
        if (FCoteFin)
            fin = std::clamp(ligneSouris, debut + FLimiteBasse - 1, debut + FLimiteHaute - 1);
        else
            debut = std::clamp(ligneSouris, fin - FLimiteHaute + 1, fin - FLimiteBasse + 1);
        // Never past the column's day.
        const int32_t jour = debutDepart / parJour;
        // The start cannot pass the first line of the block's day, nor the end its last line or
        // the column's, whatever length the limits allow.
        debut = std::max(debut, jour * parJour);
        fin = std::min(fin, std::min(jour * parJour + parJour, lignes) - 1);
        const uint32_t place = premiere + static_cast<uint32_t>(debut);
        const uint32_t duree = static_cast<uint32_t>(fin - debut + 1);
        if (place != PlaceCible || duree != DureeCible) {
            PlaceCible = place;
            DureeCible = duree;
            PlacerContour();
        }
        return;
    }
    if (FGenre == GenreBasculeDemi) {
        const QRect rc = grille->RectangleCellule(cellule);
        const int32_t largeur = std::max(jours ? rc.width() : rc.height(), 1);
        // The position is measured from the block's own column or row, not from the cell under the
        // mouse, so the fraction goes below 0 or above 1 once the mouse has left it.
        const QRect rd = grille->RectangleCellule(jours ? TCoordonneeGrille{CelluleCourante.Colonne, 0}
                                                        : TCoordonneeGrille{0, CelluleCourante.Ligne});
        const int32_t position = jours ? p.x() - rd.left() : rd.bottom() - p.y();
        const double f = static_cast<double>(position) / largeur;
        uint8_t demi = SemaineCible;
        // The choice starts from the block's half before the drag, so moving back undoes the
        // switch. From half 0, the mouse must pass three quarters: at 80 pixels of 100 both halves
        // are taken, at 70 it is half 0 again.
        switch (FBloc->Semaine) {
        case 0:
            demi = f > 0.75 ? 2 : 0;
            break;
        case 1:
            demi = f < 0.25 ? 2 : 1;
            break;
        default:
            // A block on both halves loses the one whose edge is dragged inwards: the high edge
            // brought under three quarters leaves half 0, the low edge past one quarter leaves
            // half 1.
            demi = FCoteFin ? (f < 0.75 ? 0 : 2) : (f > 0.25 ? 1 : 2);
            break;
        }
        if (demi != SemaineCible) {
            SemaineCible = demi;
            PlacerContour();
        }
    }
}

void TBlocShape::TerminerDeplacement()
{
    IGrilleJournees* zoom = GrilleJournees();
    if (!FContour.isNull()) {
        FContour->hide();
        delete FContour.data();
    }
    // The kind of the drag is kept for the choice at the end and the usual kind restored first, so
    // the repaint that follows shows the normal selected block.
    const uint8_t genre = FGenre;
    FGenre = FGenreSauve;
    FixerEnDeplacement(false);
    if (zoom != nullptr)
        zoom->ContourDeplacementChange(*this, false);
    // Read before the targets overwrite them; the grid is told of a change of length or half just
    // when they differ.
    const uint32_t dureeAvant = FBloc->Duree;
    const uint8_t demiAvant = FBloc->Semaine;
    // The block takes the targets even when nothing is to be applied; Positionner then follows,
    // since it needs the new column, place and length.
    if (FJourneeCible != nullptr)
        FBloc->FixerJournee(FJourneeCible);
    FBloc->Place = PlaceCible;
    FBloc->Duree = DureeCible;
    FBloc->Semaine = SemaineCible;
    FBloc->Positionner();
    setCursor(Qt::ArrowCursor);
    update();
    if (zoom == nullptr)
        return;
    // At most one of these calls is made, by the kind of drag. A move is compared with the
    // starting place and not with the place before this drag, so a block brought back to its start
    // applies nothing.
    if (genre == GenreBasculeDemi && SemaineCible != demiAvant)
        zoom->DemiBlocChange(FBloc);
    else if (genre == GenreRedimension && DureeCible != dureeAvant)
        zoom->DureeBlocChangee(FBloc);
    else if (genre == GenreBloc::Selection && (FBloc->Place != PlaceDepart || FBloc->Semaine != SemaineDepart) &&
             !ModeConsultation() && !zoom->SansBlocs())
        // Released somewhere else: the course goes there, with the placement's questions, as a double click
        // would take it.
        zoom->AppliquerDeplacementBloc(FBloc);
}
