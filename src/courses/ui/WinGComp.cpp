// The session grid of the complex course view: loading the course, selecting a session, and the three
// changes of its selection block (week kind, length, place), each checked against busy resources and
// confirmed before the session is changed and the view told.

#include "courses/ui/WinGComp.h"
#include "model/courses/LectureCours.h"
#include "placement/solver/ContextePlacement.h"

#include "controls/gfx/TexteTraduit.h"
#include "courses/PeriodesCours.h"
#include "courses/SeancesCoursComplexe.h"
#include "courses/ui/FicCrsCo.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Patience.h"
#include "framework/base/Traces.h"
#include "framework/base/Dictionnaire.h"
#include "grid/Blocs.h"
#include "grid/CommandesGrille.h"
#include "grid/JourneeRessource.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinPrecisionCoursComplexe.h"
#include "model/courses/WinRubri.h"
#include "model/records/Cours.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Professeurs.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/Diagnostics.h"
#include "placement/moves/EtatPlacementCours.h"
#include "placement/moves/PlacementCours.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtWidgets/QLabel>

#include <algorithm>
#include <optional>

namespace win_g_comp {
namespace {

// A negative setting counts as 0, since the cast would turn it into a huge number of places.
uint32_t PlacesSemaineWg() { return uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0)); }
// At least 1, because PositionDansJournee divides by it.
uint32_t PlacesJourWg() { return uint32_t(std::max(InfosBase().NombrePlacesParJour, 1)); }

// A kind other than week A or week B stands for all the weeks.
TypeDomaineHebdomadaire SemainesDuGenreWg(uint8_t periode)
{
    const TypeInfosBase& infos = InfosBase();
    return periode == PeriodeCours::SemaineA   ? infos.SemainesQ1
           : periode == PeriodeCours::SemaineB ? infos.SemainesQ2
                                               : TypeDomaineHebdomadaire::Toutes();
}

bool LireCoursWg(uint32_t cours, TCours& copie) { return LireCours(cours, copie); }

// The places of a week run from 0 to the count less one. With 50 places, 49 is placed and 50 is
// not; Changer passes that count as the place when it takes a session off the timetable.
bool PlaceWg(const TCours& c) { return c.Place < PlacesSemaineWg(); }

// The week kind of a week set: 0 week A only, 1 week B only, 2 both, 3 neither.
uint8_t GenreDeSemainesWg(const TypeDomaineHebdomadaire& semaines)
{
    const bool a = !(semaines & InfosBase().SemainesQ1).EstVide();
    const bool b = !(semaines & InfosBase().SemainesQ2).EstVide();
    return a && b ? 2 : a ? 0 : b ? 1 : 3;
}

// The positions of the course and teacher tables, back on every path.
struct TPositionsWg {
    XiPositionGuard Cours{TableCoursCourante()};
    XiPositionGuard Professeurs{cadre::Handle(TableProfesseur)};
};

} // namespace
} // namespace win_g_comp

using namespace win_g_comp;

TGrilleCoursComplexe::TGrilleCoursComplexe(QWidget* vue, QWidget* parent) : TCustomGrilleComplexe(parent)
{
    SetEpaisseurTitreColonnes(26);
    SetEpaisseurTitreLignes(45);
    SetMargeDroite(2);
    SetMargeBasse(18);
    SetCadrePrioritaire(cs_Colonnes);
    SetPrioriteAffichage(TPrioriteAffichage::paLignes);
    SetHorzCadreAdjust(TCadreAdjust::caCenter);
    SetVertCadreAdjust(TCadreAdjust::caBarre);
    SetCell3D(false);
    SetUneSeuleInfo(false);
    SetGrilleOption(TGrilleOption::go_ColSelection);
    SelectionnerLigne(0);
    SelectionnerColonne(0);
    // The week labels take their width from the columns, so they are laid out again after each
    // resize.
    OnPostResize = [this](QObject*) { PlacerLibellesSemaines(); };
    CreerLibellesSemaines(vue);
    // A click on a cell outside the blocks (the blocks take their own clicks) selects no session.
    const auto avant = SurGrilleMouseDown;
    // The handler already set is kept and runs first. Only the left button clears the selection,
    // by passing session 0.
    SurGrilleMouseDown = [this, avant](QObject* o, Qt::MouseButton bouton, TShiftState etat, int32_t x, int32_t y,
                                       TCoordonneeGrille cellule) {
        if (avant)
            avant(o, bouton, etat, x, y, cellule);
        if (bouton == Qt::LeftButton)
            SelectionnerSeance(nullptr, 0, etat.Touches);
    };
}

// The context is created by ChargerCoursComplexe and owned by the grid, which frees it here or on
// the next load.
TGrilleCoursComplexe::~TGrilleCoursComplexe()
{
    if (FContexteSeance != nullptr)
        LibererContexteCours(FContexteSeance);
}

// The labels lie in pairs, week A before week B: position 3, week B gives (3 - 1) * 2 + 1 = 5. A
// position outside 1 to 6 or a week other than 0 or 1 gives null.
QLabel* TGrilleCoursComplexe::LibelleSemaine(int32_t position, int32_t semaine) const
{
    if (position < 1 || position > 6 || semaine < 0 || semaine > 1)
        return nullptr;
    return FLibelles[size_t((position - 1) * 2 + semaine)];
}

// Rebuilds the grid with one column per precision group and one row per place of the father's
// length. The former days and sessions go first. The new sessions come last, because each is put
// in a column by comparing its teachers with the one the column already holds.
void TGrilleCoursComplexe::ChargerCoursComplexe(TPrecisionsCoursComplexe& precisions)
{
    TPositionsWg positions;
    LibererJournees();
    SetColCount(0);
    PlacerSeancesDansJournees(false);

    const uint32_t pere = precisions.CoursComplexe;
    ChercherCours(pere);
    if (FContexteSeance != nullptr)
        LibererContexteCours(FContexteSeance);
    FContexteSeance = CreerContexteCours();
    InitialiserContexteCours(*FContexteSeance);
    FixerCoursPere(pere);
    // The selection belongs to the course shown before, so it is dropped along with its context.
    FixerCoursSelectionnes({});
    FCoursCourant = 0;

    TCours c{};
    LireCoursWg(pere, c);
    const int32_t colonnes = precisions.NombreGroupes();
    // A length of 0 still gives one row.
    const int32_t lignes = int32_t(std::max<uint32_t>(c.Duree, 1));
    SetColCount(colonnes);
    SetRowCount(lignes);
    // SemainesCoursCourant works on the current record of the course table, so the father is made
    // current again before it is called.
    ChercherCours(pere);
    ChangerDomaine(SemainesCoursCourant());
    // A course in neither week gives 3, which is brought down to 2 and shown as both weeks.
    FixerAlternanceGrille(std::min<uint8_t>(GenreDeSemainesWg(SemainesGrille()), 2));
    // Six columns at most are visible at once, which is also the number of label positions under
    // the grid.
    SetVisibleCol(std::min(colonnes, 6));
    SetVisibleRow(std::min(lignes, 24));

    const bool place = PlaceWg(c);
    QStringList titresLignes;
    for (const std::string& t : TitresLignesCoursComplexe(pere, lignes))
        titresLignes << QString::fromStdString(t);
    SetTitreLignes(titresLignes);

    // The teachers in the order of the teacher index.
    std::vector<uint32_t> professeurs;
    for (int32_t g = 0; g < colonnes; ++g)
        professeurs.push_back(RessourceDeRelation(precisions.GroupeIndice(g).RelationProfesseur));
    void* hp = cadre::Handle(TableProfesseur);
    // Stable, so that equal positions, such as one teacher heading two groups, keep the order of
    // the groups.
    std::stable_sort(professeurs.begin(), professeurs.end(), [hp](uint32_t a, uint32_t b) {
        return XiPositionDeArticle(hp, a, 3) < XiPositionDeArticle(hp, b, 3);
    });
    CreerJournees(colonnes);
    QStringList titresColonnes;
    for (int32_t j = 0; j < colonnes; ++j) {
        // The columns are teachers side by side over the same places, so all start at the father's
        // place, or at 0 while it is not placed.
        ChangerValeurJournee(j, place ? c.Place : 0);
        FixerTypeJournee(j, TypeGrille::Professeur);
        FixerRessourceJournee(j, professeurs[size_t(j)]);
        titresColonnes << QString::fromStdString(NomCompletProfesseur(professeurs[size_t(j)], 3));
    }
    SetTitreColonnes(titresColonnes);
    RecalculerJournees();
    PlacerSeancesDansJournees(true);
    PlacerLibellesSemaines();
}

// The sessions are the sons of the course. When there are none, the father itself is taken out of
// the columns, whatever is asked, and is not added.
void TGrilleCoursComplexe::PlacerSeancesDansJournees(bool placer)
{
    const uint32_t pere = CoursPere();
    if (pere == 0)
        return;
    const std::vector<uint32_t> fils = ListerCoursFils(pere);
    for (uint32_t f : fils)
        PlacerCoursDansJournees(f, placer);
    if (fils.empty())
        PlacerCoursDansJournees(pere, false);
}

void TGrilleCoursComplexe::PlacerCoursDansJournees(uint32_t cours, bool placer)
{
    if (NombreJournees() == 0)
        return;
    // The blocks are hidden while the columns change and shown again once all of them are up to
    // date.
    MontrerBlocsCours(cours, false);
    // A session shows in the columns of the teachers who teach it only.
    for (int32_t j = 0; j < NombreJournees(); ++j) {
        // Removal does not look at the teachers, so a session also leaves a column whose teacher
        // no longer teaches it.
        TVokJourneeRessource* journee = Journee(j);
        if (!placer)
            journee->RetirerCours(cours);
        else if (NombreOccurrencesRessourceDansCours(GenreRessource::Professeur, journee->Ressource(), cours, true,
                                                     TypeDomaineHebdomadaire::Toutes()) > 0)
            journee->AjouterCours(cours);
    }
    MontrerBlocsCours(cours, true);
}

TBloc* TGrilleCoursComplexe::ChercherBlocCours(uint32_t cours) const { return BlocDuCours(cours); }

// Copies the selection from the context to the grid, then redraws the blocks that were or are now
// selected. Going from session 12 to session 15 redraws both; a session in both lists is redrawn
// once.
void TGrilleCoursComplexe::MarquerSelection(const std::vector<uint32_t>& avant)
{
    std::vector<uint32_t> maintenant;
    if (FContexteSeance != nullptr)
        maintenant.assign(FContexteSeance->Cours.Elements, FContexteSeance->Cours.Elements + FContexteSeance->Cours.Nombre);
    FixerCoursSelectionnes(maintenant);
    std::vector<uint32_t> redessiner = avant;
    redessiner.insert(redessiner.end(), maintenant.begin(), maintenant.end());
    std::sort(redessiner.begin(), redessiner.end());
    redessiner.erase(std::unique(redessiner.begin(), redessiner.end()), redessiner.end());
    RafraichirBlocsCours(redessiner);
}

void TGrilleCoursComplexe::RemplirContexteSeance(uint32_t seance)
{
    // Emptied first, so that nothing of the former session stays in the context; session 0 leaves
    // it empty.
    InitialiserContexteCours(*FContexteSeance);
    if (seance != 0)
        RemplirContexteRessourcesCours(seance, true, *FContexteSeance, SemainesCourantes());
}

void TGrilleCoursComplexe::SelectionnerBloc(TBloc* bloc, uint32_t cours, Qt::KeyboardModifiers etat)
{
    SelectionnerSeance(bloc, cours, etat);
}

// The course list of the context is the selection, and FCoursCourant is the session the selection
// block acts on. Both change together here. Clicks are ignored before a course is loaded and while
// a change is being written.
void TGrilleCoursComplexe::SelectionnerSeance(TBloc* bloc, uint32_t seance, Qt::KeyboardModifiers etat)
{
    if (FContexteSeance == nullptr || Occupe != 0)
        return;
    MasquerSelection();
    // Copied before the context changes, as MarquerSelection needs the former selection to redraw
    // its blocks.
    const std::vector<uint32_t> avant(FContexteSeance->Cours.Elements,
                                      FContexteSeance->Cours.Elements + FContexteSeance->Cours.Nombre);
    // 1. Outside the blocks: nothing selected, the view not told.
    if (seance == 0) {
        InitialiserContexteCours(*FContexteSeance);
        FCoursCourant = 0;
        MarquerSelection(avant);
        return;
    }
    const bool tenue = std::find(avant.begin(), avant.end(), seance) != avant.end();
    // 2. Ctrl takes the session out, or makes it the only one.
    if (etat.testFlag(Qt::ControlModifier)) {
        if (tenue) {
            RetirerCoursDuContexte(seance, true, *FContexteSeance, SemainesCourantes());
            FCoursCourant = 0;
        } else {
            RemplirContexteSeance(seance);
            FCoursCourant = seance;
        }
        MarquerSelection(avant);
        if (!tenue)
            SelectionnerCasesBloc(bloc);
        // Taking the session out tells the view 0, the value for no session.
        if (FNotifiable != nullptr)
            FNotifiable->NotifierSelectionSeance(this, tenue ? 0 : seance);
        return;
    }
    // 3. A second click on the selected session shows its selection block, unless it is locked.
    if (avant.size() == 1 && tenue) {
        TCours c{};
        LireCoursWg(seance, c);
        ChercherCours(seance);
        FCoursCourant = seance;
        // A locked session gets no selection block unless the preference allows moving it, but the
        // view is told of the click either way.
        if (c.Etat != EtatCours::Impose || OptionsCommandesGrille().DeplacementCoursVerrouilles) {
            EvaluerPlacesCours(SemainesCourantes());
            // Kept for Changer, which words its question as a move when the session already had a
            // place and as a placement when it had none.
            FCoursSelectionnePlace = c.Place < PlacesSemaineWg();
            // Without a block the place passed is the number of places in the week, which counts
            // as not placed.
            PermissionsSemaines(c, seance, bloc != nullptr ? bloc->Place : PlacesSemaineWg());
            // The tests just made work through the current record, so the session is made current
            // again before its block is built.
            ChercherCours(seance);
            if (PlacerBlocSelectionSurColonne(bloc)) {
                BlocSelection()->Forme()->raise();
                BlocSelection()->Montrer(true);
            }
            ChercherCours(seance);
            SelectionnerCasesBloc(BlocSelection());
        }
        if (FNotifiable != nullptr)
            FNotifiable->NotifierSelectionSeance(this, seance);
        return;
    }
    // 4. A first click: that session alone.
    RemplirContexteSeance(seance);
    FCoursCourant = seance;
    MarquerSelection(avant);
    ChercherCours(seance);
    SelectionnerCasesBloc(bloc);
    if (FNotifiable != nullptr)
        FNotifiable->NotifierSelectionSeance(this, seance);
}

// Gives false, leaving the selection block as it was, when there is no block, no column or no
// current session to attach it to. On success the block is left hidden, and the caller shows it.
bool TGrilleCoursComplexe::PlacerBlocSelectionSurColonne(TBloc* bloc)
{
    // The columns are teachers, not days: the selection block takes the session's own block's column.
    TBloc* s = BlocSelection();
    if (s == nullptr || bloc == nullptr || bloc->Journee() == nullptr || FCoursCourant == 0)
        return false;
    s->Montrer(false);
    // The block is emptied before it changes column, so that it holds the current session alone.
    s->Vider();
    s->FixerJournee(bloc->Journee());
    s->AjouterCours(FCoursCourant);
    return true;
}

void TGrilleCoursComplexe::SelectionnerCasesBloc(TBloc* bloc)
{
    // A width or height of 0 has to stop here, since the lines below divide by them.
    if (bloc == nullptr || bloc->Forme() == nullptr || ColWidth() <= 0 || RowHeight() <= 0)
        return;
    const QRect r = bloc->Forme()->geometry();
    // Cells count from 1: a block whose left edge is at 240, with columns 120 wide, selects column
    // 240 / 120 + 1 = 3.
    SelectionnerColonne(r.left() / ColWidth() + 1);
    SelectionnerLigne(r.top() / RowHeight() + 1);
}

void TGrilleCoursComplexe::NotifierDeplacementBloc()
{
    if (FNotifiable != nullptr)
        FNotifiable->RafraichirListeSeance();
}

// Works out which sides of the selection block may change its weeks. A one-week session can only
// widen to both weeks, from the side of the week it lacks: a week A session tests FCoteB alone. An
// every-week session can shrink from either side.
void TGrilleCoursComplexe::PermissionsSemaines(const TCours& seance, uint32_t cours, uint32_t place)
{
    // Flagged occupancy cells are not counted as busy for this test.
    const auto& stricte = CrochetsDesOperationsCours().FixerOptionStricte;
    // The option is global, so its former value is kept and put back after the tests; without the
    // hook it is left alone.
    const bool avant = stricte ? stricte(false) : false;
    const TypeDomaineHebdomadaire semaines = SemainesCourantes();
    const auto possible = [&](uint8_t periode) {
        // The test reads the current record and may move it, so the session is found again before
        // each call.
        ChercherCours(cours);
        return PeriodePossibleCoursCourant(periode, semaines, place);
    };
    FCoteA = FCoteB = false;
    if (seance.Periode == PeriodeCours::SemaineA)
        FCoteB = possible(PeriodeCours::SemaineAB);
    else if (seance.Periode == PeriodeCours::SemaineB)
        FCoteA = possible(PeriodeCours::SemaineAB);
    else {
        // From the week-B side an every-week block shrinks to week A, from the week-A side to week B.
        FCoteB = possible(PeriodeCours::SemaineA);
        FCoteA = possible(PeriodeCours::SemaineB);
    }
    if (stricte)
        stricte(avant);
}

// Returns 6 for yes and 2 for cancel. With confirmations turned off the answer is yes and the tick
// is not touched; without a dialog hook it is cancel. The tick is kept only with a yes.
int32_t TGrilleCoursComplexe::Confirmer(const char* question)
{
    bool coche = ContextePlacement().Placement.ReinitialiserFamilleDeplaces;
    if (!PreferencesUtilisateur().AfficherConfirmations)
        return 6;
    const auto& confirmer = CrochetsDesCommandesGrille().ConfirmerAvecTitreEtCaseOuAnnuler;
    const int32_t reponse =
        confirmer ? confirmer("", TraduireCle(question), TraduireCle("WinGCompReInitialiser"), coche) : 2;
    if (reponse == 6)
        ContextePlacement().Placement.ReinitialiserFamilleDeplaces = coche;
    return reponse;
}

void TGrilleCoursComplexe::Notifier(bool reconstruire)
{
    if (FNotifiable != nullptr)
        FNotifiable->NotifierModification(this, reconstruire);
}

void TGrilleCoursComplexe::ChangerSemainesBloc() { Changer(Changement::Semaines); }

void TGrilleCoursComplexe::ChangerDureeBloc() { Changer(Changement::Duree); }

void TGrilleCoursComplexe::DeplacerBloc() { Changer(Changement::Deplacement); }

// All three changes take the same path: read the block, refuse a busy place, ask, take the session
// out of its columns, write it, put it back and tell the view. They differ in the question, in the
// writing step and in whether a refusal hides the block.
void TGrilleCoursComplexe::Changer(Changement quoi)
{
    TBloc* bloc = BlocSelection();
    TCours s{};
    const uint32_t seance = FCoursCourant;
    if (Occupe != 0 || bloc == nullptr || !LireCoursWg(seance, s))
        return;
    // Read before anything hides the selection block, since the rest of the change relies on these
    // values and not on the block.
    const uint32_t place = bloc->Place, duree = bloc->Duree;
    const uint8_t periode = bloc->Semaine;
    // A son's place counts from its father's, the first place of the columns.
    const uint32_t depart = s.Parente == ParenteCours::Fils && NombreJournees() > 0 ? Journee(0)->PremierePlace(0) : 0;
    // With columns starting at place 12, a block dropped on 14 gives 2 for a son, and one dropped
    // on 10 gives 0 rather than wrapping below zero. A session that is not a son keeps the block's
    // own place.
    const uint32_t cible = place >= depart ? place - depart : 0;
    // A block may not run past the end of the week: with 50 places, place 48 and length 3 make 51,
    // so the move is dropped without a question and the block stays shown.
    if (quoi == Changement::Deplacement && place + duree > PlacesSemaineWg())
        return;
    const TDiagnostics* store = ContextePlacement().Diagnostics;
    // The busy test takes the place in the week, not the one counted from the father, and the
    // weeks of the kind shown by the block. Without diagnostics nothing is refused.
    if (store != nullptr && RefuserSiRessourceOccupee(store->DiagnosticsDesRessourcesALaPlace(SemainesDuGenreWg(periode), place))) {
        if (quoi != Changement::Deplacement)
            MasquerSelection();
        return;
    }
    const char* question = quoi == Changement::Semaines ? "WinGCompCVNouvPeriodeCours"
                           : quoi == Changement::Duree  ? "WinGCompCVNouvDureeCours"
                           : FCoursSelectionnePlace     ? "WinGCompCVDeplacementCours"
                                                        : "WinGCompCVPlacementCours";
    // No leaves a moved block where it was dropped; Cancel, or any answer to the other changes, hides it.
    if (const int32_t reponse = Confirmer(question); reponse != 6) {
        if (quoi != Changement::Deplacement || reponse == 2)
            MasquerSelection();
        return;
    }
    MasquerSelection();
    // While this is above 0, selecting a session or starting another change does nothing. The
    // inner scope lowers it again even after an exception, and before the view is told, so the
    // view can select a session in response.
    ++Occupe;
    {
        struct TFinWg {
            uint8_t& occupe;
            ~TFinWg() { --occupe; }
        } fin{Occupe};
        // The optional creates the guard for the week and length changes only; it ends with the
        // scope, before Occupe is lowered.
        std::optional<TSansVerificateurDeBase> sansVerificateur;
        if (quoi != Changement::Deplacement)
            sansVerificateur.emplace();
        ExecuterSousPatience(TraduireCle("WinGCompTraitementEnCours"), [&] {
            // Taken out with its old values and added back at the end with the new ones, so that
            // its blocks are rebuilt from the changed record.
            PlacerCoursDansJournees(seance, false);
            // This points to the table's current record, so any call that moves the table changes
            // what it shows. Hence the session is found again before each edit, and XiModifier
            // writes the record while it is still current.
            TCours* c = TableCoursCourante();
            ChercherCours(seance);
            const TypeDomaineHebdomadaire semaines = SemainesCoursCourant();
            // A manual move for the placement, for the time of the change.
            struct TModeWg {
                // The former mode is saved as the structure is built, so it has to be declared
                // before the mode is set to 2.
                uint8_t Avant = ContextePlacement().Placement.ModeDeplacement;
                ~TModeWg() { ContextePlacement().Placement.ModeDeplacement = Avant; }
            } mode;
            ContextePlacement().Placement.ModeDeplacement = 2;
            switch (quoi) {
            case Changement::Semaines:
                // A session without a place only has its fields changed; a placed one is first
                // placed again at the same place with the new week kind.
                if (PlaceWg(*c))
                    ::PlacerCours(seance, c->Etat, c->EstExtrait != 0, c->Place, periode, semaines, true);
                ChercherCours(seance);
                c->Periode = periode;
                // Worked out after the week kind is set, as it is computed on the current record.
                c->Alternance = AlternanceEffectiveCoursCourant();
                XiModifier(c);
                break;
            case Changement::Duree: {
                // Saved first, because the session is then taken off the timetable and its state
                // becomes NonPlace; it is put back with this value. Taking it off before the
                // length changes frees the places of the old length, and placing it again takes
                // those of the new one.
                const uint8_t etat = c->Etat;
                ::PlacerCours(seance, EtatCours::NonPlace, c->EstExtrait != 0, PlacesSemaineWg(), periode, semaines, true);
                ChercherCours(seance);
                c->Duree = duree;
                XiModifier(c);
                // The lengths are invalidated before the session is placed again, so that the
                // placement does not work with the old one.
                InvaliderDureesCours();
                ChercherCours(seance);
                ::PlacerCours(seance, etat, c->EstExtrait != 0, cible, periode, semaines, true);
                ChercherCours(seance);
                MarquerRessourcesDuCoursCourantAMettreAJour();
                break;
            }
            case Changement::Deplacement: {
                TCours pere{};
                // A moved session takes the state of its father; when the father cannot be read,
                // it is simply set as placed.
                const uint8_t etat = LireCoursWg(s.CoursPere, pere) ? pere.Etat : EtatCours::Pose;
                ChercherCours(seance);
                ::PlacerCours(seance, etat, c->EstExtrait != 0, cible, periode, semaines, true);
                ChercherCours(seance);
                c->Alternance = AlternanceEffectiveCoursCourant();
                XiModifier(c);
                break;
            }
            }
            ChercherCours(seance);
            // The context still describes the session before the change, so it is filled again
            // from the record just written.
            RemplirContexteCoursCourant(false, true, *FContexteSeance, SemainesCourantes());
            PlacerCoursDansJournees(seance, true);
        });
    }
    if (quoi == Changement::Deplacement) {
        // The session is made current again because the visit below goes through the resources of
        // the current course.
        ChercherCours(seance);
        const TypeDomaineHebdomadaire semaines = SemainesCoursCourant();
        for (uint8_t genre : {GenreRessource::Professeur, GenreRessource::Salle})
            ParcourirRessourcesDeGenreDuCoursCourant(
                genre,
                [genre](const TVisiteRessource& v) {
                    MarquerRessourceAMettreAJour(genre, v.Ressource);
                    return 0;
                },
                nullptr, semaines, false, false);
    }
    if (quoi != Changement::Semaines)
        MarquerBaseModifiee();
    // The view is told last, with the session current and the columns already rebuilt.
    ChercherCours(seance);
    Notifier(true);
}

// The cells are drawn only when the father can be read and has a place in the week.
bool TGrilleCoursComplexe::CellulesDessinees() const
{
    TCours c{};
    return LireCoursWg(CoursPere(), c) && PlaceWg(c);
}

// The first selected session, or 0 when nothing is selected or loaded.
uint32_t TGrilleCoursComplexe::SeanceSuperposee() const
{
    return FContexteSeance != nullptr && FContexteSeance->Cours.Nombre > 0 ? FContexteSeance->Cours.Elements[0] : 0;
}

bool TGrilleCoursComplexe::RessourceDeLaSeance(uint8_t genre, uint32_t ressource, uint32_t seance) const
{
    return RessourceOuApparenteeDansCours(genre, ressource, seance, true, false, false, false,
                                          TypeDomaineHebdomadaire::Toutes());
}

bool TGrilleCoursComplexe::AvecInterClasse(const TCours&) const
{
    return FContexteSeance != nullptr && FContexteSeance->AvecInterClasse != 0;
}

int32_t TGrilleCoursComplexe::PositionDansJournee(int32_t cellule) const
{
    // The markers follow the father's own position in the day, as the row titles do.
    TCours c{};
    // With the father at place 13 and 10 places a day, cell 2 is at (2 + 13) % 10 = 5. An unplaced
    // father gives no offset.
    const uint32_t decalage = LireCoursWg(CoursPere(), c) && PlaceWg(c) ? c.Place : 0;
    return int32_t((uint32_t(cellule) + decalage) % PlacesJourWg());
}

void TGrilleCoursComplexe::CreerLibellesSemaines(QWidget* vue)
{
    // The panel is a child of the grid and the labels are children of the panel, so Qt deletes
    // them with the grid.
    FPanneauSemaines = new QWidget(this);
    FPanneauSemaines->setObjectName("PanneauSemaines");
    FPanneauSemaines->setAutoFillBackground(false);
    for (int32_t position = 1; position <= 6; ++position)
        for (int32_t semaine = 0; semaine <= 1; ++semaine) {
            QLabel* l = new QLabel(FPanneauSemaines);
            l->setObjectName(QString("LibelleSemaine%1%2").arg(position).arg(semaine == 0 ? "A" : "B"));
            l->setAlignment(Qt::AlignCenter);
            l->setText(TexteTraduit(semaine == 0 ? "WinConstCoursPlaceFreqQz1" : "WinConstCoursPlaceFreqQz2"));
            l->hide();
            // The same index as in LibelleSemaine; the two must change together.
            FLibelles[size_t((position - 1) * 2 + semaine)] = l;
        }
    // The view owns what it shows under its grid; the grid only lays it out.
    (void)vue;
}

// Lays the labels from left to right under the visible columns. In mode 2 each column has both
// weeks at half width: with columns 120 wide, labels 60 wide start at 0, 60, 120 and so on. In
// mode 0 or 1 only that week shows, one label per column at full width.
void TGrilleCoursComplexe::PlacerLibellesSemaines()
{
    if (FPanneauSemaines == nullptr)
        return;
    const int32_t zone = EpaisseurTitreLignes();
    // The strip starts after the row titles, so that its labels line up with the columns.
    FPanneauSemaines->setGeometry(zone, height() - 20, std::max(width() - zone, 0), 20);
    const uint8_t mode = std::min<uint8_t>(AlternanceGrille(), 2);
    QFont police = font();
    // A single week stands out in bold red; both weeks are plain black.
    police.setBold(mode != 2);
    QPalette palette = FPanneauSemaines->palette();
    palette.setColor(QPalette::WindowText, mode == 2 ? Qt::black : Qt::red);
    const int32_t largeur = mode == 2 ? ColWidth() / 2 : ColWidth();
    int32_t gauche = 0;
    for (int32_t position = 1; position <= 6; ++position)
        for (int32_t semaine = 0; semaine <= 1; ++semaine) {
            QLabel* l = LibelleSemaine(position, semaine);
            const bool visible = position <= VisibleCol() && (mode == 2 || mode == semaine);
            l->setFont(police);
            l->setPalette(palette);
            l->setGeometry(gauche, 0, largeur, 20);
            l->setVisible(visible);
            // Hidden labels take no room, so the next visible one follows the last one shown.
            if (visible)
                gauche += largeur;
        }
}

// Only writes a trace line; the grid has no hook to register.
void InscrireWinGComp()
{
    TracerDansLeFichierDuProgramme("Initialisation du module WinGComp.");
}
