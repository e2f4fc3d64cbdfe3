// The complex-course grid: selecting a session, moving, stretching and re-timing it inside its complex
// course, and its lighter cell drawing.

#include "grid/GrilleZoomComplexe.h"
#include "placement/solver/ContextePlacement.h"
#include "framework/base/Crochets.h"

#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "grid/CommandesGrille.h"
#include "grid/JourneeRessource.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/records/Cours.h"
#include "model/courses/LectureCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/records/DonneesRessources.h"
#include "model/records/ParticipationRessource.h"
#include "placement/model/Diagnostics.h"
#include "placement/moves/PlacementCours.h"
#include "settings/DemiPension.h"
#include "settings/InfosBase.h"

#include <QtGui/QPainter>

#include <algorithm>

// Lets a user pick one session of a complex course and change its place, length or week kind, and
// colours the cells around it. A first click selects the session, a second one evaluates its
// places and shows the selection block, and the block's new position or size then goes through
// Modifier, which refuses, asks, writes and refreshes. The cell drawing reads the same state: the
// selected session and whether its block is visible. FCoursCourant names the session being
// changed, and Occupe keeps clicks and changes out while one is running. The editor is reached
// through one shared set of hooks, which may be partly empty.
CrochetsEditeurComplexe& CrochetsDEditeurComplexe()
{
    // Built at the first call and shared from then on, so the hooks can be filled before or after
    // a grid exists.
    static CrochetsEditeurComplexe crochets;
    return crochets;
}

namespace {

// The overlay of a place the session may take without hindrance.
constexpr TColor CouleurCreme = 0xF0FBFF;

// This count also serves as the "no place" value: a real place is strictly below it. A negative
// setting becomes 0, and then no place passes the test.
uint32_t PlacesSemaineGc()
{
    return static_cast<uint32_t>(std::max(InfosBase().NombrePlacesParSemaine, 0));
}

// Week kind A gives the first half's weeks and B the second's; any other value, both weeks
// included, gives the whole domain.
TypeDomaineHebdomadaire SemainesDuDemiGc(uint8_t demi)
{
    const TypeInfosBase& infos = InfosBase();
    return demi == PeriodeCours::SemaineA   ? infos.SemainesQ1
           : demi == PeriodeCours::SemaineB ? infos.SemainesQ2
                                            : TypeDomaineHebdomadaire::Toutes();
}

// Calling an empty std::function throws, so a hook the editor did not fill is passed over.
void EditeurGc(const std::function<void()>& h)
{
    if (h)
        h();
}

// The first list is taken by value and may be unsorted. The result is ascending without
// duplicates: {7, 3} with {3} gives {3, 7}, so a session in both lists is redrawn once.
std::vector<uint32_t> UnionGc(std::vector<uint32_t> a, const std::vector<uint32_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    a.erase(std::unique(a.begin(), a.end()), a.end());
    return a;
}

} // namespace

TCustomGrilleComplexe::TCustomGrilleComplexe(QWidget* parent) : TGrilleZoom(parent)
{
    // Set in the base constructor, so derived grids share the drawing. The virtual questions such
    // as CellulesDessinees are asked at paint time, when the derived object is complete.
    OnDrawCell = [this](QObject*, QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect) {
        DessinerCelluleComplexe(peintre, colonne, ligne, rect);
    };
}

void TCustomGrilleComplexe::ContourDeplacementChange(const TBlocShape& forme, bool visible)
{
    TGrilleZoom::ContourDeplacementChange(forme, visible);
    // The base handles the outline first, then the notification goes out. Outlines of blocks other
    // than the selection block do not notify.
    if (forme.Bloc() == BlocSelection())
        NotifierDeplacementBloc();
}

bool TCustomGrilleComplexe::RefuserSiRessourceOccupee(const TypeDiagnostics& k)
{
    // One of the three busy diagnostics is enough to refuse. Without them the method returns false
    // and shows nothing, so a caller can test it directly as its exit condition.
    if (!k.Contient(DiagOccupe) && !k.Contient(DiagOccupeVerrouilleSouple) && !k.Contient(DiagOccupeVerrouilleDure))
        return false;
    AfficherMessage(true, TraduireCle("WinGCompImpossiblePlacerCrs") + "\r\n" + TraduireCle("WinGCompUneRessourceOccupee"),
                    "", true, 3, BoutonsMessage::OK, 0);
    return true;
}

uint32_t TCustomGrilleComplexe::SeanceSuperposee() const
{
    // 0 stands for no session; with several selected, the first of the list is the one whose
    // places are shown.
    return CoursSelectionnes().empty() ? 0 : CoursSelectionnes().front();
}

bool TCustomGrilleComplexe::RessourceDeLaSeance(uint8_t genre, uint32_t ressource, uint32_t seance) const
{
    // With the three kinds of link turned on, a resource counts when it is attached through a
    // linked course and not just to the session itself. The weeks are those the grid shows.
    DrapeauxParcours lies;
    lies.parent = lies.contenus = lies.contenants = true;
    return RessourceParticipeAuCours(genre, ressource, seance, lies, SemainesGrille());
}

bool TCustomGrilleComplexe::AvecInterClasse(const TCours& seance) const { return seance.AvecInterClasse != 0; }

int32_t TCustomGrilleComplexe::PositionDansJournee(int32_t cellule) const
{
    // The lower bound of 1 keeps the remainder from dividing by zero. With 20 places per day, cell
    // 45 is position 5 of its day.
    return cellule % std::max(PlacesParJourGrille(), 1);
}

TGrilleZoomComplexe::TGrilleZoomComplexe(QWidget* parent) : TCustomGrilleComplexe(parent)
{
    // Starts at the "no place" value, so the cells stay undrawn until FixerPlaceReference gives a
    // real place.
    FPlaceReference = PlacesSemaineGc();
}

bool TGrilleZoomComplexe::CellulesDessinees() const { return FPlaceReference < PlacesSemaineGc(); }

void TGrilleZoomComplexe::MontrerCours(TBloc* bloc)
{
    // The cell sizes are divisors below, so a grid without a size yet is left alone.
    if (bloc == nullptr || ColWidth() <= 0 || RowHeight() <= 0)
        return;
    TCours c{};
    // A length of at least 1 keeps the last row from falling above the first, also when the
    // session cannot be read.
    const uint32_t duree = LireCours(FCoursCourant, c) ? std::max(c.Duree, 1u) : 1u;
    const QRect r = bloc->Forme() != nullptr ? bloc->Forme()->geometry() : QRect();
    // The block's pixels are turned back into cells: a top of 90 with rows of 30 is row 3, and a
    // length of 2 then brings rows 3 to 4 into view. A block without a shape counts as cell 0, 0.
    const int32_t colonne = r.left() / ColWidth(), ligne = r.top() / RowHeight();
    RendreZoneVisible(colonne, ligne, colonne, ligne + static_cast<int32_t>(duree) - 1);
}

void TGrilleZoomComplexe::SelectionnerBloc(TBloc* bloc, uint32_t cours, Qt::KeyboardModifiers etat)
{
    const bool ctrl = etat.testFlag(Qt::ControlModifier);
    // Ignored while a change is running, because the selection would move under it. Ctrl with Alt
    // is left without effect.
    if (Occupe != 0 || cours == 0 || (ctrl && etat.testFlag(Qt::AltModifier)))
        return;
    // Read before anything is touched: an unreadable session leaves the selection and its block as
    // they were.
    TCours c{};
    if (!LireCours(cours, c))
        return;
    const CrochetsEditeurComplexe& editeur = CrochetsDEditeurComplexe();
    MasquerSelection();
    // Copied before the selection is replaced, since the sessions that lose it must be redrawn as
    // well.
    const std::vector<uint32_t> avant = CoursSelectionnes();

    // 1. Ctrl takes the session out of the selection, or makes it the only one.
    if (ctrl) {
        // The clicked session changes look, and so does a single one it replaces: Ctrl on 8 while
        // 5 is selected redraws 5 and 8 and leaves 8 selected.
        std::vector<uint32_t> redessiner{cours};
        if (avant.size() == 1)
            redessiner = UnionGc(redessiner, avant);
        // The binary search relies on the selection list being in ascending order.
        const bool retire = std::binary_search(avant.begin(), avant.end(), cours);
        if (retire) {
            std::vector<uint32_t> reste = avant;
            std::erase(reste, cours);
            FixerCoursSelectionnes(reste);
            // With no current session, Modifier returns at once.
            FCoursCourant = 0;
        } else {
            FixerCoursSelectionnes({cours});
            FCoursCourant = cours;
        }
        RafraichirBlocsCours(redessiner);
        EditeurGc(editeur.ActualiserListeCoursSelectionne);
        if (retire) {
            EditeurGc(editeur.DesactiverBoutonsSeance);
        } else {
            MontrerCours(bloc);
            EditeurGc(editeur.ActualiserBoutonViderSeance);
        }
        return;
    }

    // 2. A click on the only selected session shows its selection block.
    if (avant.size() == 1 && avant.front() == cours) {
        // A session in the Impose state stays selected but gets no block unless the option allows
        // moving locked courses; without a block there is nothing to drag.
        if (c.Etat == EtatCours::Impose && !OptionsCommandesGrille().DeplacementCoursVerrouilles)
            return;
        // The current session is set and its places evaluated before the block appears, because
        // the cells show their placement colours as soon as the block is visible.
        FCoursCourant = cours;
        EvaluerPlacesCours(SemainesGrille());
        const uint32_t place = PlaceDeCoursDansSemaine(cours).Place;
        // A place equal to the week's count means the session is not placed.
        FCoursSelectionnePlace = place < PlacesSemaineGc();
        // The block is shown and raised above its sibling widgets only once it has been given a
        // position.
        if (PlacerBlocSelection(bloc)) {
            BlocSelection()->Montrer(true);
            BlocSelection()->Forme()->raise();
        }
        MontrerCours(bloc);
        return;
    }

    // 3. Any other click: that session alone.
    FCoursCourant = cours;
    FixerCoursSelectionnes({cours});
    // The former selection and the new one are redrawn together, so the old highlight goes as the
    // new one comes.
    RafraichirBlocsCours(UnionGc(avant, {cours}));
    MontrerCours(bloc);
    EditeurGc(editeur.ActualiserListeCoursSelectionne);
    EditeurGc(editeur.ActualiserBoutonViderSeance);
}

void TGrilleZoomComplexe::PlacerCours()
{
    // The new place is not passed on: Modifier reads it from the selection block, as it does the
    // length and the week kind.
    Modifier(Modification::Deplacement);
}

void TGrilleZoomComplexe::ChangerDuree()
{
    Modifier(Modification::Duree);
}

void TGrilleZoomComplexe::ChangerFrequence()
{
    Modifier(Modification::Frequence);
}

// Carries out the three kinds of change in the same order: checks, question, write, refresh. A
// return before the write leaves the session untouched.
void TGrilleZoomComplexe::Modifier(Modification quoi)
{
    TBloc* bloc = BlocSelection();
    const uint32_t cours = FCoursCourant;
    TCours lu{};
    if (Occupe != 0 || bloc == nullptr || cours == 0 || !LireCours(cours, lu))
        return;
    const TCours* c = &lu;
    // The block's place, length and week kind are copied now, because the block is hidden before
    // the write uses them.
    const uint32_t place = bloc->Place, duree = bloc->Duree;
    const uint8_t periode = bloc->Semaine;
    // A refused move leaves the block where it is, so the user can drag it on; a refused change of
    // length or week kind hides it.
    const bool masquerALaFin = quoi != Modification::Deplacement;
    // A move running past the end of the week is dropped without a message. In a week of 100
    // places, a length of 4 fits at 96 but not at 97.
    if (quoi == Modification::Deplacement && place + duree > PlacesSemaineGc())
        return;

    // A session's place is kept from its complex course's start; the grid shows it in the week.
    uint32_t placeSeance = place;
    // With the complex course at place 12, a block at 15 is written as 3, and one at 10 is refused
    // because it would come before the course. If the complex course has no place, the week's
    // place is kept as it is.
    if (c->Parente == ParenteCours::Fils) {
        const uint32_t depart = PlaceDeCoursDansSemaine(c->CoursPere).Place;
        if (depart < PlacesSemaineGc()) {
            if (place < depart)
                return;
            placeSeance = place - depart;
        }
    }
    // 2. A resource other than a room already busy at that place: refused, nothing changes.
    if (const TDiagnostics* store = ContextePlacement().Diagnostics) {
        // The diagnostics are looked up at the place in the week, not at the one counted from the
        // complex course's start.
        const TypeDiagnostics k = store->DiagnosticsDesAutresRessourcesALaPlace(SemainesDuDemiGc(periode), place);
        if (RefuserSiRessourceOccupee(k)) {
            if (masquerALaFin)
                MasquerSelection();
            return;
        }
    }

    // 3. The confirmation, with the editors' re-initialise option in its check box.
    const bool placee = CoursEstPlace(*c) && PlaceDeCoursDansSemaine(cours).Place < PlacesSemaineGc();
    // The kind of change picks the text; for a move it also depends on whether the session already
    // has a place.
    const char* question = quoi == Modification::Frequence ? "WinGCompCVNouvPeriodeCours"
                           : quoi == Modification::Duree   ? "WinGCompCVNouvDureeCours"
                           : placee                        ? "WinGCompCVDeplacementCours"
                                                           : "WinGCompCVPlacementCours";
    const CrochetsEditeurComplexe& editeur = CrochetsDEditeurComplexe();
    // Without the hook the check box starts unticked.
    bool reinitialiser = editeur.ReInitialiser ? editeur.ReInitialiser() : false;
    const auto& confirmer = CrochetsDesCommandesGrille().ConfirmerAvecTitreEtCase;
    // If no confirmation hook is filled, the answer counts as no and nothing is written.
    const bool oui = confirmer && confirmer("", TraduireCle(question), TraduireCle("WinGCompReInitialiser"), reinitialiser);
    // The box's state is handed back before the answer is looked at, so it is kept after a refusal
    // too.
    if (editeur.FixerReInitialiser)
        editeur.FixerReInitialiser(reinitialiser);
    if (!oui) {
        // The box offers no cancel of its own: any answer but yes leaves the session and hides the block.
        MasquerSelection();
        return;
    }

    // 4. The change, under the wait window; the editors do not recompute meanwhile.
    const bool sansRecalcul = quoi != Modification::Deplacement && editeur.FixerRecalculEditeurs;
    // The destructor turns the recomputation back on however the method is left, exceptions
    // included. It lives to the end of Modifier, so the recomputation is still off while the
    // repartition runs below. For a move it does nothing.
    struct Recalcul {
        const CrochetsEditeurComplexe& e;
        bool actif;
        ~Recalcul()
        {
            if (actif)
                e.FixerRecalculEditeurs(true);
        }
    } recalcul{editeur, sansRecalcul};
    // Switched off after the guard exists, so there is no moment when it is off without something
    // to restore it.
    if (sansRecalcul)
        editeur.FixerRecalculEditeurs(false);
    ExecuterSousPatience(TraduireCle("WinGCompTraitementEnCours"), [&] {
        // From here until Fin is destroyed, clicks in SelectionnerBloc and further calls of
        // Modifier return at once.
        ++Occupe;
        struct Fin {
            uint8_t& occupe;
            uint32_t cours;
            ~Fin()
            {
                // The session shows again in every grid, also when a step failed.
                MettreAJourCoursDansLesGrilles(cours, true);
                --occupe;
            }
        };
        MasquerSelection();
        // The session is taken off the grids before the write and comes back through Fin, so they
        // do not keep a block drawn from the old record.
        MettreAJourCoursDansLesGrilles(cours, false);
        Fin fin{Occupe, cours};
        LireCours(cours, lu);
        // The alternation is worked out with the course current, its new week kind in the work record.
        switch (quoi) {
        case Modification::Frequence:
            // The global function is meant: without the leading colons the name would find this
            // class's own PlacerCours. The session keeps its stored place, already counted from
            // its complex course; an unplaced one just has its week kind and alternation written
            // below.
            if (CoursEstPlace(lu))
                ::PlacerCours(cours, lu.Etat, lu.EstExtrait != 0, lu.Place, periode, SemainesCours(cours), true);
            ModifierCours(cours, [&](TCours& m) {
                m.Periode = periode;
                m.Alternance = AlternanceEffectiveCoursCourant();
            });
            break;
        case Modification::Duree: {
            // State, placement and weeks are saved first, because the session is taken out of its
            // place next and the later read overwrites lu. The order is: out with the old length,
            // new length, then back in, so that what it gives up and what it takes are each
            // counted with the right length.
            const uint8_t etat = lu.Etat;
            const bool etaitPlace = CoursEstPlace(lu);
            const TypeDomaineHebdomadaire semaines = SemainesCours(cours);
            ::PlacerCours(cours, EtatCours::NonPlace, lu.EstExtrait != 0, PlacesSemaineGc(), lu.Periode, semaines,
                               true);
            ModifierCours(cours, [&](TCours& m) { m.Duree = duree; });
            InvaliderDureesCours();
            // The record is read again so that lu holds the new length. A session that had no
            // place stays without one.
            if (etaitPlace && LireCours(cours, lu))
                ::PlacerCours(cours, etat, lu.EstExtrait != 0, placeSeance, periode, semaines, true);
            MarquerToutesLesRessourcesAMettreAJour();
            break;
        }
        case Modification::Deplacement: {
            TCours pere{};
            // A moved session takes the state of its complex course, so the two agree; if that
            // course cannot be read, it becomes Pose.
            const uint8_t etat = LireCours(lu.CoursPere, pere) ? pere.Etat : EtatCours::Pose;
            ::PlacerCours(cours, etat, lu.EstExtrait != 0, placeSeance, periode, SemainesCours(cours), true);
            ModifierCours(cours, [](TCours& m) { m.Alternance = AlternanceEffectiveCoursCourant(); });
            MarquerRessourcesDuCoursCourantAMettreAJour();
            break;
        }
        }
        // The record is read again because the alternation has just been written. A change of
        // length does not write it, so the display is left alone.
        if (quoi != Modification::Duree && editeur.AfficherAlternance && LireCours(cours, lu))
            editeur.AfficherAlternance(lu.Alternance);
    });

    // 5. The editor's buttons, the base, and the repartition.
    EditeurGc(editeur.ActualiserEtatEditeur);
    if (quoi != Modification::Frequence)
        MarquerBaseModifiee();
    // The hook is handed over whole to the wait window, so it is tested first.
    if (editeur.RecalculerRepartition)
        ExecuterSousPatience(TraduireCle("WinReparTraitementEnCours"), editeur.RecalculerRepartition);
    if (masquerALaFin)
        MasquerSelection();
}

void TCustomGrilleComplexe::DessinerCelluleComplexe(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect)
{
    // 1. Nothing while the course has no place.
    if (!CellulesDessinees() || rect.isEmpty())
        return;
    const bool o1 = Orientation() == 1;
    // The columns are the grid's days and resources; in orientation 1 they run across the screen,
    // so the row index picks one and the column index runs along the day.
    const TVokJourneeRessource* j = Journee(o1 ? ligne : colonne);
    if (j == nullptr)
        return;
    const int32_t cellule = o1 ? colonne : ligne;

    // 2. The halves.
    const uint8_t h = AlternanceGrille();
    QRect r1, r2;
    DemisCellule(rect, h, o1, r1, r2);
    const int32_t placesParJour = std::max(PlacesParJourGrille(), 1);
    // Two positions are kept: s within the day, for breaks and mid-day, and p within the week, for
    // the diagnostics. With 10 places per day and a column starting at place 40, cell 13 has s 3
    // and p 53.
    const int32_t s = PositionDansJournee(cellule);
    const uint32_t p = j->PremierePlace(0) + static_cast<uint32_t>(cellule);

    // 3. The base colour from the column's occupancy flags.
    const uint32_t f = FlagsCase(j->OccupationA(static_cast<uint32_t>(cellule)));
    const TColor neutre = GrilleColor();
    // The strongest flag wins: Flag30 hides Flag29, which hides Flag28. The colour covers the
    // whole cell, whatever the halves.
    const TColor base = (f & Flag30)   ? CouleurCaseRougeFoncee()
                        : (f & Flag29) ? CouleurCaseAmbre()
                        : (f & Flag28) ? CouleurCaseVerteFoncee()
                                       : neutre;
    peintre.fillRect(rect, QCouleur(base));

    // 4. Where the selected session may go, when its selection block shows.
    const CrochetsPlacementGrille& placement = CrochetsDePlacementGrille();
    TCours c{};
    const uint32_t cours = SeanceSuperposee();
    // Genre 0 is a teacher's: only a column without a resource type is left out.
    const uint8_t type = j->Type() & 0x7F;
    // The comparison relies on the resource types being numbered in one run from Professeur to
    // Salle.
    const bool colonneDeRessource = type >= TypeGrille::Professeur && type <= TypeGrille::Salle;
    const uint8_t genre = TypeGrilleVersGenre(type);
    if (placement.DiagnosticsALaPlace && BlocSelection() != nullptr && BlocSelection()->EstVisible() &&
        LireCours(cours, c) && colonneDeRessource && RessourceDeLaSeance(genre, j->Ressource(), cours)) {
        const TypeInfosBase& infos = InfosBase();
        QRect u1 = r1, u2 = r2;
        // Up to two places per hour, 5 pixels are left on each side so that the occupancy colour
        // stays visible as a border. A half 20 wide keeps 10; one of 10 or less becomes empty.
        if (InfosBase().NombrePlacesParHeure <= 2) {
            u1 = u1.isEmpty() ? u1 : u1.adjusted(5, 5, -5, -5);
            u2 = u2.isEmpty() ? u2 : u2.adjusted(5, 5, -5, -5);
        }
        // An empty half is left out, so the common area is then the other half alone.
        const QRect u = u1.isEmpty() ? u2 : u2.isEmpty() ? u1 : u1.united(u2);
        bool marque1 = false, marque2 = false;
        auto couleur = [&](const TypeDomaineHebdomadaire& semaines, bool& marque) {
            const TypeDiagnostics d = placement.DiagnosticsALaPlace(p, semaines);
            // The neutral colour is the sign for "paint nothing": over a blocking diagnostic the
            // occupancy colour stays visible.
            if (!(d & DiagnosticsBloquants).EstVide())
                return neutre;
            TColor o = !(d & DiagnosticsGenants).EstVide() ? CouleurPlaceGenante : CouleurCreme;
            // A place free for the session itself may still hinder through the replacements. What
            // d already reports is subtracted, so the mark stands for hindrances that replacements
            // add.
            if (o == CouleurCreme && placement.DiagnosticsRemplacementALaPlace &&
                !((placement.DiagnosticsRemplacementALaPlace(p, semaines) - d) & DiagnosticsGenants).EstVide()) {
                o = CouleurPlaceGenante;
                marque = true;
            }
            return o;
        };
        const TColor c1 = couleur(infos.SemainesQ1, marque1), c2 = couleur(infos.SemainesQ2, marque2);
        // Equal colours are filled in one go over the common area, which also covers the gap
        // between two inset halves.
        if (c1 == c2) {
            if (c1 != neutre)
                peintre.fillRect(u, QCouleur(c1));
        } else {
            if (c1 != neutre && !u1.isEmpty())
                peintre.fillRect(u1, QCouleur(c1));
            if (c2 != neutre && !u2.isEmpty())
                peintre.fillRect(u2, QCouleur(c2));
        }
        auto carre = [&](const QRect& r) {
            if (r.isEmpty())
                return;
            // The margin is a fifth of the shorter side: in 30 by 20 it is 4, leaving a square
            // mark of 22 by 12. The overlay's colour shows around it.
            const int32_t m = std::max(std::min(r.width(), r.height()) / 5, 1);
            const QRect k = r.adjusted(m, m, -m, -m);
            if (!k.isEmpty())
                peintre.fillRect(k, QCouleur(CouleurCreme));
        };
        // A session held in both week kinds gets one mark across the halves; otherwise a mark
        // belongs to its own half.
        if (marque1 && marque2 && c.Periode == PeriodeCours::SemaineAB) {
            carre(u);
        } else {
            if (marque1)
                carre(u1);
            if (marque2)
                carre(u2);
        }
        // The breaks the session must keep free.
        if (AvecInterClasse(c))
            for (const auto& [active, recreation] :
                 {std::pair{infos.RecreationMatin, infos.PlaceRecreationMatin},
                  std::pair{infos.RecreationApresMidi, infos.PlaceRecreationApresMidi}})
                if (active && s == recreation) {
                    // The line is centred one pixel before the cell's start, so it lies across the
                    // boundary with the previous place.
                    QPen stylo(QCouleur(clYellow));
                    stylo.setWidth(4);
                    peintre.setPen(stylo);
                    if (o1)
                        peintre.drawLine(rect.left() - 1, rect.top(), rect.left() - 1, rect.bottom());
                    else
                        peintre.drawLine(rect.left(), rect.top() - 1, rect.right(), rect.top() - 1);
                }
    }

    peintre.save();
    // Flat caps end a thick line exactly at its end points; square ones would run into the
    // neighbouring cells.
    auto trait = [&](TColor couleur, int32_t largeur, QPoint de, QPoint a) {
        QPen stylo(QCouleur(couleur));
        stylo.setWidth(largeur);
        stylo.setCapStyle(Qt::FlatCap);
        peintre.setPen(stylo);
        peintre.drawLine(de, a);
    };
    // 5. The start of a day, when the column holds more than one.
    if (static_cast<int32_t>(j->NombreLignes(0)) > placesParJour && s == 0) {
        // With 10 places per day and 50 in the column, cells 0, 10, 20, 30 and 40 get this line.
        if (o1)
            trait(clYellow, 3, rect.topLeft(), rect.bottomLeft());
        else
            trait(clYellow, 3, rect.topLeft(), rect.topRight());
    }
    // 6. The mid-day bounds.
    const int32_t m1 = static_cast<int32_t>(InfosBase().MiJournee.DebutMiJournee);
    const int32_t m2 = static_cast<int32_t>(InfosBase().MiJournee.DebutApresMidi);
    if (s == m1) {
        if (o1)
            trait(clLime, 2, QPoint(rect.left() + 1, rect.top()), QPoint(rect.left() + 1, rect.bottom()));
        else
            trait(clLime, 2, QPoint(rect.left(), rect.top() + 1), QPoint(rect.right(), rect.top() + 1));
    }
    // The second bound closes the last place before the afternoon. With bounds 8 and 10, the lines
    // are at the start of cell 8 and the end of cell 9; when both bounds are equal, only the first
    // is drawn.
    if (m1 != m2 && s == m2 - 1) {
        if (o1)
            trait(clLime, 2, QPoint(rect.right() - 2, rect.top()), QPoint(rect.right() - 2, rect.bottom()));
        else
            trait(clLime, 2, QPoint(rect.left(), rect.bottom() - 2), QPoint(rect.right(), rect.bottom() - 2));
    }
    peintre.restore();
}

void InscrireGrilleZoomComplexe()
{
    VOK_UNITE_INSCRITE();
    VOK_INSCRIRE_CROCHETS(CrochetsDEditeurComplexe);
}
