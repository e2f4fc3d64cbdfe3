#pragma once

// The two run windows of the meetings workgroup. "Placement automatique des rencontres" runs the meeting
// calculator on the extracted meetings of the current session, with the counts by state of the extraction and of
// the session, the meetings waiting to be reclassified and a wait window while it improves; the rest of the
// program waits while it shows. "Recherche de solution pour les rencontres en échec" runs the meeting solver pass
// after pass with its solved and unsolvable counts and the elapsed time, and saves the base every half hour of a
// long run.

#include "controls/forms/QxFormArrondie.h"
#include "meetings/Resoluteur.h"
#include "meetings/WinCalculRencontres.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QTimer;
class TQxbsSkinButton;
class TQxbsSkinGauge;
class TQxbsSkinGaugeLabels;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TResoluteurRencontres;
class IPatience;

// Milliseconds of a monotonic clock (a test gives its own).
using THorlogeRencontres = std::function<int64_t()>;

// What the two run windows share: the rest of the program waits while one shows, and so do the automatic backups;
// it refuses to close while its run is under way.
class TFicheExecutionRencontres : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheExecutionRencontres(QWidget* owner);
    ~TFicheExecutionRencontres() override;

    bool EnCours() const { return FEnCours; }

    THorlogeRencontres Horloge;

protected:
    // The backups paused and the meeting sheet hidden.
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

    bool FEnCours = false;

private:
    bool FSauvegardesSuspendues = false;
};

class TFicheCalculRencontres : public TFicheExecutionRencontres, public IEcouteurCalculRencontres {
    Q_OBJECT

public:
    explicit TFicheCalculRencontres(TCalculateurRencontres& calculateur, QWidget* owner = nullptr);
    ~TFicheCalculRencontres() override;

    void BoutonLancerCalculClick();
    void BoutonAnnulerClick();
    void CheckBoxArretSur1erEchecClick();
    void CheckBoxCompacterClick(uint8_t bit);
    // Every count made again from the session's wanted meetings.
    void ActualiserCompteurs();
    // The meetings waiting to be reclassified: a first number shown in green, then only its multiples of 20.
    void AfficherAReclasser(uint32_t nombre);

    void Etape(uint8_t evenement, TCalculateurRencontres& calculateur) override;
    bool ArretDemande() override { return FInterrompre; }
    void RencontrePlacee(uint32_t, int32_t) override {}

    // For each state 0 to 4: meetings of the extraction, meetings of the session.
    const std::array<std::array<uint32_t, 2>, 5>& Compteurs() const { return FCompteurs; }
    uint32_t NombreExtraites() const { return FNombreExtraites; }
    // How many times the counts were made again.
    uint32_t NombreActualisations() const { return FActualisations; }
    bool PatienceVisible() const { return FPatience != nullptr; }

    QLabel* LabelTitre() const { return FLabelTitre; }
    QLabel* LabelAReclasser() const { return FLabelAReclasser; }
    QLabel* Compte(int32_t i) const { return FComptes[size_t(i)]; }
    TQxbsSkinGauge* Jauge() const { return FJauge; }
    TQxSkinCheckBox* CheckBoxArretSur1erEchec() const { return FArret; }
    TQxSkinCheckBox* CheckBoxCompacterPourProfs() const { return FCompacterProfs; }
    TQxSkinCheckBox* CheckBoxCompacterPourParents() const { return FCompacterParents; }
    TQxSkinGroupBox* GroupBoxCompacter() const { return FGroupeCompacter; }
    TQxbsSkinButton* BoutonLancerCalcul() const { return FLancer; }
    TQxbsSkinButton* BoutonAnnuler() const { return FAnnuler; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Construire();
    void EtatEnCours(bool enCours);
    void FermerPatience();

    TCalculateurRencontres& FCalculateur;
    bool FInterrompre = false;
    uint32_t FNombreExtraites = 0;
    std::array<std::array<uint32_t, 2>, 5> FCompteurs{};
    uint32_t FCompteurOptimisation = 0;
    uint32_t FActualisations = 0;
    int64_t FDernierAffichage = 0;
    std::shared_ptr<IPatience> FPatience;

    QLabel* FLabelTitre = nullptr;
    TQxSkinGroupBox* FResultats = nullptr;
    // Failures, locks, placed, left: extraction then session.
    std::array<QLabel*, 8> FComptes{};
    QLabel* FLabelAReclasser = nullptr;
    TQxbsSkinGauge* FJauge = nullptr;
    TQxSkinGroupBox* FGroupeCompacter = nullptr;
    TQxSkinCheckBox *FCompacterProfs = nullptr, *FCompacterParents = nullptr, *FArret = nullptr;
    TQxbsSkinButton *FAnnuler = nullptr, *FLancer = nullptr;
};

class TFicheResoluteurRencontres : public TFicheExecutionRencontres, public IObservateurResolution {
    Q_OBJECT

public:
    explicit TFicheResoluteurRencontres(QWidget* owner = nullptr);
    ~TFicheResoluteurRencontres() override;

    void BtnLancerClick();
    void BtnInterrompreClick();
    void BtnFermerClick();
    // The elapsed time shown again (the timer's tick).
    void ActualiserTemps();

    void Commencer(uint32_t aResoudre, uint32_t sansSolution) override;
    void Notifier(uint8_t resultat) override;
    void PasseSuivante() override;
    bool Interrompu() override;

    uint32_t NombreAResoudre() const { return FNbAResoudre; }
    uint32_t NombreResolus() const { return FNbResolus; }
    uint32_t NombreSansSolution() const { return FNbSansSolution; }
    TResoluteurRencontres& Resoluteur() { return *FResoluteur; }

    QLabel* Label1() const { return FLabel1; }
    QLabel* Label2() const { return FLabel2; }
    QLabel* LabelTemps() const { return FLabelTemps; }
    QLabel* LabelPasse() const { return FLabelPasse; }
    QLabel* LabelHelpSauvegarde() const { return FLabelHelp; }
    TQxbsSkinGaugeLabels* JaugeEchecs() const { return FJauge; }
    TQxbsSkinButton* BtnLancer() const { return FLancer; }
    TQxbsSkinButton* BtnInterrompre() const { return FInterrompreBouton; }
    TQxbsSkinButton* BtnFermer() const { return FFermer; }

    // The save of the current base; true when done.
    std::function<bool()> Enregistrer;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Construire();
    void Afficher();
    void SauvegarderSiDue();

    std::unique_ptr<TResoluteurRencontres> FResoluteur;
    std::unique_ptr<QTimer> FTimer;
    bool FInterrompre = false;
    int64_t FDepart = 0;
    int64_t FProchaineSauvegarde = 0;
    uint32_t FNbAResoudre = 0, FNbSansSolution = 0, FNbResolus = 0, FNbTraites = 0, FNumeroPasse = 1;
    uint32_t FCompteurAppels = 0;

    QLabel *FLabel1 = nullptr, *FLabel2 = nullptr, *FLabelHelp = nullptr;
    QLabel *FLabelTemps = nullptr, *FLabelPasse = nullptr;
    QLabel *FNbAResoudreAff = nullptr, *FNbResolusAff = nullptr, *FNbIrremediablesAff = nullptr;
    TQxbsSkinGaugeLabels* FJauge = nullptr;
    TQxbsSkinButton *FLancer = nullptr, *FInterrompreBouton = nullptr, *FFermer = nullptr;
};

// The two placement commands of the meetings: the calculation window on the program's calculator (made when
// missing), shown without waiting; the solver window, modal.
void InscrireFicheCalculRencontres(std::function<void()>& afficherCalcul, std::function<void()>& resoudre);
