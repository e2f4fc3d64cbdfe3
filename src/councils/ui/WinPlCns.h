#pragma once

// The council planning grid: one column per open day of a session, one row per session place of the day. It
// shows the placed councils as blocks, behind them the courses that keep the selected council's participants
// busy, and, while a council is being placed, the occupation of each place. A first click selects a council,
// a second shows its moving block (and its best place), which the user drags to another place or stretches
// at an end; each is confirmed, and the councils it would collide with are unplaced.

#include "councils/ui/WinAffSessionConseil.h"
#include "framework/base/Crochets.h"
#include "grid/QxGrille.h"

#include <QtCore/QPoint>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QFont>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TBloc;
class TMenuContextuel;
struct TypeOccupationConseils;

// What the grid asks of the council sheet and of the council list.
struct CrochetsPlanningConseils {
    // The council sheet follows the moving block (null: none), is refreshed for its range, or hidden.
    std::function<void(TBloc* bloc)> FixerBlocFicheConseil;
    std::function<void()> ActualiserFicheConseil;
    std::function<void()> CacherFicheConseil;
    // The council list takes the planning's selection.
    std::function<void()> AppliquerSelectionConseils;
};
VOK_CROCHETS(CrochetsPlanningConseils, FixerBlocFicheConseil, ActualiserFicheConseil, CacherFicheConseil,
             AppliquerSelectionConseils);
CrochetsPlanningConseils& CrochetsDuPlanningConseils();

class TPlanningConseils : public TQxCustomGrille, public IGrilleJourneesConseils {
    Q_OBJECT

public:
    explicit TPlanningConseils(QWidget* parent = nullptr);
    ~TPlanningConseils() override;

    uint32_t Session() const { return FSession; }
    void FixerSession(uint32_t session);
    uint32_t ConseilSelectionne() const { return FConseil; }
    void FixerConseilSelectionne(uint32_t conseil);
    void FixerFiltreParticipant(uint32_t session, uint8_t genre, uint32_t participant);
    uint8_t ModeOccupation() const { return FModeOccupation; }
    void FixerModeOccupation(uint8_t mode);
    bool ModeDeplacement() const { return FModeDeplacement; }
    void FixerModeDeplacement(bool actif);
    bool ColorationPlacement() const { return FColoration; }
    void FixerColorationPlacement(bool actif);
    int32_t PlacesParSequence() const { return FPlacesParSequence; }
    int32_t PlacesParJour() const { return FPlacesParJour; }

    int32_t NombreJournees() const { return static_cast<int32_t>(FJournees.size()); }
    TVokJourneeSession* Journee(int32_t indice) const;
    TVokJourneeOccGenante* JourneeOccupation(int32_t indice) const;
    TBloc* BlocDeplacement() const { return FBlocDeplacement.get(); }
    TBloc* BlocMeilleurePlace() const { return FBlocMeilleurePlace.get(); }

    // The right-click menus of the council blocks and of the course blocks (owned by the window).
    void FixerMenus(TMenuContextuel* blocs, TMenuContextuel* blocsCours);
    TMenuContextuel* MenuBlocs() const { return FMenuBlocs; }
    TMenuContextuel* MenuBlocsCours() const { return FMenuBlocsCours; }

    void CacherBlocsSpeciaux();
    // The day of the current course's best place, or of the selected cell; -1 without column.
    int32_t JourneeDuCoursCourant(bool& positionne) const;
    void RedessinerConseils(const std::vector<uint32_t>& conseils);
    void RedessinerCours(const std::vector<uint32_t>& cours);
    void AjouterCours(uint32_t cours);
    bool RetirerCours(uint32_t cours);
    void MontrerCours(uint32_t cours, bool montrer);
    void ConfirmerEtirement();
    void ConfirmerDeplacement();
    // Shift 1, Alt 2, Ctrl 4.
    void ClicSurBloc(TBloc* bloc, uint32_t cours, uint8_t touches);
    void DefilerVersBloc(TBloc* bloc);
    // The occupation's first selected council made the grid's; when it alone is newly selected and the councils'
    // list display has a list, the grid scrolls to its block, or shows its moving block when it is not placed.
    void SuivreSelection();
    void Echapper();

    TClasseContexte ClasseContexte() const override;
    // The longest the current council may be stretched upward (direction 0 or below) or downward.
    uint32_t LimiteEtirement(int32_t direction) const;
    void DoPreResize() override;
    void RedessinerJourneeConseil(const TObject* journee) override;

    // The rectangle of a block over the drawing area; empty outside the grid.
    QRect RectangleBloc(const TBloc& bloc) const;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    int32_t IndiceJournee(const TObject* journee) const;
    void CreerJourneesOccupation();
    void LibererJourneesOccupation();
    void PlacerBloc(TBloc& bloc);
    void PlacerBlocsJournee(const TObject* journee);
    void ToutReplacer();
    void SuivreBlocs(const TObject* journee);
    void DessinerCellule(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect);
    void DessinerFerie(QPainter& peintre, int32_t colonne);
    void MontrerDeplacement(TBloc* bloc, uint32_t conseil);
    void ReprendreConseil(uint32_t cours, bool toutActualiser);
    uint32_t CoursSousPoint(TBloc& bloc, QPoint point) const;
    // The moving block's drag: press, moves and release, in pixels of the drawing area.
    void DebuterGlissement(QPoint point);
    void SuivreGlissement(QPoint point);
    void TerminerGlissement();

    uint32_t FSession = 0;
    uint32_t FConseil = 0;
    int32_t FPlacesParSequence = 2;
    int32_t FPlacesParJour = 0;
    uint8_t FGenreFiltre = 0;
    uint32_t FParticipantFiltre = 0;
    bool FModeDeplacement = false;
    bool FColoration = false;
    uint8_t FModeOccupation = 0;
    bool FEtaitPlace = false;
    std::unique_ptr<TBloc> FBlocDeplacement;
    std::unique_ptr<TBloc> FBlocMeilleurePlace;
    std::vector<std::unique_ptr<TVokJourneeSession>> FJournees;
    std::vector<std::unique_ptr<TVokJourneeOccGenante>> FOccupations;
    TypeOccupationConseils& FOccupation;
    uint32_t FConseilSuivi = 0;
    TMenuContextuel* FMenuBlocs = nullptr;
    TMenuContextuel* FMenuBlocsCours = nullptr;
    // The drag under way: 0 none, 1 move, 2 stretch of the start, 3 stretch of the end.
    uint8_t FGlissement = 0;
    int32_t FDecalagePrise = 0;
    uint32_t FLimiteEtirement = 0;
    // What painting measures once rather than cell by cell: the holiday text for a column size, the font of the
    // counts.
    struct TMesureFerie {
        std::string Cle;
        QString Texte;
        QSize Colonne;
        QFont Police{QStringLiteral("Tahoma")};
        int32_t Longueur = 0, Epaisseur = 0;
    };
    TMesureFerie FMesureFerie;
    QFont FPoliceComptes{QStringLiteral("Arial")};
    int32_t FLargeurW = 0;
};

// A course shown or hidden in the planning shown, around its change: before it (montrer false) its blocks go,
// after it (true) they come back. True when something was added or removed.
bool ActualiserCoursDansPlanning(uint32_t cours, bool montrer);
// The planning shown (null when none).
TPlanningConseils* PlanningConseilsAffiche();
// The occupation and the selection forgotten, the planning left without session (the base closes).
void ReinitialiserPlanningConseils();

void InscrireWinPlCns();
