#pragma once

// The free room search display: for a duration, a frequency and a minimum capacity, the number of rooms
// free at each start place of the week (courses/SallesLibres), the rooms of the place pointed at, and the
// selected course placed there with the rooms chosen, or a new course of the subject chosen created there.

#include "controls/lists/FormAffichageVOK.h"
#include "courses/SallesLibres.h"
#include "framework/base/Crochets.h"

#include <QtCore/QRect>

#include <array>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPainter;
class QSpinBox;
class TQxbsSkinButton;
class TQxCustomGrille;
class TQxRadioButton;
class TQxSkinListe;

// The widths of the display and of its right part by display size code (1 to 7); 0 outside.
int32_t LargeurRechercheSalleLibre(int32_t code);
int32_t LargeurDroiteRechercheSalleLibre(int32_t code);

// What the information panel says, and whether the search may run.
struct TSituationRechercheSalleLibre {
    bool ListeCours = false;
    bool CoursDonne = false;
    // The course given has a fixed place and weeks outside those it takes over the weeks shown.
    bool FixeHorsSemaines = false;
    bool PeriodeCloturee = false;
    uint32_t CoursSelectionnes = 0;
    bool ContexteAvecCours = false;
};
struct TInformationRechercheSalleLibre {
    const char* Cle = nullptr; // none: the panel is hidden
    bool Rechercher = false;
};
TInformationRechercheSalleLibre InformationRechercheSalleLibre(const TSituationRechercheSalleLibre& s);

// The colour of a place: the chosen span (with rooms) red, a place with rooms 0xFFFF80 when the diagnostics
// meet the decisive set else white, a place inside a free span starting earlier 0xFFFFCC or 0xE3E3E3;
// none (the grid's colour) otherwise.
std::optional<uint32_t> CouleurPlaceRechercheSalleLibre(bool dansSpanChoisi, bool avecSalles, bool dansCreneauLibre,
                                                        bool diagnosticsDecisifs);

// The start place a pressed cell chooses (column = day, row = place of the day); none when the span passes
// the end of the day.
std::optional<uint32_t> PlaceChoisieRechercheSalleLibre(int32_t colonne, int32_t ligne, uint32_t duree,
                                                        uint32_t placesParJour);

// The rows kept selected in the rooms list: `salles` holds the room of each row, `selection` the rows
// selected (in order), `courante` the row being selected, `listees` the rooms listed for the place (a room
// group once per free occurrence). For each room group met, at most as many rows of the group or of its
// rooms as the group is listed are kept, from the last one, the row being selected always among them.
std::vector<uint32_t> SelectionSallesCoherente(const std::vector<uint32_t>& salles,
                                               const std::vector<uint32_t>& selection, int32_t courante,
                                               const std::vector<uint32_t>& listees);

// What the display asks of the shell: a display of the main window shown by workgroup, tab and display.
struct CrochetsRechercheSalleLibre {
    std::function<void(const std::string& groupe, const std::string& onglet, const std::string& affichage)>
        AfficherAffichage;
};
VOK_CROCHETS(CrochetsRechercheSalleLibre, AfficherAffichage);
CrochetsRechercheSalleLibre& CrochetsDeRechercheSalleLibre();

class TFicheAffRechercheSalleLibre : public TFormAffichageVOK {
    Q_OBJECT

public:
    static constexpr uint32_t AucunePlace = 5000;

    explicit TFicheAffRechercheSalleLibre(QWidget* parent = nullptr);
    ~TFicheAffRechercheSalleLibre() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    void RechercherClick();
    void ToutReinitialiser();
    void MajMatieres();
    void SaisieDureeChange();
    void PanelHebdomadaireClick();
    void PanelQuinzaineClick();
    void PlacerCreerLeCoursClick();
    // The extracted rooms window, then the display refreshed.
    void BtnSallesExtraitesClick();
    // The room is listed in red: a course is given and the room stands on another site than the course.
    bool SalleAutreSite(uint32_t salle) const;
    void GrilleSallesSurGrilleMouseDown(int32_t x, int32_t colonne, int32_t ligne);
    void GrilleSallesSurGrilleMouseMove(int32_t x, int32_t colonne, int32_t ligne);
    void RechercheListeSallesSurSelection();
    void AfficherSallesDeLaPlace();
    bool PlaceDansCreneauLibre(uint32_t place, uint8_t demi) const;
    // The colour the grid paints at a cell and half; none for the grid's own.
    std::optional<uint32_t> CouleurCellule(int32_t colonne, int32_t ligne, uint8_t demi) const;

    bool CoursDonne() const { return FCoursDonne; }
    uint32_t Cours() const { return FCours; }
    uint32_t PlaceChoisie() const { return FPlaceChoisie; }
    uint8_t DemiChoisie() const { return FDemiChoisie; }
    const TPlacesLibres& Libres() const { return FLibres; }
    TRechercheSalles& Recherche() { return FRecherche; }
    const std::vector<uint32_t>& SallesDesLignes() const { return FSallesLignes; }
    std::string TitrePanneau() const;
    std::string TexteInformations() const;
    bool InformationsVisibles() const;

    TQxCustomGrille* GrilleSalles() const { return FGrille; }
    TQxSkinListe* RechercheListeSalles() const { return FListe; }
    TQxbsSkinButton* BoutonRechercher() const { return FRechercher; }
    TQxbsSkinButton* BoutonPlacerCreer() const { return FPlacerCreer; }
    QComboBox* SaisieDuree() const { return FSaisieDuree; }
    QComboBox* MatiereDuCours() const { return FMatiere; }
    QSpinBox* Effectif() const { return FEffectif; }
    TQxRadioButton* PanelQuinzaine() const { return FQuinzaine; }
    TQxRadioButton* ToutesLesSalles() const { return FToutes; }
    TQxRadioButton* SallesSelectionnees() const { return FSelectionnees; }
    TQxRadioButton* SallesExtraites() const { return FExtraites; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void PanelSalleLibrePostResize();
    void DessinerCellule(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect);
    void ChoisirSpan(uint32_t place, uint8_t demi);
    uint8_t DemiDuPoint(int32_t x, int32_t colonne) const;
    bool Quinzaine() const { return FRecherche.Frequence != 2; }
    void RemplirListeSalles();
    uint8_t Source() const;
    // The course list, or the timetable of the first room chosen selected in the rooms list.
    void AfficherApresPlacement(uint32_t salle);
    void CalculerDiagnosticsDuCours();

    QWidget* FPanel = nullptr;
    QLabel* FTitre = nullptr;
    QLabel* FTitreGrille = nullptr;
    QLabel* FTitreListe = nullptr;
    TQxCustomGrille* FGrille = nullptr;
    TQxSkinListe* FListe = nullptr;
    QWidget* FBoite = nullptr;
    TQxRadioButton *FExtraites = nullptr, *FSelectionnees = nullptr, *FToutes = nullptr;
    TQxbsSkinButton* FVoir = nullptr;
    QWidget* FPanelDuree = nullptr;
    TQxRadioButton *FHebdomadaire = nullptr, *FQuinzaine = nullptr;
    QComboBox* FSaisieDuree = nullptr;
    QSpinBox* FEffectif = nullptr;
    TQxbsSkinButton* FRechercher = nullptr;
    QWidget* FPanelMatiere = nullptr;
    QComboBox* FMatiere = nullptr;
    QLabel* FInfos = nullptr;
    TQxbsSkinButton* FPlacerCreer = nullptr;

    TRechercheSalles FRecherche;
    TPlacesLibres FLibres;
    // Per half, the places where the course given meets a tinting diagnostic; filled by the search.
    std::array<std::vector<bool>, 2> FDiagnosticsDecisifs;
    uint32_t FSiteCours = 0;
    std::vector<uint32_t> FSallesLignes;
    std::vector<uint32_t> FMatieres;
    bool FActive = false, FCalcul = false, FCoursDonne = false, FListeCours = false, FGlisse = false;
    bool FGrilleActive = false, FDisposition = false;
    uint32_t FCours = 0;
    uint32_t FPlaceChoisie = AucunePlace;
    uint8_t FDemiChoisie = 1, FPremiereDemi = 1;
    int32_t FLigneEnSelection = -1;
};

// The single instance; null when none.
TFicheAffRechercheSalleLibre* FicheAffRechercheSalleLibre();

void InscrireFicheAffRechercheSalleLibre();
