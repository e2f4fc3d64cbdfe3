// Selection, mouse and keyboard of the grid: the drawing area, the title bands, clicks and Escape.

#include "grid/CreationBlocManuelle.h"
#include "grid/Grille.h"

#include "controls/gfx/Curseurs.h"

#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>

namespace {

// Qt's buttons() includes the button just pressed in a press event but no longer the one just
// released in a release event. The two callers of BoutonMele depend on this difference.
TShiftState EtatSouris(const QMouseEvent* e)
{
    return {e->buttons(), e->modifiers()};
}

// A button pressed or released while another one is held does nothing.
bool BoutonMele(Qt::MouseButton bouton, Qt::MouseButtons tenus)
{
    // Buttons other than these three count as mixed, so the grid ignores them altogether.
    switch (bouton) {
    case Qt::LeftButton:
        return (tenus & (Qt::RightButton | Qt::MiddleButton)) != 0;
    case Qt::RightButton:
        return (tenus & (Qt::LeftButton | Qt::MiddleButton)) != 0;
    case Qt::MiddleButton:
        return (tenus & (Qt::LeftButton | Qt::RightButton)) != 0;
    default:
        return true;
    }
}

// Pixels to a cell counted from 0: position 95 with cells of 30 gives 3. A size of zero gives cell
// 0 rather than a division by zero.
int32_t CaseTitre(int32_t position, int32_t taille)
{
    return taille > 0 ? position / taille : 0;
}

} // namespace

// ---- Selection

void TCustomGrille::SelectionnerLigne(int32_t n)
{
    // The selection counts from 1 while the event gives cells counted from 0, hence the
    // subtractions. Selecting the same row again, or a row when the option does not allow it,
    // neither repaints nor notifies.
    if (n == FLigneSelectionnee ||
        (FGrilleOption != TGrilleOption::go_RowSelection && FGrilleOption != TGrilleOption::go_Selection))
        return;
    FLigneSelectionnee = n;
    FCadreLignes->Shape()->update();
    if (SurRowSelectionChange)
        SurRowSelectionChange(this, {FColonneSelectionnee - 1, FLigneSelectionnee - 1});
}

void TCustomGrille::SelectionnerColonne(int32_t n)
{
    // Same rules as for rows: n counts from 1, and only a real change repaints the band and
    // notifies.
    if (n == FColonneSelectionnee ||
        (FGrilleOption != TGrilleOption::go_ColSelection && FGrilleOption != TGrilleOption::go_Selection))
        return;
    FColonneSelectionnee = n;
    FCadreColonnes->Shape()->update();
    if (SurColSelectionChange)
        SurColSelectionChange(this, {FColonneSelectionnee - 1, FLigneSelectionnee - 1});
}

// ---- Mouse on the drawing area

void TCustomGrille::GrilleMouseDown(Qt::MouseButton bouton, TShiftState etat, int32_t x, int32_t y)
{
    // The pressed button is itself among those held, so it is taken out before looking for another
    // one.
    if (BoutonMele(bouton, etat.Boutons & ~Qt::MouseButtons(bouton)))
        return;
    const TCoordonneeGrille cellule = CelluleDuPoint(x, y);
    if (bouton == Qt::LeftButton) {
        // From here until the release, or until the capture is lost, moves count as a drag.
        FSourisEnfoncee = 1;
        if (FGrilleOption != TGrilleOption::go_NoSelection) {
            // The row goes first: when both change, the row event still carries the former column,
            // and the column event that follows carries both new values.
            SelectionnerLigne(cellule.Ligne + 1);
            SelectionnerColonne(cellule.Colonne + 1);
        }
        // Shift or Ctrl held: no new block.
        if (FCreationBlocManuelle && etat.GaucheSeul())
            FCreationBlocManuelle->Debut(x, y, cellule.Colonne, cellule.Ligne);
        if (SurGrilleMouseDown)
            SurGrilleMouseDown(FGrille, bouton, etat, x, y, cellule);
    } else if (bouton == Qt::RightButton) {
        // A right press does not set FSourisEnfoncee, so moves with it do not scroll and its
        // release alone raises no SurGrilleMouseUp.
        if (SurGrilleRightClick)
            SurGrilleRightClick(FGrille, bouton, etat, x, y, cellule);
    }
}

void TCustomGrille::GrilleMouseMove(TShiftState etat, int32_t x, int32_t y)
{
    const TCoordonneeGrille cellule = CelluleDuPoint(x, y);
    if (FSourisEnfoncee != 0) {
        // Dragging scrolls the grid.
        RendreCelluleVisible(cellule);
        if (FCreationBlocManuelle)
            FCreationBlocManuelle->Deplacer(x, y, cellule.Colonne, cellule.Ligne);
    }
    // Sent for each move, dragging or not, and after any scrolling. The cell is the one found
    // before that scrolling.
    if (SurGrilleMouseMove)
        SurGrilleMouseMove(FGrille, etat, x, y, cellule);
}

void TCustomGrille::GrilleMouseUp(Qt::MouseButton bouton, TShiftState etat, int32_t x, int32_t y)
{
    // A release without a recorded press is dropped, for instance after GrilleMouseCaptureLost has
    // already ended the drag.
    if (BoutonMele(bouton, etat.Boutons) || FSourisEnfoncee == 0)
        return;
    const TCoordonneeGrille cellule = CelluleDuPoint(x, y);
    // The drawn block is finished before the owner hears of the release, so its handler finds the
    // drawing ended.
    if (bouton == Qt::LeftButton && FCreationBlocManuelle)
        FCreationBlocManuelle->Terminer(x, y, cellule.Colonne, cellule.Ligne);
    if (SurGrilleMouseUp)
        SurGrilleMouseUp(FGrille, bouton, etat, x, y, cellule);
    FSourisEnfoncee = 0;
}

void TGrille::mousePressEvent(QMouseEvent* e)
{
    // The last known buttons are kept because PerteCapture is called from events that carry no
    // button state.
    FBoutons = e->buttons();
    if (e->button() == Qt::LeftButton)
        FClicEnCours = true;
    const QPoint p = e->position().toPoint();
    FGrille->GrilleMouseDown(e->button(), EtatSouris(e), p.x(), p.y());
}

void TGrille::mouseMoveEvent(QMouseEvent* e)
{
    FBoutons = e->buttons();
    const QPoint p = e->position().toPoint();
    FGrille->GrilleMouseMove(EtatSouris(e), p.x(), p.y());
}

void TGrille::mouseReleaseEvent(QMouseEvent* e)
{
    FBoutons = e->buttons();
    const QPoint p = e->position().toPoint();
    // The click comes before the release, as the window system tells them.
    if (e->button() == Qt::LeftButton && FClicEnCours) {
        // The flag falls whatever the place of release, but only a release inside the drawing area
        // makes a click, as for an ordinary button.
        FClicEnCours = false;
        if (rect().contains(p))
            FGrille->ClicGrille(this);
    }
    FGrille->GrilleMouseUp(e->button(), EtatSouris(e), p.x(), p.y());
}

void TGrille::enterEvent(QEnterEvent* e)
{
    QWidget::enterEvent(e);
    if (FGrille->SurGrilleEnter)
        FGrille->SurGrilleEnter(FGrille);
}

void TGrille::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    if (FGrille->SurGrilleLeave)
        FGrille->SurGrilleLeave(FGrille);
}

bool TGrille::event(QEvent* e)
{
    // The mouse is taken away (another window grabs it, or this one is no longer active).
    if (e->type() == QEvent::UngrabMouse || e->type() == QEvent::WindowDeactivate)
        PerteCapture();
    return QWidget::event(e);
}

// Acts only if the left button was last seen down. Clearing its bit makes a second call do
// nothing, so it does not matter if the loss of the mouse and the deactivation of the window both
// arrive.
void TGrille::PerteCapture()
{
    if ((FBoutons & Qt::LeftButton) == 0)
        return;
    FBoutons &= ~Qt::MouseButtons(Qt::LeftButton);
    FClicEnCours = false;
    FGrille->GrilleMouseCaptureLost();
}

void TCustomGrille::GrilleMouseCaptureLost()
{
    if (FCreationBlocManuelle && FCreationBlocManuelle->EstActive())
        FCreationBlocManuelle->Annuler();
    // The release will not come: later moves are no drag.
    FSourisEnfoncee = 0;
}

// ---- Clicks and keys

void TCustomGrille::ClicGrille(QObject* sender)
{
    const bool surZoneDessin = sender == FGrille || ParentDeClasse<TGrille>(sender) != nullptr;
    const bool creationEnCours = FCreationBlocManuelle && FCreationBlocManuelle->EnCreation();
    // A click outside the drawing area raises SurEscape unless a block is being created. It comes
    // before OnClick, so that handler already sees the result; TGrilleZoom uses it to drop its
    // selection.
    if (!creationEnCours && !surZoneDessin && FEscapeOptions.Contient(TEscapeOption::es_ClickAilleurs) && SurEscape)
        SurEscape(this, TEscapeOption::es_ClickAilleurs);
    if (OnClick)
        OnClick(this);
    // Taking the focus is what brings later keys, Escape among them, to keyPressEvent.
    setFocus(Qt::MouseFocusReason);
}

bool TCustomGrille::event(QEvent* e)
{
    // Every key comes to the grid, Tab included, so that Escape and the arrows reach it inside dialogs.
    if (e->type() == QEvent::KeyPress) {
        // The base class does not see the key press, so Tab does not move the focus away.
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    return TVokCustomPanel::event(e);
}

void TCustomGrille::keyPressEvent(QKeyEvent* e)
{
    // Escape during a drawing cancels it; the later moves of the held button draw nothing.
    if (e->key() == Qt::Key_Escape && FCreationBlocManuelle && FCreationBlocManuelle->EstActive()) {
        FCreationBlocManuelle->Annuler();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape && FEscapeOptions.Contient(TEscapeOption::es_Clavier) && SurEscape)
        SurEscape(this, TEscapeOption::es_Clavier);
    // Accepted even when nothing was done with the key. Left ignored, it would climb to the parent
    // widgets, where Escape closes a dialog.
    e->accept();
}

// ---- Mouse on the title bands

void TShapeLibelles::mouseMoveEvent(QMouseEvent* e)
{
    TCustomGrille& g = *FCadre->Grille();
    const QPoint p = e->position().toPoint();
    const bool colonnes = FCadre->Direction() == cs_Colonnes;
    const auto& evenement = colonnes ? g.SurTitreColonneMouseMove : g.SurTitreLigneMouseMove;
    if (evenement)
        evenement(this, EtatSouris(e), p.x(), p.y(),
                  colonnes ? CaseTitre(p.x(), g.ColWidth()) : CaseTitre(p.y(), g.RowHeight()));
    const bool doubleClic =
        static_cast<bool>(colonnes ? g.SurTitreColonneDblClickOnLibelle : g.SurTitreLigneDblClickOnLibelle);
    const QCursor* curseur = CurseurProgramme(1);
    // The special pointer shows only where a double click would act: a handler is set and a label
    // lies under the pointer. Elsewhere the widget goes back to the pointer it inherits.
    if (doubleClic && curseur != nullptr && FCadre->LibelleSousPoint(p.x(), p.y()) >= 0)
        setCursor(*curseur);
    else
        unsetCursor();
}

void TShapeLibelles::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    // Only a plain left press selects; another button or a modifier is accepted but does nothing.
    if (e->button() != Qt::LeftButton || !EtatSouris(e).GaucheSeul())
        return;
    TCustomGrille& g = *FCadre->Grille();
    const QPoint p = e->position().toPoint();
    if (FCadre->Direction() == cs_Colonnes)
        g.SelectionnerColonne(CaseTitre(p.x(), g.ColWidth()) + 1);
    else
        g.SelectionnerLigne(CaseTitre(p.y(), g.RowHeight()) + 1);
}

void TShapeLibelles::mouseReleaseEvent(QMouseEvent* e)
{
    // Accepted so that the release does not go on to the parent widget, as Qt does with ignored
    // mouse events.
    e->accept();
}

void TShapeLibelles::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
    if (e->button() != Qt::LeftButton)
        return;
    TCustomGrille& g = *FCadre->Grille();
    const auto& evenement =
        FCadre->Direction() == cs_Colonnes ? g.SurTitreColonneDblClickOnLibelle : g.SurTitreLigneDblClickOnLibelle;
    if (!evenement)
        return;
    const QPoint p = e->position().toPoint();
    const int32_t indice = FCadre->LibelleSousPoint(p.x(), p.y());
    if (indice < 0)
        return;
    const QRect r = FCadre->RectangleLibelle(indice);
    bool invalider = false;
    // The rectangle is translated into the grid's coordinates because the handler opens its entry
    // field as a child of the grid. The handler may rebuild the titles and destroy the label's
    // information, so only invalider is read after the call.
    evenement(&g, QRect(mapTo(&g, r.topLeft()), r.size()), FCadre->InfosLibelle(indice), invalider);
    if (invalider)
        update();
}
