/*
 * Drives an unattended run through a series of bases and their displays, leaving traces, pictures
 * and XML reports in one test folder. ButtonDebutTestClick fixes the sizes, selections and bases,
 * installs the hooks and starts a timer. Each tick enters EtapeTest, which either opens the next
 * base through TesterBase or hands over to EtapeAffichages, where one display is shown for the
 * current size and selection. The position between ticks lives in FIndexBase, FIndexTaille,
 * FIndexSelection, FIndexAffichage and FCompteur, so the order in which they are reset matters.
 * Terminer closes the run, whether it finished, was stopped or failed.
 */
#include "shell/FicTestsAffichage.h"

#include "controls/menus/QxPopupMenu.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/BaseCourante.h"
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "framework/base/Traces.h"
#include "framework/base/Version.h"
#include "framework/files/Disque.h"
#include "framework/files/UtilitaireXML.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Fusion.h"
#include "platform/ArchiveZip.h"
#include "platform/DossiersUtilisateur.h"
#include "platform/EcritureSure.h"
#include "shell/ApplicationVok.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicMenus.h"
#include "shell/FicheGlobale.h"
#include "shell/Ficzip.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <exception>
#include <set>

namespace fs = std::filesystem;

namespace {

// The one window of the harness. LancerTestsAffichage fills the pointer and the window's
// destructor clears it, since closing the window deletes it.
TFicheTestsAffichage* GFicheTestsAffichage = nullptr;

// Compares extensions without regard to case: "Paris.vok" gives ".VOK". A name without an
// extension gives an empty string.
std::string ExtensionMajusculeTests(const fs::path& chemin)
{
    std::string e = chemin.extension().string();
    // toupper is undefined for a negative char, which an accented byte can be, hence the passage
    // through unsigned char.
    for (char& c : e)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return e;
}

// Only the extension is looked at, not the content. A file named just ".vok" is refused, because
// std::filesystem treats a leading dot as part of the name and reports no extension.
bool EstFichierBaseTests(const fs::path& chemin)
{
    const std::string e = ExtensionMajusculeTests(chemin);
    return e == ".VOK" || e == ".ZIP";
}

// Lets the posted events of a display change run (the change waits for the end of the click that asked it).
void TraiterMessagesTests()
{
    for (int i = 0; i < 2; ++i)
        QCoreApplication::processEvents();
}

// Full path of a folder or a base, kept on the tree element or the list line because the text
// shown is only the last part of it.
constexpr int RoleCheminTests = Qt::UserRole + 1;
// Marks a tree element whose subfolders were already read, so that expanding it again does not
// read the disk again.
constexpr int RoleRempliTests = Qt::UserRole + 2;

} // namespace

// ---- the parts that need no window ----

namespace TestsAffichage {

// The name goes into the trace and at the head of the picture names. The full screen size falls in
// the default case and gives an empty text, so its pictures start with a hyphen.
const char* NomTaille(int32_t taille)
{
    switch (taille) {
    case T1024:
        return "1024";
    case T1280:
        return "1280";
    case T1600:
        return "1600";
    default:
        return "";
    }
}

// As with NomTaille, the text becomes part of a file name in NomPhoto, so it must not contain a
// slash. Any value other than mono or multi counts as no selection.
const char* NomSelection(int32_t selection)
{
    switch (selection) {
    case MonoSelection:
        return "ET_MONOSELECTION";
    case MultiSelection:
        return "ET_MULTISELECTION";
    default:
        return "ET_NOSELECTION";
    }
}

// Sizes in the order they will be applied. 1280 goes in front when ticked and also stands in when
// nothing is ticked, so the list is never empty: 1024 and 1280 ticked give 1280, 1024, and no tick
// gives 1280 alone.
std::vector<int32_t> ListeTailles(bool t1024, bool t1280, bool t1600, bool pleinEcran)
{
    std::vector<int32_t> tailles;
    if (t1024)
        tailles.push_back(T1024);
    if (t1600)
        tailles.push_back(T1600);
    if (pleinEcran)
        tailles.push_back(PleinEcran);
    // This test comes last because it needs to know whether the others added anything.
    if (t1280 || tailles.empty())
        tailles.insert(tailles.begin(), T1280);
    return tailles;
}

// Same scheme as ListeTailles, with no selection as the first and fallback entry: all three ticked
// give none, mono, multi. EtapeAffichages can therefore count on at least one selection.
std::vector<int32_t> ListeSelections(bool sans, bool mono, bool multi)
{
    std::vector<int32_t> selections;
    if (mono)
        selections.push_back(MonoSelection);
    if (multi)
        selections.push_back(MultiSelection);
    if (sans || selections.empty())
        selections.insert(selections.begin(), SansSelection);
    return selections;
}

// Builds a walk that passes between every two displays in both directions. For A, B, C it gives A
// B A C A B C B C, where A to B, B to A, A to C, C to A, B to C and C to B all occur. With n
// distinct displays the walk has n x n entries, 9 here, so it grows fast.
std::vector<std::string> ParcoursToutesPermutations(const std::vector<std::string>& affichages)
{
    std::vector<std::string> parcours;
    std::set<std::string> rencontres;
    for (const std::string& i : affichages) {
        parcours.push_back(i);
        for (const std::string& j : affichages) {
            // A pair is entered under both orders below, so when B is reached its round trip with
            // A is already known and is left out.
            if (j == i || rencontres.count(i + "-" + j) != 0)
                continue;
            parcours.push_back(j);
            parcours.push_back(i);
            rencontres.insert(i + "-" + j);
            rencontres.insert(j + "-" + i);
        }
    }
    return parcours;
}

// Builds the path of a file directly inside the test folder, or nothing when the name would lead
// elsewhere. The folder must be normalised and carry no trailing separator: "/a/b" with "x.png"
// gives the parent "/a/b", which matches, whereas "/a/b/" would differ from it and refuse every
// name.
std::optional<fs::path> CheminDansDossier(const fs::path& dossier, const std::string& nom)
{
    // The length 2 is given explicitly so that the zero character stays in the set; built from the
    // literal alone, the string would stop after the slash.
    if (dossier.empty() || nom.empty() || nom == "." || nom == ".." ||
        nom.find_first_of(std::string("/\0", 2)) != std::string::npos)
        return std::nullopt;
    // Second check on the finished path: whatever the name was, the result must have the folder
    // itself as its parent.
    const fs::path chemin = (dossier / nom).lexically_normal();
    if (chemin.parent_path() != dossier.lexically_normal())
        return std::nullopt;
    return chemin;
}

// The name is precise to the second only, so two calls close together can give the same folder;
// PreparerDossierTest deals with that by adding a suffix.
fs::path DossierTestParDefaut(double maintenant)
{
    const std::string nom = "Test " + FormatDateTime("yyyy-mm-dd hh-nn-ss", maintenant);
    return DossierDonneesUtilisateur() / "TestsAffichage" / nom;
}

// Compares the article counts taken before writing with those read back, one line for each table
// that is gone or whose count differs. With 5 articles before and 4 after, the table is reported
// with both numbers; equal counts give no line. A table present only in the second list is not
// mentioned.
std::vector<std::string> ErreursEcriture(const std::vector<std::pair<std::string, uint32_t>>& avant,
                                         const std::vector<std::pair<std::string, uint32_t>>& apres)
{
    std::vector<std::string> lignes;
    for (const auto& [nom, nombre] : avant) {
        const std::string& table = nom; // a structured binding is not captured by clang 14's lambdas
        const auto relue = std::find_if(apres.begin(), apres.end(), [&](const auto& t) { return t.first == table; });
        if (relue == apres.end())
            lignes.push_back(Format("!!!ERREUR : La table %s n'a pas été écrites", {nom}));
        else if (relue->second != nombre)
            lignes.push_back(Format("!!!ERREUR ECRITURE table %s NbArticles Av %d NbArticles %d",
                                    {nom, int64_t(nombre), int64_t(relue->second)}));
    }
    return lignes;
}

namespace {
// Walks the widget tree depth first and keeps the lists roughly in reading order. The search does
// not go inside a list once one is found, so a list nested in another is not collected.
void CollecterListesSous(QWidget* controle, std::vector<TQxSkinListe*>& listes)
{
    for (QWidget* fils : controle->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        auto* liste = qobject_cast<TQxSkinListe*>(fils);
        if (liste == nullptr) {
            CollecterListesSous(fils, listes);
            continue;
        }
        // Positions are compared in global coordinates because the lists have different parents,
        // and their local positions would not be comparable.
        const QPoint coin = liste->mapToGlobal(QPoint(0, 0));
        // The new list goes before the first one whose corner is neither left of it nor above it.
        // A list at (100, 0) goes before one at (200, 0), but after one at (0, 100), which lies to
        // its left. This is not a total order, so the result also depends on the order in which
        // the children are met.
        const auto avant = std::find_if(listes.begin(), listes.end(), [&](TQxSkinListe* l) {
            const QPoint autre = l->mapToGlobal(QPoint(0, 0));
            return autre.x() >= coin.x() && autre.y() >= coin.y();
        });
        listes.insert(avant, liste);
    }
}
} // namespace

// Paths of the displays that can be reached now: group, tab and display must each be visible and
// active, so one inactive group removes everything below it. Without work groups the list is
// empty. The paths are what AfficherAffichageParChemin is later given.
std::vector<std::string> AffichagesActifs()
{
    std::vector<std::string> affichages;
    if (TGroupesDeTravailVOK* groupes = ApplicationVok().GroupesDeTravail()) {
        bool change = false;
        // The tree is brought up to date with the loaded base before its flags are read, since
        // TesterBase calls this just after opening another base.
        groupes->MettreAJourArborescence(change, BaseChargee(0));
        for (int32_t g = 0; g < groupes->Nombre(); ++g) {
            TGroupeDeTravail* groupe = groupes->Groupe(g);
            if (groupe == nullptr || !groupe->Visible || !groupe->Actif)
                continue;
            for (int32_t o = 0; o < groupe->Onglets()->Nombre(); ++o) {
                TOnglet* onglet = groupe->Onglets()->Onglet(o);
                if (onglet == nullptr || !onglet->Visible || !onglet->Actif)
                    continue;
                for (int32_t a = 0; a < onglet->Affichages()->Nombre(); ++a) {
                    TAffichage* affichage = onglet->Affichages()->Affichage(a);
                    if (affichage != nullptr && affichage->Visible && affichage->Actif)
                        affichages.push_back(affichage->Chemin());
                }
            }
        }
    }
    return affichages;
}

// With 10 bases per report the answer is yes at indexes 10, 20, 30 and no at 0, where nothing has
// been reported yet. A count of zero or less turns the splitting off, and is tested before the
// modulo so that there is no division by zero.
bool NouveauRapportApres(int32_t indexBase, int32_t basesParRapport)
{
    return indexBase > 0 && basesParRapport > 0 && indexBase % basesParRapport == 0;
}

// Looks at the descendants only, not at the widget passed in. A null widget gives an empty list,
// which lets ParcourirListes pass the main screen without testing it.
std::vector<TQxSkinListe*> CollecterListes(QWidget* controle)
{
    std::vector<TQxSkinListe*> listes;
    if (controle != nullptr)
        CollecterListesSous(controle, listes);
    return listes;
}

} // namespace TestsAffichage


// The hooks the harness holds for the time of a run; each is put back as it was when the run ends, the
// window goes or a step throws.
struct TFicheTestsAffichage::Crochets {
    using TLecture = std::function<void(TNetBase&, TNetXi&, uint32_t, uint32_t)>;

    // Message boxes are silenced from the construction on, since a box waiting for an answer would
    // block the run. The hook holds a plain pointer to the window, so this object must go before
    // the window does; the window's destructor sees to it.
    explicit Crochets(TFicheTestsAffichage* fiche)
        : Message(CrochetsDuMessage().AfficherMessage,
                  [fiche](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, PanneauMessage, int32_t,
                          int32_t, int32_t, bool) { return fiche->MessageMuet(texte); })
    {
    }
    // TesterBase calls this for every base of an opening run, but only the first call installs the
    // hook. It then stays in place until the whole structure is destroyed.
    void InstallerLecture(TFicheTestsAffichage* fiche)
    {
        if (!Lecture)
            Lecture.emplace(CrochetsDeLaBase().RapportChargement, TLecture([fiche](TNetBase&, TNetXi& t, uint32_t lus,
                                                                                    uint32_t crees) {
                                fiche->SignalerErreurLecture(t.Nom, lus, crees);
                            }));
    }

    // Held for the whole run.
    TInstallationCrochet<TCrochetAfficherMessage> Message;
    // Empty unless the run is of the opening kind.
    std::optional<TInstallationCrochet<TLecture>> Lecture;
};

// Builds the window and its connections. The order matters at the end: the tree signals are
// connected before AfficherDossier selects the root, so that this first selection already fills
// the list of bases.
TFicheTestsAffichage::TFicheTestsAffichage(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("FicheTestsAffichage");
    setWindowTitle(TexteTraduit("FicTestsAffichageCaption"));
    // Closing destroys the window, along with its choices and trace; the next launch builds a new
    // one.
    setAttribute(Qt::WA_DeleteOnClose);
    FTimer = new QTimer(this);
    FTimer->setObjectName("Timer");
    connect(FTimer, &QTimer::timeout, this, &TFicheTestsAffichage::EtapeTest);

    auto* principal = new QVBoxLayout(this);
    PanelChoix = new QWidget(this);
    PanelChoix->setObjectName("PanelChoix");
    principal->addWidget(PanelChoix);
    auto* choix = new QHBoxLayout(PanelChoix);
    choix->setContentsMargins(0, 0, 0, 0);

    // Left: the bases.
    auto* gauche = new QVBoxLayout;
    choix->addLayout(gauche, 3);
    TreeView = new QTreeWidget(PanelChoix);
    TreeView->setObjectName("TreeView");
    TreeView->setHeaderHidden(true);
    gauche->addWidget(TreeView, 1);
    bsSkinFileListView1 = new QListWidget(PanelChoix);
    bsSkinFileListView1->setObjectName("bsSkinFileListView1");
    bsSkinFileListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    gauche->addWidget(bsSkinFileListView1, 1);
    auto* ligneDossier = new QHBoxLayout;
    ligneDossier->addWidget(new QLabel(TexteTraduit("FicTestsAffichageDossierTest"), PanelChoix));
    EditDossierTest = new QLineEdit(PanelChoix);
    EditDossierTest->setObjectName("EditDossierTest");
    EditDossierTest->setPlaceholderText(TexteTraduit("FicTestsAffichageDossierParDefaut"));
    ligneDossier->addWidget(EditDossierTest, 1);
    ButtonDossierTest = new QPushButton(TexteTraduit("FicTestsAffichageChoisirDossier"), PanelChoix);
    ButtonDossierTest->setObjectName("ButtonDossierTest");
    ligneDossier->addWidget(ButtonDossierTest);
    gauche->addLayout(ligneDossier);

    // Right: what the run does.
    auto* droite = new QVBoxLayout;
    choix->addLayout(droite, 2);
    auto* boiteTailles = new QGroupBox(TexteTraduit("FicTestsAffichageTailles"), PanelChoix);
    auto* tailles = new QVBoxLayout(boiteTailles);
    auto caseACocher = [](QWidget* parent, QLayout* disposition, const char* nom, const QString& libelle, bool coche) {
        auto* c = new QCheckBox(libelle, parent);
        c->setObjectName(nom);
        c->setChecked(coche);
        disposition->addWidget(c);
        return c;
    };
    CheckBox1024 = caseACocher(boiteTailles, tailles, "CheckBox1024", "1024 x 768", false);
    CheckBox1280 = caseACocher(boiteTailles, tailles, "CheckBox1280", "1280 x 1024", true);
    CheckBox1600 = caseACocher(boiteTailles, tailles, "CheckBox1600", "1600 x 1200", false);
    CheckBoxPleinEcran =
        caseACocher(boiteTailles, tailles, "CheckBoxPleinEcran", TexteTraduit("FicTestsAffichagePleinEcran"), false);
    droite->addWidget(boiteTailles);

    auto* boiteGenre = new QGroupBox(TexteTraduit("FicTestsAffichageGenre"), PanelChoix);
    auto* genres = new QVBoxLayout(boiteGenre);
    auto bouton = [&](const char* nom, const QString& libelle) {
        auto* r = new QRadioButton(libelle, boiteGenre);
        r->setObjectName(nom);
        genres->addWidget(r);
        // clicked is sent for a user's click and not for setChecked, so the default choice made
        // below does not run the handler.
        connect(r, &QRadioButton::clicked, this, &TFicheTestsAffichage::RadioTestOuvertureBaseClick);
        return r;
    };
    RadioTestOuvertureBase = bouton("RadioTestOuvertureBase", "OuvertureBases");
    RadioToutePermutation = bouton("RadioToutePermutation", TexteTraduit("FicTestsAffichageToutesPermutations"));
    RadioParcoursSimple = bouton("RadioParcoursSimple", TexteTraduit("FicTestsAffichageParcoursSimple"));
    RadioBoucleAffichageCourant = bouton("RadioBoucleAffichageCourant", TexteTraduit("FicTestsAffichageBoucle"));
    RadioBoucleAffichageCourant->setChecked(true);
    auto* ligneBoucle = new QHBoxLayout;
    ligneBoucle->addWidget(new QLabel(TexteTraduit("FicTestsAffichageRepetitions"), boiteGenre));
    SpinEditBoucle = new QSpinBox(boiteGenre);
    SpinEditBoucle->setObjectName("SpinEditBoucle");
    // Zero means that each display is shown once and that no picture of the whole screen is taken;
    // from 1 on, the value is the number of showings.
    SpinEditBoucle->setRange(0, 1000);
    ligneBoucle->addWidget(SpinEditBoucle);
    genres->addLayout(ligneBoucle);
    droite->addWidget(boiteGenre);

    auto* boiteSelections = new QGroupBox(TexteTraduit("FicTestsAffichageSelections"), PanelChoix);
    auto* selections = new QVBoxLayout(boiteSelections);
    CheckBoxSansSel =
        caseACocher(boiteSelections, selections, "CheckBoxSansSel", TexteTraduit("FicTestsAffichageSansSelection"), true);
    CheckBoxMonoSelection = caseACocher(boiteSelections, selections, "CheckBoxMonoSelection",
                                        TexteTraduit("FicTestsAffichageMonoSelection"), true);
    CheckBoxMultiSelection = caseACocher(boiteSelections, selections, "CheckBoxMultiSelection",
                                         TexteTraduit("FicTestsAffichageMultiSelection"), true);
    droite->addWidget(boiteSelections);

    auto* options = new QVBoxLayout;
    CheckBoxTestOUverture =
        caseACocher(PanelChoix, options, "CheckBoxTestOUverture", TexteTraduit("FicTestsAffichageRouvrir"), false);
    CheckBoxPhoto = caseACocher(PanelChoix, options, "CheckBoxPhoto", TexteTraduit("FicTestsAffichagePhoto"), false);
    CheckBoxCopyBase =
        caseACocher(PanelChoix, options, "CheckBoxCopyBase", TexteTraduit("FicTestsAffichageCopier"), false);
    CheckBoxTraceEtatMenu =
        caseACocher(PanelChoix, options, "CheckBoxTraceEtatMenu", TexteTraduit("FicTestsAffichageTraceMenus"), false);
    droite->addLayout(options);
    ButtonDebutTest = new QPushButton(TexteTraduit("FicTestsAffichageLancer"), PanelChoix);
    ButtonDebutTest->setObjectName("ButtonDebutTest");
    droite->addWidget(ButtonDebutTest);
    droite->addStretch(1);

    PanelTrace = new QWidget(this);
    PanelTrace->setObjectName("PanelTrace");
    auto* trace = new QVBoxLayout(PanelTrace);
    trace->setContentsMargins(0, 0, 0, 0);
    Memo1 = new QPlainTextEdit(PanelTrace);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    trace->addWidget(Memo1);
    principal->addWidget(PanelTrace, 1);
    // The trace panel takes the place of the choices once a run starts.
    PanelTrace->hide();

    connect(ButtonDebutTest, &QPushButton::clicked, this, &TFicheTestsAffichage::ButtonDebutTestClick);
    connect(ButtonDossierTest, &QPushButton::clicked, this, [this] {
        const QString d = QFileDialog::getExistingDirectory(this, TexteTraduit("FicTestsAffichageDossierTest"),
                                                            EditDossierTest->text());
        // An empty answer means the dialog was cancelled; the folder typed before is then kept.
        if (!d.isEmpty())
            EditDossierTest->setText(d);
    });
    // Subfolders are read only when a folder is expanded, one level at a time, so opening the
    // window does not go through the whole disk.
    connect(TreeView, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* element) {
        if (element->data(0, RoleRempliTests).toBool())
            return;
        element->setData(0, RoleRempliTests, true);
        qDeleteAll(element->takeChildren());
        const fs::path dossier = element->data(0, RoleCheminTests).toString().toStdString();
        // With an error code, a folder that cannot be opened gives an empty iteration instead of
        // an exception thrown inside a Qt signal handler.
        std::error_code e;
        std::vector<fs::path> sous;
        // Folders whose name starts with a dot, hidden by convention, are left out of the tree.
        for (const auto& x : fs::directory_iterator(dossier, fs::directory_options::skip_permission_denied, e))
            if (x.is_directory(e) && x.path().filename().string()[0] != '.')
                sous.push_back(x.path());
        std::sort(sous.begin(), sous.end());
        for (const fs::path& s : sous) {
            auto* fils = new QTreeWidgetItem(element, {QString::fromStdString(s.filename().string())});
            fils->setData(0, RoleCheminTests, QString::fromStdString(s.string()));
            // The children are not known yet, so the expansion arrow is forced; without it the
            // folder could not be expanded and would never be read. A folder without subfolders
            // shows the arrow too.
            fils->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        }
    });
    // The list follows the current folder and shows only the bases directly in it. The search
    // below that folder belongs to TrouveFichiers, when the run starts.
    connect(TreeView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* element) {
        bsSkinFileListView1->clear();
        if (element == nullptr)
            return;
        const fs::path dossier = element->data(0, RoleCheminTests).toString().toStdString();
        std::error_code e;
        std::vector<fs::path> fichiers;
        for (const auto& x : fs::directory_iterator(dossier, fs::directory_options::skip_permission_denied, e))
            if (x.is_regular_file(e) && EstFichierBaseTests(x.path()))
                fichiers.push_back(x.path());
        std::sort(fichiers.begin(), fichiers.end());
        for (const fs::path& f : fichiers) {
            auto* ligne = new QListWidgetItem(QString::fromStdString(f.filename().string()), bsSkinFileListView1);
            ligne->setData(RoleCheminTests, QString::fromStdString(f.string()));
        }
    });
    AfficherDossier(QDir::homePath().toStdString());
    resize(720, 520);
}

// The timer stops first so that no step can start during the destruction. The hooks and the
// replaced save dialog both hold a pointer to this window, so they are put back while it still
// exists.
TFicheTestsAffichage::~TFicheTestsAffichage()
{
    FTimer->stop();
    FCrochets.reset();
    RemettreDialogue();
    if (GFicheTestsAffichage == this)
        GFicheTestsAffichage = nullptr;
}

// A run in progress is ended first, so that its report is saved and its hooks are released before
// the window goes.
void TFicheTestsAffichage::closeEvent(QCloseEvent* e)
{
    if (FEnCours)
        Terminer();
    QWidget::closeEvent(e);
}

// Puts a single root in the tree, unread until it is expanded. Making it current is what fills the
// list of bases, through currentItemChanged.
void TFicheTestsAffichage::AfficherDossier(const fs::path& racine)
{
    TreeView->clear();
    auto* element = new QTreeWidgetItem(TreeView, {QString::fromStdString(racine.string())});
    element->setData(0, RoleCheminTests, QString::fromStdString(racine.string()));
    element->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    TreeView->setCurrentItem(element);
}

// The kind of run is read from the buttons at each step and not stored. They sit in the panel
// hidden at the start, which keeps the user from changing the kind midway. The loop is the answer
// when no other button is checked.
int32_t TFicheTestsAffichage::GenreTest() const
{
    if (RadioTestOuvertureBase->isChecked())
        return TestsAffichage::OuvertureBases;
    if (RadioToutePermutation->isChecked())
        return TestsAffichage::ToutesPermutations;
    if (RadioParcoursSimple->isChecked())
        return TestsAffichage::ParcoursSimple;
    return TestsAffichage::BoucleAffichageCourant;
}

// Opening bases uses no selection, so those boxes are disabled for it. The program's save dialog
// is also replaced by a silent one, whose file name TesterBase sets for each base, and it is
// restored as soon as another kind is chosen.
void TFicheTestsAffichage::RadioTestOuvertureBaseClick()
{
    const bool ouverture = RadioTestOuvertureBase->isChecked();
    for (QCheckBox* c : {CheckBoxSansSel, CheckBoxMonoSelection, CheckBoxMultiSelection})
        c->setEnabled(!ouverture);
    // The saved copy also serves as the flag: a second click on the same button must not save the
    // dialog already replaced, or the real one would be lost.
    if (ouverture && !FDialogueRemplace) {
        TDialogueFichier& dialogue = FicheGlobale().SaveDialogVOK;
        FDialogueRemplace = std::make_unique<TDialogueFichier>(dialogue);
        dialogue.Remplacement = [this](std::string& fichier) { return FDialogueMuet.Execute(fichier); };
    } else if (!ouverture) {
        RemettreDialogue();
    }
}

// Can be called at any time: without a saved copy it does nothing, so a click on another kind and
// the destructor may both call it.
void TFicheTestsAffichage::RemettreDialogue()
{
    if (!FDialogueRemplace)
        return;
    FicheGlobale().SaveDialogVOK = *FDialogueRemplace;
    FDialogueRemplace.reset();
}

// The way to a file name in the test folder for traces, reports, copies and pictures. Callers must
// handle the empty result, which a refused name gives.
std::optional<fs::path> TFicheTestsAffichage::Fichier(const std::string& nom) const
{
    return TestsAffichage::CheminDansDossier(FDossier, nom);
}

// Decides on the test folder and leaves FDossier unchanged on failure. It runs before the message
// hook is installed, so its own error boxes are really shown to the user.
bool TFicheTestsAffichage::PreparerDossierTest()
{
    const std::string texte = EditDossierTest->text().trimmed().toStdString();
    std::error_code e;
    fs::path dossier;
    if (texte.empty()) {
        // A new folder: a second run in the same second takes the next free name.
        const fs::path base = TestsAffichage::DossierTestParDefaut(Horloge ? Horloge() : Now());
        dossier = base;
        // If the default name exists, "-2" is tried, then "-3", each time added to the original
        // name and not to the previous attempt.
        for (int i = 2; fs::exists(dossier, e); ++i)
            dossier = base.string() + "-" + std::to_string(i);
    } else {
        // A relative text is taken from the current working directory.
        dossier = fs::absolute(fs::path(texte), e);
    }
    // FDossier must be in normal form because TrouveFichiers compares found paths with it and
    // CheminDansDossier compares it with a parent path.
    dossier = dossier.lexically_normal();
    // A trailing separator leaves an empty file name: "/tmp/essai/" becomes "/tmp/essai". Left in
    // place, it would make CheminDansDossier refuse every file.
    if (!dossier.has_filename())
        dossier = dossier.parent_path();
    if (fs::exists(dossier, e)) {
        // An existing folder is accepted only when empty. Files of an earlier run would mix with
        // the new ones, and PrendrePhoto would keep an old picture instead of taking a new one. If
        // the content cannot be read, is_empty answers false and the folder is refused as well.
        if (!fs::is_directory(dossier, e) || !fs::is_empty(dossier, e)) {
            AfficherMessage(true, TraduireCleFormat("FicTestsAffichageDossierNonVide", {dossier.string()}), "", true,
                            0, BoutonsMessage::OK, 5);
            return false;
        }
    } else if (!fs::create_directories(dossier, e) || e) {
        AfficherMessage(true,
                        TraduireCleFormat("FicTestsAffichageDossierImpossible",
                                          {dossier.string(), TexteErreurSysteme(e.value())}),
                        "", true, 0, BoutonsMessage::OK, 5);
        return false;
    }
    FDossier = dossier;
    EditDossierTest->setText(QString::fromStdString(dossier.string()));
    return true;
}

// Sets up a run and returns at once; the work is done by the timer. The test folder must be ready
// before the bases are searched, because the copies go into it and the search must leave it out.
void TFicheTestsAffichage::ButtonDebutTestClick()
{
    if (FEnCours || !PreparerDossierTest())
        return;
    // 1. Message boxes are answered here; the base checker's debugging stays off.
    FCrochets = std::make_unique<Crochets>(this);
    if (const CrochetsFusion& fusion = CrochetsDeLaFusion(); fusion.FixerVerificateurActif)
        fusion.FixerVerificateurActif(false);
    // 2. and 3.
    FTailles = TestsAffichage::ListeTailles(CheckBox1024->isChecked(), CheckBox1280->isChecked(),
                                            CheckBox1600->isChecked(), CheckBoxPleinEcran->isChecked());
    FSelections = TestsAffichage::ListeSelections(CheckBoxSansSel->isChecked(), CheckBoxMonoSelection->isChecked(),
                                                  CheckBoxMultiSelection->isChecked());
    // 4.
    PanelChoix->hide();
    PanelTrace->show();
    // Terminer shows the window again, then with the trace panel in place of the choices.
    hide();
    // 6. The bases selected, else those found below the selected folder.
    FBases.clear();
    for (QListWidgetItem* ligne : bsSkinFileListView1->selectedItems())
        FBases.push_back(ligne->data(RoleCheminTests).toString().toStdString());
    // The loop on the current display opens no base: it walks the one open.
    if (FBases.empty() && GenreTest() != TestsAffichage::BoucleAffichageCourant)
        if (QTreeWidgetItem* dossier = TreeView->currentItem())
            TrouveFichiers(dossier->data(0, RoleCheminTests).toString().toStdString());
    // 7.
    if (GenreTest() == TestsAffichage::OuvertureBases)
        InitXMLDocumentRapport();
    // 8.
    FIndexBase = -1;
    FIndexTaille = FIndexSelection = FIndexAffichage = -1;
    FCompteur = 0;
    FAffichages.clear();
    // With FListeAffichages false and FCheminCourant empty, EtapeTest knows that no walk is under
    // way and takes the next base.
    FListeAffichages = false;
    FCheminCourant.clear();
    FStop = false;
    FEnCours = true;
    FTimer->start(Intervalle);
}

// Searches a folder and everything below it, adds the bases to FBases and returns how many were
// added. No base trace is open at this point, so a copy failure appears only in the window's memo.
int32_t TFicheTestsAffichage::TrouveFichiers(const fs::path& dossier)
{
    std::error_code e;
    std::vector<fs::directory_entry> entrees;
    for (const auto& x : fs::directory_iterator(dossier, fs::directory_options::skip_permission_denied, e))
        entrees.push_back(x);
    // The order given by the file system is unspecified. Sorting makes the base numbers, and so
    // the names of the trace files, the same from one run to the next.
    std::sort(entrees.begin(), entrees.end());
    int32_t nombre = 0;
    for (const fs::directory_entry& x : entrees) {
        // The test folder's own copies are not bases to test.
        if (x.path().lexically_normal() == FDossier)
            continue;
        // Links to folders are not followed, since one pointing to a parent would make the
        // recursion go round without end.
        if (x.is_directory(e) && !x.is_symlink(e)) {
            nombre += TrouveFichiers(x.path());
            continue;
        }
        if (!x.is_regular_file(e) || !EstFichierBaseTests(x.path()))
            continue;
        if (CheckBoxCopyBase->isChecked()) {
            // The current size of FBases goes in front of the name, so two files called "x.vok" in
            // different folders become for instance "0-x.vok" and "1-x.vok". A failed copy adds
            // nothing, and its number goes to the next file.
            const auto copie = Fichier(std::to_string(FBases.size()) + "-" + x.path().filename().string());
            if (!copie || !CopierFichierSur(x.path(), *copie)) {
                Tracer(Format("!! COPIE IMPOSSIBLE %s", {x.path().string()}), true);
                continue;
            }
            FBases.push_back(copie->string());
        } else {
            FBases.push_back(x.path().string());
        }
        ++nombre;
    }
    return nombre;
}

// Saves the current report, if there is one, then starts a new one. The same call therefore opens
// the first report, splits a long run and writes the last report from Terminer.
void TFicheTestsAffichage::InitXMLDocumentRapport()
{
    if (FRapport) {
        // The number is that of the report being closed; it is raised only after the save.
        const auto fichier = Fichier(Format("Rapport_Test%d.xml", {int64_t(FCompteurRapports)}));
        try {
            if (fichier)
                FRapport->EnregistrerFichier(fichier->string());
        } catch (const std::exception& e) {
            Tracer(Format("!! RAPPORT NON ENREGISTRE %s", {e.what()}), true);
        }
    }
    ++FCompteurRapports;
    FRapport = std::make_unique<TDocumentXML>();
    TNoeudXML racine = TUtilitaireXML::InitialiserDocument(*FRapport, "RAPPORT_BASES", "UTF-8", "1.0");
    TypeVersion version{};
    InitialiserVersionDuProgramme(version);
    TNoeudXML logiciel = racine.AjouterFils("LOGICIEL");
    logiciel.AjouterFils("NOM").FixerTexte(NomVersion(version));
    logiciel.AjouterFils("VERSION").FixerTexte(std::to_string(version.Majeure));
    logiciel.AjouterFils("SOUSVERSION").FixerTexte(std::to_string(version.Mineure));
    logiciel.AjouterFils("RELEASE").FixerTexte(std::to_string(version.Revision));
    logiciel.AjouterFils("SOUSRELEASE").FixerTexte(std::to_string(version.Construction));
    logiciel.AjouterFils("LANGUE").FixerTexte("FR");
    // Kept from one step to the next: TesterBase adds the summary of each base under this node.
    FNoeudTests = std::make_unique<TNoeudXML>(racine.AjouterFils("TESTS"));
}

// Writes to the trace file of the current base if one is open, and to the memo only when asked.
// Before the first base and after Terminer the file part is simply skipped.
void TFicheTestsAffichage::Tracer(const std::string& texte, bool ecran)
{
    if (FTraceBase)
        FTraceBase->EcrireLigne(texte);
    if (ecran)
        Memo1->appendPlainText(QString::fromStdString(texte));
}

// Takes the place of the message box during a run: the text goes to the base trace and the answer
// is OK whatever buttons were offered.
int32_t TFicheTestsAffichage::MessageMuet(const std::string& texte)
{
    // A message before the first base trace is answered and dropped.
    if (FTraceBase)
        FTraceBase->EcrireLigne(texte);
    return ResultatMessage::OK;
}

// Reached from the loading hook, which is installed only in runs that open bases.
void TFicheTestsAffichage::SignalerErreurLecture(const std::string& table, uint32_t lus, uint32_t crees)
{
    Tracer(Format("!!! ERREUR LECTURE : Table %s NbNetXi = %d NbXiCree = %d", {table, int64_t(lus), int64_t(crees)}),
           true);
}

// Ends a run from any state. The last report is saved while the base trace is still open, because
// InitXMLDocumentRapport writes a failed save there.
void TFicheTestsAffichage::Terminer()
{
    FTimer->stop();
    FEnCours = false;
    show();
    if (FRapport) {
        // Called for its first half, the save. The new empty report it creates is thrown away just
        // after.
        InitXMLDocumentRapport();
        FRapport.reset();
        FNoeudTests.reset();
    }
    FCrochets.reset();
    FTraceBase.reset();
    FTraceMenus.reset();
}

// One trace per base, numbered like the base: "SortieFichier0.txt" for the first. The previous
// files are released first, so if a new one cannot be named nothing more goes into the old one.
void TFicheTestsAffichage::OuvrirTraces()
{
    FTraceBase.reset();
    FTraceMenus.reset();
    if (const auto f = Fichier(Format("SortieFichier%d.txt", {int64_t(FIndexBase)})))
        FTraceBase = std::make_unique<TTraceurTexte>(f->string());
    if (CheckBoxTraceEtatMenu->isChecked())
        if (const auto f = Fichier(Format("TraceMenus%d.txt", {int64_t(FIndexBase)})))
            FTraceMenus = std::make_unique<TTraceurTexte>(f->string());
}

// One tick of the timer. It does one thing only, opening a base or showing a display, then returns
// to the event loop so that the application stays responsive and a stop request can be taken into
// account.
void TFicheTestsAffichage::EtapeTest()
{
    if (!FEnCours)
        return;
    try {
        if (FStop) {
            Terminer();
            return;
        }
        // True when no walk is in progress. After a base that failed, or in a run that only opens
        // bases, FListeAffichages stays false, so the next tick passes to the following base.
        if (!FListeAffichages && FCheminCourant.empty()) {
            const bool boucle = GenreTest() == TestsAffichage::BoucleAffichageCourant;
            ++FIndexBase;
            // The loop on the current display has no base list to run out of, so reaching the end
            // does not finish it.
            if (FIndexBase >= static_cast<int32_t>(FBases.size()) && !boucle) {
                Terminer();
                return;
            }
            // Opening a base can take longer than the interval and may process events. The timer
            // is stopped meanwhile and started again at the end, so the interval counts from the
            // end of the work.
            FTimer->stop();
            OuvrirTraces();
            std::string base;
            if (FIndexBase < static_cast<int32_t>(FBases.size())) {
                base = FBases[size_t(FIndexBase)];
            } else {
                BaseCouranteGuard principale(0);
                base = NomBaseCourante();
            }
            const std::string ligne = Format("Test de la base %s", {base});
            Tracer(ligne, true);
            if (FTraceMenus)
                FTraceMenus->EcrireLigne(ligne);
            if (boucle) {
                // The path is kept for the whole run. Since it is not empty, the later ticks go
                // straight to EtapeAffichages, and the loop starts again until it is stopped.
                FCheminCourant = ApplicationVok().CheminAffichageCourant();
                if (FCheminCourant.empty()) {
                    Tracer("!! AUCUN AFFICHAGE COURANT", true);
                    Terminer();
                    return;
                }
            } else {
                TesterBase(base);
            }
            if (FListeAffichages) {
                const std::string nombre =
                    Format("AFFICHAGES NOMBRE NAVIGATION %d", {int64_t(FAffichages.size())});
                Tracer(nombre, true);
                if (FTraceMenus)
                    FTraceMenus->EcrireLigne(nombre);
            }
            // The new walk must start from its first size: EtapeAffichages recognises a start by
            // indexes of -1.
            FIndexTaille = FIndexSelection = FIndexAffichage = -1;
            FCompteur = 0;
            if (FRapport && TestsAffichage::NouveauRapportApres(FIndexBase, BasesParRapport))
                InitXMLDocumentRapport();
            FTimer->start(Intervalle);
            return;
        }
        EtapeAffichages();
    } catch (const std::exception& e) {
        // Traced before Terminer, which closes the trace file.
        Tracer(Format("!! EXCEPTION %s", {e.what()}), true);
        Terminer();
    }
}

// Three nested loops spread over the ticks: sizes outside, then selections, then displays, each
// shown as many times as asked. With 1 size, 3 selections and 4 displays shown once, 12 displays
// are made. The for loop only turns again to pass from the last display to the next selection; the
// other paths return.
void TFicheTestsAffichage::EtapeAffichages()
{
    const bool boucle = GenreTest() == TestsAffichage::BoucleAffichageCourant;
    const int32_t tailles = static_cast<int32_t>(FTailles.size());
    const int32_t selections = static_cast<int32_t>(FSelections.size());
    const int32_t affichages = boucle ? 1 : static_cast<int32_t>(FAffichages.size());
    const int32_t repetitions = SpinEditBoucle->value();
    for (;;) {
        // Both indexes at -1 mean that a new size begins, either at the start or after the last
        // selection of the previous size.
        if (FIndexSelection == -1 && FIndexAffichage == -1) {
            if (FIndexTaille >= tailles - 1) {
                // Every size done: the next step passes to the next base (the loop starts the sizes over).
                FIndexTaille = -1;
                FCompteur = 0;
                FAffichages.clear();
                FListeAffichages = false;
                return;
            }
            ++FIndexTaille;
            AppliquerResolution();
            Tracer(TestsAffichage::NomTaille(FTailles[size_t(FIndexTaille)]), true);
        }
        if (FIndexAffichage == -1) {
            FCompteur = 0;
            if (FIndexSelection >= selections - 1) {
                // Back to -1 so that the next tick takes the following size. The timer is still
                // running here, as it is stopped only further down.
                FIndexSelection = -1;
                return;
            }
            ++FIndexSelection;
            Tracer(TestsAffichage::NomSelection(FSelections[size_t(FIndexSelection)]), true);
        }
        // The same display again while repetitions remain, the last display as well as the others.
        const bool avancer = FIndexAffichage == -1 || repetitions == 0 || repetitions < FCompteur;
        // Also covers a base without displays: -1 >= -1 holds, so each selection is passed over in
        // turn and nothing is read from the empty list.
        if (avancer && FIndexAffichage >= affichages - 1) {
            FIndexAffichage = -1;
            continue;
        }
        if (avancer) {
            ++FIndexAffichage;
            FCompteur = 1;
        }
        const std::string chemin = boucle ? FCheminCourant : FAffichages[size_t(FIndexAffichage)];
        // The step processes pending events itself; a timer still running could then enter
        // EtapeTest again in the middle of it.
        FTimer->stop();
        try {
            if (!boucle)
                Tracer("AFFICHAGE " + chemin);
            ApplicationVok().AfficherAffichageParChemin(chemin, boucle);
            // The pictures and the clicks on the lists need the new display in place, and the
            // change is only carried out by posted events.
            TraiterMessagesTests();
            Tracer("--- Avant Traitement étape");
            ParcourirListes();
            Tracer("--- Après Traitement étape");
            if (CheckBoxTraceEtatMenu->isChecked())
                TracerMenus();
            if (CheckBoxPhoto->isChecked())
                PrendrePhoto(chemin);
            // Reopens the same base between two displays. The walk holds paths as text, so it does
            // not depend on objects that the reopening may replace.
            if (CheckBoxTestOUverture->isChecked()) {
                BaseCouranteGuard principale(0);
                const std::string base = NomBaseCourante();
                if (!base.empty())
                    OuvrirBase(base, true);
            }
            if (repetitions > 0) {
                ++FCompteur;
                // True once, after the last showing of the display, so the whole screen is
                // photographed once per display and not at each repetition.
                if (repetitions < FCompteur)
                    PrendrePhotoEcran(chemin);
            }
        } catch (const std::exception&) {
            Tracer(Format("!! EXCEPTION AFFICHAGE %s", {chemin}), true);
        }
        // The events processed above may have ended the run, for instance by closing the window.
        // The timer must then stay stopped.
        if (FEnCours)
            FTimer->start(Intervalle);
        return;
    }
}

// Opens one base and prepares what follows. An opening run reports on it and stops there; the
// other kinds list its displays and set FListeAffichages. Every early return leaves that flag
// false, which makes EtapeTest go on to the next base.
void TFicheTestsAffichage::TesterBase(const std::string& chemin)
{
    const fs::path fichier(chemin);
    const std::string nom = fichier.filename().string();
    // Removes the four characters of ".vok" or ".zip": "Paris.vok" gives "Paris". A name of four
    // characters or fewer is kept whole.
    const std::string sansExtension = nom.size() > 4 ? nom.substr(0, nom.size() - 4) : nom;
    const std::string index = std::to_string(FIndexBase);
    const bool archive = ExtensionMajusculeTests(fichier) == ".ZIP";
    // Name of the base written by the test, made distinct by the base number: "2--Paris.vok" for a
    // plain base, "2-zip-Paris.VOK" for an archived one, even when two bases share a name.
    const auto preset = Fichier(archive ? index + "-zip-" + sansExtension + ".VOK" : index + "--" + nom);
    if (!preset) {
        Tracer(Format("!! NOM DE BASE REFUSE %s", {chemin}), true);
        return;
    }
    // If the program asks where to save during the test, the silent dialog answers with this file
    // in the test folder.
    FDialogueMuet.FileName = preset->string();
    // An archived base is restored into the test folder and opened there.
    std::string base = chemin;
    if (archive) {
        // The size limit is passed to the restoration, and any state other than Lue means that the
        // base is not tested.
        if (RestaurerBase(fichier.string(), preset->string(), TestsAffichage::TailleMaxBaseArchivee) != EtatArchive::Lue) {
            Tracer(Format("!! ARCHIVE ILLISIBLE %s", {chemin}), true);
            return;
        }
        base = preset->string();
    }
    const bool ouverture = GenreTest() == TestsAffichage::OuvertureBases;
    if (ouverture && FCrochets)
        FCrochets->InstallerLecture(this);

    TypeVersion version{};
    // The version is read from the file itself before opening, to be compared further down with
    // that of the program.
    TypeDeFichierBase(base, &version);
    // Lives until the end of the method, so the opening, the checks and the counts all concern
    // base 0.
    BaseCouranteGuard principale(0);
    if (!OuvrirBase(base, true) || !BaseChargee(0) || BaseCourante() == nullptr) {
        Tracer(Format("!! OUVERTURE IMPOSSIBLE %s", {chemin}), true);
        return;
    }
    if (!BaseCourante()->VerifierTables(false, true)) {
        Tracer(Format("!! VERIFICATION DES TABLES ECHOUEE %s", {chemin}), true);
        return;
    }
    if (ouverture) {
        if (FNoeudTests)
            BaseCourante()->EcrireResumeXML(*FNoeudTests, sansExtension);
        TypeVersion programme{};
        InitialiserVersionDuProgramme(programme);
        // A base already in the current format needs no conversion test; its summary in the report
        // is enough.
        if (!VersionAnterieure(version, programme, 3))
            return;
        // An older base is written in the program's format into the test folder, read back and compared.
        std::vector<std::pair<std::string, uint32_t>> avant;
        // Counted before the save, because the reopening below replaces the current base and these
        // figures could no longer be obtained.
        BaseCourante()->CompterArticles(avant);
        // The order of the conditions is the sequence itself: the copy is written, and only if
        // that succeeds is it opened in place of the original.
        if (!EnregistrerCopieSous(preset->string(), false) || !OuvrirBase(preset->string(), true) ||
            BaseCourante() == nullptr) {
            Tracer(Format("!! ENREGISTREMENT IMPOSSIBLE %s", {preset->string()}), true);
            return;
        }
        Tracer("VERIFICATION NOUVEAU FORMAT");
        BaseCourante()->VerifierTables(false, true);
        std::vector<std::pair<std::string, uint32_t>> apres;
        BaseCourante()->CompterArticles(apres);
        for (const std::string& ligne : TestsAffichage::ErreursEcriture(avant, apres))
            Tracer(ligne, true);
        return;
    }
    const std::vector<std::string> affichages = TestsAffichage::AffichagesActifs();
    Tracer(Format("AFFICHAGES NOMBRE %d", {int64_t(affichages.size())}), true);
    // All permutations turn n displays into a walk of n x n steps, so 20 displays give 400 steps
    // for each size and selection.
    FAffichages = GenreTest() == TestsAffichage::ToutesPermutations
                      ? TestsAffichage::ParcoursToutesPermutations(affichages)
                      : affichages;
    FListeAffichages = true;
}

// Gives the main screen the size at FIndexTaille, which must already point at a valid entry.
// Without a main screen it does nothing.
void TFicheTestsAffichage::AppliquerResolution()
{
    TEcranPrincipal* ecran = EcranPrincipal();
    if (ecran == nullptr)
        return;
    const int32_t taille = FTailles[size_t(FIndexTaille)];
    if (taille == TestsAffichage::PleinEcran) {
        ecran->showMaximized();
        return;
    }
    // A maximised window is first returned to its normal state, so that the requested size applies
    // to it.
    const bool maximisee = ecran->isMaximized();
    if (maximisee)
        ecran->showNormal();
    static constexpr QSize dimensions[] = {{1024, 768}, {1280, 1024}, {1600, 1200}};
    // The size constant is used directly as the index, so the rows must stay in step with the
    // values of T1024, T1280 and T1600. Full screen has no row and has already returned above.
    ecran->resize(dimensions[taille]);
    if (maximisee)
        if (QScreen* s = ecran->screen())
            ecran->move(s->availableGeometry().center() - ecran->rect().center());
}

// Applies the current selection to each list of the main screen, to exercise what the program does
// when lines are selected. The trace frames each list with a start and an end line, so if the
// program stops in between, the last line names the list concerned.
void TFicheTestsAffichage::ParcourirListes()
{
    const std::vector<TQxSkinListe*> trouvees = TestsAffichage::CollecterListes(EcranPrincipal());
    // A click may change the display and free lists collected before it.
    std::vector<QPointer<TQxSkinListe>> listes(trouvees.begin(), trouvees.end());
    const int32_t selection = FSelections[size_t(FIndexSelection)];
    for (size_t i = 0; i < listes.size(); ++i) {
        // The pointer is tested at each turn and not once at the start, because the clicks on the
        // previous lists may have destroyed this one. Its trace lines are then written with an
        // empty name.
        const std::string nom = listes[i] ? listes[i]->objectName().toStdString() : std::string();
        Tracer(Format("------ Debut étape Liste n°%d Nom = %s", {int64_t(i), nom}));
        if (TQxSkinListe* liste = listes[i]; liste != nullptr && liste->isVisible() && liste->window()->isVisible()) {
            switch (selection) {
            case TestsAffichage::SansSelection:
                liste->ViderSelection();
                break;
            case TestsAffichage::MonoSelection:
                liste->CliquerLigne(1);
                break;
            default:
                liste->ViderSelection();
                liste->CliquerLignes({1, 2});
                break;
            }
            // Lets the reactions to the click finish before the next list is handled; this is also
            // when lists may disappear.
            TraiterMessagesTests();
        }
        Tracer(Format("------ Fin étape Liste n°%d Nom = %s", {int64_t(i), nom}));
    }
}

// Encodes the picture in memory, then writes the file in one go, so an encoding failure leaves no
// file behind. The answer is also true when the file exists and must not be replaced: nothing is
// written in that case.
bool TFicheTestsAffichage::EcrirePNG(const QImage& image, const fs::path& fichier, bool remplacer)
{
    std::error_code e;
    if (!remplacer && fs::exists(fichier, e))
        return true;
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    OptionsEcriture options;
    options.Sauvegarder = false;
    if (image.isNull() || !image.save(&tampon, "PNG") ||
        !EcrireFichierSur(fichier, std::string_view(octets.constData(), size_t(octets.size())), options)) {
        Tracer(Format("!! PHOTO NON ENREGISTREE %s", {fichier.filename().string()}), true);
        return false;
    }
    return true;
}

// Size, selection and display path, for instance "1280-ET_NOSELECTION-" followed by the path and
// ".png". The indexes must be valid, which holds during a step of EtapeAffichages. A path
// containing a slash gives a name that Fichier refuses, and no picture is taken.
std::string TFicheTestsAffichage::NomPhoto(const std::string& chemin) const
{
    return std::string(TestsAffichage::NomTaille(FTailles[size_t(FIndexTaille)])) + "-" +
           TestsAffichage::NomSelection(FSelections[size_t(FIndexSelection)]) + "-" + chemin + ".png";
}

// Picture of the main window only, the first one taken for a given size, selection and display.
void TFicheTestsAffichage::PrendrePhoto(const std::string& chemin)
{
    TEcranPrincipal* ecran = EcranPrincipal();
    const auto fichier = Fichier(NomPhoto(chemin));
    if (ecran == nullptr || !fichier)
        return;
    std::error_code e;
    // Tested before the capture, to spare the drawing of the whole window when the walk returns to
    // a display already photographed.
    if (fs::exists(*fichier, e))
        return;
    EcrirePNG(ecran->grab().toImage(), *fichier, false);
}

// Picture of the whole screen after the last repetition. Unlike PrendrePhoto it replaces an
// existing file, so the one kept is the latest passage.
void TFicheTestsAffichage::PrendrePhotoEcran(const std::string& chemin)
{
    const auto fichier = Fichier("TOUT_" + NomPhoto(chemin));
    if (!fichier)
        return;
    QImage image;
    // A capture function supplied from outside takes precedence over the real screen.
    if (CaptureEcran)
        image = CaptureEcran();
    else if (QScreen* ecran = QGuiApplication::primaryScreen())
        image = ecran->grabWindow(0).toImage();
    Tracer("PHOTO ECRAN " + fichier->filename().string());
    // The offscreen platform has no desktop to photograph: nothing is written then.
    if (!image.isNull())
        EcrirePNG(image, *fichier, true);
}

// Writes the state of the whole menu bar for the current display and selection, one line per item.
// Nothing is written when the menu trace is not open.
void TFicheTestsAffichage::TracerMenus()
{
    if (TFicheMenus* menus = FicheMenus())
        menus->PasseInactivite();
    TEcranPrincipal* ecran = EcranPrincipal();
    if (ecran == nullptr || ecran->Menu() == nullptr || !FTraceMenus)
        return;
    // The same prefix opens all the lines of this step, so lines from different displays can be
    // told apart or compared.
    const std::string prefixe = ApplicationVok().CheminAffichageCourant() + "\\" +
                                TestsAffichage::NomSelection(FSelections[size_t(FIndexSelection)]);
    for (QAction* element : ecran->Menu()->actions())
        TracerMenu(element, prefixe);
}

// Writes an item, then goes down into its submenu. FTraceMenus must be open, which TracerMenus
// checks before the first call.
void TFicheTestsAffichage::TracerMenu(QAction* element, const std::string& prefixe)
{
    // Only items whose ancestors are all visible and enabled are reached.
    if (element == nullptr || !element->isVisible())
        return;
    FTraceMenus->EcrireLigne(Format("%s-%s/%s/%d/%d",
                                    {prefixe, element->objectName().toStdString(), element->text().toStdString(),
                                     int64_t(element->isVisible()), int64_t(element->isEnabled())}));
    // A disabled item is itself traced, ending in "1/0", but what lies below it is not, since the
    // user could not reach it.
    if (!element->isEnabled())
        return;
    QMenu* sousMenu = element->menu();
    // For the program's own item type the submenu is the one given by SousMenu, which replaces the
    // result of the standard menu function.
    if (auto* item = qobject_cast<TQxMenuItem*>(element))
        sousMenu = item->SousMenu();
    if (sousMenu != nullptr)
        for (QAction* sous : sousMenu->actions())
            TracerMenu(sous, prefixe);
}

// ---- the maker's commands ----

TFicheTestsAffichage* FicheTestsAffichage()
{
    return GFicheTestsAffichage;
}

// A second launch brings the existing window to the front instead of creating another, which would
// compete for the same hooks and save dialog.
void LancerTestsAffichage()
{
    if (GFicheTestsAffichage == nullptr)
        GFicheTestsAffichage = new TFicheTestsAffichage(EcranPrincipal());
    GFicheTestsAffichage->show();
    GFicheTestsAffichage->raise();
}

// Does nothing without a window. The step in progress is not interrupted: EtapeTest looks at FStop
// at the start of a tick.
void StopperTestsAffichage()
{
    if (GFicheTestsAffichage != nullptr)
        GFicheTestsAffichage->Stopper();
}
