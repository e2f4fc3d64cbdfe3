#pragma once

// The weekly timetable grid: a skinned grid whose columns are day columns, each showing the courses of one
// resource over one day as course blocks. Configured from the base's grid parameters (working days as
// columns, the places of a day as rows, hour or sequence titles, full and half lines on the hours); holds
// the week domain, the calendar and the display modes through which the windows drive it.

#include "framework/base/Crochets.h"
#include "grid/Blocs.h"
#include "placement/model/TypesDiagnostics.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <memory>
#include <vector>

class TVokJourneeRessource;
class TCustomGrilleZoom;

// The row title of a sequence (index from 0) and of an hour boundary (genre 0 start, 1 end of the place).
class TInfosLibelleSequence : public TCadreLibelles::TInfosLibelle {
public:
    explicit TInfosLibelleSequence(int32_t sequence) : Sequence(sequence) {}
    int32_t Sequence;
};
class TInfosLibelleHoraire : public TCadreLibelles::TInfosLibelle {
public:
    TInfosLibelleHoraire(int32_t genre, int32_t place) : Genre(genre), Place(place) {}
    int32_t Genre;
    int32_t Place;
};

// Configures a timetable-like grid from the current base: nothing when the base has no hour table.
// `flag` 1 also gives the row titles their direct entry.
void ConfigurerGrilleHoraire(TCustomGrille& grille, int32_t flag);
// The row titles of hours and sequences are typed in place on a double click (never in consultation).
void AffecterSaisieDirecteTitres(TCustomGrille& grille);
// The field of an entry over a title: 20 pixels high around the title's middle.
QRect RectangleSaisieTitre(const QRect& titre);
// A cell cut into its week halves (0: A only in r1, 1: B only in r2, 2: both, across the day axis).
void DemisCellule(const QRect& rect, uint8_t demi, bool o1, QRect& r1, QRect& r2);
// The in-place entries of an hour boundary (minutes since midnight, at most 23h59) and of a sequence's
// name (3 characters at most); true when a value was stored.
bool SaisieDirecteHoraire(TCustomGrille& grille, const QRect& titre, const TInfosLibelleHoraire& infos);
bool SaisieDirecteSequence(TCustomGrille& grille, const QRect& titre, const TInfosLibelleSequence& infos);
// Builds `lignes` row titles (plus one for the last boundary when rows are labelled by hours).
void RemplirTitresLignes(TCustomGrille& grille, int32_t lignes, int32_t flag);
// The separator before a row (orientation 2) or column (orientation 1) of a timetable grid: afternoon
// hours are counted from the afternoon's start when the base shifts it.
TSeparateurGrille StyleLigneGrilleHoraire(const TCustomGrille& grille, TCoordonneeGrille cellule);

// What the grid asks of the shell.
class ICreationBlocManuelle;

struct CrochetsGrilleZoom {
    // The genre (0 to 4) and the resource of the current display, which the diagnostic and occupation
    // modes show.
    std::function<uint8_t()> GenreCourant;
    std::function<uint32_t()> RessourceCourante;
    // After the grid window's panes took a course change: its optimisation button; after the planning's
    // grid: the planning's counters.
    std::function<void()> ApresMiseAJourVolets;
    std::function<void()> ApresMiseAJourPlanning;
    // The colour-accessibility option of the application (darker state colours).
    std::function<bool()> AccessibiliteCouleur;
    // The course editors' drawing of a new course on the grid, given to a timetable grid when it first shows:
    // annual courses, or orphan substitutions in the class absences grid.
    std::function<std::shared_ptr<ICreationBlocManuelle>(TCustomGrille& grille, bool substitutions)>
        CreationBlocManuelleCours;
    // The updated-course sheet of the absences grids: its current course, shown with the selected
    // courses over the weeks, opened from that grid.
    std::function<void(uint32_t cours, const std::vector<uint32_t>& selection, const TypeDomaineHebdomadaire& semaines,
                       TCustomGrilleZoom* grille)>
        ActualiserFicheCoursActualisee;
    // The course the substitution relation links to a course (0 for none).
    std::function<uint32_t(uint32_t cours)> CoursLieParSubstitution;
};
VOK_CROCHETS(CrochetsGrilleZoom, GenreCourant, RessourceCourante, ApresMiseAJourVolets, ApresMiseAJourPlanning,
             AccessibiliteCouleur, CreationBlocManuelleCours, ActualiserFicheCoursActualisee, CoursLieParSubstitution);
CrochetsGrilleZoom& CrochetsDeGrilleZoom();

// An occupancy cell of the placement: a value in the low 24 bits (several different courses:
// ValeurCaseMultiple), flags in bits 24 to 30; the grid colours a place from the flags 30, 29 and 28.
constexpr uint32_t ValeurCaseMultiple = 0xFFFFFF;
constexpr uint32_t MasqueFlagsCase = 0x7F000000;
constexpr uint32_t Flag28 = 1u << 28, Flag29 = 1u << 29, Flag30 = 1u << 30;
inline uint32_t ValeurCase(uint32_t cellule) { return cellule & ValeurCaseMultiple; }
inline uint32_t FlagsCase(uint32_t cellule) { return cellule & MasqueFlagsCase; }

// The kinds that forbid a place to the selected course, and those that only weigh against it.
constexpr TypeDiagnostics DiagnosticsBloquants = TypeDiagnostics::DeA(37, 41) | TypeDiagnostics::DeA(47, 49) |
                                                 TypeDiagnostics::DeA(51, 52) |
                                                 TypeDiagnostics{TypeDiagnostic(44), TypeDiagnostic(55),
                                                                 TypeDiagnostic(61)};
constexpr TypeDiagnostics DiagnosticsGenants = TypeDiagnostics::DeA(3, 19) | TypeDiagnostics::DeA(21, 36) |
                                               TypeDiagnostics::DeA(42, 43) | TypeDiagnostics{TypeDiagnostic(54)};

// The two pairs of counters the counts mode shows at a place, from the selected courses' context.
struct TCompteursPlace {
    uint32_t N1 = 0, N2 = 0;
    uint32_t E1 = 0, E2 = 0;
    // Both halves of the fortnight are counted together.
    bool Fusionnes = false;
};

// What the timetable grid reads of the placement, through a thin adapter over the placement units
// (AdaptateurPlacementGrille) filled with the grid's hooks; the members still waiting answer nothing.
struct CrochetsPlacementGrille {
    // The week-A and week-B rows of a resource's annual occupancy over the weeks, one cell per place of the
    // week (genre 0 to 4).
    std::function<void(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                       std::vector<uint32_t>& a, std::vector<uint32_t>& b)>
        OccupationAnnuelle;
    // The or of a resource's per-week occupancy flags at a place over the weeks (bits 24 to 30).
    std::function<uint32_t(uint8_t genre, uint32_t ressource, uint32_t place, const TypeDomaineHebdomadaire& semaines)>
        FlagsOccupationRessource;
    // The diagnostic kinds of a place over the weeks in the store of the current evaluation, and in the
    // replacements' store.
    std::function<TypeDiagnostics(uint32_t place, const TypeDomaineHebdomadaire& semaines)> DiagnosticsALaPlace;
    std::function<TypeDiagnostics(uint32_t place, const TypeDomaineHebdomadaire& semaines)>
        DiagnosticsRemplacementALaPlace;
    // The evaluation recorded weeks of the set at the place.
    std::function<bool(const TypeDomaineHebdomadaire& semaines, uint32_t place)> SemainesEnregistrees;
    // The unplaced-courses window follows the marks of the courses.
    std::function<void()> ActualiserFenetreCoursNonPlaces;
    // The class absences grid marks the courses related to a course too (its replacements).
    std::function<void(std::vector<uint32_t>& cours)> ElargirCoursAbsences;
    // The counters of the selected courses at a place.
    std::function<TCompteursPlace(uint32_t place)> CompteursPlace;
    // The course context keeps counters (it counted when it was prepared).
    std::function<bool()> ContexteAvecCompteurs;
    // The day of the place in the week is a public holiday for the class absences grid.
    std::function<bool(uint32_t place, int32_t semaine)> PlaceEstJourFerie;
};
VOK_CROCHETS(CrochetsPlacementGrille, OccupationAnnuelle, FlagsOccupationRessource, DiagnosticsALaPlace,
             DiagnosticsRemplacementALaPlace, SemainesEnregistrees, ActualiserFenetreCoursNonPlaces,
             ElargirCoursAbsences, CompteursPlace, ContexteAvecCompteurs, PlaceEstJourFerie);
CrochetsPlacementGrille& CrochetsDePlacementGrille();

// The solver's accomplices of the course at the place with that alternation over the weeks, each with the set
// of the violation kinds it takes part in (bit n: level n, 0 to 61); the current course is put back.
std::vector<std::pair<uint32_t, uint64_t>> ComplicesParNiveau(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                              uint32_t place, uint8_t alternance);

// The state colours the cells take, darker with the colour-accessibility option.
TColor CouleurCaseRougeFoncee();
TColor CouleurCaseAmbre();
TColor CouleurCaseVerteFoncee();
TColor CouleurCaseOrange();
// The colours of the counts mode's boxes, by count (1, 2, 3 and more).
TColor CouleurBoiteComptes(uint32_t nombre);
constexpr TColor CouleurPlaceGenante = 0xFFFF80;

// Where the pointer stands on a timetable grid.
struct TPositionGrilleZoom {
    int32_t Journee = -1;
    uint32_t Place = 0;
    uint8_t Demi = 2;
};

using TModeGrilleEvent = std::function<void(QObject* sender, bool valeur)>;

class TCustomGrilleZoom : public TQxCustomGrille, public IGrilleJournees {
    Q_OBJECT

public:
    explicit TCustomGrilleZoom(QWidget* parent = nullptr);
    ~TCustomGrilleZoom() override;

    TClasseContexte ClasseContexte() const override { return &TVokContexteGrille::Creer; }

    // ---- Day columns (index from 0; an index outside changes nothing and reads as empty)
    int32_t NombreJournees() const { return static_cast<int32_t>(FJournees.size()); }
    TVokJourneeRessource* Journee(int32_t indice) const;
    void CreerJournees(int32_t nombre);
    void LibererJournees();

    void FixerTypeJournee(int32_t indice, uint8_t type);
    uint8_t TypeJournee(int32_t indice) const;
    void FixerRessourceJournee(int32_t indice, uint32_t ressource);
    uint32_t RessourceJournee(int32_t indice) const;
    void FixerAlternanceJournee(int32_t indice, uint8_t demi);
    uint8_t AlternanceJournee(int32_t indice) const;
    void FixerSemainesJournee(int32_t indice, const TypeDomaineHebdomadaire& semaines);
    TypeDomaineHebdomadaire SemainesJournee(int32_t indice) const;
    void ChangerValeurJournee(int32_t indice, uint32_t place);
    uint32_t PremierePlaceJournee(int32_t indice) const;
    void FixerOptionJournee(int32_t indice, uint8_t option);
    uint8_t OptionJournee(int32_t indice) const;
    void FixerValeurReelleJournee(int32_t indice, double valeur);
    void RecalculerJournee(int32_t indice);

    // ---- Every day column
    void FixerTypeGrille(uint8_t type);
    // The first column's kind, 0 without columns.
    uint8_t TypeGrille() const;
    void FixerRessourceGrille(uint32_t ressource);
    // The first resource set, 0 when none.
    uint32_t PremiereRessource() const;
    void FixerAlternanceGrille(uint8_t demi);
    // The first column's half, 2 without columns.
    uint8_t AlternanceGrille() const;
    void FixerOptionGrille(uint8_t option);
    uint8_t OptionGrille() const;
    void FixerValeurReelleGrille(double valeur);
    // The flags new columns get, given to the existing ones too.
    void FixerOptionsJournees(uint8_t options);
    void OptionsJourneesAvecDeux(uint8_t options);
    uint8_t OptionsJournees() const { return FOptionsJournees; }
    void RecalculerJournees();
    void RafraichirTousLesBlocs();

    // ---- Week domain and calendar: the columns receive the weeks, the windows recompute them.
    void Domaine(TypeDomaineHebdomadaire& semaines) const { semaines = FDomaine; }
    void ChangerDomaine(const TypeDomaineHebdomadaire& semaines);
    void FixerCalendrier(uint32_t calendrier) { FCalendrier = calendrier; }
    uint32_t Calendrier() const { return FCalendrier; }

    // ---- Courses in the columns
    void AjouterCoursAuxJournees(uint32_t cours);
    void RetirerCoursDesJournees(uint32_t cours);
    void MontrerBlocsCours(uint32_t cours, bool montrer);
    // The first block of the course, column by column; none when none.
    TBloc* BlocDuCours(uint32_t cours) const;
    // The blocks holding one of the courses are marked; or their marks follow the selected courses again.
    void MarquerBlocsCours(const std::vector<uint32_t>& cours);
    void RafraichirBlocsCours(const std::vector<uint32_t>& cours);
    void ChangerSemainesBlocsCours(uint32_t cours, uint8_t valeur);
    // The cells of every column whose resource takes part in the course are painted again.
    void InvaliderCoursDansJournees(uint32_t cours);

    // False outside the drawing area; the half is the cell's right (1) or left (0) half when the grid shows
    // both halves, else the grid's.
    bool PositionSousSouris(QPoint ecran, TPositionGrilleZoom& position) const;

    // ---- Modes: each setter does nothing when the value is unchanged.
    void FixerModePermutation(bool valeur);
    void FixerModeComptes(bool valeur);
    void FixerModeEleves(bool valeur);
    void FixerModeDiagnostic(bool valeur);
    void FixerModeOccupation(bool valeur);
    virtual void ModeSemainesDuCours(bool valeur);
    void FixerFiltreClassesParties(bool valeur) { FFiltreClassesParties = valeur; }
    void FixerPremierCoursPermutation(uint32_t cours);
    void FixerSecondCoursPermutation(uint32_t cours);
    bool ModePermutation() const { return FModePermutation; }
    bool ModeComptes() const { return FModeComptes; }
    bool ModeEleves() const { return FModeEleves; }
    bool ModeDiagnostic() const { return FModeDiagnostic; }
    bool ModeOccupation() const { return FModeOccupation; }
    bool ModeSemainesCours() const { return FModeSemainesCours; }
    uint32_t CoursModeSemaines() const { return FCoursModeSemaines; }
    const TypeDomaineHebdomadaire& SemainesModeCours() const { return FSemainesModeCours; }
    const std::vector<uint32_t>& CoursRetiresModeSemaines() const { return FCoursRetiresSemaines; }
    const std::vector<uint32_t>& CoursAjoutesModeSemaines() const { return FCoursAjoutesSemaines; }
    bool FiltreClassesParties() const { return FFiltreClassesParties; }
    uint32_t PremierCoursPermutation() const { return FPremierCoursPermutation; }
    uint32_t SecondCoursPermutation() const { return FSecondCoursPermutation; }

    // Only the columns in view are active.
    bool ColonnesSuiventDefilement() const { return FColonnesSuiventDefilement; }
    void FixerColonnesSuiventDefilement(bool valeur);
    bool PlacementAltClic = false;

    // The selected courses (sorted), which the selection protocol sets; the cells show where the course
    // may go while exactly one is selected and the selection block shows.
    void FixerCoursSelectionnes(std::vector<uint32_t> cours);
    const std::vector<uint32_t>& CoursSelectionnes() const { return FCoursSelectionnes; }

    // Hides the selection block when it shows (and the best-place block).
    virtual void MasquerSelection();
    TBloc* BlocSelection() const { return FBlocSelection.get(); }

    TModeGrilleEvent SurModePermutationChange, SurModeComptesChange, SurModeDiagnosticChange, SurModeElevesChange,
        SurModeOccupationChange;
    std::function<void(QObject* sender, uint32_t cours)> SurPremierCoursPermutationChange,
        SurSecondCoursPermutationChange;

    // ---- What day columns and blocks ask of their grid
    int32_t PlacesParJourGrille() const override;
    int32_t PlacesParSemaineGrille() const override;
    uint8_t DemiSemaineGrille() const override { return AlternanceGrille(); }
    TypeDomaineHebdomadaire SemainesGrille() const override { return FDomaine; }
    bool SansBlocs() const override { return FModeDiagnostic || FModeOccupation; }
    bool SansNouveauxBlocs() const override { return false; }
    bool RessourcePropre() const override { return FFiltreClassesParties; }
    bool EstGrilleComplexe() const override { return false; }
    uint32_t CoursComplexeEdite() const override { return 0; }
    bool EnDestruction() const override { return FEnDestruction; }
    int32_t IndiceJournee(const TObject* journee) const override;
    TBloc* BlocSelectionne() const override { return FBlocSelection.get(); }
    TBloc* BlocMeilleurePlace() const override { return FBlocMeilleure.get(); }
    TObject* JourneeDIndice(int32_t indice) const override;
    // Empty rows while the placement does not reach the grid.
    void OccupationAB(uint8_t typeGrille, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                      std::vector<uint32_t>& a, std::vector<uint32_t>& b) override;
    void RedessinerJournee(const TObject* journee) override;
    void SelectionCachee() override {}
    void SelectionMontree() override {}
    bool CoursSelectionneGrille(uint32_t cours) const override;
    bool PermutationEnCours() const override { return FModePermutation; }
    // The two courses of a swap.
    uint32_t CoursMarqueGrille(int32_t n) const override
    {
        return n == 1 ? FPremierCoursPermutation : n == 2 ? FSecondCoursPermutation : 0;
    }

    void DoPrePaint(QPainter& peintre) override;
    void ColCountChanged() override;
    void RowCountChanged() override;

protected:
    void resizeEvent(QResizeEvent* e) override;

    // The annual occupancy of a column's resource over the active weeks, built once a paint.
    struct TOccupationColonne {
        bool Faite = false;
        std::vector<uint32_t> A, B;
        bool RencontreA = false, RencontreB = false;
    };
    const TOccupationColonne& OccupationDeColonne(int32_t indice);

private:
    // The columns' direction: grid columns in orientation 2, rows in orientation 1.
    void RedimensionnerJournees(bool colonnes);
    void ColonnesCourantes();
    void Signaler(const TModeGrilleEvent& evenement, bool valeur);

    std::vector<std::unique_ptr<TVokJourneeRessource>> FJournees;
    std::unique_ptr<TBloc> FBlocSelection;
    std::unique_ptr<TBloc> FBlocMeilleure;
    TypeDomaineHebdomadaire FDomaine;
    uint32_t FCalendrier = 0;
    uint8_t FOptionsJournees = 0;
    bool FColonnesSuiventDefilement = false;
    bool FFiltreClassesParties = false;
    bool FModePermutation = false, FModeEleves = false, FModeOccupation = false, FModeComptes = false,
         FModeDiagnostic = false, FModeSemainesCours = false;
    // The course-weeks mode: the course and its weeks, the fathers taken off every grid (outside those
    // weeks) and those put in (inside them, outside the domain).
    uint32_t FCoursModeSemaines = 0;
    TypeDomaineHebdomadaire FSemainesModeCours;
    std::vector<uint32_t> FCoursRetiresSemaines, FCoursAjoutesSemaines;
    uint32_t FPremierCoursPermutation = 0, FSecondCoursPermutation = 0;
    bool FEnDestruction = false;
    std::vector<uint32_t> FCoursSelectionnes;
    std::vector<TOccupationColonne> FOccupationsPeinture;
};

// The timetable grid the windows show: hour lines from the base, each cell drawn in the colours of what the
// place means for its column's resource.
class TGrilleZoom : public TCustomGrilleZoom {
    Q_OBJECT

public:
    explicit TGrilleZoom(QWidget* parent = nullptr);

    // The first showing gives the grid the course editors' drawing of new courses.
    void showEvent(QShowEvent* e) override;

    void DessinerCellule(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect);

    // What a cell stands for; false when the grid has no such day column. A student column gives no
    // resource (genre and resource 0).
    bool PlaceEtRessourceDeCellule(int32_t colonne, int32_t ligne, uint32_t& place, uint8_t& genre,
                                   uint32_t& ressource) const;
    bool PlaceDeCellule(int32_t colonne, int32_t ligne, uint32_t& place) const;
    bool JourneeDeCellule(int32_t colonne, int32_t ligne, TVokJourneeRessource*& journee) const;

    // ---- Selection of a course (a click on its block, from outside, Escape)
    // The kind of the grid's course context: 3 in the class absences grid, 4 in a complex-course grid,
    // else 2.
    uint8_t GenreContexteCours() const;
    // A click on a course's block: starts a selection, shows the selection block on a second click, or
    // toggles the course with Ctrl.
    virtual void SelectionnerBloc(TBloc* bloc, uint32_t cours, Qt::KeyboardModifiers etat);
    // After a click in the grid window: the main pane takes the counts mode of the course list and shows
    // the occupation buttons of a room of several occurrences; a click in another pane leaves the counts.
    void SuivreModesVoletPrincipal();
    // The selection of a course from outside (the course lists, the weekly timetable); the course is
    // searched in the grid, the course-missing event given the chance to show it.
    void SelectionnerCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines);

    // ---- Work left to after the current event
    // The selection block's shape repainted, when it shows.
    void SignalerRedessinBloc();
    // The displays refreshed; one request pending at most.
    void SignalerActualisation();
    // In the class absences grid: the course's block selected and the updated-course sheet following it;
    // one course pending at most, the last asked replacing another.
    void SignalerCoursActualise(uint32_t cours);
    // What other units tell the grid: a course changed (the displays, then the course); the displays only;
    // a course gone from the context and another to follow (the course the substitution relation links to
    // the first when the other is missing or no substitute, cancellation or study hall).
    void NotifierCoursActualise(uint32_t cours);
    void NotifierActualisation();
    void NotifierCoursRemplace(uint32_t cours, uint32_t autre);
    std::function<void(QObject* sender, uint32_t cours)> SurCoursAbsent;
    void Deselectionner();
    // The swap: the partners of the course searched and selected in every pane; the courses that could
    // come to the place of a cell (its right half: weeks B when the halves are shown side by side).
    void ChercherPartenairesPermutation(uint32_t cours);
    void SelectionnerCoursALaPlace(int32_t colonne, int32_t ligne, bool droite);
    // A left press on a cell: with Alt, on the grid window's current pane, the courses that could come there.
    void MouseDownCellule(TShiftState etat, int32_t x, TCoordonneeGrille cellule);
    // Scrolls the course (of the block, or the current course) into view.
    virtual void MontrerCours(TBloc* bloc);
    // The selection block put on the block's column (none: the course's own day, else the chosen
    // column); false when that column's resource does not take part in the course.
    bool PlacerBlocSelection(TBloc* bloc);
    // The column of the course's day when placed, else the selected one (−1 when the grid has none).
    int32_t JourneeDeSelection(bool& propre) const;
    // The best-place block shown when the evaluation found a best place other than the course's own.
    bool MontrerMeilleurePlace();
    // The places of the current course evaluated over its effective weeks within the set.
    void EvaluerPlacesCours(const TypeDomaineHebdomadaire& semaines);
    // The course whose selection block shows (the clicked course or its father).
    uint32_t CoursCourantGrille() const { return FCoursCourant; }
    // On a pane of the grid window: the other panes whose selection block has a column get a copy of this
    // one's, on the column of the same index, their blocks' visibility kept.
    void SynchroniserPanneaux();
    // The hindering courses of the selected course at its selection block's place (the courses that must
    // move with it, as the solver finds them), marked in every pane; cleared likewise.
    void MontrerComplices();
    void EffacerComplices();
    bool AccompliceDisponible() const { return !FComplices.empty(); }
    // The hindering courses with the set of levels at which each must move.
    const std::vector<std::pair<uint32_t, uint64_t>>& Complices() const { return FComplices; }
    std::function<void(QObject* sender)> SurComplicesMontres, SurComplicesEffaces;
    // The selected courses or the selection block changed.
    std::function<void(QObject* sender)> SurSelectionChange;
    // Hides the selection and best-place blocks, the hindering courses cleared first.
    void MasquerSelection() override;
    // The course-weeks mode, the hindering courses cleared first when it changes; the event after.
    void ModeSemainesDuCours(bool valeur) override;
    std::function<void(QObject* sender)> SurModeSemainesCoursChange;
    // On a pane of the grid window: the other panes show the drag's outline on the same cell, at the same
    // relative place inside it, and drop it with it.
    void ContourDeplacementChange(const TBlocShape& forme, bool visible) override;
    // The course sheet previews the selected course at the drag's target; a half switch or a resize tries
    // the course there, the course record given back as it was.
    void ApercuDeplacement(const TBlocShape& forme) override;
    // A protocol step runs: clicks and commands are ignored.
    uint8_t Occupe = 0;

    // ---- Commands on the selected course, at the selection block's place, length and half
    virtual void PlacerCours();
    // The refusals of the place-and-arrange command at the selection block (a calendar that is not the
    // course's, no week left, none for the block's half, locked courses protected at the place), told to
    // the user; true when the window may open.
    bool PlacerEtAmenagerPermis();
    virtual void ChangerDuree();
    virtual void ChangerFrequence();
    // The class absences grid's rearrangement of the selected course for a replacement at the place and
    // length: a refusal that needs the user's word is asked, and on yes the rearrangement is forced.
    void AmenagerSubstitution(uint32_t place, uint32_t duree);
    // The key of the plain placement question.
    std::string CleConfirmation() const;

    // What the selection block's shape asks.
    void CoursDuBlocClique(TBloc* bloc, uint32_t cours, uint32_t etat) override;
    bool AvecSelectionCours() const override { return true; }
    void AppliquerDeplacementBloc(TBloc* bloc) override;
    void DureeBlocChangee(TBloc* bloc) override;
    void DemiBlocChange(TBloc* bloc) override;
    uint32_t DureeMaximaleBloc(int32_t direction) const override;
    bool PermissionRedimensionnement(int32_t direction) const override;

protected:
    // The complex-course grid selects sessions through the same state.
    uint32_t FCoursCourant = 0;
    bool FCoursSelectionnePlace = false;
    // The drawing of new courses was asked for once.
    bool FCreationDemandee = false;

private:
    std::vector<std::pair<uint32_t, uint64_t>> FComplices;
    bool FRedessinBlocEnAttente = false;
    bool FActualisationEnAttente = false;
    uint32_t FCoursActualiseEnAttente = 0;

    // Marks (or unmarks) the blocks of the hindering courses in this grid, or in every pane.
    void MarquerComplices(bool marquer, bool tousVolets);

    // This grid's selection block and current course copied to another grid's, on the column of the same
    // index; false when it has no such column.
    bool CopierBlocSelection(TGrilleZoom& autre);

    // After a command changed the course: evaluated again, its blocks redrawn in every grid, the
    // best-place and selection blocks shown, the course lists told, the base marked modified.
    void ReafficherCoursModifie(uint32_t cours, const TypeDomaineHebdomadaire& domaine, bool selectionListe);

    // Where the selected course may go, over the place's halves (shrunk by the margin it takes).
    void DessinerCoursSelectionne(QPainter& peintre, const TVokJourneeRessource& journee, uint32_t place, uint8_t demi,
                                  QRect& r1, QRect& r2, bool b1, bool b2);
    void DessinerComptes(QPainter& peintre, uint32_t place, const QRect& rect, const QRect& r1, const QRect& r2);
    void DessinerNombresOccupation(QPainter& peintre, uint8_t demi, const QRect& r1, const QRect& r2, TColor c1,
                                   TColor c2, uint32_t v1, uint32_t v2);
    void DessinerTraits(QPainter& peintre, const TVokJourneeRessource& journee, int32_t sequence, const QRect& rect);
};

// The inner square of a rectangle, inset by a fifth of its smaller side (at least 1 pixel), filled white.
void CarreBlanc(QPainter& peintre, const QRect& rect);
// The pictures of one, two and three sheets of the counts mode, drawn at the rectangle's middle.
void DessinerFichesEchec(QPainter& peintre, const QRect& rect, uint32_t nombre);

// ---- The open timetable grids, which the rest of the program keeps in step with the data.
// The kinds, in the order the routines reach them: the panes of the grid window (while it is the current
// display), the occupation planning's grid (registered while its display is entered), the solution finder's,
// the complex-course editor's, the class absence grid (while it is the current display).
namespace GrilleOuverte {
constexpr uint8_t Volet = 0, Planning = 1, ChercheurSolutions = 2, EditeurComplexe = 3, AbsencesClasse = 4;
}
// A grid registers once; it must leave before it is destroyed.
void InscrireGrilleOuverte(TCustomGrilleZoom* grille, uint8_t genre);
void DesinscrireGrilleOuverte(TCustomGrilleZoom* grille);
// The grids reached now, in order.
std::vector<TCustomGrilleZoom*> GrillesOuvertes();
// A grid of that kind is registered (the planning's while its display is entered).
bool GrilleOuverteDeGenre(uint8_t genre);

// In each open grid: the course's blocks hidden, the course added to (placed) or taken from its columns,
// its blocks shown again.
void MettreAJourCoursDansLesGrilles(uint32_t cours, bool place);
// The grid of the place-and-arrange command: the grid window's current pane, else the occupation
// planning's grid; null when neither is shown.
TGrilleZoom* GrillePlacerEtAmenager();
// The calendar the place-and-arrange command checks the course against: the grid's, or, with two
// calendars and a domain short of the whole year, the one the active period belongs to (the first
// when it belongs to both).
uint32_t CalendrierPlacerEtAmenager(uint32_t calendrierGrille, const TypeDomaineHebdomadaire& domaine);
// The Placement menu's place and arrange: the course form hidden, the refusals of the grid shown (none
// without one), then the window.
void PlacerEtAmenager(const std::function<void()>& ouvrirFenetre);

// The resource of a column as the course relations know it: a student column stands for its class; false
// for a column without resource.
bool RessourceDeColonneZoom(const TVokJourneeRessource& j, uint8_t& genre, uint32_t& ressource);
void MettreAJourListeCoursDansLesGrilles(const std::vector<uint32_t>& cours, bool place);
void MasquerSelectionDansLesGrilles();
// The panes and the planning grid recompute their columns.
void RecalculerToutesLesGrilles();
// In each open grid the marks of the courses' blocks follow the selected courses again (the class absences
// grid also the courses related to them); then the unplaced-courses window.
void MarquerCoursDansLesGrilles(const std::vector<uint32_t>& cours);
// In the panes of the grid window: the week value of the course's blocks.
void ChangerSemainesCoursDansLesGrilles(uint32_t cours, uint8_t valeur);
void ChangerSemainesListeCoursDansLesGrilles(const std::vector<uint32_t>& cours, uint8_t valeur);

// The start-up of the timetable grid unit.
void InscrireGrilleZoom();
