#pragma once

#include "controls/forms/FichePreparee.h"
#include "controls/forms/QxFormArrondie.h"
#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;
class QTableWidget;
class TEtape;
class TErreurStatut;
class TImportExport;
class TQxbsSkinButton;
class TVokPanel;

// What the wizard asks of the shell: a display of the main window shown, and the current display's workgroup and
// tab ("VOK/COURS/LISTE"; empty when none).
struct CrochetsAssistantExportSTS {
    std::function<void(const std::string& groupe, const std::string& onglet, const std::string& affichage)>
        AfficherAffichage;
    std::function<std::string()> CheminAffichageCourant;
};
VOK_CROCHETS(CrochetsAssistantExportSTS, AfficherAffichage, CheminAffichageCourant);
CrochetsAssistantExportSTS& CrochetsDeLAssistantExportSTS();

// One page of the wizard. Behaviour: 1 shown when entered; 2 its check passed, the wizard goes on at once;
// 4 shown before its check runs; 8 passed over going forward (shown by its own button only).
struct TDefinitionComportementPage {
    // -1: the page moves no step; -2: the page is left out.
    int32_t Etape = 0;
    QLabel* LibelleEtape = nullptr;
    QWidget* Page = nullptr;
    uint8_t Comportement = 0;
    void (*SurEntree)(class TFicheSTSWEBAssistantExport&) = nullptr;
    bool (*Verification)(class TFicheSTSWEBAssistantExport&) = nullptr;
};

// "STSWEB plus facile avec VOK": the checks of the base before an STS-Web export, page after page; a check that
// passes goes on by itself, one that fails stops on its page with what it found and offers to extract the faulty
// data, to go on where that is allowed, or to interrupt. The last pages choose the file and write it.
class TFicheSTSWEBAssistantExport : public TFichePreparee<TQxSkinFormArrondie> {
    Q_OBJECT

public:
    TFicheSTSWEBAssistantExport(TImportExport& echange, uint32_t etablissement, QWidget* owner = nullptr);
    ~TFicheSTSWEBAssistantExport() override;

    // Today's date (the date page's clock; a test sets another).
    std::function<double()> Aujourdhui;
    // Closed for the parameters window: the wizard runs again once it is closed.
    bool Relancer = false;

    TImportExport& Echange;
    uint32_t Etablissement = 0;
    std::vector<std::unique_ptr<TDefinitionComportementPage>> Pages;
    int32_t PageCourante = -1;
    std::vector<uint32_t> CoursRetenus, MatieresRetenues, ProfesseursRetenus, ClassesRetenues, GroupesRetenus;
    std::string NomFichier;
    std::string GroupeDeTravailExtraction;
    std::vector<std::string> LignesGroupes;

    void Avancer(int32_t delta);
    void Afficher(TDefinitionComportementPage& page);
    // The sheet's name of the current page ("PA_CtrlDate"); empty before the first.
    std::string NomPageCourante() const;
    // The page of a sheet's name.
    TDefinitionComportementPage* PageNommee(const std::string& nom) const;
    bool EstPrive() const { return FPrive; }

    void BtnSuivantClick();
    void BtnFermerClick();
    void BtnChangerAnneeScolaireClick();
    void BtnChangerRNEClick();
    void BtnChoixFichierParcourirClick();
    void BtnCtrlGroupeShowClick();
    void RadioButtonCtrlMEFExportClick(int32_t tag);
    void RadioCorrectionGroupeClick();
    void ExtraireCours();
    void ExtraireDonnees();
    bool ProfesseurAHEConforme(uint32_t professeur);

    // The checks and entries of the pages, in their order.
    static bool VerifierAnneeEtNumero(TFicheSTSWEBAssistantExport& f);
    static void EntrerAccueil(TFicheSTSWEBAssistantExport& f);
    static void EntrerControleCours(TFicheSTSWEBAssistantExport& f);
    static bool ControlerCours(TFicheSTSWEBAssistantExport& f);
    static bool ControlerDates(TFicheSTSWEBAssistantExport& f);
    static void EntrerControleConformite(TFicheSTSWEBAssistantExport& f);
    static bool ControlerConformite(TFicheSTSWEBAssistantExport& f);
    static void EntrerControleAHE(TFicheSTSWEBAssistantExport& f);
    static bool ControlerAHE(TFicheSTSWEBAssistantExport& f);
    static void EntrerControleMEF(TFicheSTSWEBAssistantExport& f);
    static bool ControlerMEF(TFicheSTSWEBAssistantExport& f);
    static void EntrerControleGroupes(TFicheSTSWEBAssistantExport& f);
    static bool ControlerGroupes(TFicheSTSWEBAssistantExport& f);
    static void EntrerCorrectionGroupes(TFicheSTSWEBAssistantExport& f);
    static void EntrerControleContrats(TFicheSTSWEBAssistantExport& f);
    static bool ControlerContrats(TFicheSTSWEBAssistantExport& f);
    static void EntrerChoixFichier(TFicheSTSWEBAssistantExport& f);
    static void EntrerEcriture(TFicheSTSWEBAssistantExport& f);
    static bool EcrireFichier(TFicheSTSWEBAssistantExport& f);

    TEtape* EtapeAssistant = nullptr;
    TVokPanel* PanelListeEtape = nullptr;
    QWidget* PageEtapes = nullptr;
    QWidget* VokPanelParenTTabSheet = nullptr;
    TQxbsSkinButton *BtnRetour = nullptr, *BtnFermer = nullptr, *BtnSuivant = nullptr;
    // 1
    QLabel *LabeCtrlAnneeVOK = nullptr, *LabeCtrlAnneeSTS = nullptr, *LabeCtrlRNEVOK = nullptr,
           *LabeCtrlRNESTS = nullptr;
    TQxbsSkinButton *BtnChangerAnneeScolaire = nullptr, *BtnChangerRNE = nullptr;
    // 3
    QLabel *LabelCtrlCoursJauge = nullptr, *LabelCtrlCoursResultat = nullptr;
    QProgressBar* JaugeCtrlCours = nullptr;
    QWidget* PanelCtrlCoursResultat = nullptr;
    // 4
    QLabel *LabelCtrlDate02 = nullptr, *LabelCtrlDate05 = nullptr, *LabelCtrlDate15 = nullptr;
    // 5
    QLabel* LabelCtrlConformite = nullptr;
    QProgressBar *JaugeMatiere = nullptr, *JaugeProf = nullptr, *JaugeClasse = nullptr;
    QLabel *LabelCtrlConformiteMatiereMax = nullptr, *LabelCtrlConformiteProfMax = nullptr,
           *LabelCtrlConformiteClasseMax = nullptr;
    QLabel *LabelCtrlConformiteMatiereNombre = nullptr, *LabelCtrlConformiteProfNombre = nullptr,
           *LabelCtrlConformiteClasseNombre = nullptr;
    QWidget* PanelCtrlConformiteResultat = nullptr;
    // 6
    QLabel *LabelCtrlAREJauge = nullptr, *LabelCtrlAREResultat = nullptr;
    QProgressBar* JaugeCtrlARE = nullptr;
    QWidget* PanelCtrlAREResultat = nullptr;
    // 7
    QLabel *LabelCtrlMEFJauge = nullptr, *LabelCtrlMEFResultat = nullptr;
    QProgressBar* JaugeCtrlMEF = nullptr;
    QWidget* PanelCtrlMEFResultat = nullptr;
    QRadioButton *RadioMEFConserver = nullptr, *RadioMEFIgnorer = nullptr, *RadioMEFCorriger = nullptr;
    // 8, 9
    QLabel *LabelCtrlGroupe04 = nullptr, *LabelCtrlGroupe05 = nullptr;
    QProgressBar* JaugeCtrlGroupe = nullptr;
    QWidget* PanelCtrlGroupeResultat = nullptr;
    QTableWidget* ListeCorrectionGroupe = nullptr;
    QRadioButton *RadioCorrectionGroupeOui = nullptr, *RadioCorrectionGroupeNon = nullptr;
    // 10
    QLabel *LabelCtrlContrat03 = nullptr, *PanelCtrlContratResultat01 = nullptr;
    QProgressBar* JaugeCtrlContrat = nullptr;
    QWidget* PanelCtrlContratResultat = nullptr;
    // 11, 12
    QLineEdit* EditChoixFichierFilePath = nullptr;
    QLabel* LabelEcritureFichier01 = nullptr;
    QWidget* PanelEcritureResultat = nullptr;
    QLineEdit* EditEcritureFichier = nullptr;
    QPlainTextEdit* MemoResultatInfos = nullptr;

protected:
    void Preparation() override;

private:
    QWidget* CreerPage(const char* nom, const char* titre);
    void AjouterPage(int32_t etape, const char* libelle, QWidget* page, uint8_t comportement,
                     void (*entree)(TFicheSTSWEBAssistantExport&), bool (*verification)(TFicheSTSWEBAssistantExport&));
    void DisposerBoutons();
    // BtnSuivant's caption and action; an empty caption hides it.
    void FixerSuivant(const std::string& libelle, std::function<void()> action);
    // A check's page on entering: no button, "Contrôle en cours" under `etat`, the gauge empty, the result hidden.
    void EntrerControle(QLabel* etat, QProgressBar* jauge, QWidget* panneau);
    // Whether a check that found `nombre` faults lets the assistant go on: with none it does; with some it
    // stops on its page: gauge full, count told under `cleResultat`, "Fermer" interrupts and "Suivant"
    // becomes the extraction captioned `cleExtraction`.
    bool PoursuivreSansFautes(QProgressBar* jauge, QLabel* resultat, const char* cleResultat, size_t nombre,
                              QLabel* etat, QWidget* panneau, const char* cleExtraction,
                              std::function<void()> extraire);
    void FixerFermer(const std::string& libelle, std::function<void()> action = {});
    void MasquerBoutons();
    void Respirer();
    // The courses of the base that count, in their order, each diagnosed against `masque` (the gauge
    // following) and given to `examiner`; the retained courses emptied first.
    void ExaminerCours(QProgressBar* jauge, uint16_t masque, const std::function<void(uint32_t, uint16_t)>& examiner);
    // The teachers walked by the conformity and AHE pages, the others passed over.
    template <class F>
    void PourChaqueProfesseurAControler(QProgressBar* jauge, F&& f);

    std::function<void()> FActionSuivant, FActionFermer;
    int32_t FYEtape = 18;
    bool FPrive = false;
};

// The wizard made on the driver (its Etablissement the establishment), shown modally and freed; made and shown again
// after the parameters window its first page opened.
void ExecuterAssistantExportSTS(TImportExport& echange);

// Fills the wizard's operations that the shell gives (displays, lists, the current display's path) and the
// export of the file.
void InscrireAssistantExportSTS(
    std::function<void(const std::string&, const std::string&, const std::string&)> afficherAffichage,
    std::function<std::string()> cheminAffichageCourant);
