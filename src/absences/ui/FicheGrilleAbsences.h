#pragma once

// The absences grid of the absences workgroup: the selected teacher's timetable over the weeks of its
// selector, on which a drag sets or erases an absence of the chosen reason for every selected teacher (or,
// in substitutes mode, opens the choice of a substitute); under it the list of the selected teachers'
// absences, each expandable into the course occurrences it touches.

#include "absences/GrilleAbsences.h"
#include "absences/ui/FicheRemplacementSupprime.h"
#include "controls/lists/FormAffichageVOK.h"
#include "framework/base/Crochets.h"
#include "framework/services/UtilitairesCouleur.h"
#include "framework/time/Semaines.h"

#include <QtCore/QPointer>

class TAffichage;

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QTimer;
class TGrilleZoom;
class TObjetDomaine;
class TQxRadioButton;
class TQxSkinGroupBox;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
struct TLigneAbsence;

// What the grid asks of the substitute choice: it opens for the teacher over the calendar
// places, or for one course of the teacher over its week, and answers whether a substitute was set; while it
// is open the grid asks it, on each tick of the blinking, whether a place of the range is marked and with
// which text.
struct CrochetsGrilleAbsences {
    std::function<bool(uint32_t professeur, uint32_t debut, uint32_t fin)> ChoisirRemplacant;
    std::function<bool(uint32_t professeur, uint32_t cours, const TypeDomaineHebdomadaire& semaines)>
        ChoisirRemplacantPourCours;
    std::function<bool(uint32_t placeSemaine, std::string& texte)> PlaceDansZonesDuChoix;
};
VOK_CROCHETS(CrochetsGrilleAbsences, ChoisirRemplacant, ChoisirRemplacantPourCours, PlaceDansZonesDuChoix);
CrochetsGrilleAbsences& CrochetsDeLaGrilleAbsences();

// The week selector of an absence display: the school year's days, the weeks it opens (in consultation those
// around the week shown) and the week shown.
void ActualiserSelecteurSemainesAbsences(TObjetDomaine* selecteur, const TypeDomaineHebdomadaire& semaines);
// The first colour of the skin of the display's workgroup; 0 without a workgroup.
TColor PremiereCouleurSkin(const TAffichage* affichage);
// On entering the display: its month band in the skin's first colour, its week numbers bold, 8 points.
void PreparerSelecteurSemainesAbsences(TObjetDomaine* selecteur, const TAffichage* affichage);

class TFicheGrilleAbsences : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheGrilleAbsences(QWidget* parent = nullptr);
    ~TFicheGrilleAbsences() override;

    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    QWidget* ControleHeberge() override;
    void MontrerDans(QWidget* parent) override;
    void Cacher() override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;

    // The deleted-substitutions window: the teacher and the week shown; the window is going.
    void NaviguerVersAbsence(uint32_t professeur, int32_t semaine);
    void FenetreFermee();

    // ---- Reached by the tests and the handlers ----
    TGrilleZoom* Grille() const { return FGrille; }
    TObjetDomaine* Selecteur() const { return FSelecteur; }
    QComboBox* ComboMotifs() const { return FComboMotifs; }
    TQxSkinListe* ListeAbsences() const { return FListe; }
    TQxRadioButton* BoutonAbsences() const { return FRdBtnAbsences; }
    TQxRadioButton* BoutonRemplacants() const { return FRdBtnRemplacants; }
    TFicheRemplacementSupprime* FenetreRemplacementsSupprimes() const { return FRemplacementSupprime.data(); }
    QTimer* Minuterie() const { return FTimer; }
    bool Clignotement() const { return FClignotement; }
    const std::vector<uint32_t>& Professeurs() const { return FProfesseurs; }
    // The visible rows of the list in their order (row table records).
    const std::vector<uint32_t>& LignesVisibles() const { return FLignesVisibles; }
    TLigneAbsence* TableLignes() const { return FLignes; }

    // Mouse on the grid, by week place.
    void SourisEnfoncee(uint32_t place);
    void SourisDeplacee(uint32_t place);
    void SourisRelachee(uint32_t place);
    bool SaisieEnCours() const { return FSaisieEnCours; }
    void ChoisirModeAbsences();
    void ChoisirModeRemplacants();
    void ChoisirMotif(int32_t index);
    void ChoisirSemaines(const TypeDomaineHebdomadaire& semaines);
    // A list row (from 1 among the visible rows) selected, double-clicked in a column ("1" to "8"), deleted.
    void SelectionnerLigne(int32_t ligne);
    void DoubleCliquerLigne(int32_t ligne, const std::string& colonne);
    void SupprimerLigne(int32_t ligne);
    // An absence row expanded or collapsed.
    void Deployer(uint32_t ligneAbsence);
    // The rows shown read again in display order, the list sized to them and repainted.
    void RelireLignesVisibles();
    void TopMinuterie();
    // The preview colour of a place during a drag or an entry; false when the cell is drawn as usual.
    bool CouleurApercu(uint32_t place, TColor& couleur) const;
    // Whether the action of a list column ("6" to "8") is open on a row (row table record): its cell is
    // drawn on white; and the hint of a cell.
    bool ActionDisponible(int32_t colonne, uint32_t ligne) const;
    std::string ConseilCellule(const std::string& colonne, uint32_t ligne) const;

private:
    void Creer();
    void ConfigurerListe();
    void DimensionnerListe(const TypeTailleAffichage& tailles);
    void RemplirComboMotifs();
    void ReconstruireLignes();
    void ActualiserGrille();
    void ActualiserSelecteur();
    void SemainesChangees(const TypeDomaineHebdomadaire& semaines);
    void TraiterSaisie();
    // The calendar places the substitute choice opens for, from the places of the entry in the week.
    std::pair<uint32_t, uint32_t> PlagesDuChoixRemplacant(int32_t semaine) const;
    void OuvrirChoixRemplacant(uint32_t professeur, uint32_t debut, uint32_t fin);
    // A course row: the choice for that course over its week.
    void OuvrirChoixRemplacantCours(const TLigneAbsence& ligne);
    void ChoixRemplacantOuvert(uint32_t professeur, uint32_t debut, uint32_t fin, const std::function<bool()>& choisir);
    void DessinerCelluleAbsence(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect);
    void DessinerCelluleListe(int32_t colonne, QRect& rect);
    uint32_t PlaceDeCellule(int32_t colonne, int32_t ligne) const;
    uint32_t LigneDeRang(int32_t ligne) const;
    bool UneSemaine() const;

    TQxSkinPanel* FPanelGrilleAbsences = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    TQxSkinPanel* FPanelGrille = nullptr;
    TQxSkinGroupBox* FBoxSaisie = nullptr;
    TQxRadioButton* FRdBtnAbsences = nullptr;
    TQxRadioButton* FRdBtnRemplacants = nullptr;
    QLabel* FLabelMotifs = nullptr;
    QComboBox* FComboMotifs = nullptr;
    TGrilleZoom* FGrille = nullptr;
    TObjetDomaine* FSelecteur = nullptr;
    TQxSkinPanel* FPanelListe = nullptr;
    TQxSkinListe* FListe = nullptr;
    QTimer* FTimer = nullptr;
    QPointer<TFicheRemplacementSupprime> FRemplacementSupprime;

    TLigneAbsence* FLignes = nullptr;
    std::vector<uint32_t> FLignesVisibles;
    uint32_t FLigneCourante = 0;
    int32_t FColonneEnfoncee = -1, FLigneEnfoncee = -1;
    std::vector<uint32_t> FProfesseurs;
    uint32_t FDebutSaisie = 0, FFinSaisie = 0;
    bool FSaisieEnCours = false, FTraitement = false, FClignotement = false, FRemplissageCombo = false;
    bool FEffacer = false;
    // The substitute choice under way: teacher, calendar places.
    uint32_t FRemplacantProfesseur = 0, FRemplacantDebut = 0, FRemplacantFin = 0;
    bool FChoixOuvert = false;
    uint32_t FPeriodeSauvee = 0;
    TypeDomaineHebdomadaire FSemainesSauvees{};
};

// Substitutes mode of the grid (false = absences entry), set back to false at each creation of the window.
bool& ModeSaisieRemplacement();
// Between Entrer and Sortir of the grid.
bool FicheGrilleAbsencesActive();
TFicheGrilleAbsences* FicheGrilleAbsences();

// The command that deletes every absence of the teachers selected in the current display, after its
// confirmation; the courses that could not be put back are told.
void SupprimerAbsencesProfesseursSelectionnes();

void InscrireFicheGrilleAbsences();
