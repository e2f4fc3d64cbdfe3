// The selection protocol of the timetable grid: clicking a course's block, the selection and best-place
// blocks, Escape, the selection from outside.

#include "datafile/Xi.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "grid/CommandesGrille.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/FichePermutationCours.h"
#include "grid/WinPermutationCours.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/JourneeRessource.h"
#include "model/records/Cours.h"
#include "model/courses/LectureCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Domaines.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/ParticipationRessource.h"
#include "model/records/RelationsRessourceEleve.h"
#include "placement/moves/ContextePlacementDeplacements.h"
#include "placement/moves/WinEvaluation.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>

// Turns clicks, key actions and outside requests into the state of one grid: its selected courses,
// its current course FCoursCourant, the selection and best-place blocks, and the marked hindering
// courses. SelectionnerBloc is the centre: a first click selects a course, and a second click on
// that sole selected course evaluates its places and shows the blocks. The result is then mirrored
// in the other panes of the grid window, whose blocks must already have a matching column. The
// counter Occupe keeps clicks out while a search runs. Redraws and refreshes are queued behind
// flags, so that repeated requests melt into one.
CrochetsCommandesGrille& CrochetsDesCommandesGrille()
{
    static CrochetsCommandesGrille crochets;
    return crochets;
}

// One object is shared by all callers and handed out by reference, so an option changed here is
// seen by the next click in whatever grid.
TOptionsCommandesGrille& OptionsCommandesGrille()
{
    static TOptionsCommandesGrille options;
    return options;
}

namespace {

// A negative setting becomes 0 before the cast, which would otherwise give a huge unsigned number.
// With 0, each test "place < PlacesSemaineSel()" fails and courses count as having no place.
uint32_t PlacesSemaineSel()
{
    return static_cast<uint32_t>(std::max(InfosBase().NombrePlacesParSemaine, 0));
}

// Never below 1, because callers divide by it and take remainders with it.
uint32_t PlacesJourSel()
{
    return static_cast<uint32_t>(std::max(InfosBase().NombrePlacesParJour, 1));
}

// Gives a sorted list without duplicates: {3, 1} and {2, 3} give {1, 2, 3}. The first list is
// taken by value, so the caller's own list stays as it was.
std::vector<uint32_t> UnionCoursSel(std::vector<uint32_t> a, const std::vector<uint32_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    a.erase(std::unique(a.begin(), a.end()), a.end());
    return a;
}

void SelectionListeSel(const std::vector<uint32_t>& cours)
{
    if (const auto& h = CrochetsDesCommandesGrille().SelectionListeCours)
        h(cours);
}

void MontrerFicheSel(const std::vector<uint32_t>& cours)
{
    if (const auto& h = CrochetsDesCommandesGrille().MontrerFicheCours)
        h(cours);
}

} // namespace

// ---- What a column's resource is to a course

namespace {

// Tells whether the column's resource takes part in the course in the given weeks, through parent,
// contained and containing resources too. It decides whether a block may be shown in a column that
// isn't the course's own.
bool ColonneParticipe(const TVokJourneeRessource& j, uint32_t cours, const TypeDomaineHebdomadaire& semaines)
{
    uint8_t genre = TypeGrilleVersGenre(j.Type());
    uint32_t ressource = j.Ressource();
    // A pupil is looked up through the class, so a pupil for whom ClasseDeEleve gives 0 takes part
    // in nothing.
    if (j.Type() == TypeGrille::Eleve) {
        genre = GenreRessource::Classe;
        // A genre of 0 means no match for the column types, except the teacher's, which goes on to
        // the resource test.
        ressource = ClasseDeEleve(ressource);
    } else if (j.Type() != TypeGrille::Professeur && genre == 0) {
        return false;
    }
    if (ressource == 0)
        return false;
    DrapeauxParcours lies;
    lies.parent = lies.contenus = lies.contenants = true;
    return RessourceParticipeAuCours(genre, ressource, cours, lies, semaines);
}

} // namespace

uint8_t TGrilleZoom::GenreContexteCours() const
{
    // The cast is needed because TypeContexte isn't const: it may make the context on first use. A
    // grid without a context answers −1 and so falls into the default, 2.
    switch (const_cast<TGrilleZoom*>(this)->TypeContexte()) {
    case NatureGrille::AbsencesClasse:
        return 3;
    case NatureGrille::Complexe:
        return 4;
    default:
        return 2;
    }
}

// Chooses the column for the selection block when no block was given. "propre" becomes true only
// if the course is placed and its day is one of the columns; otherwise the column is a fallback.
// Returns −1 only when the grid has no column.
int32_t TGrilleZoom::JourneeDeSelection(bool& propre) const
{
    propre = false;
    if (NombreJournees() == 0)
        return -1;
    TCours c{};
    if (LireCours(FCoursCourant, c)) {
        const TPlaceCours p = PlaceDeCoursDansSemaine(FCoursCourant);
        if (CoursEstPlace(c) && p.Place < PlacesSemaineSel()) {
            // Whole division gives the day counted from 0: with 20 places a day, place 47 falls on
            // day 2, the third column.
            const int32_t jour = static_cast<int32_t>(p.Place / PlacesJourSel());
            if (jour < NombreJournees()) {
                propre = true;
                return jour;
            }
        }
    }
    // With a selection mode the selected column (or row) wins.
    if (GrilleOption() != TGrilleOption::go_NoSelection) {
        // Selected columns and rows count from 1.
        const int32_t choisie = (Orientation() == 1 ? LigneSelectionnee() : ColonneSelectionnee()) - 1;
        // With nothing selected the index is −1, and the first column is taken.
        return choisie >= 0 && choisie < NombreJournees() ? choisie : 0;
    }
    return 0;
}

// Fills the selection block and puts it in a column, but leaves it hidden. The result tells the
// caller whether it may be shown: the column is the course's own, or its resource takes part in
// the course.
bool TGrilleZoom::PlacerBlocSelection(TBloc* bloc)
{
    TBloc* s = BlocSelection();
    if (s == nullptr || FCoursCourant == 0)
        return false;
    s->Montrer(false);
    s->Vider();
    int32_t colonne = -1;
    bool propre = false;
    // A block whose column is no longer in the grid is treated like no block at all.
    if (bloc != nullptr && bloc->Journee() != nullptr && IndiceJournee(bloc->Journee()) >= 0) {
        colonne = IndiceJournee(bloc->Journee());
        const TPlaceCours p = PlaceDeCoursDansSemaine(FCoursCourant);
        if (EstGrilleComplexe()) {
            // A complex course's column holds one teacher over the father's places, not a day.
            const TVokJourneeRessource* dans = Journee(colonne);
            const uint32_t debut = dans != nullptr ? dans->PremierePlace(0) : 0;
            const auto places = static_cast<uint32_t>(Orientation() == 1 ? ColCount() : RowCount());
            // The course is at home if its place lies from the column's first place up to, but not
            // including, first place plus number of places. From 40 with 20 places, 59 is in and
            // 60 is out.
            propre = p.Place < PlacesSemaineSel() && p.Place >= debut && p.Place < debut + places;
        } else {
            propre = p.Place < PlacesSemaineSel() && static_cast<int32_t>(p.Place / PlacesJourSel()) == colonne;
        }
    } else {
        colonne = JourneeDeSelection(propre);
    }
    TVokJourneeRessource* j = Journee(colonne);
    if (j == nullptr)
        return false;
    s->FixerJournee(j);
    s->AjouterCours(FCoursCourant);
    if (!propre) {
        // On another day the block starts at the column's first place, at the course's own hour when known.
        const uint32_t premiere = j->PremierePlace(0);
        // Keeps the hour but not the day: with 20 places a day, place 47 gives an offset of 7. An
        // unplaced course gets 0.
        const uint32_t decalage = s->Place < PlacesSemaineSel() ? s->Place % PlacesJourSel() : 0;
        // The offset is cut so that the block ends within the day. With 20 places a day and a
        // duration of 4 the offset is at most 16, so 18 becomes 16. A duration longer than the day
        // counts as a full day, which leaves offset 0 and avoids an unsigned underflow.
        s->FixerPlace(premiere + std::min(decalage, PlacesJourSel() - std::min(s->Duree, PlacesJourSel())));
        // The shape has its own departure and target places. Both take the block's new place, so
        // that they don't differ from it or from each other.
        if (TBlocShape* f = s->Forme()) {
            f->PlaceDepart = f->PlaceCible = s->Place;
        }
    }
    return propre || ColonneParticipe(*j, FCoursCourant, SemainesGrille());
}

namespace {

// The other panes shown in the grid window, none when the grid is not one of its panes.
std::vector<TGrilleZoom*> AutresVolets(const TGrilleZoom* grille)
{
    std::vector<TGrilleZoom*> autres;
    TFicheAffGrilleZoom* fiche = FicheAffGrilleZoom();
    if (fiche == nullptr || !GrilleZoomAffichee())
        return autres;
    bool volet = false;
    // Panes count from 1 while IndiceZoom counts from 0: a value of 2 looks at panes 1 to 3, and
    // larger values stop at 4.
    for (int32_t i = 1; i <= std::min(IndiceZoom + 1, 4); ++i)
        if (TGrilleZoomAvecLabel* v = fiche->Grille(i); v != nullptr && v->Grille() != nullptr) {
            if (v->Grille() == grille)
                volet = true;
            else
                autres.push_back(v->Grille());
        }
    // The grid wasn't met among the panes, so the others found on the way have nothing to do with
    // it.
    if (!volet)
        autres.clear();
    return autres;
}

} // namespace

// Makes the other pane's selection block a copy of this one, in the column of the same index.
// Visibility is left to the caller. On false the other pane is untouched, its current course
// included.
bool TGrilleZoom::CopierBlocSelection(TGrilleZoom& autre)
{
    TBloc* s = BlocSelection();
    TBloc* d = autre.BlocSelection();
    if (s == nullptr || d == nullptr || s->Journee() == nullptr)
        return false;
    const int32_t colonne = IndiceJournee(s->Journee());
    TVokJourneeRessource* j = colonne >= 0 ? autre.Journee(colonne) : nullptr;
    if (j == nullptr)
        return false;
    d->Vider();
    d->FixerJournee(j);
    d->AjouterListeCours(s->Cours);
    // Set after the courses are added, so that this block's place, duration and week win, even
    // where it stands away from the course's own place.
    d->Place = s->Place;
    d->Duree = s->Duree;
    d->Semaine = s->Semaine;
    if (TBlocShape *fs = s->Forme(), *fd = d->Forme(); fs != nullptr && fd != nullptr) {
        // Departure and target are copied separately because they differ while a block is being
        // moved or resized.
        fd->PlaceDepart = fs->PlaceDepart;
        fd->PlaceCible = fs->PlaceCible;
        fd->DureeDepart = fs->DureeDepart;
        fd->DureeCible = fs->DureeCible;
        fd->SemaineDepart = fs->SemaineDepart;
        fd->SemaineCible = fs->SemaineCible;
        fd->AvecTextes = fs->AvecTextes;
        fd->FixerUneSeuleInfo(fs->UneSeuleInfo);
    }
    d->Positionner();
    autre.FCoursCourant = FCoursCourant;
    return true;
}

// Brings the other panes' selection blocks in line with this one. Panes whose block has no column
// yet are passed over, and a pane that can't take the copy keeps what it had.
void TGrilleZoom::SynchroniserPanneaux()
{
    const TBloc* s = BlocSelection();
    if (s == nullptr || s->Journee() == nullptr || IndiceJournee(s->Journee()) < 0)
        return;
    for (TGrilleZoom* autre : AutresVolets(this)) {
        TBloc* d = autre->BlocSelection();
        if (d == nullptr || d->Journee() == nullptr)
            continue;
        // Read before the copy and put back after it, so that synchronising neither reveals a
        // hidden block nor hides a visible one.
        const bool visible = d->EstVisible();
        if (CopierBlocSelection(*autre))
            d->Montrer(visible);
    }
}

// Repeats in the other panes the outline drawn while the selection block is moved. Shapes of other
// blocks are ignored.
void TGrilleZoom::ContourDeplacementChange(const TBlocShape& forme, bool visible)
{
    if (forme.Bloc() != BlocSelection())
        return;
    const QWidget* contour = forme.Contour();
    const TCoordonneeGrille cellule = forme.CelluleCourante;
    const QRect source = RectangleCellule(cellule);
    for (TGrilleZoom* autre : AutresVolets(this)) {
        TBloc* d = autre->BlocSelection();
        TBlocShape* fd = d != nullptr ? d->Forme() : nullptr;
        if (fd == nullptr || d->Journee() == nullptr)
            continue;
        // Without a visible outline, or without a source cell to measure against, the mirrors are
        // hidden rather than left at their last position.
        if (!visible || contour == nullptr || source.isEmpty()) {
            fd->CacherContourMiroir();
            continue;
        }
        fd->PlaceCible = forme.PlaceCible;
        fd->DureeCible = forme.DureeCible;
        fd->SemaineCible = forme.SemaineCible;
        fd->CelluleCourante = cellule;
        // Must come before the target rectangle is read, since scrolling may move the cell.
        autre->RendreCelluleVisible(cellule);
        // The same share of its own cell's size.
        const QRect cible = autre->RectangleCellule(cellule);
        if (cible.isEmpty())
            continue;
        const QRect r = contour->geometry();
        // Scales a length from one cell size to another, rounded to the nearest pixel: 30 in a
        // cell 60 wide becomes 15 in a cell 30 wide. The lower bound of 1 avoids a division by
        // zero.
        auto echelle = [](int32_t v, int32_t de, int32_t vers) {
            return static_cast<int32_t>(std::lround(static_cast<double>(v) * vers / std::max(de, 1)));
        };
        // Offsets are taken from the source cell's corner, scaled, then added to the target's
        // corner. An outline at 130 over a cell at 100, 60 wide, lands at 55 over a cell at 40, 30
        // wide.
        fd->MontrerContourMiroir(QRect(cible.left() + echelle(r.left() - source.left(), source.width(), cible.width()),
                                       cible.top() + echelle(r.top() - source.top(), source.height(), cible.height()),
                                       echelle(r.width(), source.width(), cible.width()),
                                       echelle(r.height(), source.height(), cible.height())));
    }
}

// ---- Hindering courses

namespace {

// Courses of one family compare equal through this number. A course that can't be read stands for
// itself.
uint32_t PereOuCoursSel(uint32_t cours)
{
    TCours c{};
    return LireCours(cours, c) && c.Parente == ParenteCours::Fils ? c.CoursPere : cours;
}

std::vector<uint32_t> CoursComplicesSel(const std::vector<std::pair<uint32_t, uint64_t>>& complices)
{
    std::vector<uint32_t> cours;
    cours.reserve(complices.size());
    for (const auto& [c, niveaux] : complices)
        cours.push_back(c);
    return cours;
}

} // namespace

// Sets or removes the marks of the courses in FComplices, here and, on request, in the other
// panes. It uses this grid's list for every pane, so the list must still be filled when marks are
// removed.
void TGrilleZoom::MarquerComplices(bool marquer, bool tousVolets)
{
    if (FComplices.empty())
        return;
    const std::vector<uint32_t> cours = CoursComplicesSel(FComplices);
    std::vector<TGrilleZoom*> grilles{this};
    if (tousVolets)
        for (TGrilleZoom* autre : AutresVolets(this))
            grilles.push_back(autre);
    for (TGrilleZoom* g : grilles) {
        if (marquer)
            g->MarquerBlocsCours(cours);
        else
            g->RafraichirBlocsCours(cours);
        g->ZoneDessin()->update();
        // The selection block's redraw is queued, so that it comes after the current event, over
        // the freshly marked blocks.
        g->SignalerRedessinBloc();
    }
}

// Finds and marks the courses that hinder the current course where its selection block now stands.
// It does nothing while the grid is busy, in permutation mode or without a visible selection
// block.
void TGrilleZoom::MontrerComplices()
{
    TBloc* s = BlocSelection();
    if (Occupe != 0 || ModePermutation() || s == nullptr || !s->EstVisible() || FCoursCourant == 0)
        return;
    // The other panes are cleared before anything is marked, because each clearing reaches all
    // panes and would wipe new marks.
    for (TGrilleZoom* g : AutresVolets(this))
        g->EffacerComplices();
    EffacerComplices();
    const uint32_t pere = PereOuCoursSel(FCoursCourant);
    for (const auto& [cours, niveaux] : ComplicesParNiveau(FCoursCourant, SemainesGrille(), s->Place, s->Semaine)) {
        // The course's own family is left out: a father, its sons and sons of the same father
        // don't count as hindering each other.
        if (cours == 0 || niveaux == 0 || PereOuCoursSel(cours) == pere)
            continue;
        // Keeps one entry per course and joins its levels as bits: the same course met with levels
        // 1 and 4 is stored once with 5.
        auto it = std::find_if(FComplices.begin(), FComplices.end(), [c = cours](const auto& e) { return e.first == c; });
        if (it == FComplices.end())
            FComplices.emplace_back(cours, niveaux);
        else
            it->second |= niveaux;
    }
    std::sort(FComplices.begin(), FComplices.end());
    MarquerComplices(true, true);
    if (SurComplicesMontres)
        SurComplicesMontres(this);
}

void TGrilleZoom::EffacerComplices()
{
    if (FComplices.empty())
        return;
    // The marks go first: MarquerComplices reads the list and would return at once if it were
    // already empty.
    MarquerComplices(false, true);
    FComplices.clear();
    if (SurComplicesEffaces)
        SurComplicesEffaces(this);
}

void TGrilleZoom::ModeSemainesDuCours(bool valeur)
{
    // Compared before the base class stores the new value. The marks are removed while the old
    // mode still holds, and the listener is told once the new one is in force.
    const bool change = valeur != ModeSemainesCours();
    if (change)
        EffacerComplices();
    TCustomGrilleZoom::ModeSemainesDuCours(valeur);
    if (change && SurModeSemainesCoursChange)
        SurModeSemainesCoursChange(this);
}

void TGrilleZoom::MasquerSelection()
{
    EffacerComplices();
    TCustomGrilleZoom::MasquerSelection();
    if (SurSelectionChange)
        SurSelectionChange(this);
}

// Puts the best-place block at the place stored in the course's record and tells whether it is
// shown. The record must have been evaluated beforehand; this method computes no place itself.
bool TGrilleZoom::MontrerMeilleurePlace()
{
    TBloc* m = BlocMeilleurePlace();
    if (m == nullptr)
        return false;
    // Hidden first, so that every early return leaves no best place of an earlier course on
    // screen.
    m->Montrer(false);
    if (GenreContexteCours() == 3)
        return false;
    TCours c{};
    if (!LireCours(FCoursCourant, c))
        return false;
    if (c.MeilleurePlace >= PlacesSemaineSel())
        return false;
    const TPlaceCours p = PlaceDeCoursDansSemaine(FCoursCourant);
    // No block when the course already stands at its best place in its best week. The same place
    // in another week still gets one.
    if (c.MeilleurePlace == p.Place && c.MeilleureSemaine == c.Periode)
        return false;
    // The column of the best place's day when the grid's columns are the days of the week.
    int32_t colonne = static_cast<int32_t>(c.MeilleurePlace / PlacesJourSel());
    bool propre = false;
    // Checks that the column really starts at that day's first place: with 20 places a day, column
    // 2 must start at 40. Otherwise the column is chosen as for the selection block.
    if (colonne >= NombreJournees() || PremierePlaceJournee(colonne) != static_cast<uint32_t>(colonne) * PlacesJourSel())
        colonne = JourneeDeSelection(propre);
    TVokJourneeRessource* j = Journee(colonne);
    if (j == nullptr)
        return false;
    m->Vider();
    m->FixerJournee(j);
    m->AjouterCours(FCoursCourant);
    m->Duree = c.Duree;
    m->Semaine = c.MeilleureSemaine;
    m->Place = c.MeilleurePlace;
    m->Positionner();
    // Tested with the course's effective weeks within the grid's. On false the block is filled and
    // positioned but stays hidden.
    if (!ColonneParticipe(*j, FCoursCourant, SemainesEffectivesCours(FCoursCourant, SemainesGrille(), false, false)))
        return false;
    m->Montrer(true);
    return true;
}

void TGrilleZoom::EvaluerPlacesCours(const TypeDomaineHebdomadaire& semaines)
{
    TCours* c = TableCoursCourante();
    if (c == nullptr || !XiLireArticle(c, FCoursCourant))
        return;
    auto evaluer = [&semaines, cours = FCoursCourant] {
        ::EvaluerPlacesCours(ContexteDeplacementsInstalle(), cours, ModeEvaluationCours::Normal, true, semaines,
                             TypeDiagnostics{});
    };
    // The waiting message is used only for a father with volatile sons; other courses are
    // evaluated directly.
    if (c->Parente == ParenteCours::Pere && c->CoursFilsVolatiles != 0)
        ExecuterSousPatience2(TraduireCle("WinGrillEvaluationEnCours"), evaluer);
    else
        evaluer();
    // Read again so that the current record doesn't remain the copy taken before the evaluation.
    XiLireArticle(c, FCoursCourant);
}

// Scrolls the grid to the course, given by the block's first course or else the current one. It
// applies only to orientation 2, where the code takes days as columns and places as rows.
void TGrilleZoom::MontrerCours(TBloc* bloc)
{
    if (Orientation() != 2)
        return;
    const uint32_t cours = bloc != nullptr && bloc->NombreCours() > 0 ? bloc->CoursNumero(1) : FCoursCourant;
    TCours c{};
    if (!LireCours(cours, c))
        return;
    const TPlaceCours p = PlaceDeCoursDansSemaine(cours);
    // An unplaced course is looked for at its best place, which may itself be out of the week.
    const uint32_t place = CoursEstPlace(c) ? p.Place : c.MeilleurePlace;
    int32_t colonne = -1;
    if (bloc != nullptr && bloc->Journee() != nullptr)
        colonne = IndiceJournee(bloc->Journee());
    else if (place < PlacesSemaineSel())
        colonne = static_cast<int32_t>(place / PlacesJourSel());
    if (colonne < 0 || colonne >= ColCount())
        return;
    // Only the column is brought into view here: passing the first visible row as both ends keeps
    // the vertical position.
    if (c.Parente == ParenteCours::Fils || place >= PlacesSemaineSel()) {
        RendreZoneVisible(colonne, PremiereLigneVisible(), colonne, PremiereLigneVisible());
        return;
    }
    const int32_t debut = static_cast<int32_t>(place % PlacesJourSel());
    // The last row is included: with 20 places a day, place 47 and duration 4 give rows 7 to 10. A
    // duration of 0 counts as 1, and the end is cut at the grid's last row.
    const int32_t fin = std::min(debut + static_cast<int32_t>(std::max(c.Duree, 1u)) - 1, RowCount() - 1);
    RendreZoneVisible(colonne, debut, colonne, fin);
}

// Handles a click according to mode, modifiers and previous selection. In permutation mode it
// picks the partner or ends the mode; with Ctrl it toggles the course; otherwise it is a first or
// second click. Both Ctrl and Alt, a busy grid or an unreadable course change nothing.
void TGrilleZoom::SelectionnerBloc(TBloc* bloc, uint32_t cours, Qt::KeyboardModifiers etat)
{
    const bool ctrl = etat.testFlag(Qt::ControlModifier), alt = etat.testFlag(Qt::AltModifier);
    if ((ctrl && alt) || Occupe != 0 || cours == 0)
        return;
    TCours c{};
    if (!LireCours(cours, c))
        return;
    // Kept from before any change, so that blocks losing their selection are redrawn along with
    // those gaining it.
    const std::vector<uint32_t> avant = CoursSelectionnes();
    if (ModePermutation()) {
        if (FenetrePermutationOuverte() && FenetrePermutation()->Occupee())
            return;
        const uint32_t partenaire = c.Parente == ParenteCours::Fils ? c.CoursPere : cours;
        TypeDiagnostics ds, dc;
        // A click on a possible partner completes the exchange; a click on another course leaves
        // the mode.
        if (PremierCoursPermutation() != 0 && TrouverCoursPermutable(partenaire, ds, dc)) {
            FixerSecondCoursPermutation(partenaire);
            if (FenetrePermutationOuverte())
                FenetrePermutation()->FixerCoursPermutable(partenaire);
            else
                OuvrirPermutation(PremierCoursPermutation(), partenaire);
        } else {
            TerminerPermutation(true, false);
            // Outside the grid window nothing else ends the mode.
            if (ModePermutation()) {
                LibererTablePermutation();
                FixerPremierCoursPermutation(0);
                FixerSecondCoursPermutation(0);
                FixerModePermutation(false);
            }
        }
        MarquerCoursDansLesGrilles(UnionCoursSel(avant, CoursSelectionnes()));
        return;
    }
    MasquerSelectionDansLesGrilles();
    MasquerSelection();
    const uint8_t contexte = GenreContexteCours();
    // A son is replaced by its father, except in context 3, where the son itself is selected.
    const uint32_t cible = c.Parente == ParenteCours::Fils && contexte != 3 ? c.CoursPere : cours;

    if (ctrl) {
        std::vector<uint32_t> selection = avant;
        // The binary search relies on CoursSelectionnes giving an ascending list.
        if (std::binary_search(selection.begin(), selection.end(), cible)) {
            std::erase(selection, cible);
        } else {
            // Contexts 3 and 4 hold one selected course at a time, so adding one replaces the
            // others.
            if (contexte == 3 || contexte == 4)
                selection.clear();
            selection.push_back(cible);
        }
        FixerCoursSelectionnes(selection);
        MarquerCoursDansLesGrilles(UnionCoursSel(avant, {cible}));
        SelectionListeSel(CoursSelectionnes());
        return;
    }

    const TypeDomaineHebdomadaire domaine = SemainesGrille();
    // A second click needs exactly one selected course, the clicked one or its father, and open
    // weeks in common with the grid. If son 12 of father 10 is clicked, {10} is selected; clicking
    // 12 again finds 10 and counts as the second.
    const bool second = avant.size() == 1 && NombreJournees() > 0 && OptionGrille() != 1 &&
                        !SemainesOuvertesCalendrier(Calendrier(), domaine, true).EstVide() &&
                        (contexte == 3 ? !domaine.EstVide()
                                       : !SemainesEffectivesCours(cible, domaine, false, false).EstVide()) &&
                        (avant.front() == cours || avant.front() == cible);
    if (!second) {
        FCoursCourant = cible;
        FixerCoursSelectionnes({cible});
        MarquerCoursDansLesGrilles(UnionCoursSel(avant, {cible}));
        SelectionListeSel(CoursSelectionnes());
        MontrerCours(bloc);
        SuivreModesVoletPrincipal();
        return;
    }
    // The destructor brings the main pane's modes up to date on every way out from here on, the
    // Alt return included.
    struct Modes {
        TGrilleZoom& grille;
        ~Modes() { grille.SuivreModesVoletPrincipal(); }
    } modes{*this};

    if (alt) {
        if (OptionsCommandesGrille().PlacementAltClic && Occupe == 0 &&
            (Calendrier() == CalendrierSansLibelle() || Calendrier() == c.Calendrier)) {
            ++Occupe;
            // Releases Occupe even if the search throws; otherwise the grid would refuse all
            // further clicks.
            struct Fin {
                uint8_t& occupe;
                ~Fin() { --occupe; }
            } fin{Occupe};
            FixerModePermutation(true);
            ChercherPartenairesPermutation(cible);
            MarquerCoursDansLesGrilles(UnionCoursSel(avant, CoursSelectionnes()));
        }
        return;
    }

    // In context 4 the clicked son remains the current course, although the selection holds its
    // father.
    FCoursCourant = contexte == 4 ? cours : cible;
    if (cible != cours) {
        MarquerBlocsCours({cible});
        MontrerFicheSel({cible});
    }
    TCours courant{};
    LireCours(FCoursCourant, courant);
    FCoursSelectionnePlace = PlaceDeCoursDansSemaine(FCoursCourant).Place < PlacesSemaineSel();
    // Must precede MontrerMeilleurePlace, which reads the best place from the record.
    if (contexte != 3)
        EvaluerPlacesCours(domaine);
    // In the grid window the other panes show the course's best place and selection block where their
    // resource takes part in it.
    const std::vector<TGrilleZoom*> autres = AutresVolets(this);
    if (MontrerMeilleurePlace())
        BlocMeilleurePlace()->Forme()->raise();
    for (TGrilleZoom* autre : autres) {
        autre->FCoursCourant = FCoursCourant;
        if (autre->MontrerMeilleurePlace())
            autre->BlocMeilleurePlace()->Forme()->raise();
    }
    if (PlacerBlocSelection(nullptr)) {
        BlocSelection()->Montrer(true);
        BlocSelection()->Forme()->raise();
        BlocSelection()->Forme()->update();
        for (TGrilleZoom* autre : autres) {
            if (!CopierBlocSelection(*autre))
                continue;
            TBloc* d = autre->BlocSelection();
            const auto* j = dynamic_cast<const TVokJourneeRessource*>(d->Journee());
            // Each pane is judged by its own column's resource and weeks, so the copied block may
            // be visible here and hidden there.
            const bool participe = j != nullptr && ColonneParticipe(*j, FCoursCourant, autre->SemainesGrille());
            d->Montrer(participe);
            if (participe)
                d->Forme()->raise();
        }
    }
    MontrerCours(BlocSelection());
    if (SurSelectionChange)
        SurSelectionChange(this);
}

void TGrilleZoom::SuivreModesVoletPrincipal()
{
    TFicheAffGrilleZoom* f = FicheAffGrilleZoom();
    TGrilleZoomAvecLabel* principal = f != nullptr && GrilleZoomAffichee() ? f->Grille(1) : nullptr;
    if (principal == nullptr || principal->Grille() == nullptr)
        return;
    TGrilleZoom* grille = principal->Grille();
    if (grille != this) {
        // Another pane was clicked: the main pane leaves the counts mode.
        if (grille->ModeComptes())
            grille->FixerModeComptes(false);
        return;
    }
    const auto& fenetre = CrochetsDeFenetreGrilleZoom();
    const uint8_t genre = fenetre.GenreAffichage ? fenetre.GenreAffichage() : 0;
    // The course list's counts, when its context keeps them.
    const auto& compteurs = CrochetsDePlacementGrille().ContexteAvecCompteurs;
    if (genre == 7 && compteurs && compteurs())
        FixerModeComptes(true);
    // The occupation radio buttons of a room of several occurrences in the rooms display.
    principal->AfficherBoutonsOccupation(genre == 6 && principal->TypeGrille() == TypeGrille::Salle &&
                                         principal->Ressource() != 0 &&
                                         NombreDOccurencesRessource(GenreRessource::Salle, principal->Ressource()) > 1);
}

// The selection of this grid and of every pane of the grid window, the blocks redrawn everywhere.
void SelectionPermutation(TGrilleZoom& grille, const std::vector<uint32_t>& cours)
{
    // The old selections are gathered before they are replaced, so that deselected blocks are
    // redrawn too.
    std::vector<uint32_t> marques = UnionCoursSel(grille.CoursSelectionnes(), cours);
    grille.FixerCoursSelectionnes(cours);
    if (GrilleZoomAffichee() && FicheAffGrilleZoom() != nullptr)
        for (int32_t i = 1; i <= 4; ++i)
            if (TGrilleZoomAvecLabel* v = FicheAffGrilleZoom()->Grille(i)) {
                marques = UnionCoursSel(marques, v->Grille()->CoursSelectionnes());
                v->Grille()->FixerCoursSelectionnes(cours);
            }
    MarquerCoursDansLesGrilles(marques);
}

// Looks for the courses that can change places with this one and selects them in all panes. The
// first course is set and the second reset before the search, since a click reads them to
// recognise a partner.
void TGrilleZoom::ChercherPartenairesPermutation(uint32_t cours)
{
    ExecuterSousPatience2(TraduireCle("WinGrillRechercheEnCours"), [&] {
        FixerPremierCoursPermutation(cours);
        FixerSecondCoursPermutation(0);
        TCours c{};
        if (!LireCours(cours, c))
            return;
        CalculerCoursPermutables(TypeGrilleVersGenre(TypeGrille()), PremiereRessource(), cours, c.Periode,
                                 SemainesGrille(), c.Place);
        SelectionPermutation(*this, CoursPermutables());
    });
}

void TGrilleZoom::SelectionnerCoursALaPlace(int32_t colonne, int32_t ligne, bool droite)
{
    uint32_t place = 0, ressource = 0;
    uint8_t genre = 0;
    if (!PlaceEtRessourceDeCellule(colonne, ligne, place, genre, ressource) || ressource == 0)
        return;
    // With alternation 2 the cell holds both weeks, and the clicked half decides: right is B, left
    // is A. With 1 it is B, and with other values A.
    const uint8_t demi = AlternanceGrille();
    const uint8_t periode = demi == 2 ? (droite ? PeriodeCours::SemaineB : PeriodeCours::SemaineA)
                                      : demi == 1 ? PeriodeCours::SemaineB : PeriodeCours::SemaineA;
    ExecuterSousPatience2(TraduireCle("WinGrillTraitementEnCours"), [&] {
        FixerPremierCoursPermutation(0);
        FixerSecondCoursPermutation(0);
        // Course 0 is passed because the search starts from a place and a resource, not from a
        // course.
        CalculerCoursPermutables(genre, ressource, 0, periode, SemainesGrille(), place);
        SelectionPermutation(*this, CoursPermutables());
    });
}

void TGrilleZoom::MouseDownCellule(TShiftState etat, int32_t x, TCoordonneeGrille cellule)
{
    if (!etat.Touches.testFlag(Qt::AltModifier) || !OptionsCommandesGrille().PlacementAltClic || Occupe != 0)
        return;
    // Only on the grid window's current pane.
    TFicheAffGrilleZoom* f = FicheAffGrilleZoom();
    if (!GrilleZoomAffichee() || f == nullptr || f->Grille(f->GrilleCourante()) == nullptr ||
        f->Grille(f->GrilleCourante())->Grille() != this)
        return;
    // The table of an earlier search is freed before a new one is made.
    if (ModePermutation())
        LibererTablePermutation();
    MasquerSelectionDansLesGrilles();
    MasquerSelection();
    FixerModePermutation(true);
    ++Occupe;
    struct Fin {
        uint8_t& occupe;
        ~Fin() { --occupe; }
    } fin{Occupe};
    // The centre belongs to the right half: in a cell from 100 to 199 the centre is 149, so x =
    // 149 counts as right. Outside the columns the left half is assumed.
    const bool droite = cellule.Colonne >= 0 && cellule.Colonne < ColCount() &&
                        x >= RectangleCellule(cellule).center().x();
    SelectionnerCoursALaPlace(cellule.Colonne, cellule.Ligne, droite);
}

// Empties the selection here and in the other grids and tells the hooks with empty lists.
// Permutation mode has its own way out, so nothing happens there.
void TGrilleZoom::Deselectionner()
{
    if (CoursSelectionnes().empty() || ModePermutation())
        return;
    FixerModeComptes(false);
    MasquerSelectionDansLesGrilles();
    MasquerSelection();
    // Read before the selection is emptied, as these courses' blocks must be redrawn without their
    // marks.
    const std::vector<uint32_t> avant = CoursSelectionnes();
    FixerCoursSelectionnes({});
    FCoursCourant = 0;
    RafraichirBlocsCours(avant);
    MarquerCoursDansLesGrilles(avant);
    SelectionListeSel({});
    MontrerFicheSel({});
    if (SurSelectionChange)
        SurSelectionChange(this);
}

void TGrilleZoom::SelectionnerCours(uint32_t cours, const TypeDomaineHebdomadaire& /*semaines*/)
{
    TCours c{};
    if (!LireCours(cours, c))
        return;
    const std::vector<uint32_t> avant = CoursSelectionnes();
    // Emptied first, so that the first call below can't be taken for a second click on a course
    // already selected.
    FixerCoursSelectionnes({});
    RafraichirBlocsCours(avant);
    TBloc* bloc = BlocDuCours(cours);
    // The listener gets a chance to bring the course into the grid, then the block is looked up
    // again. It may still be null, which SelectionnerBloc accepts.
    if (bloc == nullptr && SurCoursAbsent) {
        SurCoursAbsent(this, cours);
        bloc = BlocDuCours(cours);
    }
    // The first click selects, the second shows the selection block; the grid then shows the course's weeks.
    SelectionnerBloc(bloc, cours, Qt::NoModifier);
    SelectionnerBloc(bloc, cours, Qt::NoModifier);
    ModeSemainesDuCours(true);
    SynchroniserPanneaux();
}

void TGrilleZoom::CoursDuBlocClique(TBloc* bloc, uint32_t cours, uint32_t etat)
{
    SelectionnerBloc(bloc, cours, Qt::KeyboardModifiers::fromInt(static_cast<int>(etat)));
}

// ---- Work left to after the current event

void TGrilleZoom::SignalerRedessinBloc()
{
    if (FRedessinBlocEnAttente)
        return;
    FRedessinBlocEnAttente = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Reset before the work, so that a request made meanwhile is queued anew instead of
            // being lost.
            FRedessinBlocEnAttente = false;
            if (BlocSelection()->EstVisible())
                BlocSelection()->Forme()->update();
        },
        Qt::QueuedConnection);
}

void TGrilleZoom::SignalerActualisation()
{
    if (FActualisationEnAttente)
        return;
    FActualisationEnAttente = true;
    // The grid is the call's context: Qt drops the queued call if the grid is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            FActualisationEnAttente = false;
            if (const auto& actualiser = CrochetsDeFenetreGrilleZoom().ActualiserAffichages)
                actualiser();
        },
        Qt::QueuedConnection);
}

void TGrilleZoom::SignalerCoursActualise(uint32_t cours)
{
    // A request of another course still queued gives way to this one; the same course is asked once.
    const bool enAttente = FCoursActualiseEnAttente != 0;
    // Stored even when a call is already queued, because that call reads the number only when it
    // runs: asking for 5 and then 8 handles 8 alone.
    FCoursActualiseEnAttente = cours;
    if (enAttente)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            const uint32_t c = FCoursActualiseEnAttente;
            FCoursActualiseEnAttente = 0;
            if (c == 0 || GenreContexteCours() != 3)
                return;
            // Acts like a plain click, so a course that is already the sole selection gets the
            // second click's treatment.
            if (TBloc* bloc = BlocDuCours(c))
                SelectionnerBloc(bloc, c, Qt::NoModifier);
            if (const auto& fiche = CrochetsDeGrilleZoom().ActualiserFicheCoursActualisee)
                fiche(c, CoursSelectionnes(), SemainesCourantes(), this);
        },
        Qt::QueuedConnection);
}

void TGrilleZoom::NotifierCoursActualise(uint32_t cours)
{
    // When neither request is pending, this order refreshes the displays before the course's block
    // is looked up.
    SignalerActualisation();
    SignalerCoursActualise(cours);
}

void TGrilleZoom::NotifierActualisation()
{
    SignalerActualisation();
}

// Takes the replaced course out of the selection and queues the one that stands in for it, if
// there is one.
void TGrilleZoom::NotifierCoursRemplace(uint32_t cours, uint32_t autre)
{
    std::vector<uint32_t> reste = CoursSelectionnes();
    if (const auto i = std::find(reste.begin(), reste.end(), cours); i != reste.end()) {
        reste.erase(i);
        FixerCoursSelectionnes(reste);
        MarquerCoursDansLesGrilles({cours});
    }
    TCours c{};
    const bool substitut = autre != 0 && LireCours(autre, c) && c.StatutCours >= StatutCours::Remplacement &&
                           c.StatutCours <= StatutCours::Permanence;
    // When the given course isn't a substitute, by its status or because it can't be read, the
    // hook is asked for the linked course. Without a hook the result is 0 and nothing is queued.
    if (!substitut) {
        const auto& lie = CrochetsDeGrilleZoom().CoursLieParSubstitution;
        autre = lie ? lie(cours) : 0;
    }
    if (autre != 0)
        SignalerCoursActualise(autre);
}
