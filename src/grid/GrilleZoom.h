#pragma once

// The weekly timetable grid: a skinned grid whose columns are day columns, each showing the courses of one
// resource over one day as course blocks. Configured from the base's grid parameters (working days as
// columns, the places of a day as rows, hour or sequence titles, full and half lines on the hours); holds
// the week domain, the calendar and the display modes through which the windows drive it.

#include "framework/base/Crochets.h"
#include "grid/Blocs.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TVokJourneeRessource;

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
// Builds `lignes` row titles (plus one for the last boundary when rows are labelled by hours).
void RemplirTitresLignes(TCustomGrille& grille, int32_t lignes, int32_t flag);
// The separator before a row (orientation 2) or column (orientation 1) of a timetable grid: afternoon
// hours are counted from the afternoon's start when the base shifts it.
TSeparateurGrille StyleLigneGrilleHoraire(const TCustomGrille& grille, TCoordonneeGrille cellule);

// What the grid asks of the shell.
struct CrochetsGrilleZoom {
    // The genre (0 to 4) and the resource of the current display, which the diagnostic and occupation
    // modes show.
    std::function<uint8_t()> GenreCourant;
    VOK_ATTEND(GenreCourant, "shell/workgroups/", "les groupes de travail et leurs affichages");
    std::function<uint32_t()> RessourceCourante;
    VOK_ATTEND(RessourceCourante, "shell/workgroups/", "les groupes de travail et leurs affichages");
    // After the grid window's panes took a course change: its optimisation button; after the planning's
    // grid: the planning's counters.
    std::function<void()> ApresMiseAJourVolets;
    VOK_ATTEND(ApresMiseAJourVolets, "grid/ui/", "la fenêtre de grille");
    std::function<void()> ApresMiseAJourPlanning;
    VOK_ATTEND(ApresMiseAJourPlanning, "grid/ui/", "le planning d'occupation");
};
VOK_CROCHETS(CrochetsGrilleZoom, GenreCourant, RessourceCourante, ApresMiseAJourVolets, ApresMiseAJourPlanning);
CrochetsGrilleZoom& CrochetsDeGrilleZoom();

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
    bool FiltreClassesParties() const { return FFiltreClassesParties; }
    uint32_t PremierCoursPermutation() const { return FPremierCoursPermutation; }
    uint32_t SecondCoursPermutation() const { return FSecondCoursPermutation; }

    // Only the columns in view are active.
    bool ColonnesSuiventDefilement() const { return FColonnesSuiventDefilement; }
    void FixerColonnesSuiventDefilement(bool valeur);
    bool PlacementAltClic = false;

    // Hides the selection block when it shows.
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
    TBloc* BlocMeilleurePlace() const override { return nullptr; }
    // No occupancy until the placement reaches the grid.
    void OccupationAB(uint8_t, uint32_t, const TypeDomaineHebdomadaire&, std::vector<uint32_t>& a,
                      std::vector<uint32_t>& b) override
    {
        a.clear();
        b.clear();
    }
    void RedessinerJournee(const TObject* journee) override;
    void SelectionCachee() override {}
    void SelectionMontree() override {}

    void DoPrePaint(QPainter& peintre) override;
    void ColCountChanged() override;
    void RowCountChanged() override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // The columns' direction: grid columns in orientation 2, rows in orientation 1.
    void RedimensionnerJournees(bool colonnes);
    void ColonnesCourantes();
    void Signaler(const TModeGrilleEvent& evenement, bool valeur);

    std::vector<std::unique_ptr<TVokJourneeRessource>> FJournees;
    std::unique_ptr<TBloc> FBlocSelection;
    TypeDomaineHebdomadaire FDomaine;
    uint32_t FCalendrier = 0;
    uint8_t FOptionsJournees = 0;
    bool FColonnesSuiventDefilement = false;
    bool FFiltreClassesParties = false;
    bool FModePermutation = false, FModeEleves = false, FModeOccupation = false, FModeComptes = false,
         FModeDiagnostic = false, FModeSemainesCours = false;
    uint32_t FPremierCoursPermutation = 0, FSecondCoursPermutation = 0;
    bool FEnDestruction = false;
};

// The timetable grid the windows show: hour lines from the base.
class TGrilleZoom : public TCustomGrilleZoom {
    Q_OBJECT

public:
    explicit TGrilleZoom(QWidget* parent = nullptr);
};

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

// In each open grid: the course's blocks hidden, the course added to (placed) or taken from its columns,
// its blocks shown again.
void MettreAJourCoursDansLesGrilles(uint32_t cours, bool place);
void MettreAJourListeCoursDansLesGrilles(const std::vector<uint32_t>& cours, bool place);
void MasquerSelectionDansLesGrilles();
// The panes and the planning grid recompute their columns.
void RecalculerToutesLesGrilles();

// The start-up of the timetable grid unit.
void InscrireGrilleZoom();
