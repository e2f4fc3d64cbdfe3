/*
 * Turns mouse and key events on the list into selections, column sizing, row and column moves,
 * drags and a search by typing. A press chooses the gesture and keeps it in FEtatGrille or
 * FModeEdition, moves follow it, and the release applies it. Selection changes pass through
 * RemplacerSelection, which redraws and notifies, usually after PeutSelectionner has agreed. The
 * selection is a sorted list of row numbers counted from 1 at the first data row, while cells use
 * grid rows, so code converts between the two with FFixedRows.
 */
#include "controls/VclListe.h"

#include "controls/Saisies.h"

#include <QtCore/QDateTime>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

#include <algorithm>

// One copy serves all the lists: it describes the last event noted by any of them, not the state
// of one list.
TEtatTouches EtatTouchesListe;

namespace {

constexpr int32_t LongueurRechercheMax = 20;
constexpr int64_t DelaiRechercheMs = 1000;
// A plain press becomes a removal drag after 400 ms, so that an ordinary click stays a click.
// Ctrl+Alt already asks for a move, hence the much shorter delay below.
constexpr int DelaiGlisserSuppressionMs = 400;
constexpr int DelaiGlisserDeplacementMs = 10;
constexpr int SeuilGlisserPixels = 5;

// Editing modes.
constexpr int32_t ModeAucun = 0;
constexpr int32_t ModeCreation = 2;
constexpr int32_t ModeGlisserSuppression = 4;
constexpr int32_t ModeModification = 8;
constexpr int32_t ModeGlisserDeplacement = 64;

// A list of rows released on every exit.
struct ListeLocale {
    TListeCardinaux Liste;
    ListeLocale() = default;
    explicit ListeLocale(const TListeCardinaux& source) { CopierListeCardinaux(source, Liste); }
    ~ListeLocale() { LibererListeCardinaux(Liste); }
    // Copying is barred because two owners would release the same elements.
    ListeLocale(const ListeLocale&) = delete;
    ListeLocale& operator=(const ListeLocale&) = delete;
};

void NoterEtat(Qt::KeyboardModifiers modificateurs, Qt::MouseButtons boutons, bool doubleClic)
{
    EtatTouchesListe = {modificateurs, boutons, doubleClic};
}

} // namespace

// Horloge, when set, replaces the system clock, which lets the search delay be driven from
// outside.
int64_t TVokCustomList::Maintenant() const
{
    return Horloge ? Horloge() : QDateTime::currentMSecsSinceEpoch();
}

// --- Requests and notifications ------------------------------------------------------------------

bool TVokCustomList::PeutCreer(TListCoord cellule)
{
    // The creation row is the last fixed row: with two fixed rows it is grid row 1.
    if ((FVokOptions & AvecCreation) == 0 || cellule.Y != FFixedRows - 1)
        return false;
    // Without a handler the answer is yes; the other requests below follow the same rule once
    // their own tests have passed.
    return !SurRequeteCreation || SurRequeteCreation(this, cellule);
}

bool TVokCustomList::PeutModifier(TListCoord cellule)
{
    if ((FVokOptions & AvecModification) == 0)
        return false;
    return !SurRequeteModification || SurRequeteModification(this, cellule);
}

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

// More than a question: with an entry open it ends that entry and answers no, so the same call may
// succeed the next time.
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

void TVokCustomList::NotifierSelection()
{
    if (SurSelection)
        SurSelection(this);
    if (SurAfficherInfos)
        SurAfficherInfos(this);
}

// --- Selection gestures --------------------------------------------------------------------------

void TVokCustomList::RemplacerSelection(const TListeCardinaux& nouvelle)
{
    // The old rows are copied before being overwritten, since both they and the new ones must be
    // redrawn: the first to lose their highlight, the second to gain it.
    const ListeLocale ancienne(FSelection);
    CopierListeCardinaux(nouvelle, FSelection);
    InvaliderLignesSelection(ancienne.Liste);
    InvaliderLignesSelection(FSelection);
    NotifierSelection();
}

void TVokCustomList::SelectionnerLigneSeule(TListCoord cellule)
{
    // A refusal leaves the previous selection as it was, without notification.
    if (cellule.Y < FFixedRows || !PeutSelectionner(cellule))
        return;
    ListeLocale seule;
    AjouterDansListeTrieeSansDoublon(static_cast<uint32_t>(cellule.Y - FFixedRows + 1), seule.Liste);
    RemplacerSelection(seule.Liste);
}

void TVokCustomList::BasculerLigne(TListCoord cellule)
{
    FModeEdition = ModeAucun;
    if (cellule.Y < FFixedRows)
        return;
    ListeLocale nouvelle(FSelection);
    TListeCardinaux& liste = nouvelle.Liste;
    const auto numero = static_cast<uint32_t>(cellule.Y - FFixedRows + 1);
    // Removing a row needs no permission; only adding one asks PeutSelectionner. The work is done
    // on a copy, so a refusal changes nothing in FSelection.
    if (!RetirerDeListeTriee(numero, liste)) {
        if (!PeutSelectionner(cellule))
            return;
        AjouterDansListeTrieeSansDoublon(numero, liste);
    }
    RemplacerSelection(liste);
}

// Extends from the ends of the selection, not from the last row clicked. With rows 3 and 5
// selected and all rows selectable, row 8 gives 3 to 8, row 1 gives 1 to 5, and row 4 gives 4 to
// 5. An empty selection or a row already selected changes nothing.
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
    ListeLocale nouvelle;
    // Rows refused by PeutSelectionner leave gaps in the range. Going upwards keeps the list
    // sorted, which appending at its end does not do by itself.
    for (uint32_t n = debut; n <= fin; ++n)
        if (PeutSelectionner({cellule.X, static_cast<int32_t>(n) + FFixedRows - 1}))
            AjouterEnFinDeListe(n, nouvelle.Liste);
    RemplacerSelection(nouvelle.Liste);
}

void TVokCustomList::ViderSelectionEtRedessiner()
{
    const ListeLocale vide;
    RemplacerSelection(vide.Liste);
}

// --- Mouse ---------------------------------------------------------------------------------------

bool TVokCustomList::EtatDimensionnement(int32_t x, int32_t y, int32_t& index, int32_t& position,
                                         int32_t& decalage) const
{
    if ((FOptions & goColSizing) == 0)
        return false;
    const TInfosDessinListe infos = CalculerInfosDessin();
    // Columns are sized from the fixed rows alone, between the left and right fixed columns.
    if (y >= infos.Vert.LimiteFixe || x < infos.Horz.LimiteFixe || x >= infos.LimiteFixeDroite)
        return false;
    const int32_t ligne = infos.Horz.LargeurLigne;
    // A thin line would be hard to grab, so the band is at least 7 pixels wide and centred on it:
    // with a line of 1, the step back is 3 and an edge at 100 answers from 97 to 103.
    const int32_t largeurBande = std::max(7, ligne);
    const int32_t recul = ligne < 7 ? (7 - ligne) / 2 : 0;
    auto dans = [&](int32_t bord) { return x >= bord - recul && x < bord - recul + largeurBande; };
    // Starts left of the fixed limit by the part of the first column that is scrolled away.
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
            // The distance from the pointer to the edge is kept so that the edge does not jump
            // when grabbed: an edge at 100 taken at 102 gives -2, and a move to 150 then puts it
            // at 148.
            decalage = bord - x;
            return true;
        }
        bord += ligne;
    }
    return false;
}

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
    // While an entry or an edit is open the click may bring the focus back but does not select,
    // size or drag.
    if (EntreeEnCours() || FRoutineSaisieEnCours || FEditionEnCours) {
        if (peutFocus)
            setFocus(Qt::MouseFocusReason);
        return;
    }
    if (!(e->button() == Qt::LeftButton && FFantomeConseilAffiche)) {
        FTamponRecherche.clear();
        if (peutFocus) {
            setFocus(Qt::MouseFocusReason);
            // Taking the focus can make another field react and keep it. If the list did not get
            // it, the click is abandoned before it changes anything.
            if (window()->focusWidget() != this) {
                releaseMouse();
                return;
            }
        }
    }
    const auto x = static_cast<int32_t>(e->position().x());
    const auto y = static_cast<int32_t>(e->position().y());
    if (e->button() == Qt::LeftButton) {
        int32_t index = 0, position = 0, decalage = 0;
        // Tested before the cell under the pointer, so that grabbing an edge wins over moving the
        // column whose heading lies there.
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
        // A point outside the cells stops here and leaves the selection alone.
        if (cellule.X < 0 || cellule.Y < 0 || y >= infos.Vert.LimiteGrille)
            return;
        if (cellule.X < FFixedCols || cellule.Y < FFixedRows) {
            if (EstLigneCreation(cellule.Y)) {
                if (Editable && PeutCreer(cellule)) {
                    // Without a column to fill, the owner takes over from the creation row.
                    ViderSelectionEtRedessiner();
                    FModeEdition = ModeCreation;
                    AllerA(cellule.X, cellule.Y, true);
                } else if (OnClick) {
                    OnClick(this);
                }
            } else if (cellule.X < FFixedCols && cellule.Y >= FFixedRows && (FOptions & goRowMoving) != 0) {
                FEtatGrille = TEtatGrille::gsRowMoving;
                // Origin and target start equal, so a release without a move changes no order.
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

// The modifiers are tested from the most specific to the least: Ctrl+Alt must come before Ctrl, or
// a move drag would toggle the row instead. Shift without multi-selection falls through to the
// next cases.
void TVokCustomList::ClicDonnee(QMouseEvent* e, TListCoord cellule)
{
    FModeEdition = ModeAucun;
    FOptions = static_cast<TListOptions>((FOptions & ~goEditing) | goRangeSelect);
    const Qt::KeyboardModifiers m = e->modifiers();
    auto demarrerGlisser = [&](int32_t mode, int delai) {
        FModeEdition = mode;
        // A timer left by an earlier press goes first, so that one drag at most is pending.
        delete FMinuterieGlisser;
        FMinuterieGlisser = new TListTimer(this);
        FMinuterieGlisser->setSingleShot(true);
        // Kept in screen coordinates, the same as those mouseMoveEvent compares it with.
        FMinuterieGlisser->Point = viewport()->mapToGlobal(e->position().toPoint());
        FMinuterieGlisser->Cellule = cellule;
        connect(FMinuterieGlisser, &QTimer::timeout, this, [this] { DebuterGlisser(); });
        FMinuterieGlisser->start(delai);
    };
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
        SelectionnerLigneSeule(cellule);
        if (Editable && (FVokOptions & AvecSuppression) != 0)
            demarrerGlisser(ModeGlisserSuppression, DelaiGlisserSuppressionMs);
    }
    if (OnClick)
        OnClick(this);
}

// Reached by the timer or by a move past the pixel threshold, whichever comes first; the null test
// covers a call with no drag pending.
void TVokCustomList::DebuterGlisser()
{
    if (FMinuterieGlisser == nullptr)
        return;
    FMinuterieGlisser->stop();
    const TListCoord cellule = FMinuterieGlisser->Cellule;
    const QPoint depart = FMinuterieGlisser->Point;
    // Released later rather than deleted at once, because this method may be running inside that
    // timer's own timeout signal. The cell and the point are read beforehand.
    FMinuterieGlisser->deleteLater();
    FMinuterieGlisser = nullptr;
    // Permission is asked here and not at the press, so a simple click does not call the removal
    // or move request. The mode must still be the one the press set.
    const bool permis = (FModeEdition == ModeGlisserSuppression && PeutSupprimer(cellule)) ||
                        (FModeEdition == ModeGlisserDeplacement && PeutDeplacer(cellule));
    if (!permis)
        return;
    FFantomeAffiche = true;
    FCelluleFantome = cellule;
    FPointFantome = depart;
    GlisserDebute();
}

// The three steps of a drag, empty here: the first is called when the drag starts, the second on
// each move, the third at the release.
void TVokCustomList::GlisserDebute() {}
void TVokCustomList::GlisserSuit(const QPoint& pointEcran) { (void)pointEcran; }
void TVokCustomList::GlisserFini() {}

void TVokCustomList::mouseMoveEvent(QMouseEvent* e)
{
    NoterEtat(e->modifiers(), e->buttons(), false);
    const auto x = static_cast<int32_t>(e->position().x());
    const auto y = static_cast<int32_t>(e->position().y());
    if (FFantomeAffiche) {
        GlisserSuit(viewport()->mapToGlobal(e->position().toPoint()));
        return;
    }
    if (FMinuterieGlisser != nullptr) {
        const QPoint ici = viewport()->mapToGlobal(e->position().toPoint());
        // One axis is enough: a shift of 6 pixels starts the drag without waiting for the timer, a
        // shift of 5 does not.
        if (std::abs(ici.x() - FMinuterieGlisser->Point.x()) > SeuilGlisserPixels ||
            std::abs(ici.y() - FMinuterieGlisser->Point.y()) > SeuilGlisserPixels) {
            DebuterGlisser();
            return;
        }
    }
    switch (FEtatGrille) {
    case TEtatGrille::gsColSizing:
        // Only the position of the edge follows the mouse; the column gets its width at the
        // release.
        FPositionTaille = x + FDecalageTaille;
        viewport()->update();
        break;
    case TEtatGrille::gsColMoving:
    case TEtatGrille::gsRowMoving: {
        const bool colonne = FEtatGrille == TEtatGrille::gsColMoving;
        // The pointer can leave the viewport during the gesture; clamping it keeps a cell under
        // it, at the border.
        const int32_t cx = std::clamp(x, 0, std::max(0, viewport()->width() - 1));
        const int32_t cy = std::clamp(y, 0, std::max(0, viewport()->height() - 1));
        const TListCoord c = CelluleAuPoint(cx, cy);
        const int32_t cible = colonne ? c.X : c.Y;
        const int32_t fixes = colonne ? FFixedCols : FFixedRows;
        const int32_t fin = colonne ? FColCount - FRightFixedCols : FRowCount;
        // Over a fixed row or column, or past the last one allowed, the previous target is kept.
        if (cible >= fixes && cible < fin && cible != FPositionDeplacement) {
            FPositionDeplacement = cible;
            viewport()->update();
        }
        break;
    }
    default:
        break;
    }
    QAbstractScrollArea::mouseMoveEvent(e);
}

void TVokCustomList::mouseReleaseEvent(QMouseEvent* e)
{
    NoterEtat(e->modifiers(), e->buttons(), false);
    // A timer still waiting means that the button came up before the drag began: the press remains
    // a plain click.
    if (FMinuterieGlisser != nullptr) {
        FMinuterieGlisser->stop();
        FMinuterieGlisser->deleteLater();
        FMinuterieGlisser = nullptr;
    }
    if (FFantomeAffiche) {
        FFantomeAffiche = false;
        GlisserFini();
        // The event is in viewport coordinates, whereas rect() below belongs to the whole widget,
        // frame included.
        const QPoint point = viewport()->mapTo(this, e->position().toPoint());
        const int32_t mode = FModeEdition;
        // Cleared before the handlers run, so that they find no drag in progress; the local copy
        // chooses between them.
        FModeEdition = ModeAucun;
        if (mode == ModeGlisserDeplacement)
            Deplacer(e->button(), e->modifiers(), point.x(), point.y());
        // Rows dropped back on the list stay.
        else if (mode == ModeGlisserSuppression && !rect().contains(point))
            Supprimer();
        QAbstractScrollArea::mouseReleaseEvent(e);
        return;
    }
    const TEtatGrille etat = FEtatGrille;
    // Back to normal before the gesture is applied, with the local copy telling which one it was.
    FEtatGrille = TEtatGrille::gsNormal;
    switch (etat) {
    case TEtatGrille::gsColSizing: {
        const TInfosDessinListe infos = CalculerInfosDessin();
        // The left edge of the sized column is worked out again from the first visible one. With a
        // left edge at 100 and the mouse edge at 180, the new width is 80.
        int32_t gauche = infos.Horz.LimiteFixe - FDecalageColonne;
        for (int32_t c = FCoin.X; c < FIndexTaille; ++c)
            gauche += LargeurColonneGrille(c) + infos.Horz.LargeurLigne;
        const int32_t largeur = FPositionTaille - gauche;
        // An edge brought back to the column's left side, or beyond, leaves the width unchanged; a
        // smaller width than the minimum is raised to it.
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
}

// --- Keys ----------------------------------------------------------------------------------------

void TVokCustomList::AllerALigneClavier(int32_t ligne, bool shift, bool selectionner)
{
    // Without a data row the clamp below would have its bounds reversed.
    if (FRowCount <= FFixedRows)
        return;
    FTamponRecherche.clear();
    ligne = std::clamp(ligne, FFixedRows, FRowCount - 1);
    // The column is raised to the first data column because PeutSelectionner refuses fixed ones.
    if (selectionner)
        SelectionnerLigneSeule({std::max(FCourant.X, FFixedCols), ligne});
    const TInfosDessinListe infos = CalculerInfosDessin();
    TListCoord coin = FCoin;
    // The view scrolls only when the row is out of sight, and then puts it at the top: with rows 1
    // to 10 visible, row 11 becomes the first. CoinMaximum then holds the corner back near the end
    // of the list.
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
    // A refused key is still accepted as an event, so that it does not go on to the parent.
    if (!AccepteTouche(e->key())) {
        e->accept();
        return;
    }
    const bool ctrl = (e->modifiers() & Qt::ControlModifier) != 0;
    const bool shift = (e->modifiers() & Qt::ShiftModifier) != 0;
    const bool vide = FSelection.Nombre == 0;
    // Movement starts from the first selected row, or from the current one when nothing is
    // selected. With two fixed rows, selection number 3 is grid row 4.
    int32_t r = vide ? FCourant.Y : static_cast<int32_t>(FSelection.Elements[0]) + FFixedRows - 1;
    const TInfosDessinListe infos = CalculerInfosDessin();
    // A page is the number of rows in view: from 5 to 14 it is 10, and never less than 1, so that
    // a page key can still move.
    const int32_t page = std::max(1, infos.Vert.DernierVisible - FCoin.Y + 1);
    FCibleColonne = FCourant.X;
    bool deplace = false;
    bool traitee = true;
    // With Ctrl the keys move the current cell or scroll the view and leave the selection as it
    // is; without it the row reached is also selected.
    if (ctrl) {
        switch (e->key()) {
        case Qt::Key_PageUp: r = FCoin.Y; deplace = true; break;
        case Qt::Key_PageDown: r = infos.Vert.DernierVisible; deplace = true; break;
        case Qt::Key_End: FCibleColonne = FColCount - 1; r = FRowCount - 1; deplace = true; break;
        case Qt::Key_Home: FCibleColonne = FFixedCols; r = FFixedRows; deplace = true; break;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const int32_t haut = FCoin.Y + (e->key() == Qt::Key_Up ? -1 : 1);
            if (FRowCount > FFixedRows && haut >= FFixedRows && haut <= CoinMaximum().Y)
                DeplacerCoin(FCoin.X, haut);
            break;
        }
        default: traitee = false; break;
        }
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
                // Raised while the request and the removal run, and lowered even when one of them
                // throws, so that it cannot stay set.
                FActionClavierEnCours = true;
                try {
                    // The permission is asked for the first selected row alone, then Supprimer is
                    // called once for the selection.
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
    // When no edit is possible Enter takes the default path, so a dialog around the list can still
    // answer it.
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

// Builds a prefix from the keys typed and asks SurParseur for its row. True means that the key was
// used, even when no row matches.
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
    // After a pause of more than a second the prefix starts afresh: "d" then "u" typed quickly
    // searches "du", typed slowly "u". A full prefix ignores new characters but is searched again.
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
    // A negative answer means no row to go to. Others count from 1 at the first data row: with one
    // fixed row, 4 is grid row 4, and a number out of range is brought to the nearest row.
    if (n < 0 || FRowCount <= FFixedRows)
        return true;
    const int32_t r = std::clamp(n + FFixedRows - 1, FFixedRows, FRowCount - 1);
    if (r != FCourant.Y || FSelection.Nombre == 0) {
        // AllerALigneClavier empties the prefix, as any other keyboard move should, so it is saved
        // around the call.
        const std::string garde = FTamponRecherche;
        FCibleColonne = FCourant.X;
        AllerALigneClavier(r, false, true);
        FTamponRecherche = garde; // the search goes on from the new row
    }
    return true;
}
