#pragma once

// The council planning window: the planning grid of the workgroup's current session (its open days as columns,
// its places as rows, its hours as row titles), for all councils or for one participant's, with a filter of the
// courses shown behind the councils. A message stands in place of the grid when there is nothing to show.

#include "controls/lists/FormAffichageVOK.h"
#include "councils/ui/WinPlCns.h"

#include <QtCore/QPointer>
#include <QtCore/QRect>

#include <cstdint>
#include <memory>
#include <string>

class TMenuContextuel;
struct TypeOccupationConseils;
class TQxbsSkinComboBox;
class TQxPopupMenu;
class TQxSkinPanel;
class TQxSkinPanelTitre;

class TFicheAffichagePlanningConseil : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffichagePlanningConseil(QWidget* parent = nullptr);
    ~TFicheAffichagePlanningConseil() override;

    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    uint32_t Session() const { return FSession; }
    // Lays the grid out again only when the session, one of its six layout values or the relayout flag asks.
    void FixerSession(uint32_t session);
    void FixerConseil(uint32_t conseil);
    // A participant of a genre of the council participants, 0 none.
    void FixerParticipant(uint8_t genre, uint32_t participant);
    // 0 every course, 1 the priority courses, 2 none.
    void FixerFiltreCours(uint8_t filtre);
    uint8_t FiltreCours() const { return FFiltreCours; }
    uint8_t GenreParticipant() const { return FGenreParticipant; }
    uint32_t Participant() const { return FParticipant; }
    // Only the participant's councils kept selected in the occupation (recomputed after the last removal).
    void SelectionnerConseilsDuParticipant(TypeOccupationConseils& occupation) const;

    // ---- Reached by the tests ----
    TPlanningConseils* Grille() const { return FGrille.data(); }
    TQxbsSkinComboBox* Filtre() const { return FFiltre; }
    TQxSkinPanel* PanelMessage() const { return FMessage; }
    TQxSkinPanelTitre* PanelTitre() const { return FTitre; }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void MettreEnPage();
    void MettreAJourTitre();
    void Disposer();
    void MontrerMessage(const std::string& cle);

    uint32_t FSession = 0;
    uint32_t FConseil = 0;
    // The session's values the layout depends on.
    int32_t FDureeParJour = 0, FPlacesDansSession = 0, FPlacesParSequence = 0, FPlaceRelativeAVok = 0;
    double FDateDebut = 0, FDateFin = 0;
    uint8_t FGenreParticipant = 4;
    uint32_t FParticipant = 0;
    uint8_t FFiltreCours = 0;
    bool FAffichageConseils = false, FAffichageParticipant = false;
    TQxSkinPanel* FPanel = nullptr;
    TQxSkinPanel* FMessage = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    TQxbsSkinComboBox* FFiltre = nullptr;
    TQxPopupMenu* FMenuBlocs = nullptr;
    TQxPopupMenu* FMenuBlocsCours = nullptr;
    std::unique_ptr<TMenuContextuel> FContexteBlocs, FContexteBlocsCours;
    QPointer<TPlanningConseils> FGrille;
};

// The grid laid out for a session (0: none) on a grid that many pixels wide: its rows, columns, visible columns,
// cells per line, minimum sizes and row titles.
void MettreEnPagePlanningConseils(TPlanningConseils& grille, uint32_t session, int32_t largeur);
// The session's hour at a boundary of a place of its day, which the entry over its row title writes.
class TInfosLibelleHoraireSessionConseil : public TCadreLibelles::TInfosLibelle {
public:
    TInfosLibelleHoraireSessionConseil(uint32_t session, int32_t place, uint8_t position)
        : Session(session), Place(place), Position(position)
    {
    }
    uint32_t Session;
    int32_t Place;
    uint8_t Position;
};
// The row titles of a session's day of that many rows (and one more for its end): each sequence's start time, or
// its middle row's when the sequence has none, then the end of the last row; each stored hour carries its entry.
TCadreLibelles::TTitres TitresLignesSessionConseil(uint32_t session, int32_t lignes, int32_t cellulesParLigne);
// The hour typed in place over its title, never in consultation; true when stored.
bool SaisirHoraireSessionConseil(TCustomGrille& grille, const QRect& rect, const TInfosLibelleHoraireSessionConseil& infos);
// The window, null when none.
TFicheAffichagePlanningConseil* FicheAffichagePlanningConseil();
// Between the window's entry and its exit.
bool PlanningConseilEntre();
// Set, the next layout of the planning is made even though the session did not change.
bool& RemiseEnPagePlanningConseil();

// Enters the display class; the solver window's end of a council run forces the next layout.
void InscrireFicheAffichagePlanningConseil();
