/*
 * Implements a scrolling grid list control: column and row sizes, fixed bands, current cell,
 * selected rows and repaint requests. The setters change counts, sizes or options, then refresh
 * the scroll bars and ask for a repaint where needed. Drawing geometry is rebuilt on demand by
 * CalculerInfosDessin from the viewport size, the sizes and the top-left scrolling cell FCoin; hit
 * tests and cell rectangles read that result. Rows have two numberings: grid rows from 0 with the
 * fixed ones included, and selection numbers from 1 at the first non-fixed row. TVokDrawList turns
 * the base class's virtual hooks into events and adds filling and scrolling to the selection.
 */
#include "controls/lists/VclListe.h"

#include "controls/base/VclFanto.h"

#include "controls/gfx/Curseurs.h"

#include <QtCore/QDateTime>
#include <QtGui/QRegion>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <limits>

namespace {

// Past this many entries an extents block is refused.
constexpr int64_t MaxEntreesExtents = 134217725;

[[noreturn]] void Refuser(const char* message)
{
    throw EInvalidListOperation(message);
}

// Where an index lands once the entry at `depuis` moved to `vers`: the moved one takes its new place,
// those between shift by one.
int32_t IndexApresDeplacement(int32_t index, int32_t depuis, int32_t vers)
{
    // Moving 2 to 5 sends index 2 to 5 and 3, 4, 5 to 2, 3, 4; moving 5 to 2 sends 5 to 2 and 2,
    // 3, 4 to 3, 4, 5. Indexes outside the two ends stay put.
    if (index == depuis)
        return vers;
    if (depuis < vers && index > depuis && index <= vers)
        return index - 1;
    if (vers < depuis && index >= vers && index < depuis)
        return index + 1;
    return index;
}

// Resizes an extents block by `nombre` entries at its end (index is where the change starts, checked
// only); new entries take the default; an empty result frees the block.
void ModifierExtents(std::vector<int32_t>& bloc, bool& present, int32_t index, int32_t nombre, int32_t defaut)
{
    // An absent block counts as zero entries, so a call with index 0 and the full count creates it
    // filled with the default.
    const int64_t ancien = present ? static_cast<int64_t>(bloc.size()) : 0;
    if (index < 0 || ancien < index)
        Refuser(TextesListe::IndexHorsLimites);
    // The sum is made in 64 bits so that a large count cannot overflow before the two limits are
    // checked.
    const int64_t nouveau = ancien + nombre;
    if (nouveau < 0)
        Refuser(TextesListe::TropSupprimees);
    if (nouveau > MaxEntreesExtents)
        Refuser(TextesListe::GrilleTropGrande);
    if (nouveau == 0) {
        // Swapping with an empty vector gives the memory back, which clear() would not guarantee.
        std::vector<int32_t>().swap(bloc);
        present = false;
        return;
    }
    // Existing entries keep their values: growth writes the default in the new ones and shrinking
    // drops the last ones. The flag is raised after the resize, so an allocation failure does not
    // announce a new block.
    bloc.resize(static_cast<size_t>(nouveau), defaut);
    present = true;
}

// Brings an existing block to `nombre` entries.
void AjusterExtents(std::vector<int32_t>& bloc, bool& present, int32_t nombre, int32_t defaut)
{
    // No block means that each entry has the default size, which holds for any count, so there is
    // nothing to resize.
    if (!present)
        return;
    const int32_t ancien = static_cast<int32_t>(bloc.size());
    // The difference may be negative: going from 5 entries to 3 passes index 5 and -2. Going to 0
    // frees the block, and columns or rows added later start again at the default.
    ModifierExtents(bloc, present, ancien, nombre - ancien, defaut);
}

// Moves one entry and shifts those between, in step with IndexApresDeplacement, so that a size
// follows its column or row. Moving 0 to 2 in 10, 20, 30, 40 gives 20, 30, 10, 40.
void DeplacerExtent(std::vector<int32_t>& bloc, bool present, int32_t depuis, int32_t vers)
{
    if (!present || depuis == vers)
        return;
    const auto n = static_cast<int32_t>(bloc.size());
    if (depuis < 0 || vers < 0 || depuis >= n || vers >= n)
        Refuser(TextesListe::IndexHorsLimites);
    const int32_t valeur = bloc[static_cast<size_t>(depuis)];
    // The source and destination ranges overlap, so the copy direction matters: forward when the
    // entries slide down, backward when they slide up. The other direction would overwrite entries
    // not yet read.
    if (depuis < vers)
        std::move(bloc.begin() + depuis + 1, bloc.begin() + vers + 1, bloc.begin() + depuis);
    else
        std::move_backward(bloc.begin() + vers, bloc.begin() + depuis, bloc.begin() + depuis + 1);
    bloc[static_cast<size_t>(vers)] = valeur;
}

// The form or frame that holds a control: the first window or frame up the parent chain.
QWidget* FicheTrouvee(QWidget* parent)
{
    // The search starts with the parent itself, and a null parent gives null.
    for (QWidget* w = parent; w != nullptr; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<TQxCustomFrame*>(w) != nullptr)
            return w;
    return nullptr;
}

} // namespace

// Builds an empty selection, the frame, the scroll bars and the starting position. Initialiser
// runs near the end because it derives the corner and current cell from the fixed counts.
TVokCustomList::TVokCustomList(QWidget* parent) : TSurvolSouris(parent)
{
    FFiche = FicheTrouvee(parent);
    ChargerCurseurs();
    InitialiserListeCardinaux(FSelection);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    // Titles with a hint change the cursor under a pointer that presses nothing.
    viewport()->setMouseTracking(true);
    // Tells Qt that painting covers the whole viewport, so Qt does not erase it first; a paint
    // that left pixels untouched would show stale content.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    // Same frame as SetBorderStyle gives for bsSingle; the two places must stay in step.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RelierBarre(horizontalScrollBar(), true);
    RelierBarre(verticalScrollBar(), false);
    Initialiser();
    // The first size comes from the default cell sizes alone, without the separator lines.
    resize(FColCount * FDefaultColWidth, FRowCount * FDefaultRowHeight);
}

TVokCustomList::~TVokCustomList()
{
    // The timer is stopped before it is deleted so that it cannot fire again during the teardown.
    if (FMinuterieGlisser != nullptr) {
        FMinuterieGlisser->stop();
        delete FMinuterieGlisser;
    }
    // A ghost of this list does not outlive it.
    if (FFantomeAffiche || FFantomeConseilAffiche)
        LibererFantome();
    // These two calls answer ChargerCurseurs and InitialiserListeCardinaux in the constructor.
    LibererCurseurs();
    LibererListeCardinaux(FSelection);
}

// --- Geometry ----------------------------------------------------------------------------------

void TVokCustomList::ChangerTaille(int32_t nombreColonnes, int32_t nombreLignes)
{
    // The old counts and fixed bands are kept for two uses: putting them back on failure and
    // telling TailleChangee what they were.
    const int32_t ancienColonnes = FColCount, ancienLignes = FRowCount;
    const int32_t ancienFixes = FFixedCols, ancienFixesDroite = FRightFixedCols, ancienLignesFixes = FFixedRows;
    // The same steps serve the change and its rollback. The counts are set first because the fixed
    // bands, size blocks and scroll bars all follow from them, and the TailleChangee hook comes
    // last, once they agree.
    auto appliquer = [this](int32_t colonnes, int32_t lignes, int32_t anciennesColonnes, int32_t anciennesLignes) {
        FColCount = colonnes;
        FRowCount = lignes;
        // When the fixed bands no longer fit, every remaining column becomes left-fixed and the
        // right band disappears.
        if (FColCount < FFixedCols + FRightFixedCols) {
            FFixedCols = FColCount;
            FRightFixedCols = 0;
        }
        if (FFixedRows > FRowCount)
            FFixedRows = FRowCount;
        AjusterExtents(FLargeurs, FAvecLargeurs, FColCount, FDefaultColWidth);
        AjusterExtents(FTabulations, FAvecTabulations, FColCount, 1);
        AjusterExtents(FHauteurs, FAvecHauteurs, FRowCount, FDefaultRowHeight);
        Invalidate();
        MettreAJourBarres();
        TailleChangee(anciennesColonnes, anciennesLignes);
    };
    try {
        appliquer(nombreColonnes, nombreLignes, ancienColonnes, ancienLignes);
    } catch (...) {
        // A step may throw, for instance when a size block would pass its limit. The fixed bands
        // are put back before the old counts are applied again, since applying can lower them but
        // not raise them. The exception then goes on to the caller.
        FFixedCols = ancienFixes;
        FRightFixedCols = ancienFixesDroite;
        FFixedRows = ancienLignesFixes;
        appliquer(ancienColonnes, ancienLignes, ancienColonnes, ancienLignes);
        throw;
    }
}

void TVokCustomList::SetColCount(int32_t valeur)
{
    if (valeur == FColCount)
        return;
    // Zero columns is allowed, but the fixed bands must go with them; a negative count becomes 1.
    if (valeur == 0) {
        FFixedCols = 0;
        FRightFixedCols = 0;
    }
    if (valeur < 0)
        valeur = 1;
    // Leaves at least one column outside the left band: with 5 fixed columns, asking for 3 leaves
    // 2 fixed.
    if (valeur > 0 && FFixedCols >= valeur)
        FFixedCols = valeur - 1;
    // The right band is dropped whole, not reduced, when the two bands would take all the columns.
    if (FFixedCols + FRightFixedCols >= valeur)
        FRightFixedCols = 0;
    ChangerTaille(valeur, FRowCount);
}

void TVokCustomList::SetRowCount(int32_t valeur)
{
    // Unlike columns, rows cannot fall to zero: anything below 1 becomes 1. All the rows may be
    // fixed.
    if (valeur <= 0)
        valeur = 1;
    if (FFixedRows > valeur)
        FFixedRows = valeur;
    if (valeur != FRowCount)
        ChangerTaille(FColCount, valeur);
    // Called even when the count is the same, so an override must not assume that a real change
    // took place.
    NombreLignesChange();
}

void TVokCustomList::SetFixedCols(int32_t valeur)
{
    if (valeur < 0)
        Refuser(TextesListe::IndiceHorsLimites);
    // The two bands together must leave at least one scrolling column. The value is refused, not
    // adjusted, and nothing has changed yet.
    if (valeur + FRightFixedCols >= FColCount)
        Refuser(TextesListe::ColonnesFixes);
    FFixedCols = valeur;
    // The corner must not lie inside the fixed band, so the corner, current cell and anchor all go
    // back to the first scrolling cell.
    Initialiser();
    MettreAJourBarres();
    Invalidate();
}

void TVokCustomList::SetRightFixedCols(int32_t valeur)
{
    if (valeur < 0)
        Refuser(TextesListe::IndiceHorsLimites);
    // Less strict than SetFixedCols: here the two bands may take all the columns between them.
    if (valeur + FFixedCols > FColCount)
        Refuser(TextesListe::ColonnesFixes);
    FRightFixedCols = valeur;
    Initialiser();
    MettreAJourBarres();
    Invalidate();
}

void TVokCustomList::SetFixedRows(int32_t valeur)
{
    if (valeur < 0)
        Refuser(TextesListe::IndiceHorsLimites);
    if (valeur > FRowCount)
        Refuser(TextesListe::LignesFixes);
    FFixedRows = valeur;
    Initialiser();
    MettreAJourBarres();
    Invalidate();
}

void TVokCustomList::SetDefaultColWidth(int32_t valeur)
{
    // A new default replaces the widths set one by one: the block is dropped and all the columns
    // take the new width, raised to the minimum if needed.
    std::vector<int32_t>().swap(FLargeurs);
    FAvecLargeurs = false;
    FDefaultColWidth = std::max(valeur, FDefaultMinColWidth);
    LargeursColonnesChangees();
    Invalidate();
}

void TVokCustomList::SetDefaultRowHeight(int32_t valeur)
{
    std::vector<int32_t>().swap(FHauteurs);
    FAvecHauteurs = false;
    FDefaultRowHeight = valeur;
    HauteursLignesChangees();
    Invalidate();
}

void TVokCustomList::SetDefaultMinColWidth(int32_t valeur)
{
    FDefaultMinColWidth = valeur;
    // Widths are raised to the new minimum and not lowered: with a minimum of 40, widths 30 and 60
    // become 40 and 60. The loop does nothing when there is no block.
    FDefaultColWidth = std::max(FDefaultColWidth, valeur);
    for (int32_t& largeur : FLargeurs)
        largeur = std::max(largeur, valeur);
    LargeursColonnesChangees();
    Invalidate();
}

void TVokCustomList::SetListLineWidth(int32_t valeur)
{
    if (valeur == FListLineWidth)
        return;
    FListLineWidth = valeur;
    MettreAJourBarres();
    Invalidate();
}

int32_t TVokCustomList::LargeurColonneGrille(int32_t index) const
{
    // An index out of range, or a list without individual widths, gives the default width and not
    // an error, so the geometry code can ask without checking.
    if (FAvecLargeurs && index >= 0 && index < FColCount && index < static_cast<int32_t>(FLargeurs.size()))
        return FLargeurs[static_cast<size_t>(index)];
    return FDefaultColWidth;
}

int32_t TVokCustomList::HauteurLigneGrille(int32_t index) const
{
    if (FAvecHauteurs && index >= 0 && index < FRowCount && index < static_cast<int32_t>(FHauteurs.size()))
        return FHauteurs[static_cast<size_t>(index)];
    return FDefaultRowHeight;
}

void TVokCustomList::AffecterLargeurColonneGrille(int32_t index, int32_t largeur)
{
    // The block is created at the first individual width, with the default everywhere, so the
    // other columns keep their look. With zero columns it stays absent and the range check below
    // refuses the index.
    if (!FAvecLargeurs)
        ModifierExtents(FLargeurs, FAvecLargeurs, 0, FColCount, FDefaultColWidth);
    if (index < 0 || index >= FColCount)
        Refuser(TextesListe::IndiceHorsLimites);
    FLargeurs[static_cast<size_t>(index)] = std::max(largeur, FDefaultMinColWidth);
    Invalidate();
    LargeursColonnesChangees();
}

void TVokCustomList::AffecterHauteurLigne(int32_t index, int32_t hauteur)
{
    if (!FAvecHauteurs)
        ModifierExtents(FHauteurs, FAvecHauteurs, 0, FRowCount, FDefaultRowHeight);
    if (index < 0 || index >= FRowCount)
        Refuser(TextesListe::IndiceHorsLimites);
    FHauteurs[static_cast<size_t>(index)] = hauteur;
    Invalidate();
    HauteursLignesChangees();
}

int32_t TVokCustomList::VisibleColCount() const
{
    // Counts the whole scrolling columns from the corner: corner 3 and last visible 7 give 5. The
    // last visible starts at the corner, so the answer is at least 1 even when that column does
    // not fit.
    return CalculerInfosDessin().Horz.DernierVisible - FCoin.X + 1;
}

int32_t TVokCustomList::VisibleRowCount() const
{
    return CalculerInfosDessin().Vert.DernierVisible - FCoin.Y + 1;
}

// --- Look ----------------------------------------------------------------------------------------

void TVokCustomList::SetOptions(TListOptions valeur)
{
    if (valeur == FOptions)
        return;
    FOptions = valeur;
    MettreAJourBarres();
    Invalidate();
}

void TVokCustomList::SetVokOptions(TVokOptions valeur)
{
    // Excluding selection wins over multiple selection when both are asked.
    if ((valeur & SansSelection) != 0)
        valeur &= static_cast<TVokOptions>(~AvecMultiSelec);
    // Creation needs a fixed row. It is added when the option is switched on, not on later calls,
    // and SetFixedRows then sends the current cell back to the start.
    const bool creationAjoutee = (valeur & AvecCreation) != 0 && (FVokOptions & AvecCreation) == 0;
    FVokOptions = valeur;
    if (creationAjoutee && FFixedRows == 0)
        SetFixedRows(1);
}

void TVokCustomList::SetColor(TColor valeur)
{
    // An equal value stops here, which spares the repaint and the SurAfficherInfos call made by
    // Invalidate; the setters below do the same.
    if (valeur == FColor)
        return;
    FColor = valeur;
    Invalidate();
}

void TVokCustomList::SetFixedColor(TColor valeur)
{
    if (valeur == FFixedColor)
        return;
    FFixedColor = valeur;
    Invalidate();
}

void TVokCustomList::SetCreateColor(TColor valeur)
{
    if (valeur == FCreateColor)
        return;
    FCreateColor = valeur;
    Invalidate();
}

void TVokCustomList::SetCouleurPolice(TColor valeur)
{
    if (valeur == FCouleurPolice)
        return;
    FCouleurPolice = valeur;
    Invalidate();
}

void TVokCustomList::SetCreateBitmap(TCreateBitmap valeur)
{
    if (valeur == FCreateBitmap)
        return;
    FCreateBitmap = valeur;
    Invalidate();
}

void TVokCustomList::SetBorderStyle(TBorderStyle valeur)
{
    if (valeur == FBorderStyle)
        return;
    FBorderStyle = valeur;
    if (valeur == TBorderStyle::bsSingle) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    // The frame takes room from the viewport, so the scroll ranges must be worked out again.
    MettreAJourBarres();
}

void TVokCustomList::SetScrollBars(TScrollStyle valeur)
{
    if (valeur == FScrollBars)
        return;
    FScrollBars = valeur;
    const bool h = valeur == TScrollStyle::ssHorizontal || valeur == TScrollStyle::ssBoth;
    const bool v = valeur == TScrollStyle::ssVertical || valeur == TScrollStyle::ssBoth;
    setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    MettreAJourBarres();
}

void TVokCustomList::SetCtl3D(bool valeur)
{
    if (valeur == FCtl3D)
        return;
    FCtl3D = valeur;
    Invalidate();
}

void TVokCustomList::SetCouleursSkinnees(bool valeur)
{
    if (valeur == FCouleursSkinnees)
        return;
    FCouleursSkinnees = valeur;
    // This is more than a colour change: CalculerInfosDessin shifts the right-fixed boundary by a
    // line width in this mode, so the scroll bars depend on it.
    MettreAJourBarres();
    Invalidate();
}

// --- Drawing information and hit tests -----------------------------------------------------------

TInfosDessinListe TVokCustomList::CalculerInfosDessin() const
{
    TInfosDessinListe infos;
    TInfosAxeListe& h = infos.Horz;
    TInfosAxeListe& v = infos.Vert;
    // One separator width serves the whole axis: it counts for fixed and scrolling cells alike as
    // soon as either kind of line is on.
    h.LargeurLigne = (FOptions & (goFixedVertLine | goVertLine)) != 0 ? FListLineWidth : 0;
    v.LargeurLigne = (FOptions & (goFixedHorzLine | goHorzLine)) != 0 ? FListLineWidth : 0;
    h.TailleClient = viewport()->width();
    v.TailleClient = viewport()->height();
    // The fixed band ends after its last separator: two columns of 50 and 30 with 1-pixel lines
    // give a limit of 82.
    for (int32_t c = 0; c < FFixedCols; ++c)
        h.LimiteFixe += LargeurColonneGrille(c) + h.LargeurLigne;
    for (int32_t r = 0; r < FFixedRows; ++r)
        v.LimiteFixe += HauteurLigneGrille(r) + v.LargeurLigne;

    // The right band is laid out inward from the client edge: a client of 200 with two columns of
    // 30 and 1-pixel lines starts it at 138. With skinned colours the edge is one line further, so
    // the last separator falls outside the client.
    int32_t limiteDroite = h.TailleClient + (FCouleursSkinnees ? h.LargeurLigne : 0);
    for (int32_t c = FColCount - FRightFixedCols; c < FColCount; ++c) {
        const int32_t l = LargeurColonneGrille(c) + h.LargeurLigne;
        // A column that would take all the room left is not counted, which keeps the boundary
        // above zero in a narrow window.
        if (l >= limiteDroite)
            break;
        limiteDroite -= l;
    }
    infos.LimiteFixeDroite = limiteDroite;

    // FDecalageColonne is the part of the corner column, in pixels, scrolled out under the fixed
    // band.
    h.LimiteGrille = h.LimiteFixe - FDecalageColonne;
    h.LimiteVisible = h.LimiteGrille;
    h.DernierVisible = FCoin.X;
    for (int32_t c = FCoin.X; c < FColCount - FRightFixedCols; ++c) {
        h.LimiteGrille += LargeurColonneGrille(c) + h.LargeurLigne;
        // A column that crosses the right boundary is not counted as visible, but the grid then
        // reaches the client edge. From 50 with columns of 60, 1-pixel lines and a boundary of
        // 200, the ends are 111, 172 and 233: the second is the last visible and LimiteVisible is
        // 172.
        if (h.LimiteGrille > limiteDroite) {
            h.LimiteGrille = h.TailleClient;
            break;
        }
        h.DernierVisible = c;
        h.LimiteVisible = h.LimiteGrille;
    }

    v.LimiteGrille = v.LimiteFixe;
    v.LimiteVisible = v.LimiteFixe;
    v.DernierVisible = FCoin.Y;
    for (int32_t r = FCoin.Y; r < FRowCount; ++r) {
        v.LimiteGrille += HauteurLigneGrille(r) + v.LargeurLigne;
        // One line width is tolerated, so a row that fits except for its bottom separator still
        // counts as wholly visible.
        if (v.LimiteGrille > v.TailleClient + v.LargeurLigne) {
            v.LimiteGrille = v.TailleClient;
            break;
        }
        v.DernierVisible = r;
        v.LimiteVisible = v.LimiteGrille;
    }
    return infos;
}

TListCoord TVokCustomList::CelluleAuPointInfos(int32_t x, int32_t y, const TInfosDessinListe& infos) const
{
    const TListCoord dehors{-1, -1};
    if (x < 0 || y < 0 || x >= infos.Horz.TailleClient || y >= infos.Vert.TailleClient)
        return dehors;
    // Finds the first cell whose end, separator included, passes the point. A pixel on a separator
    // thus belongs to the cell before it: with a width of 50 and a 1-pixel line, 50 falls in cell
    // 0 and 51 in cell 1.
    auto chercher = [](int32_t p, int32_t debut, int32_t premier, int32_t fin, int32_t ligne, auto taille) {
        for (int32_t i = premier; i < fin; ++i) {
            debut += taille(i) + ligne;
            if (debut > p)
                return i;
        }
        return -1;
    };
    auto largeur = [this](int32_t c) { return LargeurColonneGrille(c); };
    auto hauteur = [this](int32_t r) { return HauteurLigneGrille(r); };
    const int32_t lh = infos.Horz.LargeurLigne, lv = infos.Vert.LargeurLigne;
    int32_t colonne;
    // The fixed bands are tried before the scrolling columns, because a scrolling column can
    // extend under them. The last scrolling column can be hit even when partly visible, as the
    // search does not stop at DernierVisible.
    if (x < infos.Horz.LimiteFixe)
        colonne = chercher(x, 0, 0, FFixedCols, lh, largeur);
    else if (FRightFixedCols > 0 && x >= infos.LimiteFixeDroite)
        colonne = chercher(x, infos.LimiteFixeDroite, FColCount - FRightFixedCols, FColCount, lh, largeur);
    else
        colonne = chercher(x, infos.Horz.LimiteFixe - FDecalageColonne, FCoin.X, FColCount - FRightFixedCols, lh,
                           largeur);
    int32_t ligne;
    if (y < infos.Vert.LimiteFixe)
        ligne = chercher(y, 0, 0, FFixedRows, lv, hauteur);
    else
        ligne = chercher(y, infos.Vert.LimiteFixe, FCoin.Y, FRowCount, lv, hauteur);
    // A point in the empty space after the last column or row misses on one axis, and the whole
    // cell is then reported as outside.
    if (colonne < 0 || ligne < 0)
        return dehors;
    return {colonne, ligne};
}

TListCoord TVokCustomList::CelluleAuPoint(int32_t x, int32_t y) const
{
    return CelluleAuPointInfos(x, y, CalculerInfosDessin());
}

void TVokCustomList::CelluleSouris(int32_t x, int32_t y, int32_t& colonne, int32_t& ligne) const
{
    const TListCoord c = CelluleAuPoint(x, y);
    colonne = c.X;
    ligne = c.Y;
}

// The left (top) edge of a column (row) where it is drawn; fixed ones from 0, right-fixed ones from
// their boundary, scrolling ones from the fixed boundary at the top-left.
int32_t TVokCustomList::PositionAxe(bool horz, int32_t index, const TInfosDessinListe& infos) const
{
    const TInfosAxeListe& a = horz ? infos.Horz : infos.Vert;
    const int32_t fixes = horz ? FFixedCols : FFixedRows;
    const int32_t debutDroite = horz ? FColCount - FRightFixedCols : FRowCount;
    // The separator goes with the size, so each position starts just after the line of the
    // previous cell.
    auto taille = [&](int32_t i) { return (horz ? LargeurColonneGrille(i) : HauteurLigneGrille(i)) + a.LargeurLigne; };
    int32_t position;
    int32_t premier;
    if (index < fixes) {
        position = 0;
        premier = 0;
    } else if (index >= debutDroite) {
        position = infos.LimiteFixeDroite;
        premier = debutDroite;
    } else {
        position = a.LimiteFixe - (horz ? FDecalageColonne : 0);
        premier = horz ? FCoin.X : FCoin.Y;
    }
    // A scrolling index before the corner would get the corner's own position, so ranges must pass
    // through IntervalleAxe first.
    for (int32_t i = premier; i < index; ++i)
        position += taille(i);
    return position;
}

// Narrows [debut, fin] to what can be seen on one axis; false when nothing can.
bool TVokCustomList::IntervalleAxe(bool horz, int32_t& debut, int32_t& fin, const TInfosDessinListe& infos) const
{
    const TInfosAxeListe& a = horz ? infos.Horz : infos.Vert;
    const int32_t fixes = horz ? FFixedCols : FFixedRows;
    const int32_t debutDroite = horz ? FColCount - FRightFixedCols : FRowCount;
    const int32_t premier = horz ? FCoin.X : FCoin.Y;
    // The cell just after the last whole one may be partly visible, so a start there is still
    // accepted.
    if (debut > a.DernierVisible + 1 && debut < debutDroite)
        return false;
    // A start hidden before the corner is brought to it, unless the end is hidden too. A start in
    // the fixed band is left alone, so the range goes on from there into the scrolling cells.
    if (debut >= fixes && debut < debutDroite && debut < premier) {
        if (fin < premier)
            return false;
        debut = premier;
    }
    if (fin > a.DernierVisible && fin < debutDroite) {
        // The end includes the partly visible cell unless it starts beyond the client edge: with
        // corner 5 and last visible 9, 2 to 20 becomes 5 to 10, or 5 to 9.
        fin = a.DernierVisible + 1;
        if (fin >= debutDroite || PositionAxe(horz, fin, infos) >= a.TailleClient)
            fin = a.DernierVisible;
    }
    return true;
}

QRect TVokCustomList::RectangleZoneInfos(int32_t colonne1, int32_t ligne1, int32_t colonne2, int32_t ligne2,
                                         bool avecLignes, const TInfosDessinListe& infos) const
{
    // A reversed range gives an empty rectangle; that also covers a whole-row request on a list
    // without columns, where the last column is -1.
    if (colonne1 > colonne2 || ligne1 > ligne2)
        return {};
    if (!IntervalleAxe(true, colonne1, colonne2, infos) || !IntervalleAxe(false, ligne1, ligne2, infos))
        return {};
    const int32_t gauche = PositionAxe(true, colonne1, infos);
    int32_t droite = std::min(PositionAxe(true, colonne2, infos) + LargeurColonneGrille(colonne2),
                              infos.Horz.TailleClient);
    const int32_t haut = PositionAxe(false, ligne1, infos);
    int32_t bas = std::min(PositionAxe(false, ligne2, infos) + HauteurLigneGrille(ligne2), infos.Vert.TailleClient);
    // The separators are added after the clipping, so the rectangle may pass the client edge by
    // one line width.
    if (avecLignes) {
        droite += infos.Horz.LargeurLigne;
        bas += infos.Vert.LargeurLigne;
    }
    if (droite <= gauche || bas <= haut)
        return {};
    return QRect(gauche, haut, droite - gauche, bas - haut);
}

QRect TVokCustomList::RectangleZone(int32_t colonne1, int32_t ligne1, int32_t colonne2, int32_t ligne2,
                                    bool avecLignes) const
{
    return RectangleZoneInfos(colonne1, ligne1, colonne2, ligne2, avecLignes, CalculerInfosDessin());
}

QRect TVokCustomList::RectangleCelluleInterne(int32_t colonne, int32_t ligne) const
{
    return RectangleZone(colonne, ligne, colonne, ligne, false);
}

QRect TVokCustomList::RectangleCellule(int32_t colonne, int32_t ligne) const
{
    return RectangleCelluleInterne(colonne, ligne);
}

QRect TVokCustomList::RectangleCelluleEcran(int32_t colonne, int32_t ligne) const
{
    const QRect r = RectangleCellule(colonne, ligne);
    return QRect(viewport()->mapToGlobal(r.topLeft()), r.size());
}

// --- Current cell --------------------------------------------------------------------------------

QRect TVokCustomList::ZoneSelection() const
{
    // Holds cell indexes, not pixels. QRect built from two points includes both, so right() and
    // bottom() are the last column and row, and a single cell gives a size of 1 by 1.
    return QRect(QPoint(std::min(FCourant.X, FAncre.X), std::min(FCourant.Y, FAncre.Y)),
                 QPoint(std::max(FCourant.X, FAncre.X), std::max(FCourant.Y, FAncre.Y)));
}

void TVokCustomList::DeplacerCourant(int32_t colonne, int32_t ligne, bool deplacerAncre)
{
    if (colonne < 0 || ligne < 0 || colonne >= FColCount || ligne >= FRowCount)
        Refuser(TextesListe::IndiceHorsLimites);
    // A refusal by SelectCell leaves everything as it was without an error, while an index out of
    // range throws.
    if (!SelectCell(colonne, ligne))
        return;
    // The corner does not move between the two measurements, so one calculation serves both the
    // old and new ranges.
    const TInfosDessinListe infos = CalculerInfosDessin();
    auto rectangle = [&](const QRect& z) {
        return RectangleZoneInfos(z.left(), z.top(), z.right(), z.bottom(), true, infos);
    };
    const QRect ancienneZone = rectangle(ZoneSelection());
    const TListCoord ancien = FCourant;
    FCourant = {colonne, ligne};
    // Without range selection the anchor follows the current cell whatever the caller asked, which
    // keeps the range at one cell.
    if (deplacerAncre || (FOptions & goRangeSelect) == 0)
        FAncre = FCourant;
    const QRect nouvelleZone = rectangle(ZoneSelection());
    // Only what differs between the two ranges.
    const QRegion difference = QRegion(ancienneZone).xored(QRegion(nouvelleZone));
    for (const QRect& r : difference)
        InvaliderRectangle(r);
    // Both cells are repainted as well because they may lie in both ranges: going from 2-4 to 2-5
    // leaves cell 4 out of the difference, though it is no longer the current one.
    InvaliderCellule(ancien.X, ancien.Y);
    InvaliderCellule(FCourant.X, FCourant.Y);
}

void TVokCustomList::AllerA(int32_t colonne, int32_t ligne, bool deplacerAncre)
{
    DeplacerCourant(colonne, ligne, deplacerAncre);
    // The event follows even when SelectCell refused the move; an index out of range has thrown
    // before reaching it.
    if (OnClick)
        OnClick(this);
}

void TVokCustomList::Initialiser()
{
    // With 2 fixed columns and 1 fixed row, all three positions become column 2, row 1. The
    // incremental search text is forgotten too.
    FCoin = {FFixedCols, FFixedRows};
    FCourant = FCoin;
    FAncre = FCoin;
    FTamponRecherche.clear();
    FHeureDerniereTouche = Maintenant();
}

bool TVokCustomList::SelectCell(int32_t colonne, int32_t ligne)
{
    (void)colonne;
    (void)ligne;
    return true;
}

bool TVokCustomList::EditionPossible() const
{
    return (FVokOptions & (AvecCreation | AvecModification)) != 0;
}

bool TVokCustomList::AccepteTouche(int touche)
{
    (void)touche;
    return true;
}

void TVokCustomList::CoinVaChanger(const TListCoord& ancien, const TListCoord& nouveau)
{
    (void)ancien;
    (void)nouveau;
}

void TVokCustomList::ColonneDeplacee(int32_t depuis, int32_t vers)
{
    (void)depuis;
    (void)vers;
}

void TVokCustomList::LigneDeplacee(int32_t depuis, int32_t vers)
{
    (void)depuis;
    (void)vers;
}

void TVokCustomList::TailleChangee(int32_t ancienNombreColonnes, int32_t ancienNombreLignes)
{
    (void)ancienNombreColonnes;
    (void)ancienNombreLignes;
}

void TVokCustomList::CoinChange() {}

void TVokCustomList::LargeursColonnesChangees()
{
    // The bars are brought up to date before the event, so a handler reads the new scroll state.
    MettreAJourBarres();
    if (OnColWidthsChanged)
        OnColWidthsChanged(this);
}

void TVokCustomList::HauteursLignesChangees()
{
    MettreAJourBarres();
    if (OnRowHeightsChanged)
        OnRowHeightsChanged(this);
}

void TVokCustomList::DeplacerColonneGrille(int32_t depuis, int32_t vers)
{
    if (depuis < 0 || vers < 0 || depuis >= FColCount || vers >= FColCount)
        Refuser(TextesListe::IndiceHorsLimites);
    // Widths, tab stops, current cell and anchor all follow the move before ColonneDeplacee is
    // called, so an override sees the new order.
    DeplacerExtent(FLargeurs, FAvecLargeurs, depuis, vers);
    DeplacerExtent(FTabulations, FAvecTabulations, depuis, vers);
    FCourant.X = IndexApresDeplacement(FCourant.X, depuis, vers);
    FAncre.X = IndexApresDeplacement(FAncre.X, depuis, vers);
    ColonneDeplacee(depuis, vers);
    LargeursColonnesChangees();
    Invalidate();
}

void TVokCustomList::DeplacerLigneGrille(int32_t depuis, int32_t vers)
{
    if (depuis < 0 || vers < 0 || depuis >= FRowCount || vers >= FRowCount)
        Refuser(TextesListe::IndiceHorsLimites);
    DeplacerExtent(FHauteurs, FAvecHauteurs, depuis, vers);
    FCourant.Y = IndexApresDeplacement(FCourant.Y, depuis, vers);
    FAncre.Y = IndexApresDeplacement(FAncre.Y, depuis, vers);
    LigneDeplacee(depuis, vers);
    // Without individual heights all rows are equally tall, so moving one changes no height and
    // the event is not needed.
    if (FAvecHauteurs)
        HauteursLignesChangees();
    Invalidate();
}

// --- Selection -----------------------------------------------------------------------------------

uint32_t TVokCustomList::LigneSelectionnee(int32_t i) const
{
    // Positions start at 1, so 1 reads Elements[0]. Zero is the answer for a position outside the
    // list, as real row numbers start at 1.
    if (FSelection.Elements == nullptr || i < 1 || static_cast<uint32_t>(i) > FSelection.Nombre)
        return 0;
    return FSelection.Elements[i - 1];
}

bool TVokCustomList::LigneEstSelectionnee(uint32_t numero) const
{
    uint32_t position = 0;
    // Only the found-or-not answer matters here; the position is required by the search and then
    // dropped. The search relies on the list being sorted.
    return ChercherDansListeTriee(numero, FSelection, position);
}

bool TVokCustomList::SelectionnerLigne(uint32_t numero)
{
    // The selection changes here do not repaint; the caller must invalidate the rows concerned.
    return AjouterDansListeTrieeSansDoublon(numero, FSelection);
}

bool TVokCustomList::DeselectionnerLigne(uint32_t numero)
{
    return RetirerDeListeTriee(numero, FSelection);
}

void TVokCustomList::ViderSelection()
{
    // To repaint the rows that lose their selection, InvaliderLignesSelection must run before
    // this, while their numbers are still in the list.
    ReinitialiserListeCardinaux(FSelection);
}

// --- Invalidation --------------------------------------------------------------------------------

void TVokCustomList::InvaliderRectangle(const QRect& rect)
{
    // Cells out of sight give an empty rectangle and need no repaint. Otherwise the update is
    // queued, not painted at once.
    if (!rect.isEmpty())
        viewport()->update(rect);
}

void TVokCustomList::Invalidate()
{
    // The hook runs for a full repaint, before it is queued; partial ones through
    // InvaliderRectangle do not call it.
    if (SurAfficherInfos)
        SurAfficherInfos(this);
    viewport()->update();
}

void TVokCustomList::ToutRedessiner()
{
    // A drag still showing its ghost is ended first: the ghost, the mouse capture and the
    // suspended hints must be dealt with together, or the mouse would stay captured by the list.
    if (FFantomeAffiche) {
        FFantomeAffiche = false;
        LibererFantome();
        releaseMouse();
        RestaurerConseils();
    }
    Invalidate();
}

void TVokCustomList::InvaliderZone(int32_t colonne1, int32_t ligne1, int32_t colonne2, int32_t ligne2)
{
    InvaliderRectangle(RectangleZone(colonne1, ligne1, colonne2, ligne2, true));
}

void TVokCustomList::InvaliderCellule(int32_t colonne, int32_t ligne)
{
    InvaliderZone(colonne, ligne, colonne, ligne);
}

void TVokCustomList::InvaliderLigne(int32_t ligne)
{
    InvaliderZone(0, ligne, FColCount - 1, ligne);
}

void TVokCustomList::InvaliderColonne(int32_t colonne)
{
    InvaliderZone(colonne, 0, colonne, FRowCount - 1);
}

void TVokCustomList::InvaliderLignesSelection(const TListeCardinaux& lignes)
{
    // Selection numbers start at 1 after the fixed rows: with 2 fixed rows, number 3 is grid row
    // 4.
    for (uint32_t i = 0; i < lignes.Nombre; ++i)
        InvaliderLigne(static_cast<int32_t>(lignes.Elements[i]) + FFixedRows - 1);
}

// --- Draw list -----------------------------------------------------------------------------------

void TVokDrawList::DrawCell(int32_t colonne, int32_t ligne, QRect rect, TListVokDrawState etat)
{
    if (OnDrawCell)
        OnDrawCell(this, colonne, ligne, rect, etat);
}

bool TVokDrawList::SelectCell(int32_t colonne, int32_t ligne)
{
    // The move is allowed unless a handler clears the flag, so a list without a handler accepts
    // each cell.
    bool possible = true;
    if (OnSelectCell)
        OnSelectCell(this, colonne, ligne, possible);
    return possible;
}

void TVokDrawList::CoinVaChanger(const TListCoord& ancien, const TListCoord& nouveau)
{
    if (OnPreTopLeftChanged)
        OnPreTopLeftChanged(this, ancien, nouveau);
}

void TVokDrawList::CoinChange()
{
    if (OnTopLeftChanged)
        OnTopLeftChanged(this);
}

void TVokDrawList::NombreLignesChange()
{
    if (OnRowCountChanged)
        OnRowCountChanged(this);
}

void TVokDrawList::ColonneDeplacee(int32_t depuis, int32_t vers)
{
    Invalidate();
    if (OnColumnMoved)
        OnColumnMoved(this, depuis, vers);
}

void TVokDrawList::LigneDeplacee(int32_t depuis, int32_t vers)
{
    Invalidate();
    if (OnRowMoved)
        OnRowMoved(this, depuis, vers);
}

void TVokDrawList::InitialiserLignes(int32_t n, int32_t mode, int32_t ligne)
{
    // n counts the data rows and the fixed ones are added. With none of either, SetRowCount still
    // keeps one row.
    SetRowCount(n + FixedRows());
    if (ligne != 0) {
        // With 1 fixed row and 100 data rows, number 5 is grid row 5 and number 500 is held to row
        // 100. The inner max keeps the clamp bounds in order when all the rows are fixed. A number
        // of 0 leaves the corner where it is.
        const int32_t premiere = std::clamp(ligne + FixedRows() - 1, FixedRows(), std::max(FixedRows(), RowCount() - 1));
        DeplacerCoin(LeftCol(), std::min(premiere, CoinMaximum().Y));
    }
    // Done last, so the selection has the final say over the corner set just above.
    if (mode == 2)
        MontrerSelection();
}

void TVokDrawList::MontrerSelection()
{
    if (NombreLignesSelectionnees() == 0)
        return;
    const TInfosDessinListe infos = CalculerInfosDessin();
    for (int32_t i = 1; i <= NombreLignesSelectionnees(); ++i) {
        const int32_t r = static_cast<int32_t>(LigneSelectionnee(i)) + FixedRows() - 1;
        // One selected row already wholly in view is enough: the list does not scroll.
        if (r >= TopRow() && r <= infos.Vert.DernierVisible)
            return;
    }
    // Otherwise the first number of the sorted selection, hence the highest row on screen, is the
    // one to bring into view. It may be out of range after the row count has shrunk, and then
    // nothing moves.
    const int32_t r = static_cast<int32_t>(LigneSelectionnee(1)) + FixedRows() - 1;
    if (r < FixedRows() || r >= RowCount())
        return;
    if (r < TopRow()) {
        DeplacerCoin(LeftCol(), r);
        return;
    }
    // The smallest top row that shows r at the bottom.
    int32_t haut = r;
    // Room left above r once it sits at the bottom. With a client of 200, a fixed row of 20, rows
    // of 20 and no lines, 160 pixels remain, so the loop climbs 8 rows and the top becomes r - 8.
    int32_t place = infos.Vert.TailleClient - infos.Vert.LimiteFixe - HauteurLigneGrille(r) - infos.Vert.LargeurLigne;
    while (haut > FixedRows() && place >= HauteurLigneGrille(haut - 1) + infos.Vert.LargeurLigne) {
        place -= HauteurLigneGrille(haut - 1) + infos.Vert.LargeurLigne;
        --haut;
    }
    DeplacerCoin(LeftCol(), std::min(haut, CoinMaximum().Y));
}

QWidget* FicheDeListe(const QWidget* controle)
{
    // The cast gives null for a null control or one of another class, and the answer is then null.
    if (auto* liste = qobject_cast<const TVokCustomList*>(controle))
        return liste->Fiche();
    return nullptr;
}
