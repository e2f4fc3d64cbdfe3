#pragma once

// Course blocks: the model of one rectangle of a timetable-like grid, one or more courses over a run of
// places of one day column, with the shape control that stands over the cells. Also the context of the
// grids that show blocks (what kind of grid a block lives in) with its course filter, the interface
// through which blocks and day columns reach their grid, and the colours the block frames take.

#include "framework/base/Crochets.h"
#include "framework/base/ObjetInterfacable.h"
#include "framework/services/UtilitairesCouleur.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"
#include "grid/QxGrille.h"
#include "placement/model/TypesDiagnostics.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QImage;
class QPainter;
class QRect;
class TBloc;
class TBlocShape;
class TBlocBoutons;
class TCustomGrille;
class TTableauIndices;

// The kind of grid a block lives in.
namespace NatureGrille {
constexpr int32_t Aucune = -1, Zoom = 0, PlanningConseils = 1, Complexe = 2, AbsencesClasse = 3, AbsencesProfesseurs = 4,
                  IndisponibilitesParticipants = 5;
}

// The kind of a block, kept by its shape.
namespace GenreBloc {
constexpr uint8_t Journee = 0, Selection = 1, MeilleurePlace = 4, OccupationGenante = 5, AbsencesProfesseurs = 6,
                  AbsencesClasse = 7;
}

// The first place of a block of a grid other than a timetable that is not placed.
constexpr uint32_t PlaceBlocNonPlace = 65535;

// What the program's current display is, as far as blocks and day columns care.
namespace AffichageGrille {
constexpr uint8_t Autre = 0, GrilleEmploiDuTemps = 1, GrilleAbsencesClasse = 2, GrilleAbsences = 3,
                  IndisponibilitesParticipants = 4;
}

// What a timetable grid gives its day columns and their blocks. The weekly timetable grid implements it
// beside its skinned grid (whose ClasseContexte names TVokContexteGrille::Creer); a block finds it by
// looking at its grid.
class IGrilleJournees {
public:
    virtual ~IGrilleJournees() = default;
    virtual int32_t PlacesParJourGrille() const = 0;
    virtual int32_t PlacesParSemaineGrille() const = 0;
    // The half the grid shows: 0 week A, 1 week B, 2 both.
    virtual uint8_t DemiSemaineGrille() const = 0;
    virtual TypeDomaineHebdomadaire SemainesGrille() const = 0;
    // The diagnostic and occupation modes: day columns build no block at all, or no new one.
    virtual bool SansBlocs() const = 0;
    virtual bool SansNouveauxBlocs() const = 0;
    // Class and part columns may show their own courses only (with the flags of the grid unit).
    virtual bool RessourcePropre() const = 0;
    virtual bool EstGrilleComplexe() const = 0;
    // The father whose sessions a complex-course grid edits (0: none).
    virtual uint32_t CoursComplexeEdite() const = 0;
    virtual bool EnDestruction() const = 0;
    // The index (from 0) of a day column among the grid's, −1 when it is not one of them.
    virtual int32_t IndiceJournee(const TObject* journee) const = 0;
    virtual TBloc* BlocSelectionne() const = 0;
    virtual TBloc* BlocMeilleurePlace() const = 0;
    // The week-A and week-B occupancy of a column's resource over the weeks, one cell per place of the week
    // (value in the low 24 bits, 0xFFFFFF for several, flags in 0x7F000000), read from the placement.
    virtual void OccupationAB(uint8_t typeGrille, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                              std::vector<uint32_t>& a, std::vector<uint32_t>& b) = 0;
    // The cells of a day column must be painted again.
    virtual void RedessinerJournee(const TObject* journee) = 0;
    // The selected block was hidden: the places of the selected course are no longer shown and the
    // columns holding it are redrawn; or it was shown: those columns are redrawn.
    virtual void SelectionCachee() = 0;
    virtual void SelectionMontree() = 0;

    // What the painting of blocks asks; a grid without selection, swap nor diagnostics keeps these.
    // The course is among the grid's selected courses.
    virtual bool CoursSelectionneGrille(uint32_t) const { return false; }
    // A course swap is in progress in a grid that takes part in swaps.
    virtual bool PermutationEnCours() const { return false; }
    // The grid's two marked courses (n = 1 or 2), 0 when none.
    virtual uint32_t CoursMarqueGrille(int32_t) const { return 0; }
    // The diagnostics of a course over the shown weeks: whether the grid reports any, and its two sets of kinds.
    struct TDiagnosticsCours {
        bool Avec = false;
        TypeDiagnostics Premier, Second;
    };
    virtual TDiagnosticsCours DiagnosticsCoursSemaines(uint32_t) const { return {}; }
    // The diagnostic-colour setting of the grid.
    virtual bool CouleursDiagnostic() const { return true; }
    // The grid has a course selection that block buttons feed.
    virtual bool AvecSelectionCours() const { return false; }
    // A course button of a block was clicked (the keyboard modifiers as Qt gives them).
    virtual void CoursDuBlocClique(TBloc*, uint32_t, uint32_t) {}

    // What the selected block's drags ask of a grid that places courses.
    // A double click on the selected block: the course goes to the block's place and half.
    virtual void AppliquerDeplacementBloc(TBloc*) {}
    // A resize or a half switch of the selected block ended with another length or half.
    virtual void DureeBlocChangee(TBloc*) {}
    virtual void DemiBlocChange(TBloc*) {}
    // The most places the current course may span when stretched at its start (direction −1) or its
    // end (1).
    virtual uint32_t DureeMaximaleBloc(int32_t) const { return 0; }
    // Resizing of the selected block: 0 grow at start, 1 shrink at start, 2 grow at end, 3 shrink at end.
    virtual bool PermissionRedimensionnement(int32_t) const { return false; }
    // The selected block's half switch from its week-A side (coteB false) or its week-B side.
    virtual bool PermissionBasculeDemi(bool /*coteB*/) const { return true; }
    // The day column of that index, null outside.
    virtual TObject* JourneeDIndice(int32_t) const { return nullptr; }
    // The outline of the selected block's drag was placed (shown) or dropped: the other panes of a window
    // of several grids follow it.
    virtual void ContourDeplacementChange(const TBlocShape&, bool) {}
    // The drag's target changed: the course sheet previews the course there.
    virtual void ApercuDeplacement(const TBlocShape&) {}
};

// What blocks and day columns ask of units built later.
struct CrochetsBlocsGrille {
    // The program's current display (AffichageGrille).
    std::function<uint8_t()> AffichageCourant;
    // The grid is the councils planning.
    std::function<bool(const TQxCustomGrille* grille)> EstPlanningConseils;
    // The class lists show the parts of classes apart (their expand toggle).
    std::function<bool()> PartiesDeClassesDepliees;
    // The course is cancelled or replaced in the weeks.
    std::function<bool(uint32_t cours, const TypeDomaineHebdomadaire& semaines)> CoursAnnuleOuRemplace;
    // How the weekly timetable changed the course in the weeks, on one line; empty when it did not.
    std::function<std::string(uint32_t cours, const TypeDomaineHebdomadaire& semaines)> TexteEtatHebdomadaireCours;
    // The substitution tool finds the resource absent at one of the course's places, or the course replaced,
    // in the week.
    std::function<bool(uint8_t typeGrille, uint32_t ressource, uint32_t cours, uint32_t place, uint32_t duree,
                       int32_t semaine)>
        RessourceAbsenteOuRemplacee;
    // The weekly timetable finds the replacement of a replacement course in state 1 in the weeks.
    std::function<bool(uint32_t cours, const TypeDomaineHebdomadaire& semaines)> RemplacementEnEtat1;
    // The current workgroup is the councils': blocks follow the grid's rubric orders, not the display choices.
    std::function<bool()> GroupeDeTravailConseils;
    // The teachers' absences grid draws a course of its block slot by slot in its rectangle: the grid's colour
    // of each place, substitutes and decisions. Until then the course is drawn as in any block.
    std::function<void(QPainter& peintre, const QRect& rect, const TBloc& bloc, uint32_t cours)>
        DessinerCreneauxAbsencesProfesseurs;
    // The course precisions window is open: blocks draw no raised frame.
    std::function<bool()> FenetrePrecisionsCoursOuverte;
};
VOK_CROCHETS(CrochetsBlocsGrille, AffichageCourant, EstPlanningConseils, PartiesDeClassesDepliees,
             CoursAnnuleOuRemplace, TexteEtatHebdomadaireCours, RessourceAbsenteOuRemplacee, RemplacementEnEtat1,
             GroupeDeTravailConseils, DessinerCreneauxAbsencesProfesseurs, FenetrePrecisionsCoursOuverte);
CrochetsBlocsGrille& CrochetsDesBlocsGrille();

// The current display; Autre while no unit tells it.
uint8_t AffichageGrilleCourant();
// The week set grids show by default: the chosen period, the school year while none is chosen.
TypeDomaineHebdomadaire SemainesParDefautGrilles();

// ---- Colours of block frames

// The green of the selected block's frame and the red of a course frame without diagnostics, darker with
// the colour-accessibility option.
TColor CouleurCadreBlocSelectionne();
TColor CouleurCadreSansDiagnostic();

// The layout the grids of blocks share: margins of 10 at right and bottom, title bands of 30 and 40, column
// titles centred, row titles on the lines, the row titles' band first, grey cells.
void MettreEnFormeGrilleDeBlocs(TCustomGrille& grille);
// A picture of the blocks: the application's, or read from the pictures' folder while no application serves them.
QImage ImageBloc(const std::string& nom);

// The outline a drag shows over a grid's drawing area: the selected block's frame in a widget of its own, above
// the blocks and transparent to the mouse; hidden, the grid shows again as it was. Created hidden.
QWidget* CreerContourDeplacement(QWidget* zoneDessin, int32_t bord);

// ---- Blocks

// What course blocks and the meeting blocks have in common.
class TBlocCommun : public TObject {
public:
    // True while a mouse handler of the block's shape runs: whoever drops the block then parks it.
    bool Occupe = false;
};

// Marks a block busy for the time of a handler, exceptions included.
class TBlocOccupe {
public:
    explicit TBlocOccupe(TBlocCommun& bloc) : FBloc(bloc) { FBloc.Occupe = true; }
    ~TBlocOccupe() { FBloc.Occupe = false; }
    TBlocOccupe(const TBlocOccupe&) = delete;
    TBlocOccupe& operator=(const TBlocOccupe&) = delete;

private:
    TBlocCommun& FBloc;
};

// The control standing over a block's cells, on the grid's drawing area. Its drawing, buttons and mouse
// come with their own units; here it holds what the block gives it.
class TBlocShape : public QWidget {
    Q_OBJECT

public:
    TBlocShape(QWidget* zoneDessin, TBloc* bloc, uint32_t valeur1, uint32_t valeur2, bool conseils, uint8_t genre);
    ~TBlocShape() override;
    TBlocBoutons& Boutons() const { return *FBoutons; }

    TBloc* Bloc() const { return FBloc; }
    uint8_t Genre() const { return FGenre; }
    bool Conseils() const { return FConseils; }
    uint32_t Valeur1() const { return FValeur1; }
    uint32_t Valeur2() const { return FValeur2; }

    bool UneSeuleInfo = false;
    TColor Couleur = clBtnFace;
    // Where the block stood when recomputed, and where it goes (the same until it is dragged).
    uint32_t PlaceDepart = 0, PlaceCible = 0;
    uint32_t DureeDepart = 0, DureeCible = 0;
    uint8_t SemaineDepart = 3, SemaineCible = 3;
    // The number of courses its buttons stand for.
    uint32_t NombreCoursBoutons = 0;
    // The block holds a selected course.
    bool Marque = false;
    // The weeks its courses are shown for: 1 the grid's, 0 weeks outside them (the course-weeks mode).
    uint8_t ValeurSemaines = 1;
    // The cell it was last shown on.
    TCoordonneeGrille CelluleCourante;

    // Texts and the colours texts drive are drawn.
    bool AvecTextes = true;
    // The user drags the block: only its outline is drawn.
    bool EnDeplacement = false;
    // min(cell width, cell height) div 7, at most 4; and the rectangle drawn in, both from the last paint.
    int32_t LargeurBord = 0;
    QRect RectangleDessin;
    // The genre (0 to 4) and resource whose point of view the texts take, from the last paint.
    uint8_t GenreRessource = 0;
    uint32_t RessourceTexte = 0;
    // The first subject of the course drawn last.
    uint32_t Matiere = 0;
    void FixerGenre(uint8_t genre);
    void FixerUneSeuleInfo(bool valeur);
    void FixerEnDeplacement(bool valeur);

    // ---- The drag of the selected block (kind 1)
    // The cursor code over the block: 0 move, 3 to 8 the handles (see the block's mouse unit).
    int32_t CodeCurseur(QPoint p) const;
    // The width of the handle zones along the edges.
    int32_t ZonePoignee() const;
    // The outline of the drag, over the grid's drawing area (null when none shows).
    QWidget* Contour() const { return FContour.data(); }
    // Another pane's drag shown on this selected block: the outline at that rectangle of the drawing
    // area; dropped at the end of the drag.
    void MontrerContourMiroir(const QRect& rectangle);
    void CacherContourMiroir();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    // The drag of the selected block: started by a press, followed by moves, ended by a release.
    void DebuterDeplacement(QPoint point, bool doubleClic);
    // A press on a course's block that moves drags the grid's selected block of that course, shown as a
    // second click shows it: the moves and the release of the press are handed to it.
    void PasserDeplacementALaSelection(QPoint pointGrille);
    void SuivreDeplacement(QPoint pointGrille);
    void TerminerDeplacement();
    void PlacerContour();
    IGrilleJournees* GrilleJournees() const;
    // The course sheet follows a press on a course of a timetable grid.
    void PiloterFicheCours(bool montrer);
    bool SourisPourLaGrille(QPoint p) const;
    void RelayerALaGrille(QMouseEvent* e);

    uint8_t FGenreSauve = 1;
    int32_t FDecalagePrise = 0;
    uint8_t FDemiForcee = 2;
    bool FCoteFin = false;
    int32_t FLimiteBasse = 0, FLimiteHaute = 0;
    QPointer<QWidget> FContour;
    TObject* FJourneeCible = nullptr;
    TBloc* FBloc;
    uint32_t FValeur1, FValeur2;
    bool FConseils;
    uint8_t FGenre;
    bool FEnfonce = false;
    // A press handed to the grid beneath: its moves and its release follow it there.
    bool FSourisALaGrille = false;
    // A press on this course's block, without Ctrl nor Alt, at that point, not yet moved; and the selected
    // block its moves drag.
    bool FPresseCours = false;
    QPoint FPointPresse;
    QPointer<TBlocShape> FRelais;
    std::unique_ptr<TBlocBoutons> FBoutons;
};

class TBloc : public TBlocCommun {
public:
    // Without a grid the block has no shape. `journee` is the day column holding the block (not owned).
    TBloc(uint32_t valeur1, uint32_t valeur2, bool conseils, uint8_t genre, TObject* journee, TCustomGrille* grille);
    ~TBloc() override;
    TBloc(const TBloc&) = delete;
    TBloc& operator=(const TBloc&) = delete;

    TBlocShape* Forme() const { return FForme.data(); }
    TCustomGrille* Grille() const { return FGrille.data(); }
    void FixerGrille(TCustomGrille* grille) { FGrille = grille; }
    TObject* Journee() const { return FJournee; }
    void FixerJournee(TObject* journee) { FJournee = journee; }

    uint32_t Place = 0;
    uint32_t Duree = 0;
    int32_t NombreSousColonnes = 0;
    // Sorted record numbers of the courses; position 1 is the first course.
    TListeCardinaux Cours{};
    uint8_t Semaine = 3;
    TListeCardinaux CoursInactifs{};

    void Recalculer();
    void Positionner();
    uint32_t NombreCours() const { return Cours.Nombre; }
    // 1-based; 0 outside.
    uint32_t CoursNumero(uint32_t n) const;
    // 1-based; −1 when absent.
    int32_t IndiceCours(uint32_t cours) const;
    void AjouterCours(uint32_t cours);
    void AjouterListeCours(const TListeCardinaux& liste);
    void Vider();
    // True when the block is left empty (its shape hidden): the caller drops it.
    bool RetirerCours(uint32_t cours);
    void FixerPlace(uint32_t place);
    void FixerDuree(uint32_t duree);
    void FixerSemaine(uint8_t semaine);
    bool EstVisible() const;
    void Montrer(bool visible);
    void ActiverCours(uint32_t cours, bool actif);
    bool CoursInactif(uint32_t cours) const;
    int32_t NatureGrille() const;
    TypeDomaineHebdomadaire DomaineSemaines() const;
    bool MatiereFiltree(uint32_t matiere) const;

    struct TAnalyse {
        bool MemesBornes = true;
        bool MemeSemaine = true;
        uint8_t Semaine = 3;
    };
    TAnalyse Analyser() const;

private:
    IGrilleJournees* GrilleJournees() const;

    QPointer<TBlocShape> FForme;
    QPointer<TCustomGrille> FGrille;
    TObject* FJournee = nullptr;
};

// The place of a course in the week: a son's is its father's plus its own, the father's only when that
// lies in the week. Reads the course table (its position is kept).
struct TPlaceCours {
    bool Connu = false;
    uint32_t Place = 0;
    uint32_t Duree = 0;
    uint8_t Periode = 3;
    bool Fils = false;
    // A son whose father is not placed in the week.
    bool PereHorsSemaine = false;
};
TPlaceCours PlaceDeCoursDansSemaine(uint32_t cours);

// ---- Grid context and course filter

// The subjects whose courses a grid shows undimmed.
class TFiltrageCours : public TObject {
public:
    TFiltrageCours();
    ~TFiltrageCours() override;
    void Ajouter(uint32_t matiere);
    void Vider();
    // False only for a subject that was added.
    bool EstFiltre(uint32_t matiere) const;

private:
    std::unique_ptr<TTableauIndices> FMatieres;
};

// The context of the grids that show course blocks: the kind of grid, computed at each call from the grid
// and the current display, and the course filter a display may set.
class TVokContexteGrille : public TContexteGrille {
public:
    explicit TVokContexteGrille(TQxCustomGrille* grille);
    ~TVokContexteGrille() override;
    int32_t TypeContexte() const override;
    TFiltrageCours* Filtre() const { return FFiltre.get(); }
    // The context owns the filter; the former one is freed.
    void FixerFiltre(std::unique_ptr<TFiltrageCours> filtre);

    static std::unique_ptr<TContexteGrille> Creer(TQxCustomGrille* grille);

private:
    std::unique_ptr<TFiltrageCours> FFiltre;
};

// The start-up of the block units: the grid unit's flags and colours, the block lists, the hooks; and
// their release at exit.
void InscrireBlocsDeGrille();
void TerminerBlocsDeGrille();
