#pragma once

#include <QtWidgets/QWidget>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QImage;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;
class QTreeWidget;
class QAction;
class TCustomTraceur;
class TDocumentXML;
class TNetBase;
class TNetXi;
class TNoeudXML;
class TQxSkinListe;
struct TDialogueFichier;

// The program's bench for its displays and for the reading and writing of bases: a timer opens each chosen
// base, walks the displays of the workgroups at each window size, clicks rows in every list, photographs the
// main window, traces the menus' state and writes text traces and XML reports, answering every message box
// itself. Everything it writes goes to one test folder that the user chooses (by default a new dated folder
// of the user's data); it never empties that folder and never writes outside it.

// A save dialog that asks nothing: it answers its preset file name.
class TSaveDialogMuette {
public:
    std::string FileName;
    bool Execute(std::string& fichier) const
    {
        fichier = FileName;
        return true;
    }
};

namespace TestsAffichage {

enum Genre : int32_t { OuvertureBases = 0, ToutesPermutations = 1, ParcoursSimple = 2, BoucleAffichageCourant = 3 };
// Size codes and names ("" for full screen), selection kinds and names.
enum Taille : int32_t { T1024 = 0, T1280 = 1, T1600 = 2, PleinEcran = 3 };
enum Selection : int32_t { SansSelection = 0, MonoSelection = 1, MultiSelection = 2 };
const char* NomTaille(int32_t taille);
const char* NomSelection(int32_t selection);

// The sizes of a run: 1024, 1600, full screen as ticked, 1280 first when ticked or when none is.
std::vector<int32_t> ListeTailles(bool t1024, bool t1280, bool t1600, bool pleinEcran);
// The selection kinds: one row, two rows as ticked, none first when ticked or when none is.
std::vector<int32_t> ListeSelections(bool sans, bool mono, bool multi);
// Every ordered pair of displays walked: each display, then for each pair not met yet the other and back.
std::vector<std::string> ParcoursToutesPermutations(const std::vector<std::string>& affichages);
// An archived base is read whole into memory before it is written into the test folder: above this, the
// archive is refused.
constexpr uint64_t TailleMaxBaseArchivee = uint64_t(1) << 30;
// A file of the test folder; none for a name that is not one plain file name (empty, ".", "..", a
// separator or a nul byte), so that nothing lands outside the folder.
std::optional<std::filesystem::path> CheminDansDossier(const std::filesystem::path& dossier, const std::string& nom);
// The default test folder: a subfolder of the user's data named after the moment (days since 1899-12-30).
std::filesystem::path DossierTestParDefaut(double maintenant);
// The lines of a base rewritten with other record counts than it was read with (tables by name).
std::vector<std::string> ErreursEcriture(const std::vector<std::pair<std::string, uint32_t>>& avant,
                                         const std::vector<std::pair<std::string, uint32_t>>& apres);
// The skinned lists under a control, top-left first (a list goes before the first one neither left of
// nor above it); a list is not searched inside.
std::vector<TQxSkinListe*> CollecterListes(QWidget* controle);
// The paths of the displays of every visible and enabled workgroup, tab and display, in the tree's order.
std::vector<std::string> AffichagesActifs();
// Whether the report is saved and a new one started after the base of that index (counted from 0): after
// the bases 50, 100, 150... for 50 bases a report, so that the first report holds 51 bases.
bool NouveauRapportApres(int32_t indexBase, int32_t basesParRapport);

} // namespace TestsAffichage

class TFicheTestsAffichage : public QWidget {
    Q_OBJECT

public:
    explicit TFicheTestsAffichage(QWidget* parent = nullptr);
    ~TFicheTestsAffichage() override;

    // ---- controls
    QCheckBox* CheckBox1024;
    QCheckBox* CheckBox1280;
    QCheckBox* CheckBox1600;
    QCheckBox* CheckBoxPleinEcran;
    QRadioButton* RadioTestOuvertureBase;
    QRadioButton* RadioToutePermutation;
    QRadioButton* RadioParcoursSimple;
    QRadioButton* RadioBoucleAffichageCourant;
    QSpinBox* SpinEditBoucle;
    QCheckBox* CheckBoxSansSel;
    QCheckBox* CheckBoxMonoSelection;
    QCheckBox* CheckBoxMultiSelection;
    QCheckBox* CheckBoxTestOUverture;
    QCheckBox* CheckBoxPhoto;
    QCheckBox* CheckBoxCopyBase;
    QCheckBox* CheckBoxTraceEtatMenu;
    // The test folder; empty takes a new dated folder of the user's data.
    QLineEdit* EditDossierTest;
    QPushButton* ButtonDossierTest;
    // The folders and, for the one selected, its bases and archives (several can be selected).
    QTreeWidget* TreeView;
    QListWidget* bsSkinFileListView1;
    QPushButton* ButtonDebutTest;
    QWidget* PanelChoix;
    QWidget* PanelTrace;
    QPlainTextEdit* Memo1;

    // ---- what tests change
    // The step interval in milliseconds.
    int32_t Intervalle = 500;
    // The moment that names the default folder (days since 1899-12-30); the clock when empty.
    std::function<double()> Horloge;
    // A report is saved and a new one started after every so many bases.
    int32_t BasesParRapport = 50;
    // The picture of the whole desktop; the screen's grab when empty.
    std::function<QImage()> CaptureEcran;

    // ---- handlers
    void ButtonDebutTestClick();
    void RadioTestOuvertureBaseClick();
    // The folder tree starts at that folder (the user's home at creation).
    void AfficherDossier(const std::filesystem::path& racine);
    // Number of bases found below the folder, added to the base list.
    int32_t TrouveFichiers(const std::filesystem::path& dossier);
    void InitXMLDocumentRapport();
    void EtapeTest();
    void Stopper() { FStop = true; }

    // ---- state, for the stop command and tests
    bool EnCours() const { return FEnCours; }
    const std::filesystem::path& DossierTest() const { return FDossier; }
    const std::vector<std::string>& Bases() const { return FBases; }
    const std::vector<std::string>& Affichages() const { return FAffichages; }
    const std::vector<int32_t>& Tailles() const { return FTailles; }
    const std::vector<int32_t>& Selections() const { return FSelections; }
    int32_t CompteurRapports() const { return FCompteurRapports; }
    bool DialogueRemplace() const { return FDialogueRemplace != nullptr; }
    QTimer* Timer() const { return FTimer; }
    const TSaveDialogMuette& DialogueMuet() const { return FDialogueMuet; }

    // The harness's message box: the text to the base trace, answered OK without showing anything.
    int32_t MessageMuet(const std::string& texte);
    // The harness's read-error hook of the kernel.
    void SignalerErreurLecture(const std::string& table, uint32_t lus, uint32_t crees);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    struct Crochets;

    int32_t GenreTest() const;
    std::optional<std::filesystem::path> Fichier(const std::string& nom) const;
    bool PreparerDossierTest();
    void Terminer();
    void TesterBase(const std::string& chemin);
    void ParcourirListes();
    // The size, the selection and the display path: the name of a photo.
    std::string NomPhoto(const std::string& chemin) const;
    void PrendrePhoto(const std::string& chemin);
    void PrendrePhotoEcran(const std::string& chemin);
    void AppliquerResolution();
    void TracerMenus();
    void TracerMenu(QAction* element, const std::string& prefixe);
    void Tracer(const std::string& texte, bool ecran = false);
    void OuvrirTraces();
    void EtapeAffichages();
    bool EcrirePNG(const QImage& image, const std::filesystem::path& fichier, bool remplacer);
    void RemettreDialogue();

    std::filesystem::path FDossier;
    std::vector<std::string> FBases;
    int32_t FIndexBase = -1;
    std::vector<int32_t> FTailles;
    std::vector<int32_t> FSelections;
    std::vector<std::string> FAffichages;
    bool FListeAffichages = false;
    int32_t FIndexTaille = -1;
    int32_t FIndexSelection = -1;
    int32_t FIndexAffichage = -1;
    int32_t FCompteur = 0;
    std::string FCheminCourant;
    bool FStop = false;
    bool FEnCours = false;
    QTimer* FTimer;
    std::unique_ptr<TCustomTraceur> FTraceBase;
    std::unique_ptr<TCustomTraceur> FTraceMenus;
    std::unique_ptr<TDocumentXML> FRapport;
    std::unique_ptr<TNoeudXML> FNoeudTests;
    int32_t FCompteurRapports = 0;
    TSaveDialogMuette FDialogueMuet;
    std::unique_ptr<TDialogueFichier> FDialogueRemplace;
    std::unique_ptr<Crochets> FCrochets;
};

// The harness of the maker's menu, while it exists.
TFicheTestsAffichage* FicheTestsAffichage();
// Creates the harness (once) and shows it without waiting.
void LancerTestsAffichage();
// Asks the harness, when it exists, to stop at its next step.
void StopperTestsAffichage();
