/*
 * Turns mouse and key events into selections, row drags, column sizing and moving, title hint
 * bubbles, type-ahead searches and the column-after-column entry loops. A left press on a data row
 * goes to ClicDonnee, which changes the selection and may arm a timer; DebuterGlisser, reached
 * from that timer or from a move beyond the threshold, raises the ghost, GlisserSuit moves it, and
 * the release or AbandonnerGlisser ends it. FModeEdition tells which kind of drag or entry is in
 * progress and FEtatGrille which title or row gesture. The selection gestures here all end in
 * RemplacerSelection, which repaints and notifies. The entry loops run owner code that may destroy
 * the list, so they test a QPointer before touching a member again.
 */
#include "controls/lists/VclListe.h"

#include "controls/edits/Saisies.h"
#include "controls/base/VclFanto.h"
#include "controls/gfx/Curseurs.h"

#include <QtCore/QDateTime>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <utility>

TEtatTouches EtatTouchesListe;

namespace {

// Counted in UTF-16 units of the QString, not in bytes. Once 20 are held, a further character
// leaves the buffer as it is, but the search still runs and the pause is still measured from that
// key.
constexpr int32_t LongueurRechercheMax = 20;
// The pause must be longer than this to start a new search: a key exactly 1000 ms after the last
// one still extends the buffer.
constexpr int64_t DelaiRechercheMs = 1000;
// Long enough for a plain click: a release before it stops the timer and no drag begins.
constexpr int DelaiGlisserSuppressionMs = 400;
constexpr int DelaiGlisserDeplacementMs = 10;
// Measured on each axis alone and strictly: 5 pixels sideways is still a click, 6 starts the drag
// before its delay has run out.
constexpr int SeuilGlisserPixels = 5;

constexpr int32_t ModeAucun = ModeEditionListe::Aucun;
constexpr int32_t ModeCreation = ModeEditionListe::Creation;
constexpr int32_t ModeGlisserSuppression = ModeEditionListe::GlisserSuppression;
constexpr int32_t ModeModification = ModeEditionListe::Modification;
constexpr int32_t ModeGlisserDeplacement = ModeEditionListe::GlisserDeplacement;
// Without a text of its own the drag ghost still shows a band.
const QString TexteFantomeVide = QString(12, u' ');

// Twelve blanks are not an empty text: GlisserSuit leaves a ghost with an empty text alone, but
// goes on colouring and moving this one.
QString TexteFantomeDe(const std::string& texte)
{
    return texte.empty() ? TexteFantomeVide : QString::fromStdString(texte);
}

void NoterEtat(Qt::KeyboardModifiers modificateurs, Qt::MouseButtons boutons, bool doubleClic)
{
    EtatTouchesListe = {modificateurs, boutons, doubleClic};
}

} // namespace

int64_t TVokCustomList::Maintenant() const
{
    return Horloge ? Horloge() : QDateTime::currentMSecsSinceEpoch();
}

// --- Requests and notifications ------------------------------------------------------------------

bool TVokCustomList::PeutCreer(TListCoord cellule)
{
    // The creation row is the last fixed row: with FFixedRows at 2 it is row 1, below the title in
    // row 0. The column is not looked at here.
    if ((FVokOptions & AvecCreation) == 0 || cellule.Y != FFixedRows - 1)
        return false;
    return !SurRequeteCreation || SurRequeteCreation(this, cellule);
}

// Only the option is tested before the event; the cell is passed on as it comes, whatever its
// column and row.
bool TVokCustomList::PeutModifier(TListCoord cellule)
{
    if ((FVokOptions & AvecModification) == 0)
        return false;
    return !SurRequeteModification || SurRequeteModification(this, cellule);
}

// Only the left-fixed columns and the fixed rows are refused here; a cell of a right-fixed column
// passes on to the event.
bool TVokCustomList::PeutSupprimer(TListCoord cellule)
{
    if ((FVokOptions & AvecSuppression) == 0 || cellule.X < FFixedCols || cellule.Y < FFixedRows)
        return false;
    return !SurRequeteSuppression || SurRequeteSuppression(this, cellule);
}

bool TVokCustomList::PeutDeplacer(TListCoord cellule)
{
    if ((FVokOptions & AvecDeplacement) == 0 || cellule.X < FFixedCols || cellule.Y < FFixedRows)
        return false;
    return !SurRequeteDeplacement || SurRequeteDeplacement(this, cellule);
}

// Asking can have an effect: while an entry routine runs, the question itself ends the entry and
// answers no, without consulting the owner. A fixed cell is refused earlier and leaves the entry
// open.
bool TVokCustomList::PeutSelectionner(TListCoord cellule)
{
    if ((FVokOptions & SansSelection) != 0 || cellule.X < FFixedCols || cellule.Y < FFixedRows)
        return false;
    // A row cannot change while one of its cells is typed in: the click ends that entry.
    if (FRoutineSaisieEnCours) {
        TerminerSaisieEnCours(false);
        return false;
    }
    return !SurRequeteSelection || SurRequeteSelection(this, cellule);
}

// Unlike the requests, an unset event answers false here.
bool TVokCustomList::Creer()
{
    return SurCreation ? SurCreation(this) : false;
}

void TVokCustomList::Modifier()
{
    if (SurModification)
        SurModification(this);
}

void TVokCustomList::Supprimer()
{
    if (SurSuppression)
        SurSuppression(this);
}

void TVokCustomList::Deplacer(Qt::MouseButton bouton, Qt::KeyboardModifiers etat, int32_t x, int32_t y)
{
    if (SurDeplacement)
        SurDeplacement(this, bouton, etat, x, y);
}

// Called once FSelection holds its new content, so both events read the final selection.
// SurSelection comes first, SurAfficherInfos second.
void TVokCustomList::NotifierSelection()
{
    if (SurSelection)
        SurSelection(this);
    if (SurAfficherInfos)
        SurAfficherInfos(this);
}

// --- Hints and ghosts ----------------------------------------------------------------------------

void TVokCustomList::SuspendreConseils()
{
    // This is a flag and not a counter. Without the test, a second call would save the false
    // written by the first, and RestaurerConseils would then put back false. One restore therefore
    // undoes several suspends.
    if (FConseilsSuspendus)
        return;
    FConseilsSuspendus = true;
    FShowHintSauve = ShowHint;
    ShowHint = false;
    setToolTip(QString());
    QToolTip::hideText();
}

void TVokCustomList::RestaurerConseils()
{
    if (!FConseilsSuspendus)
        return;
    FConseilsSuspendus = false;
    ShowHint = FShowHintSauve;
}

// Returning true marks the tooltip event as handled, so Qt shows nothing. Other viewport events
// must still reach the base class, which hands the mouse events to the handlers below.
bool TVokCustomList::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::ToolTip && !ShowHint)
        return true;
    return QAbstractScrollArea::viewportEvent(e);
}

// Judged from the last pointer position a mouse event recorded, so presses and moves must store it
// before the ghost is coloured. TColor keeps blue in its high byte: 0x800000 is blue, 0x0000FF red
// and 0x008000 green.
void TVokCustomList::CouleursFantomeParDefaut(TColor& fond, TColor& forme) const
{
    forme = clWhite;
    if (viewport()->rect().contains(viewport()->mapFromGlobal(FDernierPointEcran)))
        fond = 0x800000;
    else
        fond = FModeEdition == ModeGlisserSuppression ? 0x0000FF : 0x008000;
}

void TVokCustomList::ColorerFantome()
{
    TFantome* f = Fantome();
    if (f == nullptr)
        return;
    // The ghost's present colours are the starting values: an event that sets only one of the two
    // leaves the other as it was.
    TColor fond = f->Couleur(), forme = f->CouleurTexte();
    if (SurAccederCouleursFantome)
        SurAccederCouleursFantome(this, fond, forme);
    else
        CouleursFantomeParDefaut(fond, forme);
    f->SetCouleur(fond);
    f->SetCouleurTexte(forme);
}

std::string TVokCustomList::ConseilColonneGrille(int32_t colonne) const
{
    (void)colonne;
    return {};
}

bool TVokCustomList::CelluleAConseil(TListCoord cellule) const
{
    if (!ShowVokHint || !AConseilsDeTitres() || cellule.X < 0 || cellule.X >= FColCount || cellule.Y < 0)
        return false;
    // Row 0 counts as a title even when it is also the creation row, as with one fixed row and
    // AvecCreation. With three fixed rows and that option, rows 0 and 1 are titles and row 2 is
    // not.
    const bool titre = cellule.Y == 0 || (cellule.Y < FFixedRows && !EstLigneCreation(cellule.Y));
    // A set OnVokHint is enough for a yes; the text it gives may still be empty, which the callers
    // of TexteConseil test for themselves.
    return titre && (OnVokHint || !ConseilColonneGrille(cellule.X).empty());
}

std::string TVokCustomList::TexteConseil(TListCoord cellule)
{
    return OnVokHint ? OnVokHint(this, cellule.X, cellule.Y) : ConseilColonneGrille(cellule.X);
}

void TVokCustomList::PlacerFantomeConseil(TListCoord cellule)
{
    TFantome* f = Fantome();
    if (f == nullptr)
        return;
    // Sized before it is placed, because the centring below reads the bubble's width and height.
    f->AjusterTaille();
    QPoint coin;
    if (FCouleursSkinnees) {
        // Centred over the title, its bottom on the title's top.
        const QRect r = RectangleCelluleEcran(cellule.X, cellule.Y);
        // For a title at 100, 80 wide, and a bubble 60 wide, the left edge is 100 + (80 - 60) / 2
        // = 110.
        coin = QPoint(r.left() + (r.width() - f->width()) / 2, r.top() - f->height());
    } else {
        // A list too low for one row under its titles has the bubble over the title itself;
        // otherwise it starts on the next row. With one fixed row of 24 pixels the limit is a
        // height of 48. The last row has no next one and also keeps the bubble.
        const bool basse = height() < (FFixedRows + 1) * FDefaultRowHeight;
        const int32_t ligne = basse || cellule.Y + 1 >= FRowCount ? cellule.Y : cellule.Y + 1;
        coin = RectangleCelluleEcran(cellule.X, ligne).topLeft();
    }
    f->move(coin);
}

void TVokCustomList::LibererFantomeConseil()
{
    // Does nothing without a bubble, so callers need not check first. It undoes together the grab,
    // the ghost and the suspended hints that the right press set up.
    if (!FFantomeConseilAffiche)
        return;
    FFantomeConseilAffiche = false;
    viewport()->releaseMouse();
    LibererFantome();
    RestaurerConseils();
}

// --- Selection gestures --------------------------------------------------------------------------

void TVokCustomList::RemplacerSelection(const TListeCardinaux& nouvelle)
{
    // The old rows are copied first because FSelection is overwritten, and both sets need
    // repainting: rows that leave the selection as well as rows that enter it. The lists are not
    // compared, so the owner is notified even when nothing changed.
    const TListeCardinauxTemporaire ancienne(FSelection);
    CopierListeCardinaux(nouvelle, FSelection);
    InvaliderLignesSelection(ancienne.L);
    InvaliderLignesSelection(FSelection);
    NotifierSelection();
}

// A refused row leaves the selection as it was, without a repaint or a notification.
void TVokCustomList::SelectionnerLigneSeule(TListCoord cellule)
{
    if (cellule.Y < FFixedRows || !PeutSelectionner(cellule))
        return;
    TListeCardinauxTemporaire seule;
    // Data rows are numbered from 1: with two fixed rows, grid row 5 is number 5 - 2 + 1 = 4.
    AjouterDansListeTrieeSansDoublon(static_cast<uint32_t>(cellule.Y - FFixedRows + 1), seule.L);
    RemplacerSelection(seule.L);
}

void TVokCustomList::BasculerLigne(TListCoord cellule)
{
    FModeEdition = ModeAucun;
    if (cellule.Y < FFixedRows)
        return;
    // The change is made on a copy, so a refusal below returns with the selection intact.
    TListeCardinauxTemporaire nouvelle(FSelection);
    TListeCardinaux& liste = nouvelle.L;
    const auto numero = static_cast<uint32_t>(cellule.Y - FFixedRows + 1);
    // A row that was in the list is simply taken out; permission is asked only to add one.
    if (!RetirerDeListeTriee(numero, liste)) {
        if (!PeutSelectionner(cellule))
            return;
        AjouterDansListeTrieeSansDoublon(numero, liste);
    }
    RemplacerSelection(liste);
}

// Grows the selection from the ends of the sorted list, not from the anchor. With 3, 5 and 8
// selected, row 11 gives 3 to 11, row 1 gives 1 to 8, and row 6 gives 6 to 8. An empty selection,
// or a row already in it, changes nothing.
void TVokCustomList::EtendreSelectionLignes(TListCoord cellule)
{
    if (FSelection.Nombre == 0 || cellule.Y < FFixedRows)
        return;
    const auto r = static_cast<uint32_t>(cellule.Y - FFixedRows + 1);
    if (LigneEstSelectionnee(r))
        return;
    const uint32_t premiere = FSelection.Elements[0];
    const uint32_t derniere = FSelection.Elements[FSelection.Nombre - 1];
    const uint32_t debut = r > derniere ? premiere : r;
    const uint32_t fin = r > derniere ? r : derniere;
    TListeCardinauxTemporaire nouvelle;
    // Permission is asked row by row, so a refused one leaves a gap. The numbers rise, so
    // appending at the end keeps the list sorted.
    for (uint32_t n = debut; n <= fin; ++n)
        if (PeutSelectionner({cellule.X, static_cast<int32_t>(n) + FFixedRows - 1}))
            AjouterEnFinDeListe(n, nouvelle.L);
    RemplacerSelection(nouvelle.L);
}

// Notifies the owner even when the selection was already empty.
void TVokCustomList::ViderSelectionEtRedessiner()
{
    const TListeCardinauxTemporaire vide;
    RemplacerSelection(vide.L);
}

// --- Mouse ---------------------------------------------------------------------------------------

bool TVokCustomList::EtatDimensionnement(int32_t x, int32_t y, int32_t& index, int32_t& position,
                                         int32_t& decalage) const
{
    if ((FOptions & goColSizing) == 0)
        return false;
    const TInfosDessinListe infos = CalculerInfosDessin();
    // A column is sized only from the fixed rows, and only where the scrolling columns are shown.
    if (y >= infos.Vert.LimiteFixe || x < infos.Horz.LimiteFixe || x >= infos.LimiteFixeDroite)
        return false;
    const int32_t ligne = infos.Horz.LargeurLigne;
    // The band that catches the pointer is at least 7 pixels wide, centred on a thin line. With a
    // line of 1 the offset is (7 - 1) / 2 = 3, so a border at 120 answers from 117 to 123.
    const int32_t largeurBande = std::max(7, ligne);
    const int32_t recul = ligne < 7 ? (7 - ligne) / 2 : 0;
    auto dans = [&](int32_t bord) { return x >= bord - recul && x < bord - recul + largeurBande; };
    // Starts at the left edge of the first scrolling column shown, which the pixel scroll may have
    // pushed to the left. In the loop it becomes the right end of column c, then steps over the
    // line.
    int32_t bord = infos.Horz.LimiteFixe - FDecalageColonne;
    const int32_t finDefilantes = FColCount - FRightFixedCols;
    for (int32_t c = FCoin.X; c < finDefilantes; ++c) {
        bord += LargeurColonneGrille(c);
        if (bord + ligne > infos.LimiteFixeDroite) {
            // The first column that does not fit is sized at the right-fixed boundary.
            if (!dans(infos.LimiteFixeDroite))
                return false;
            index = c;
            position = infos.Horz.TailleClient;
            decalage = position - x;
            return true;
        }
        if (dans(bord)) {
            index = c;
            position = bord;
            // The gap between pointer and border is kept, so the border does not jump under the
            // pointer. Pressed at 118 for a border at 120, the gap is 2, and a move to 138 puts
            // the border at 140.
            decalage = bord - x;
            return true;
        }
        bord += ligne;
    }
    return false;
}

// The order of the tests matters: an open entry takes the press first, then the focus is settled,
// and only then are the buttons looked at. For the left button, sizing comes before the cell,
// since the catching band of a border lies over the title cells.
void TVokCustomList::mousePressEvent(QMouseEvent* e)
{
    NoterEtat(e->modifiers(), e->buttons(), false);
    const bool peutFocus = focusPolicy() != Qt::NoFocus && isEnabled() && isVisible();
    // A click while a text or a number is typed only ends that entry, as leaving its field would.
    for (TChampsSaisieSimple* champ : {static_cast<TChampsSaisieSimple*>(ChampTexteOuvert()),
                                       static_cast<TChampsSaisieSimple*>(ChampNombreOuvert())}) {
        if (champ != nullptr && champ->isVisible()) {
            champ->TerminerSaisie(true);
            return;
        }
    }
    // With one of the list's own flags up, an entry loop is still on the stack and holds its own
    // cell. Going on would change the selection, or start a second loop, underneath it.
    if (EntreeEnCours() || FRoutineSaisieEnCours || FEditionEnCours) {
        if (peutFocus)
            setFocus(Qt::MouseFocusReason);
        return;
    }
    if (!(e->button() == Qt::LeftButton && FFantomeConseilAffiche)) {
        FTamponRecherche.clear();
        if (peutFocus) {
            setFocus(Qt::MouseFocusReason);
            // Taking the focus runs the focus-out code of the widget being left, which may send
            // the focus elsewhere. The click is then dropped.
            if (window()->focusWidget() != this) {
                releaseMouse();
                return;
            }
        }
    }
    const auto x = static_cast<int32_t>(e->position().x());
    const auto y = static_cast<int32_t>(e->position().y());
    // Stored at the press because the timer may raise the ghost before any move has come, and its
    // default colours depend on this point.
    FDernierPointEcran = viewport()->mapToGlobal(e->position().toPoint());
    if (e->button() == Qt::RightButton) {
        const TListCoord cellule = CelluleAuPoint(x, y);
        if (CelluleAConseil(cellule)) {
            // An earlier bubble goes first. Its release puts the hints back, so SuspendreConseils
            // saves the real ShowHint; in the other order the hints would come back on while the
            // new bubble is up.
            LibererFantomeConseil();
            SuspendreConseils();
            TFantome* f = CreerFantomeBulle(this);
            const std::string texte = TexteConseil(cellule);
            if (texte.empty()) {
                // Nothing to show: no bubble left behind, the hints come back.
                LibererFantome();
                RestaurerConseils();
            } else {
                f->SetTexte(QString::fromStdString(texte));
                PlacerFantomeConseil(cellule);
                f->show();
                f->raise();
                // With the grab, the release of the button reaches the list even when the pointer
                // has left it. LibererFantomeConseil gives the grab back.
                viewport()->grabMouse();
                FFantomeConseilAffiche = true;
            }
        }
    }
    if (e->button() == Qt::LeftButton) {
        FTitrePresse = {-1, -1};
        int32_t index = 0, position = 0, decalage = 0;
        if (EtatDimensionnement(x, y, index, position, decalage)) {
            FEtatGrille = TEtatGrille::gsColSizing;
            FIndexTaille = index;
            FPositionTaille = position;
            FDecalageTaille = decalage;
            viewport()->update();
            return;
        }
        const TInfosDessinListe infos = CalculerInfosDessin();
        const TListCoord cellule = CelluleAuPointInfos(x, y, infos);
        // A press outside the cells, or below the last row drawn, selects nothing.
        if (cellule.X < 0 || cellule.Y < 0 || y >= infos.Vert.LimiteGrille)
            return;
        // Remembered even when a column move begins below: the release decides between a click on
        // the title and a move.
        if (cellule.Y < FFixedRows && cellule.X >= FFixedCols && !EstLigneCreation(cellule.Y))
            FTitrePresse = cellule;
        if (cellule.X < FFixedCols || cellule.Y < FFixedRows) {
            if (EstLigneCreation(cellule.Y) && Editable) {
                EditerCreation(cellule);
                // A whole entry may have run in this call, and the list may not have survived it,
                // so no member is touched afterwards.
                return;
            } else if (cellule.X < FFixedCols && cellule.Y >= FFixedRows && (FOptions & goRowMoving) != 0) {
                FEtatGrille = TEtatGrille::gsRowMoving;
                // Both indices start equal; as long as they are, the release moves nothing. The
                // column case works the same way.
                FIndexDeplacement = FPositionDeplacement = cellule.Y;
                viewport()->update();
            } else if (cellule.Y < FFixedRows && cellule.X >= FFixedCols && (FOptions & goColMoving) != 0) {
                FEtatGrille = TEtatGrille::gsColMoving;
                FIndexDeplacement = FPositionDeplacement = cellule.X;
                viewport()->update();
            }
        } else {
            ClicDonnee(e, cellule);
        }
    }
    if (window()->isVisible() && !FFantomeConseilAffiche && peutFocus)
        setFocus(Qt::MouseFocusReason);
    QAbstractScrollArea::mousePressEvent(e);
}

void TVokCustomList::ClicDonnee(QMouseEvent* e, TListCoord cellule)
{
    FModeEdition = ModeAucun;
    FOptions = static_cast<TListOptions>((FOptions & ~goEditing) | goRangeSelect);
    const Qt::KeyboardModifiers m = e->modifiers();
    // The mode is set at once, but the drag exists only after DebuterGlisser. A timer still
    // waiting is replaced, so at most one is armed, and it carries the cell and the screen point
    // of this press.
    auto demarrerGlisser = [&](int32_t mode, int delai) {
        FModeEdition = mode;
        delete FMinuterieGlisser;
        FMinuterieGlisser = new TListTimer(this);
        FMinuterieGlisser->setSingleShot(true);
        FMinuterieGlisser->Point = viewport()->mapToGlobal(e->position().toPoint());
        FMinuterieGlisser->Cellule = cellule;
        connect(FMinuterieGlisser, &QTimer::timeout, this, [this] { DebuterGlisser(); });
        FMinuterieGlisser->start(delai);
    };
    // Tested before the others, since Ctrl alone would toggle the row. The selection stays as it
    // stands, so the drag can begin with several rows selected.
    if ((m & Qt::ControlModifier) != 0 && (m & Qt::AltModifier) != 0) {
        if ((FVokOptions & AvecDeplacement) != 0)
            demarrerGlisser(ModeGlisserDeplacement, DelaiGlisserDeplacementMs);
    } else if ((m & Qt::ShiftModifier) != 0 && (FVokOptions & AvecMultiSelec) != 0) {
        EtendreSelectionLignes(cellule);
    } else if ((m & Qt::ControlModifier) != 0 || (FVokOptions & AvecToggle) != 0) {
        // Without multi-selection this can only take the row away.
        if ((FVokOptions & AvecMultiSelec) != 0 ||
            LigneEstSelectionnee(static_cast<uint32_t>(cellule.Y - FFixedRows + 1)))
            BasculerLigne(cellule);
        else
            SelectionnerLigneSeule(cellule);
    } else {
        // Selected before the timer is armed, so that a drag out of the list finds the pressed row
        // already selected. This call runs the owner's events, which may take a while.
        SelectionnerLigneSeule(cellule);
        if (Editable && (FVokOptions & AvecSuppression) != 0)
            demarrerGlisser(ModeGlisserSuppression, DelaiGlisserSuppressionMs);
    }
    if (OnClick)
        OnClick(this);
}

// Reached from the timer or from a move past the threshold, whichever comes first. It drops the
// timer, and the null test stops the other path.
void TVokCustomList::DebuterGlisser()
{
    if (FMinuterieGlisser == nullptr)
        return;
    FMinuterieGlisser->stop();
    const TListCoord cellule = FMinuterieGlisser->Cellule;
    const QPoint depart = FMinuterieGlisser->Point;
    // This may be running inside the timer's own timeout signal, so the timer is destroyed later,
    // not here. Its cell and point were copied out above.
    FMinuterieGlisser->deleteLater();
    FMinuterieGlisser = nullptr;
    // The owner is asked when the drag begins, not at the click, and the mode chooses the
    // question. A refusal resets the mode and leaves the selection alone.
    const bool permis = (FModeEdition == ModeGlisserSuppression && PeutSupprimer(cellule)) ||
                        (FModeEdition == ModeGlisserDeplacement && PeutDeplacer(cellule));
    // A click whose release the list did not see (a wait window took it) is no drag.
    if (!permis || !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        FModeEdition = ModeAucun;
        return;
    }
    SuspendreConseils();
    FFantomeAffiche = true;
    // Set before GlisserDebute, which reads the cell for the ghost's text and the point for its
    // place.
    FCelluleFantome = cellule;
    FPointFantome = depart;
    GlisserDebute();
}

void TVokCustomList::GlisserDebute()
{
    TFantome* f = CreerFantomeSelection(this);
    const std::string texte =
        SurAccederInfoFantome ? SurAccederInfoFantome(this, FCelluleFantome.X, FCelluleFantome.Y) : std::string();
    f->SetTexte(TexteFantomeDe(texte));
    // The line ghost needs both the option and the text event: GlisserSuit calls that event
    // without testing it. It keeps the colours CreerFantomeSelection gave it.
    FFantomeLigne = ShowVokLigne && SurAccederInfoFantome;
    if (!FFantomeLigne)
        ColorerFantome();
    PlacerFantome(FPointFantome, false);
    f->show();
    f->raise();
}

void TVokCustomList::GlisserSuit(const QPoint& pointEcran)
{
    TFantome* f = Fantome();
    if (f == nullptr)
        return;
    if (FFantomeLigne) {
        // The line ghost tells about the row under the pointer.
        const QPoint client = viewport()->mapFromGlobal(pointEcran);
        const TListCoord cellule = CelluleAuPoint(client.x(), client.y());
        // The owner is asked for a text only when the pointer enters another cell, not at each
        // move.
        if (cellule != FCelluleFantome) {
            FCelluleFantome = cellule;
            f->hide();
            f->SetTexte(TexteFantomeDe(SurAccederInfoFantome(this, cellule.X, cellule.Y)));
            f->show();
        }
        PlacerFantome(pointEcran, false);
        return;
    }
    // A ghost without a text stays as it is.
    if (f->Texte().isEmpty())
        return;
    // Coloured again at each move, because the default colours change as the pointer crosses the
    // edge of the list.
    ColorerFantome();
    PlacerFantome(pointEcran, false);
}

void TVokCustomList::GlisserFini()
{
    LibererFantome();
    RestaurerConseils();
}

// Covers both stages of a drag: a timer still waiting is dropped, and a ghost already shown is
// removed without Deplacer or Supprimer being called. A key press comes through here too, so
// typing cancels a drag.
void TVokCustomList::AbandonnerGlisser()
{
    if (FMinuterieGlisser != nullptr) {
        FMinuterieGlisser->stop();
        FMinuterieGlisser->deleteLater();
        FMinuterieGlisser = nullptr;
    }
    if (!FFantomeAffiche)
        return;
    FFantomeAffiche = false;
    FModeEdition = ModeAucun;
    GlisserFini();
}

void TVokCustomList::mouseMoveEvent(QMouseEvent* e)
{
    NoterEtat(e->modifiers(), e->buttons(), false);
    const auto x = static_cast<int32_t>(e->position().x());
    const auto y = static_cast<int32_t>(e->position().y());
    FDernierPointEcran = viewport()->mapToGlobal(e->position().toPoint());
    // A move without the left button means its release was not seen here. The drag ends first, and
    // the rest of the move is then handled as an ordinary one.
    if (FFantomeAffiche && !(e->buttons() & Qt::LeftButton))
        AbandonnerGlisser();
    if (FFantomeAffiche) {
        GlisserSuit(FDernierPointEcran);
        return;
    }
    if (FMinuterieGlisser != nullptr) {
        // Compared in screen coordinates with the point of the press, so a quick pull does not
        // have to wait for the delay.
        const QPoint ici = viewport()->mapToGlobal(e->position().toPoint());
        if (std::abs(ici.x() - FMinuterieGlisser->Point.x()) > SeuilGlisserPixels ||
            std::abs(ici.y() - FMinuterieGlisser->Point.y()) > SeuilGlisserPixels) {
            DebuterGlisser();
            return;
        }
    }
    switch (FEtatGrille) {
    case TEtatGrille::gsColSizing:
        // Only the border position follows the pointer; the column takes its new width at the
        // release.
        FPositionTaille = x + FDecalageTaille;
        viewport()->update();
        break;
    case TEtatGrille::gsColMoving:
    case TEtatGrille::gsRowMoving: {
        const bool colonne = FEtatGrille == TEtatGrille::gsColMoving;
        // Clamped to the viewport, so a pointer pulled past an edge aims at the cell along that
        // edge.
        const int32_t cx = std::clamp(x, 0, std::max(0, viewport()->width() - 1));
        const int32_t cy = std::clamp(y, 0, std::max(0, viewport()->height() - 1));
        const TListCoord c = CelluleAuPoint(cx, cy);
        const int32_t cible = colonne ? c.X : c.Y;
        const int32_t fixes = colonne ? FFixedCols : FFixedRows;
        const int32_t fin = colonne ? FColCount - FRightFixedCols : FRowCount;
        // Fixed columns and rows cannot be a target. When the pointer is over one, the last valid
        // target stays.
        if (cible >= fixes && cible < fin && cible != FPositionDeplacement) {
            FPositionDeplacement = cible;
            viewport()->update();
        }
        break;
    }
    default:
        SuivreConseil(x, y);
        break;
    }
    QAbstractScrollArea::mouseMoveEvent(e);
}

void TVokCustomList::SuivreConseil(int32_t x, int32_t y)
{
    const TListCoord cellule = CelluleAuPoint(x, y);
    if ((cellule.X < 0 || cellule.Y < 0) && FMinuterieGlisser == nullptr && !FFantomeConseilAffiche)
        viewport()->releaseMouse();
    if (!ShowVokHint || !AConseilsDeTitres())
        return;
    if (CelluleAConseil(cellule)) {
        // The cursor is saved only on entering the titles. Saved again from one title to the next,
        // it would be the hint cursor itself, and the original would be lost.
        if (!FCurseurConseil) {
            FCurseurSauve = viewport()->cursor();
            FCurseurConseil = true;
        }
        if (const QCursor* curseur = CurseurProgramme(CurseurConseil()))
            viewport()->setCursor(*curseur);
        TFantome* f = Fantome();
        if (FFantomeConseilAffiche && f != nullptr) {
            const QString texte = QString::fromStdString(TexteConseil(cellule));
            // The bubble moves only when its text changes: between two titles with the same text
            // it stays put, and an empty text leaves it as it was.
            if (texte != f->Texte() && !texte.isEmpty()) {
                f->SetTexte(texte);
                PlacerFantomeConseil(cellule);
                f->show();
                f->raise();
                // Grabbed again, because hiding the bubble off the titles gave the grab back.
                viewport()->grabMouse();
            }
        }
        return;
    }
    if (FFantomeConseilAffiche) {
        // Leaving the viewport ends the bubble for good. Inside it, the bubble is only hidden and
        // FFantomeConseilAffiche stays true, so it returns on the next title; its text is emptied
        // so that even the same title counts as a change.
        if (!viewport()->rect().contains(x, y)) {
            LibererFantomeConseil();
        } else if (TFantome* f = Fantome()) {
            // Off the titles the bubble says nothing until the pointer comes back to one.
            f->SetTexte(QString());
            f->hide();
            viewport()->releaseMouse();
        }
    }
    if (FCurseurConseil) {
        FCurseurConseil = false;
        viewport()->setCursor(FCurseurSauve);
    }
}

void TVokCustomList::mouseReleaseEvent(QMouseEvent* e)
{
    NoterEtat(e->modifiers(), e->buttons(), false);
    // A release before the delay has run out makes the press a simple click.
    if (FMinuterieGlisser != nullptr) {
        FMinuterieGlisser->stop();
        FMinuterieGlisser->deleteLater();
        FMinuterieGlisser = nullptr;
    }
    if (e->button() == Qt::RightButton && FFantomeConseilAffiche) {
        LibererFantomeConseil();
        return;
    }
    if (FFantomeAffiche) {
        // The drag is fully ended before the owner is called: flag down, ghost gone, hints back,
        // mode reset. The mode is therefore copied before it is cleared.
        FFantomeAffiche = false;
        GlisserFini();
        // In the coordinates of the list and not of its viewport, so a drop on a scroll bar or on
        // the border still counts as inside.
        const QPoint point = viewport()->mapTo(this, e->position().toPoint());
        const int32_t mode = FModeEdition;
        FModeEdition = ModeAucun;
        if (mode == ModeGlisserDeplacement)
            Deplacer(e->button(), e->modifiers(), point.x(), point.y());
        // Rows dropped back on the list stay.
        else if (mode == ModeGlisserSuppression && !rect().contains(point)) {
            FSuppressionGlissee = true;
            Supprimer();
            FSuppressionGlissee = false;
        }
        QAbstractScrollArea::mouseReleaseEvent(e);
        return;
    }
    const TEtatGrille etat = FEtatGrille;
    FEtatGrille = TEtatGrille::gsNormal;
    // Cleared at each release that gets here, so an old press cannot pair with a later release.
    const TListCoord titre = std::exchange(FTitrePresse, {-1, -1});
    // With goColMoving on, a press on a title already begins a move, so equal indices are what
    // tells a click from a move. The release must also fall on the cell that was pressed.
    const bool clicTitre = e->button() == Qt::LeftButton && titre.X >= 0 && etat != TEtatGrille::gsColSizing &&
                           (etat != TEtatGrille::gsColMoving || FPositionDeplacement == FIndexDeplacement) &&
                           CelluleAuPoint(static_cast<int32_t>(e->position().x()), static_cast<int32_t>(e->position().y())) == titre;
    switch (etat) {
    case TEtatGrille::gsColSizing: {
        const TInfosDessinListe infos = CalculerInfosDessin();
        // Finds the left edge of the sized column again. With the fixed part ending at 30 and two
        // columns of 64 before it, lines of 1, the edge is 30 + 65 + 65 = 160; a border let go at
        // 200 gives a width of 40.
        int32_t gauche = infos.Horz.LimiteFixe - FDecalageColonne;
        for (int32_t c = FCoin.X; c < FIndexTaille; ++c)
            gauche += LargeurColonneGrille(c) + infos.Horz.LargeurLigne;
        const int32_t largeur = FPositionTaille - gauche;
        // A border let go at or left of the column's first pixel changes nothing. From 2 up, the
        // width is raised to the minimum if needed: 3 becomes 5 with the default minimum.
        if (largeur > 1)
            AffecterLargeurColonneGrille(FIndexTaille, std::max(largeur, FDefaultMinColWidth));
        viewport()->update();
        break;
    }
    case TEtatGrille::gsColMoving:
        if (FPositionDeplacement != FIndexDeplacement)
            DeplacerColonneGrille(FIndexDeplacement, FPositionDeplacement);
        viewport()->update();
        break;
    case TEtatGrille::gsRowMoving:
        if (FPositionDeplacement != FIndexDeplacement)
            DeplacerLigneGrille(FIndexDeplacement, FPositionDeplacement);
        viewport()->update();
        break;
    default:
        break;
    }
    QAbstractScrollArea::mouseReleaseEvent(e);
    // Called last, once the gesture is over and its state is back to normal.
    if (clicTitre && SurClicTitre)
        SurClicTitre(static_cast<int32_t>(e->position().x()), static_cast<int32_t>(e->position().y()));
}

// --- Keys ----------------------------------------------------------------------------------------

void TVokCustomList::AllerALigneClavier(int32_t ligne, bool shift, bool selectionner)
{
    // Shared by the keys and the type-ahead search. FCibleColonne must be set beforehand: it is
    // the column the current cell goes to. Without a data row there is nowhere to go, and the
    // clamp below would have its bounds reversed.
    if (FRowCount <= FFixedRows)
        return;
    // Any move by key ends the search; RechercherFrappe, which also comes through here, keeps its
    // own copy.
    FTamponRecherche.clear();
    ligne = std::clamp(ligne, FFixedRows, FRowCount - 1);
    if (selectionner)
        SelectionnerLigneSeule({std::max(FCourant.X, FFixedCols), ligne});
    const TInfosDessinListe infos = CalculerInfosDessin();
    TListCoord coin = FCoin;
    // Scrolls only when the row is not fully in view, and then puts it on top, within CoinMaximum.
    // If the largest top row is 81, going to row 95 puts 81 on top, with 95 further down.
    if (ligne < FCoin.Y || ligne > infos.Vert.DernierVisible)
        coin.Y = ligne;
    const TListCoord maximum = CoinMaximum();
    coin.X = std::min(coin.X, maximum.X);
    coin.Y = std::min(coin.Y, maximum.Y);
    DeplacerCoin(coin.X, coin.Y);
    const int32_t colonne = std::clamp(FCibleColonne, 0, std::max(0, FColCount - 1));
    if (colonne != FCourant.X || (ligne != FCourant.Y && !EditionPossible()))
        AllerA(colonne, ligne, !shift);
    if (focusPolicy() != Qt::NoFocus && isVisible())
        setFocus(Qt::OtherFocusReason);
}

void TVokCustomList::keyPressEvent(QKeyEvent* e)
{
    NoterEtat(e->modifiers(), QApplication::mouseButtons(), false);
    AbandonnerGlisser();
    if (!AccepteTouche(e->key())) {
        e->accept();
        return;
    }
    const bool ctrl = (e->modifiers() & Qt::ControlModifier) != 0;
    const bool shift = (e->modifiers() & Qt::ShiftModifier) != 0;
    const bool vide = FSelection.Nombre == 0;
    // Keys start from the first selected row and not from the current cell, unless nothing is
    // selected. Number 4 with two fixed rows is grid row 4 + 2 - 1 = 5.
    int32_t r = vide ? FCourant.Y : static_cast<int32_t>(FSelection.Elements[0]) + FFixedRows - 1;
    const TInfosDessinListe infos = CalculerInfosDessin();
    // The number of rows fully in view: from top row 10 to last row 19 it is 10. At least 1, so
    // that the page keys still move in a very low list.
    const int32_t page = std::max(1, infos.Vert.DernierVisible - FCoin.Y + 1);
    FCibleColonne = FCourant.X;
    bool deplace = false;
    bool traitee = true;
    if (ctrl) {
        switch (e->key()) {
        case Qt::Key_PageUp: r = FCoin.Y; deplace = true; break;
        case Qt::Key_PageDown: r = infos.Vert.DernierVisible; deplace = true; break;
        case Qt::Key_End: FCibleColonne = FColCount - 1; r = FRowCount - 1; deplace = true; break;
        case Qt::Key_Home: FCibleColonne = FFixedCols; r = FFixedRows; deplace = true; break;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            // Scrolls the list by one row and leaves the current cell and the selection where they
            // are.
            const int32_t haut = FCoin.Y + (e->key() == Qt::Key_Up ? -1 : 1);
            if (FRowCount > FFixedRows && haut >= FFixedRows && haut <= CoinMaximum().Y)
                DeplacerCoin(FCoin.X, haut);
            break;
        }
        default: traitee = false; break;
        }
        // With Ctrl the current cell moves but no row is selected; without it, the row reached
        // becomes the selection.
        if (deplace)
            AllerALigneClavier(r, shift, false);
    } else {
        switch (e->key()) {
        case Qt::Key_Escape:
            if (FModeEdition == ModeCreation && EditionPossible())
                NotifierSelection();
            else
                traitee = false;
            break;
        case Qt::Key_PageUp: r = std::max(r - page, FFixedRows); deplace = true; break;
        case Qt::Key_PageDown: r = std::min(r + page, FRowCount - 1); deplace = true; break;
        case Qt::Key_End: r = FRowCount - 1; deplace = true; break;
        case Qt::Key_Home: r = FFixedRows; deplace = true; break;
        case Qt::Key_Up:
            // On the first row the move is still made, so that row is selected again and the owner
            // notified.
            if (r > FFixedRows)
                --r;
            deplace = true;
            break;
        case Qt::Key_Down:
            // An empty selection first takes the current row itself.
            if (!vide && r < FRowCount - 1)
                ++r;
            deplace = true;
            break;
        case Qt::Key_Delete:
            if (!vide) {
                // Lets the owner's events tell a key action through ActionEnCours. It is lowered
                // before an exception goes on, otherwise the list would look busy for good.
                FActionClavierEnCours = true;
                try {
                    // The request is made once, for the first selected row; Supprimer then stands
                    // for the whole selection. The key is accepted even when nothing is selected.
                    if (PeutSupprimer({FFixedCols, static_cast<int32_t>(FSelection.Elements[0]) + FFixedRows - 1}))
                        Supprimer();
                } catch (...) {
                    FActionClavierEnCours = false;
                    throw;
                }
                FActionClavierEnCours = false;
            }
            e->accept();
            return;
        default: traitee = false; break;
        }
        if (deplace)
            AllerALigneClavier(r, shift, true);
    }
    if (traitee) {
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (EditionPossible())
            e->accept();
        else
            QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    if (RechercherFrappe(e))
        return;
    QAbstractScrollArea::keyPressEvent(e);
}

// Adds the key to the buffer, asks the owner for a matching row and goes there. False means the
// key is not one for the search, so the caller hands it to the base class; true covers a search
// without a match.
bool TVokCustomList::RechercherFrappe(QKeyEvent* e)
{
    if (!SurParseur)
        return false;
    const QString texte = e->text();
    const bool retour = e->key() == Qt::Key_Backspace;
    const bool caractere = texte.size() == 1 && (texte[0].isLetterOrNumber() || texte[0] == u' ');
    if (!retour && !caractere)
        return false;
    e->accept();
    const int64_t maintenant = Maintenant();
    // Letters typed within a second of each other add up: "d" then "u" searches for "du", and
    // after a longer pause only for "u".
    if (maintenant - FHeureDerniereTouche > DelaiRechercheMs)
        FTamponRecherche.clear();
    QString tampon = QString::fromStdString(FTamponRecherche);
    if (retour) {
        if (!tampon.isEmpty())
            tampon.chop(1);
    } else if (tampon.size() < LongueurRechercheMax) {
        tampon += texte;
    }
    FTamponRecherche = tampon.toStdString();
    FHeureDerniereTouche = maintenant;
    const int32_t n = SurParseur(this, FTamponRecherche);
    // A negative answer means no match: the row stays, and so does the buffer, which the next key
    // extends.
    if (n < 0 || FRowCount <= FFixedRows)
        return true;
    // The answer is a data row from 1: 3 with two fixed rows is grid row 4. A 0 gives 1, which the
    // clamp raises to row 2, the first data row.
    const int32_t r = std::clamp(n + FFixedRows - 1, FFixedRows, FRowCount - 1);
    if (r != FCourant.Y || FSelection.Nombre == 0) {
        const std::string garde = FTamponRecherche;
        FCibleColonne = FCourant.X;
        AllerALigneClavier(r, false, true);
        FTamponRecherche = garde; // the search goes on from the new row
    }
    return true;
}

// --- Editing loops -------------------------------------------------------------------------------

namespace {

// Set while an edit routine of any list runs.
bool RoutineDeListeEnCours = false;

} // namespace

// In creation X moves along the entry order, so Enter goes to the next field, and the other keys
// give no step: the same field is asked again. In modification the step is in grid cells: Enter
// goes one row down and Tab one column right.
TListCoord DecalageParDefaut(TypeToucheDeValidation touche, bool creation)
{
    using TV = TypeToucheDeValidation;
    switch (touche) {
    case TV::tvRetour: return creation ? TListCoord{1, 0} : TListCoord{0, 1};
    case TV::tvTabulationAvant:
    case TV::tvFin:
    case TV::tvFlecheDroite: return creation ? TListCoord{0, 0} : TListCoord{1, 0};
    case TV::tvTabulationArriere:
    case TV::tvDebut:
    case TV::tvFlecheGauche: return creation ? TListCoord{0, 0} : TListCoord{-1, 0};
    case TV::tvFlecheHaut:
    case TV::tvPageHaut: return creation ? TListCoord{0, 0} : TListCoord{0, -1};
    case TV::tvFlecheBas:
    case TV::tvPageBas: return creation ? TListCoord{0, 0} : TListCoord{0, 1};
    default: return {0, 0};
    }
}

bool RoutineSaisieDeListeEnCours()
{
    return RoutineDeListeEnCours;
}

// Keeping the old value makes nesting work: an inner guard finds true and puts true back, so the
// flag falls only when the outermost one ends.
TRoutineDeListeGardee::TRoutineDeListeGardee() : FAncien(RoutineDeListeEnCours)
{
    RoutineDeListeEnCours = true;
}

TRoutineDeListeGardee::~TRoutineDeListeGardee()
{
    RoutineDeListeEnCours = FAncien;
}

// This answer and the next ones go with a NombreColonnesDefinies() of 0, for which both loops
// return before asking. A class that defines columns has to override them together.
int32_t TVokCustomList::ColonneEnSaisie(int32_t position) const
{
    (void)position;
    return -1;
}

int32_t TVokCustomList::ColonneGrilleDe(int32_t numero) const
{
    (void)numero;
    return -1;
}

bool TVokCustomList::CelluleEditable(int32_t colonneGrille) const
{
    (void)colonneGrille;
    return false;
}

// Leaves continuer alone. An override must set it to false to stop the loop that calls it;
// otherwise the loop works out a next cell from finale.
void TVokCustomList::AppelerRoutineSaisie(int32_t colonneGrille, int32_t ligne, TypeToucheDeValidation& finale,
                                          bool& continuer)
{
    (void)colonneGrille;
    (void)ligne;
    (void)finale;
    (void)continuer;
}

namespace {

// Runs one edit routine with the flags up, put back on every exit.
struct DrapeauxEdition {
    // Refers to a member of the list, which the routine may destroy. The destructor therefore puts
    // back only Routine, and the loops lower this flag themselves once they know the list is still
    // there.
    bool& Edition;
    TRoutineDeListeGardee Routine;
    explicit DrapeauxEdition(bool& edition) : Edition(edition) { Edition = true; }
};

// The cell blank while its routine runs, shown again on every exit the list survives.
struct CelluleBlanchie {
    QPointer<TVokCustomList> Liste;
    TListCoord& Cellule;
    CelluleBlanchie(TVokCustomList* liste, TListCoord& cellule) : Liste(liste), Cellule(cellule) {}
    ~CelluleBlanchie()
    {
        // The pointer is tested first, because Cellule also lives in the list and cannot be read
        // once the list is gone. A cell at (-1, -1) means nothing was blanked.
        if (Liste.isNull() || Cellule == TListCoord{-1, -1})
            return;
        const TListCoord c = Cellule;
        // Cleared before the repaint is asked for, so that the cell is drawn with its content
        // again.
        Cellule = {-1, -1};
        Liste->InvaliderCellule(c.X, c.Y);
    }
};

} // namespace

void TVokCustomList::BlanchirCellule(TListCoord cellule)
{
    if (!FViderAvantEdition)
        return;
    FCelluleBlanche = cellule;
    InvaliderCellule(cellule.X, cellule.Y);
}

// Refused while an entry runs, so a second loop cannot start inside the first.
void TVokCustomList::OuvrirLigneCreation()
{
    if (Editable && EstLigneCreation(FFixedRows - 1) && !FRoutineSaisieEnCours && !FEditionEnCours)
        EditerCreation({FFixedCols, FFixedRows - 1});
}

// Fills the creation row field by field, and row after row. The outer loop makes one turn per
// created row; in the inner one, k is a position in the entry order, from 1, which need not follow
// the order of the grid columns.
void TVokCustomList::EditerCreation(TListCoord cellule)
{
    // A refused creation still counts as a click for the owner.
    if (!PeutCreer(cellule)) {
        if (OnClick)
            OnClick(this);
        return;
    }
    // Without column definitions the list only clears the selection, moves to the cell and stays
    // in creation mode; the owner carries on from there.
    if (NombreColonnesDefinies() == 0) {
        ViderSelectionEtRedessiner();
        FModeEdition = ModeCreation;
        AllerA(cellule.X, cellule.Y, true);
        return;
    }
    const QPointer<TVokCustomList> vivante(this);
    // Where the current cell goes back to after each row. It is clamped later, since the row or
    // column count may have changed meanwhile.
    const TListCoord memo = FCourant;
    FModeEdition = ModeCreation;
    FOptions = static_cast<TListOptions>((FOptions & ~goRangeSelect) | goEditing);
    // Up for the whole loop, so PeutSelectionner refuses rows between two fields as well as during
    // one.
    FRoutineSaisieEnCours = true;
    bool continuer = true;
    try {
        while (continuer) {
            ViderSelectionEtRedessiner();
            int32_t k = 1;
            bool edite = false;
            const int32_t n = NombreColonnesDefinies();
            while (continuer) {
                TypeToucheDeValidation finale = TypeToucheDeValidation::tvRetour;
                // Stepping out of the range ends the row normally, with continuer still true. With
                // three fields and Enter on each, k goes 1, 2, 3, 4; at 4 the loop stops and
                // SurTerminerCreation is called.
                if (k < 1 || k > n)
                    break;
                const int32_t numero = ColonneEnSaisie(k);
                if (numero < 1 || numero > n)
                    break;
                const int32_t colonne = ColonneGrilleDe(numero);
                if (colonne < 0 || !CelluleEditable(colonne)) {
                    ++k; // nothing to fill there
                    continue;
                }
                edite = true;
                const int32_t ligne = FFixedRows - 1;
                DeplacerCourant(colonne, ligne, true);
                // Brings a scrolling column into view before its routine needs the cell's place.
                // The left-fixed ones are in view already.
                if (colonne >= FFixedCols && (colonne < FCoin.X || colonne > CalculerInfosDessin().Horz.DernierVisible))
                    DeplacerCoin(std::min(colonne, CoinMaximum().X), FCoin.Y);
                {
                    // The guards live in this block so that they have finished before the list is
                    // tested below. They end in reverse order: the routine flag is put back first,
                    // then the cell is shown again.
                    const CelluleBlanchie blanche(this, FCelluleBlanche);
                    BlanchirCellule({colonne, ligne});
                    const DrapeauxEdition drapeaux(FEditionEnCours);
                    AppelerRoutineSaisie(colonne, ligne, finale, continuer);
                }
                if (vivante.isNull())
                    return;
                FEditionEnCours = false;
                if (continuer) {
                    TListCoord decalage{0, 0};
                    if (SurContinuerEdition)
                        SurContinuerEdition(this, {colonne, ligne}, finale, decalage);
                    else
                        decalage = DecalageParDefaut(finale, true);
                    // Only the column step counts in creation; a row step given by the event has
                    // no effect.
                    k += decalage.X;
                }
            }
            // When no field could be filled, the loop must stop here, or it would turn forever
            // without asking anything.
            if (!edite)
                continuer = false;
            else if (continuer && SurTerminerCreation)
                continuer = SurTerminerCreation(this);
            if (vivante.isNull())
                return;
            const TListCoord retour{std::clamp(memo.X, 0, std::max(0, FColCount - 1)),
                                    std::clamp(memo.Y, 0, std::max(0, FRowCount - 1))};
            if (FColCount > 0 && FRowCount > 0)
                DeplacerCourant(retour.X, retour.Y, true);
        }
    } catch (...) {
        // The flags belong to the list and are lowered only if it still exists; the exception goes
        // on either way.
        if (!vivante.isNull()) {
            FRoutineSaisieEnCours = false;
            FEditionEnCours = false;
        }
        throw;
    }
    // Lowered before the event, so that the owner can select rows from it.
    FRoutineSaisieEnCours = false;
    if (SurTerminerEdition)
        SurTerminerEdition(this);
    if (vivante.isNull())
        return;
    FModeEdition = ModeAucun;
    FOptions = static_cast<TListOptions>((FOptions & ~goEditing) | goRangeSelect);
    InvaliderLigne(FFixedRows - 1);
}

void TVokCustomList::EditerModification(TListCoord cellule)
{
    if (!PeutModifier(cellule)) {
        if (OnDblClick)
            OnDblClick(this);
        return;
    }
    const QPointer<TVokCustomList> vivante(this);
    // Called before the first field opens. The owner's event may close the window that holds the
    // list, hence the test that follows.
    Modifier();
    if (vivante.isNull())
        return;
    if (NombreColonnesDefinies() == 0) {
        FModeEdition = ModeModification;
        SelectionnerLigneSeule(cellule);
        DeplacerCourant(cellule.X, cellule.Y, true);
        return;
    }
    FModeEdition = ModeModification;
    FOptions = static_cast<TListOptions>((FOptions & ~goRangeSelect) | goEditing);
    TListCoord c = cellule;
    // If the cell cannot be changed, the loop is not entered: the mode and options are reset and
    // OnDblClick is called.
    bool continuer = CelluleEditable(c.X);
    while (continuer) {
        DeplacerCourant(c.X, c.Y, true);
        TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
        FCelluleEditee = c;
        try {
            const CelluleBlanchie blanche(this, FCelluleBlanche);
            BlanchirCellule(c);
            SuspendreConseils();
            const DrapeauxEdition drapeaux(FEditionEnCours);
            FRoutineSaisieEnCours = true;
            AppelerRoutineSaisie(c.X, c.Y, finale, continuer);
        } catch (...) {
            if (!vivante.isNull()) {
                FCelluleEditee = {-1, -1};
                FEditionEnCours = false;
                FRoutineSaisieEnCours = false;
                RestaurerConseils();
            }
            throw;
        }
        if (vivante.isNull())
            return;
        FCelluleEditee = {-1, -1};
        FEditionEnCours = false;
        // Must be down before the next row is selected below: with it up, PeutSelectionner would
        // refuse that row.
        FRoutineSaisieEnCours = false;
        RestaurerConseils();
        // A routine that clears continuer ends the loop without SurTerminerEdition, which is
        // called only when the next cell is out of reach.
        if (!continuer)
            break;
        TListCoord decalage{0, 0};
        if (SurContinuerEdition)
            SurContinuerEdition(this, c, finale, decalage);
        else
            decalage = DecalageParDefaut(finale, false);
        TListCoord nouvelle{c.X + decalage.X, c.Y + decalage.Y};
        if (nouvelle.X < 0 || nouvelle.X >= FColCount || nouvelle.Y < FFixedRows || nouvelle.Y >= FRowCount) {
            // A step of one column looks for the next one that can be changed: from column 2, with
            // 3 locked, a step right lands on 4. Running off either side ends the entry. With
            // another step, the target itself must be editable.
            continuer = false;
        } else if (decalage.X == 1 || decalage.X == -1) {
            // Columns that cannot be changed are stepped over.
            while (nouvelle.X >= 0 && nouvelle.X < FColCount && !CelluleEditable(nouvelle.X))
                nouvelle.X += decalage.X;
            continuer = nouvelle.X >= 0 && nouvelle.X < FColCount;
        } else {
            continuer = CelluleEditable(nouvelle.X);
        }
        if (continuer) {
            c = nouvelle;
            SelectionnerLigneSeule(c);
            DeplacerCourant(c.X, c.Y, true);
            const TInfosDessinListe infos = CalculerInfosDessin();
            // Keeps the edited row in view before the next turn opens a field on it.
            if (c.Y < FCoin.Y || c.Y > infos.Vert.DernierVisible)
                DeplacerCoin(FCoin.X, std::min(c.Y, CoinMaximum().Y));
        } else if (SurTerminerEdition) {
            SurTerminerEdition(this);
            if (vivante.isNull())
                return;
        }
    }
    FModeEdition = ModeAucun;
    FOptions = static_cast<TListOptions>((FOptions & ~goEditing) | goRangeSelect);
    if (OnDblClick)
        OnDblClick(this);
}

bool SaisirTexteDansListe(TVokCustomList* liste, TypeDonnee type, int32_t colonne, int32_t ligne,
                          int32_t longueurMax, bool selectionAuto, bool obligatoire, TFonctionTouche fonctionTouche,
                          TypeToucheDeValidation& toucheFinale, std::string& texte)
{
    if (liste == nullptr)
        return false;
    QRect cellule = liste->RectangleCellule(colonne, ligne);
    // One pixel more than the row, for the line under it. An empty rectangle, from a cell that is
    // not visible, is passed on as it is.
    if (!cellule.isEmpty())
        cellule.setHeight(liste->HauteurLigneGrille(ligne) + 1);
    return SaisirTexteDansCellule(liste->viewport(), cellule, liste->font(), type, longueurMax, selectionAuto,
                                  obligatoire, fonctionTouche, toucheFinale, texte);
}

// Reads ModeEdition for the colour, so the mode must be set before the ghost is made.
// GlisserDebute then replaces the text and, except for a line ghost, lets ColorerFantome set the
// colours.
TFantome* CreerFantomeSelection(TVokCustomList* liste)
{
    TFantome* f = NouveauFantome();
    const bool clair = liste->FantomeClair;
    f->Bulle = liste->CouleursSkinnees();
    f->SousLeCurseur = true;
    f->Clair = clair;
    f->AvecPointe = false;
    f->PointeADroite = false;
    f->RegionAFaire = true;
    if (clair)
        f->SetCouleur(0xDBFFFF);
    else
        f->SetCouleur(liste->ModeEdition() == ModeEditionListe::GlisserSuppression ? clRed : clGreen);
    f->setGeometry(0, 0, liste->DefaultColWidth() + (f->Bulle ? 16 : 0), liste->DefaultRowHeight());
    f->SetPolice(clair ? PoliceSimple(liste->font()) : liste->font());
    f->setFont(f->Police());
    f->SetCouleurTexte(clair ? clBlack : clWhite);
    f->SetTexte(QStringLiteral("Sélection"));
    return f;
}

TFantome* CreerFantomeBulle(TVokCustomList* liste)
{
    TFantome* f = NouveauFantome();
    f->Bulle = liste->CouleursSkinnees();
    f->SousLeCurseur = true;
    f->Clair = liste->FantomeClair;
    f->AvecPointe = true;
    f->PointeADroite = false;
    f->RegionAFaire = true;
    // Only a starting size: PlacerFantomeConseil fits the bubble to its text before placing it.
    if (f->Bulle)
        f->setGeometry(0, 0, liste->DefaultColWidth() + 21, liste->DefaultRowHeight() + 5);
    else
        f->setGeometry(0, 0, liste->DefaultColWidth(), liste->DefaultRowHeight());
    QFont police = PoliceSimple(liste->font());
    police.setFamily(QStringLiteral("Arial"));
    f->SetPolice(police);
    f->setFont(police);
    f->SetCouleurTexte(clBlack);
    // With blue in the high byte, 0xE1FFFF is a pale yellow.
    f->SetCouleur(f->Bulle ? clWhite : 0xE1FFFF);
    return f;
}
