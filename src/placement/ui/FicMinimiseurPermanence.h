#pragma once

// The window of the study-hall minimiser: the study halls of the active period as a weekly grid and as
// statistics, what counts as a study hall (range options; classes or students by board regime), the
// method, and the run with its gauge, its stop button and its resume button. After a run the grid shows,
// per block, the value before and the value now. Its settings come back at the next opening.

#include "controls/forms/QxFormArrondie.h"
#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "placement/optimiser/MinimiseurPermanences.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPainter;
class TListeCheckBoxArticles;
class TQxCustomGrille;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinRadioButton;
class TQxbsSkinButton;
class TQxbsSkinGauge;
class TFormAffichageVOK;
struct TContextePlacement;

// What the window asks of the absences (the weekly arrangements of the timetable).
struct CrochetsMinimiseurPermanence {
    // Whether the weeks hold substitutions or cancellations. Empty: none.
    std::function<bool(const TypeDomaineHebdomadaire& semaines)> ExisteAmenagements;
    // The arrangements of the weeks removed.
    std::function<void(const TypeDomaineHebdomadaire& semaines)> SupprimerAmenagements;
    // Every absence applied again to the weekly timetable.
    std::function<void()> AppliquerAbsences;
};
VOK_CROCHETS(CrochetsMinimiseurPermanence, ExisteAmenagements, SupprimerAmenagements, AppliquerAbsences);
CrochetsMinimiseurPermanence& CrochetsDuMinimiseurPermanence();

// What the window keeps between two openings, cleared at start-up.
struct TReglagesMinimiseurPermanence {
    bool Avance = true;
    uint8_t OptionsPlages = 1;
    uint8_t Entite = 0;
    std::vector<uint32_t> Regimes;
};
// Those the context keeps (its Fenetres.ReglagesMinimiseurPermanence), null while none are kept.
const TReglagesMinimiseurPermanence* ReglagesMinimiseurPermanence(const TContextePlacement& contexte);

// What the study-hall display in view lends to the window when it opens: its range options and its
// entity, with the regimes checked for the students. None when the display counts no study hall.
struct TReglagesAffichagePermanence {
    uint8_t OptionsPlages = 0;
    uint8_t Entite = 0;
    std::optional<std::vector<uint32_t>> Regimes;
};
std::optional<TReglagesAffichagePermanence> ReglagesDeLAffichage(const TFormAffichageVOK* fiche);

// How a block of the grid is shown after a run: its colour and its text; white with one number when the
// value did not change, green when it went down, orange when it went up.
struct TAspectBloc {
    uint32_t Couleur = 0; // a class library colour value
    std::string Texte;
};
TAspectBloc AspectBloc(int32_t valeur, int32_t valeurAvant);

class TFicheMinimiseurPermanence : public TQxSkinFormArrondie, public ISuiviMinimisation {
    Q_OBJECT

public:
    explicit TFicheMinimiseurPermanence(QWidget* owner = nullptr);
    ~TFicheMinimiseurPermanence() override;

    // ISuiviMinimisation: the queue pumped; the stop asked.
    bool ArretDemande() override;
    void Progression(int32_t pourcent, int32_t passe) override;

    // Whether the maximum is above the threshold; with `lancer`, starts or ends the running state.
    bool MettreAJourEtat(bool lancer);
    void RecalculerFenetre(bool forcer, bool actualiserSiCalcule, bool toujoursActualiser);

    // Handlers.
    void BtnLancerClick(bool reprendre);
    void BtnInterrompreClick();
    void MethodeClick(bool avance);
    void EntiteClick(uint8_t entite);
    void CBOptionsMouseUp();
    void RegimesChanges();
    void GrilleMouseUp();
    // Refused while running.
    void done(int resultat) override;

    TAccesMinimiseurPermanence& Minimiseur() const { return *FMinimiseur; }
    bool EnCours() const { return FEnCours; }
    bool Avance() const { return FAvance; }
    uint32_t Seuil() const { return FSeuil; }
    bool ResultatsAAfficher() const { return FResultats; }
    uint8_t OptionsCochees() const;

    TQxbsSkinButton* BtnLancer() const { return FBtnLancer; }
    TQxbsSkinButton* BtnReprendre() const { return FBtnReprendre; }
    TQxbsSkinButton* BtnInterrompre() const { return FBtnInterrompre; }
    TQxbsSkinButton* BtnFermer() const { return FBtnFermer; }
    TQxSkinRadioButton* RadioStandard() const { return FRadioStandard; }
    TQxSkinRadioButton* RadioAvancee() const { return FRadioAvancee; }
    TQxSkinRadioButton* RadioClasses() const { return FRadioClasses; }
    TQxSkinRadioButton* RadioEleves() const { return FRadioEleves; }
    TQxSkinCheckBox* CheckInit() const { return FCheckInit; }
    TQxSkinCheckBox* CaseOption(int32_t bit) const { return FOptions[size_t(bit)]; }
    TQxSkinGroupBox* GroupBoxPlage() const { return FGroupePlage; }
    TQxSkinGroupBox* GroupBoxMethode() const { return FGroupeMethode; }
    TQxSkinGroupBox* GroupBoxEntite() const { return FGroupeEntite; }
    QWidget* PanelRegimes() const { return FPanelRegimes; }
    TListeCheckBoxArticles& CasesRegimes() const { return *FRegimes; }
    QLabel* LabelGauge() const { return FLabelGauge; }
    TQxbsSkinGauge* Gauge() const { return FGauge; }
    QLabel* LabelMaximum() const { return FLabelMaximum; }
    QLabel* EditMaximum() const { return FEditMaximum; }
    QLabel* EditMoyenne() const { return FEditMoyenne; }
    QLabel* LabelNbRegimes() const { return FLabelNbRegimes; }
    TQxbsSkinButton* BtnSelecRegimes() const { return FBtnSelecRegimes; }
    TQxSkinRadioButton* RadioClassesEleves() const { return FRadioClassesEleves; }
    TQxSkinRadioButton* RadioMinimisation() const { return FRadioMinimisation; }
    QWidget* PanelRamassage() const { return FPanelRamassage; }
    TQxSkinGroupBox* GroupBoxInvisible() const { return FGroupeInvisible; }
    QLabel* EditTotal() const { return FEditTotal; }
    QLabel* LabelNbMaximum() const { return FLabelNbMaximum; }
    TQxCustomGrille* GrillePlagesPermanence() const { return FGrille; }

private:
    void ReprendreReglages();
    void DonnerRegimes();
    void AfficherTotalEntite();
    void PousserResultats();
    void DessinerCellule(QPainter& peintre, int32_t jour, int32_t place, const QRect& rect);
    int32_t PlacesParJour() const;

    std::unique_ptr<TMinimiseurPermanence> FMinimiseur;
    std::unique_ptr<TListeCheckBoxArticles> FRegimes;
    uint32_t FSeuil = 0;
    bool FEnCours = false;
    bool FArret = false;
    bool FAvance = true;
    bool FResultats = false;

    QLabel* FLabelGauge = nullptr;
    TQxbsSkinGauge* FGauge = nullptr;
    TQxbsSkinButton* FBtnLancer = nullptr;
    TQxbsSkinButton* FBtnReprendre = nullptr;
    TQxbsSkinButton* FBtnInterrompre = nullptr;
    TQxbsSkinButton* FBtnFermer = nullptr;
    TQxSkinGroupBox* FGroupeMethode = nullptr;
    TQxSkinRadioButton* FRadioStandard = nullptr;
    TQxSkinRadioButton* FRadioAvancee = nullptr;
    TQxSkinCheckBox* FCheckInit = nullptr;
    TQxSkinGroupBox* FGroupePlage = nullptr;
    std::vector<TQxSkinCheckBox*> FOptions; // bits 0, 1, 2
    TQxSkinGroupBox* FGroupeEntite = nullptr;
    TQxSkinRadioButton* FRadioClasses = nullptr;
    TQxSkinRadioButton* FRadioEleves = nullptr;
    TQxSkinRadioButton* FRadioClassesEleves = nullptr;
    TQxSkinRadioButton* FRadioMinimisation = nullptr;
    QWidget* FPanelRamassage = nullptr;
    TQxSkinGroupBox* FGroupeInvisible = nullptr;
    QLabel* FEditTotal = nullptr;
    QLabel* FLabelNbMaximum = nullptr;
    QWidget* FPanelRegimes = nullptr;
    TQxbsSkinButton* FBtnSelecRegimes = nullptr;
    QLabel* FLabelNbRegimes = nullptr;
    QLabel* FLabelRegimes = nullptr;
    TQxCustomGrille* FGrille = nullptr;
    TQxSkinGroupBox* FGroupeOccupation = nullptr;
    QLabel* FLabelMaximum = nullptr;
    QLabel* FEditMaximum = nullptr;
    QLabel* FLabelMoyenne = nullptr;
    QLabel* FEditMoyenne = nullptr;
};

// The main menu's command: the window shown modally.
void AfficherMinimiseurPermanence();
