#pragma once

// The calculation dialog: the options of the automatic placement, the placement preferences and the
// criteria, and the progress of a run (the counters per state, the phase, the solver pass and its time
// gauge). Its start button runs the automatic placement; its close button becomes the stop button while
// the run goes on, and the dialog cannot be closed until the run has ended.

#include "controls/forms/QxFormArrondie.h"
#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"

#include <QtCore/QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QTimer;
class TFichePreferencesPlacement;
class TQxbsSkinButton;
class TQxbsSkinGauge;
class TQxbsSkinPageControl;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinMemo;

// What the dialog asks of units built later.
struct CrochetsFicheCalcul {
    // The arrangements of absences (replacements, kept courses, study halls) in the weeks given, and their
    // removal. Empty: there are none.
    std::function<bool(const TypeDomaineHebdomadaire& semaines)> AmenagementsPresents;
    std::function<void(const TypeDomaineHebdomadaire& semaines)> SupprimerAmenagements;
    // The course list: its selection emptied before a run, and sorted again after it. Empty: no list.
    std::function<void()> ViderSelectionCours;
    std::function<void()> TrierListeCours;
};
VOK_CROCHETS(CrochetsFicheCalcul, AmenagementsPresents, SupprimerAmenagements, ViderSelectionCours, TrierListeCours);
CrochetsFicheCalcul& CrochetsDeLaFicheCalcul();

// The text of the confirmation's title: the key's text with " " and "sur la période active" in place of
// its "%s" when the active weeks are not the whole year, else with nothing.
std::string TitreSuppressionAmenagements();

class TFicheCalcul : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    // 0 placing, 1 solver pass, 2 final optimisation pass, 3 idle.
    static constexpr uint8_t Placement = 0, Resoluteur = 1, Optimisation = 2, Repos = 3;
    // The solver pass's time, in ms.
    static constexpr uint32_t DureeResolution = 300000;
    static constexpr TColor CouleurOptimisation = 0xFF0000, CouleurPlacement = 0x80FF00;

    explicit TFicheCalcul(QWidget* owner = nullptr);
    ~TFicheCalcul() override;

    uint8_t Etat() const { return FEtat; }
    bool EnCours() const { return FEtat != Repos; }
    void DefinirEnCours(bool enCours) { FixerEtat(enCours ? Placement : Repos); }
    void FixerEtat(uint8_t etat);
    void PasseResoluteur(bool active);
    // The resolution gauge at the current tick (shown once two seconds have passed); true when the time
    // of the pass is over.
    bool ResolutionEcoulee();
    void PhaseOptimisation(bool active);
    void AfficherCompteurs();
    // The solver's pass for one course (pass / maximum) in the label of the courses to re-place, and its
    // gauge filled at the end.
    void AfficherPasseCourante(uint32_t passe, uint32_t maximum);
    void RemplirJaugeResolution();

    // Handlers.
    void CheckArretPremierEchecClick();
    void CheckResoudreEchecClick();
    void PersonnaliserCriteresClick();
    void LancerCalculClick();
    void BtnFermerClick();

    TQxbsSkinPageControl* Pages() const { return FPages; }
    QWidget* OngletCriteres() const { return FOngletCriteres; }
    TFichePreferencesPlacement* Preferences() const { return FPreferences; }
    TQxSkinCheckBox* CheckArretPremierEchec() const { return FArretPremierEchec; }
    TQxSkinCheckBox* CheckResoudreEchec() const { return FResoudreEchec; }
    TQxSkinCheckBox* CheckReinitFamille() const { return FReinitFamille; }
    QLabel* LabelDemiPension() const { return FDemiPension; }
    QLabel* LabelMaximaDemiPension() const { return FMaximaDemiPension; }
    QLabel* LabelRecreations() const { return FRecreations; }
    QLabel* LabelSites() const { return FSites; }
    QLabel* LabelTitre() const { return FLabelTitre; }
    QLabel* LabelColonnePeriode() const { return FColonnePeriode; }
    QLabel* LabelPhase() const { return FLabelPhase; }
    QLabel* LabelReclassement() const { return FLabelReclassement; }
    QLabel* CompteurReclassement() const { return FCompteurReclassement; }
    QLabel* LabelResolution() const { return FLabelResolution; }
    // Row 0 failed, 1 locked, 2 placed, 3 unplaced; column 0 extracted, 1 all.
    QLabel* Compteur(int32_t ligne, int32_t colonne) const { return FCompteurs[size_t(ligne)][size_t(colonne)]; }
    TQxbsSkinGauge* Jauge() const { return FJauge; }
    TQxbsSkinGauge* JaugeResolution() const { return FJaugeResolution; }
    // The ticks (32-bit, as the gauge holds them) at which the solver pass's gauge starts and ends.
    uint32_t DebutResolution() const { return FDebutResolution; }
    uint32_t FinResolution() const { return FFinResolution; }
    TQxbsSkinButton* BtnLancer() const { return FLancer; }
    TQxbsSkinButton* BtnFermer() const { return FFermer; }
    TQxbsSkinButton* BtnPersonnaliser() const { return FPersonnaliser; }
    bool EchecsDejaReinitialises() const { return FEchecsReinitialises; }

    // Closing is refused while a run goes on.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Construire();
    // Every control placed for the font and for the panels of the preferences.
    void DisposerControles();
    void ActiverOptions(bool actif);
    void ReactiverFenetres();
    void CouleurReclassement(bool rouge);

    uint8_t FEtat = Repos;
    bool FEchecsReinitialises = false;
    bool FSablier = false;
    uint32_t FDebutResolution = 0, FFinResolution = 0;
    std::vector<QPointer<QWidget>> FDesactivees;
    TQxbsSkinPageControl* FPages = nullptr;
    QWidget* FOngletInfos = nullptr;
    QWidget* FOngletPreferences = nullptr;
    QWidget* FOngletCriteres = nullptr;
    TFichePreferencesPlacement* FPreferences = nullptr;
    TQxSkinMemo* FMemo = nullptr;
    TQxSkinGroupBox* FGroupeOptions = nullptr;
    TQxSkinGroupBox* FGroupeAvancement = nullptr;
    TQxSkinCheckBox* FArretPremierEchec = nullptr;
    TQxSkinCheckBox* FResoudreEchec = nullptr;
    TQxSkinCheckBox* FReinitFamille = nullptr;
    QLabel *FRappel = nullptr, *FDemiPension = nullptr, *FMaximaDemiPension = nullptr, *FRecreations = nullptr,
           *FSites = nullptr;
    QLabel *FLabelTitre = nullptr, *FColonneExtraits = nullptr, *FColonnePeriode = nullptr, *FPanelCours = nullptr;
    std::array<QLabel*, 4> FLibelles{};
    std::array<std::array<QLabel*, 2>, 4> FCompteurs{};
    QLabel *FLabelPhase = nullptr, *FLabelReclassement = nullptr, *FCompteurReclassement = nullptr;
    QLabel* FLabelResolution = nullptr;
    TQxbsSkinGauge* FJauge = nullptr;
    TQxbsSkinGauge* FJaugeResolution = nullptr;
    QTimer* FMinuterie = nullptr;
    TQxbsSkinButton *FLancer = nullptr, *FFermer = nullptr, *FPersonnaliser = nullptr;
};

// The dialog while it exists.
TFicheCalcul* FicheCalcul();
// The dialog re-created (the former one freed), then run modally or shown without waiting.
void LancerFicheCalcul(bool modal);

// Around a run: the complex courses marked to be split taken out of the extraction, the extraction of
// every complex course handed to its sons; afterwards the extraction put back.
void PreparerExtractionComplexes();
void RestaurerExtractionComplexes();

// The run's display, the multi-calculation's extraction steps and the commands of the dialog.
void InscrireFicheCalcul();
