#pragma once

// The solver window: the failure solver run over every failed course of the active period, its progress
// watched, stopped, and resumed later at the pass where it stopped; in the council workgroup the same
// window runs the council solver. The relaxation settings sit in it. While it shows, the other windows
// are disabled and the automatic backups wait.

#include "controls/forms/QxFormArrondie.h"
#include "framework/base/Crochets.h"

#include <QtCore/QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class TFicheAssouplissements;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxbsSkinGaugeLabels;
class TQxSkinCheckBox;
class TQxSkinGroupBox;
class TQxSkinRadioButton;
class TTimer;

// The council workgroup's solver, built with the councils, and the course list.
struct CrochetsFicheSolutioneur {
    // The councils in failure. Empty: none.
    std::function<uint32_t()> NombreConseilsEnEchec;
    // The council solver over every failed council (it shows its counters and passes in the window).
    std::function<void()> ResoudreConseils;
    // The council planning display drawn afresh at its next refresh.
    std::function<void()> ForcerActualisationPlanning;
    // The course list sorted again when its first or second sort column is the seventh (the failure
    // reasons). Empty: no list.
    std::function<void()> TrierListeCoursSurRaisons;
};
VOK_CROCHETS(CrochetsFicheSolutioneur, NombreConseilsEnEchec, ResoudreConseils, ForcerActualisationPlanning,
             TrierListeCoursSurRaisons);
CrochetsFicheSolutioneur& CrochetsDeLaFicheSolutioneur();

// The four optional unavailabilities of the base's ignored kinds: classes, teachers, rooms, courses.
constexpr uint64_t BitIndispClasse = uint64_t(1) << 29, BitIndispProf = uint64_t(1) << 30,
                   BitIndispSalle = uint64_t(1) << 31, BitIndispCours = uint64_t(1) << 32;
constexpr uint64_t BitsIndispSouples = BitIndispClasse | BitIndispProf | BitIndispSalle | BitIndispCours;
// The ignored kinds with bits 29 to 32 taken from the choice, every other bit kept.
uint64_t IgnoresAvecIndisponibilites(uint64_t ignores, uint64_t choix);

// The elapsed time of a number of 2-second ticks in the duration abbreviations: "1h05mn", "12mn".
std::string TexteTempsEcoule(uint32_t ticks);

class TFicheSolutioneur : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    TFicheSolutioneur(QWidget* owner, bool conseil);
    ~TFicheSolutioneur() override;

    bool Conseil() const { return FConseil; }
    bool EnCours() const { return FEnCours; }
    void AfficherCompteurs(uint32_t initiaux, uint32_t courants, uint32_t aTraiter, uint32_t traites,
                           uint32_t sansSolution);
    void AfficherPasse(uint32_t passe);

    // Handlers.
    void BtnLancerClick(bool reprendre);
    void BtnInterrompreClick();
    void BtnFermerClick();
    void RadioBtnMethodeClick(bool avancee);
    void ComboBoxNiveauMethodeAvanceeClick();
    void CheckBoxDeplacerCoursFixeMouseUp();
    void ActualiserSurTimer();

    TQxSkinCheckBox* CheckBoxDeplacerCoursFixe() const { return FDeplacerCoursFixe; }
    TQxSkinGroupBox* GroupBoxOptions() const { return FGroupeOptions; }
    TQxSkinGroupBox* GroupBoxMethode() const { return FGroupeMethode; }
    // 0 rooms, 1 courses, 2 teachers, 3 classes.
    TQxSkinCheckBox* CheckSurIndisp(int32_t i) const { return FSurIndisp[size_t(i)]; }
    TQxSkinRadioButton* RadioBtnMethodeStandard() const { return FMethodeStandard; }
    TQxSkinRadioButton* RadioBtnMethodeAvancee() const { return FMethodeAvancee; }
    TQxbsSkinComboBox* ComboBoxNiveauMethodeAvancee() const { return FNiveau; }
    QLabel* LabelTemps() const { return FLabelTemps; }
    QLabel* LabelCoursTraites() const { return FLabelCoursTraites; }
    QLabel* LabelSolution() const { return FLabelSolution; }
    QLabel* LabelPasse() const { return FLabelPasse; }
    QLabel* Label1() const { return FLabel1; }
    QLabel* Label2() const { return FLabel2; }
    QLabel* LabelHelp5() const { return FLabelHelp5; }
    QLabel* PanelEchecs() const { return FPanelEchecs; }
    QLabel* PanelSansSolution() const { return FPanelSansSolution; }
    QLabel* PanelSolution() const { return FPanelSolution; }
    TQxbsSkinGaugeLabels* JaugeEchecs() const { return FJauge; }
    TQxSkinCheckBox* CheckInit() const { return FCheckInit; }
    TQxbsSkinButton* BtnLancer() const { return FLancer; }
    TQxbsSkinButton* BtnReprendre() const { return FReprendre; }
    TQxbsSkinButton* BtnInterrompre() const { return FInterrompre; }
    TQxbsSkinButton* BtnFermer() const { return FFermer; }
    TFicheAssouplissements* Assouplissements() const { return FAssouplissements.get(); }
    TTimer& Timer() const { return *FTimer; }
    uint32_t Tops() const { return FTops; }

    // Closing is refused while a search runs.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void Construire();
    void EcrireIgnores();
    void ReactiverFenetres();
    void LibererAssouplissements();

    bool FConseil;
    bool FEnCours = false;
    bool FSauvegardesSuspendues = false;
    int32_t FPerteQualiteAvant = 0;
    uint32_t FTops = 0;
    std::unique_ptr<TTimer> FTimer;
    std::vector<QPointer<QWidget>> FDesactivees;
    std::unique_ptr<TFicheAssouplissements> FAssouplissements;
    TQxSkinCheckBox* FDeplacerCoursFixe = nullptr;
    TQxSkinGroupBox* FGroupeOptions = nullptr;
    QLabel* FLabelSurIndisp = nullptr;
    TQxSkinCheckBox* FSurIndisp[4] = {};
    TQxSkinGroupBox* FGroupeMethode = nullptr;
    TQxSkinRadioButton *FMethodeStandard = nullptr, *FMethodeAvancee = nullptr;
    QLabel* FLabelNiveau = nullptr;
    TQxbsSkinComboBox* FNiveau = nullptr;
    QLabel *FLabelHelp2 = nullptr, *FLabelHelp3 = nullptr;
    QWidget* FPanelVisu = nullptr;
    QLabel *FLabelCoursTraites = nullptr, *FLabelEchecs = nullptr, *FLabelSansSolution = nullptr,
           *FLabelSolution = nullptr, *FLibelleTemps = nullptr, *FLabelTemps = nullptr, *FLabelPasse = nullptr;
    QLabel *FLabel1 = nullptr, *FLabel2 = nullptr, *FLabelHelp5 = nullptr;
    QLabel *FPanelEchecs = nullptr, *FPanelSansSolution = nullptr, *FPanelSolution = nullptr;
    TQxbsSkinGaugeLabels* FJauge = nullptr;
    QWidget* FPanelGauche = nullptr;
    TQxSkinCheckBox* FCheckInit = nullptr;
    QWidget* FPanelBoutons = nullptr;
    TQxbsSkinButton *FLancer = nullptr, *FReprendre = nullptr, *FInterrompre = nullptr, *FFermer = nullptr;
};

// The window while it exists.
TFicheSolutioneur* FicheSolutioneur();
// The window freed when it waits for its release; then made when missing (for the councils when the command
// came from their workgroup) and shown without waiting.
void LibererFenetreSolveur();
void AfficherSolveur(bool conseils);

// The solver's display and the commands of the window.
void InscrireFicheSolutioneur();
