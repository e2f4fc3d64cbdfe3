/*
 * Checks the display test harness, first through its helpers alone, then through its window over a
 * started program. The fixture writes two small bases, starts the application, shows the main
 * window and opens the harness. A test sets options on the widgets, runs the walk by pumping
 * events until it ends, then reads the traces, reports and images left in the test folder. A run
 * replaces the message box, and opening bases also replaces the save dialog and the read-error
 * hook, so several tests check that the real ones are back afterwards.
 */
#include "controls/menus/QxPopupMenu.h"
#include "datafile/BaseCourante.h"
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "framework/files/UtilitaireXML.h"
#include "framework/files/VclFichi.h"
#include "platform/DossiersUtilisateur.h"
#include "platform/RegistryStore.h"
#include "settings/InfosBase.h"
#include "shell/ApplicationVok.h"
#include "shell/CommandesEchanges.h"
#include "shell/DossiersDeTest.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicMenus.h"
#include "shell/FicTestsAffichage.h"
#include "shell/FicheGlobale.h"
#include "shell/TableDesCommandes.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "support/BaseDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <zip.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// A named namespace: the test programs are built in unity batches.
namespace fic_tests_affichage {

namespace fs = std::filesystem;
using namespace TestsAffichage;

// ---- what needs no window ----

TEST(TestsAffichage, SizesAndSelectionsOfARun)
{
    // The same four flags feed both functions, but the selections take only B, C and D. With A and
    // D set, the sizes are 1024 then full screen, while the selections are MultiSelection alone.
    struct Cas {
        bool A, B, C, D;
        std::vector<int32_t> Tailles, Selections;
    };
    const Cas cas[] = {
        // Nothing ticked: 1280 alone, no selection alone.
        {false, false, false, false, {T1280}, {TestsAffichage::SansSelection}},
        {true, true, true, true, {T1280, T1024, T1600, PleinEcran}, {TestsAffichage::SansSelection, MonoSelection, MultiSelection}},
        {true, false, false, true, {T1024, PleinEcran}, {MultiSelection}},
        {false, false, true, false, {T1600}, {MonoSelection}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(ListeTailles(c.A, c.B, c.C, c.D), c.Tailles);
        EXPECT_EQ(ListeSelections(c.B, c.C, c.D), c.Selections);
    }
    // EXPECT_STREQ tells an empty string from a null pointer, so a size without a name must still
    // return a real string.
    EXPECT_STREQ(NomTaille(PleinEcran), "");
    EXPECT_STREQ(NomSelection(MultiSelection), "ET_MULTISELECTION");
}

TEST(TestsAffichage, EveryOrderedPairOfDisplaysIsWalked)
{
    // Each name opens a block and is returned to after each later name: a b a c a, then b c b,
    // then c. The neighbours in these nine entries cover the six ordered pairs, with a-b and b-c
    // met twice.
    EXPECT_EQ(ParcoursToutesPermutations({"a", "b", "c"}),
              (std::vector<std::string>{"a", "b", "a", "c", "a", "b", "c", "b", "c"}));
    EXPECT_EQ(ParcoursToutesPermutations({"a"}), std::vector<std::string>{"a"});
    EXPECT_TRUE(ParcoursToutesPermutations({}).empty());
}

TEST(TestsAffichage, OnlyPlainNamesLandInTheTestFolder)
{
    const fs::path dossier = "/tmp/tests/run";
    // Dots and hyphens inside a name are accepted; only the shape of a path is refused.
    EXPECT_EQ(CheminDansDossier(dossier, "1280-ET_NOSELECTION-VOK.PROF.LISTE.png"),
              dossier / "1280-ET_NOSELECTION-VOK.PROF.LISTE.png");
    EXPECT_EQ(CheminDansDossier(dossier, "0--College.vok"), dossier / "0--College.vok");
    // An absolute name must be refused before joining, since the path operator / would drop the
    // folder in front of it. The last string is built with its length, because a plain literal
    // would stop at the null character and become the valid name "a".
    for (const std::string& nom :
         std::vector<std::string>{"", ".", "..", "../x.txt", "a/b.txt", "/etc/passwd", std::string("a\0b", 3)})
        EXPECT_FALSE(CheminDansDossier(dossier, nom)) << nom;
    // Without a folder even a good name is refused; joined to nothing it would be a path relative
    // to the current directory.
    EXPECT_FALSE(CheminDansDossier({}, "a.txt"));
}

TEST(TestsAffichage, ABaseReadBackWithOtherCountsGivesOneLinePerTable)
{
    const std::vector<std::pair<std::string, uint32_t>> avant{{"PROFESSEUR", 4}, {"CLASSE", 2}, {"SALLE", 0}};
    EXPECT_TRUE(ErreursEcriture(avant, avant).empty());
    // Tables are matched by name, since the second list is in another order. PROFESSEUR is absent
    // and gets the "not written" line, CLASSE goes from 2 to 3 and gets the count line, and SALLE,
    // equal at 0, gets none. The lines follow the order of the first list.
    EXPECT_EQ(ErreursEcriture(avant, {{"SALLE", 0}, {"CLASSE", 3}}),
              (std::vector<std::string>{"!!!ERREUR : La table PROFESSEUR n'a pas été écrites",
                                        "!!!ERREUR ECRITURE table CLASSE NbArticles Av 2 NbArticles 3"}));
}

// ---- the window over the program ----

void Traiter()
{
    // Several rounds, because handling one event may post others. Deferred deletions are sent
    // explicitly, as processEvents called outside an event loop leaves them pending.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

std::string Lire(const fs::path& fichier)
{
    // Binary mode keeps the \r\n endings that the searches rely on. A file that cannot be opened
    // reads as an empty string, so finding no error line in it proves nothing unless the file is
    // also known to exist.
    std::ifstream f(fichier, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

size_t Occurrences(const std::string& texte, const std::string& motif)
{
    size_t n = 0;
    // Matches do not overlap, as the search resumes after the whole pattern: "\r\n1024\r\n" is
    // counted once in "\r\n1024\r\n1024\r\n", because the middle line end is already used. The
    // pattern must not be empty, or the search would never advance.
    for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + motif.size()))
        ++n;
    return n;
}

std::vector<std::string> Fichiers(const fs::path& dossier)
{
    std::vector<std::string> noms;
    // Folders are listed as well as files, so "lycee" is an entry of its own. The iteration order
    // is unspecified, hence the sort before any comparison.
    for (const auto& e : fs::recursive_directory_iterator(dossier))
        noms.push_back(fs::relative(e.path(), dossier).string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

// The application started, its main window shown with the main menu form, and two small bases written
// in a folder of their own (no base open).
class FicTestsAffichageTest : public ::testing::Test {
protected:
    // Declared first and so destroyed last: the folders outlast the slot guard and the windows.
    vok::test::DossiersUtilisateurDeTest dossiers;
    vok::test::MessagesEnregistres messages;
    vok::test::GardeEmplacementBase principale{0};
    std::unique_ptr<TEcranPrincipal> ecran;
    std::unique_ptr<TFicheMenus> menus;
    // Becomes null by itself when the window is deleted, which lets a test destroy the harness
    // without TearDown deleting it twice.
    QPointer<TFicheTestsAffichage> fiche;
    fs::path bases;

    void SetUp() override
    {
        // Comes before InitialiserRegistre, so that the settings are read from and written to a
        // file in the test's own folder.
        RegistryStore::SetUserFile(dossiers.Dossier / "registre.ini");
        TypeVersion v{};
        InitialiserVersionDuProgramme(v);
        InitialiserRegistre(v);
        bases = dossiers.Dossier / "bases";
        // Creates "bases" on the way to "lycee".
        fs::create_directories(bases / "lycee");
        for (const fs::path& chemin : {bases / "College.vok", bases / "lycee" / "Lycee.vok"}) {
            // The bases are built in slot 5, which leaves slot 0 without a base for the run. The
            // guard lives for one turn of the loop, so the second base does not start from the
            // slot of the first.
            vok::test::GardeEmplacementBase autre(5);
            RecreerToutesLesTables();
            InitialiserInfosBase(5);
            InitialiserToutesLesTables();
            // The save takes no path and uses the name of the current base, so the name is set
            // just before it and cleared just after.
            FixerNomBaseCourante(chemin.string());
            ASSERT_TRUE(EnregistrerBaseCourante());
            FixerNomBaseCourante("");
        }
        // Bases are found whatever the case of their extension.
        fs::rename(bases / "lycee" / "Lycee.vok", bases / "lycee" / "Lycee.VOK");
        // The order matters: the application is started before its main window exists, the menu
        // form is built on that window, and the harness is opened once the pending events have
        // been handled.
        ApplicationVok().Demarrer();
        ecran = std::make_unique<TEcranPrincipal>();
        menus = std::make_unique<TFicheMenus>(ecran.get());
        ecran->show();
        Traiter();
        LancerTestsAffichage();
        fiche = FicheTestsAffichage();
        ASSERT_NE(fiche, nullptr);
        // A short timer interval keeps the walks short.
        fiche->Intervalle = 1;
        // A fixed moment names the default folder: 16 December 2026, 10:30.
        fiche->Horloge = [] { return 46372.4375; };
    }
    void TearDown() override
    {
        // The harness goes first, while the program it acts on still stands. If SetUp stopped at a
        // fatal assertion the pointer may be null, and deleting null does nothing.
        delete fiche.data();
        vok::test::ArreterProgramme(menus, ecran);
    }

    // The name follows the fixed clock: the fraction 0.4375 of a day is 10.5 hours, hence
    // 10-30-00.
    fs::path DossierDefaut() const
    {
        return DossierDonneesUtilisateur() / "TestsAffichage" / "Test 2026-12-16 10-30-00";
    }

    // Runs the walk until it ends (at most four minutes: it walks every display twice, slow on a loaded machine).
    void Executer()
    {
        // A start that is refused leaves EnCours false, so the loop ends at once without a
        // failure; the callers judge the run by what it wrote.
        fiche->ButtonDebutTestClick();
        QElapsedTimer montre;
        montre.start();
        while (fiche->EnCours() && montre.elapsed() < 240000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // A fatal assertion here leaves only this function; the calling test goes on with its own
        // checks.
        ASSERT_FALSE(fiche->EnCours()) << "le parcours ne s'est pas terminé";
    }
    // The displays the harness walks: those enabled once a base is open.
    std::vector<std::string> AffichagesOuverts()
    {
        // Lists the paths in tree order, by group, then tab, then display, which is the order the
        // walk must follow. The flags are read at the time of the call, so a base has to be open
        // by then.
        std::vector<std::string> chemins;
        TGroupesDeTravailVOK* groupes = ApplicationVok().GroupesDeTravail();
        for (int32_t g = 0; g < groupes->Nombre(); ++g)
            for (int32_t o = 0; o < groupes->Groupe(g)->Onglets()->Nombre(); ++o) {
                TOnglet* onglet = groupes->Groupe(g)->Onglets()->Onglet(o);
                for (int32_t a = 0; a < onglet->Affichages()->Nombre(); ++a) {
                    TAffichage* affichage = onglet->Affichages()->Affichage(a);
                    // Visibility and activity must hold at all three levels: an active display
                    // under a hidden tab is left out.
                    if (groupes->Groupe(g)->Visible && groupes->Groupe(g)->Actif && onglet->Visible &&
                        onglet->Actif && affichage->Visible && affichage->Actif)
                        chemins.push_back(affichage->Chemin());
                }
            }
        return chemins;
    }
};

TEST_F(FicTestsAffichageTest, TheOpeningKindGreysTheSelectionsAndSwapsInTheMuteSaveDialog)
{
    EXPECT_TRUE(fiche->CheckBox1280->isChecked());
    EXPECT_TRUE(fiche->RadioBoucleAffichageCourant->isChecked());
    EXPECT_EQ(fiche->SpinEditBoucle->value(), 0);
    // A real click rather than setChecked, so that the button behaves as it does for a user.
    fiche->RadioTestOuvertureBase->click();
    for (QCheckBox* c : {fiche->CheckBoxSansSel, fiche->CheckBoxMonoSelection, fiche->CheckBoxMultiSelection})
        EXPECT_FALSE(c->isEnabled());
    std::string fichier = "ignoré";
    // The mute dialog accepts without asking and overwrites the name passed in, here "ignoré",
    // with its own FileName.
    EXPECT_TRUE(FicheGlobale().SaveDialogVOK.Executer(nullptr, fichier)) << "le dialogue muet ne demande rien";
    EXPECT_EQ(fichier, fiche->DialogueMuet().FileName);

    fiche->RadioParcoursSimple->click();
    EXPECT_TRUE(fiche->CheckBoxMonoSelection->isEnabled());
    EXPECT_FALSE(fiche->DialogueRemplace());
    EXPECT_FALSE(FicheGlobale().SaveDialogVOK.Remplacement) << "le vrai dialogue est remis";
    // Closing the window while the mute one stands puts the real one back too.
    fiche->RadioTestOuvertureBase->click();
    // The QPointer is null after this, so TearDown has nothing left to delete.
    delete fiche.data();
    EXPECT_FALSE(FicheGlobale().SaveDialogVOK.Remplacement);
    EXPECT_EQ(FicheTestsAffichage(), nullptr);
}

TEST_F(FicTestsAffichageTest, OpeningEveryBaseWritesOneReportAndTracesInANewDatedFolder)
{
    fiche->RadioTestOuvertureBase->click();
    fiche->AfficherDossier(bases);
    // The count is compared after the run: a single message more, the one sent by the test, shows
    // both that the walk let none through and that the recorder is in place again.
    const auto avant = messages.Nombre();
    Executer();
    const fs::path dossier = DossierDefaut();
    EXPECT_EQ(fiche->DossierTest(), dossier);
    // Subfolders are searched too, and the upper-case extension is kept as it stands on disk.
    EXPECT_EQ(fiche->Bases(), (std::vector<std::string>{(bases / "College.vok").string(),
                                                        (bases / "lycee" / "Lycee.VOK").string()}));
    // The whole folder is compared, so a stray file fails the test. Each base has its own trace,
    // numbered from 0, while both share report 1.
    EXPECT_EQ(Fichiers(dossier), (std::vector<std::string>{"Rapport_Test1.xml", "SortieFichier0.txt",
                                                           "SortieFichier1.txt"}));
    EXPECT_NE(Lire(dossier / "SortieFichier1.txt").find("Test de la base " + (bases / "lycee" / "Lycee.VOK").string()),
              std::string::npos);
    // Bases of the program's version are not rewritten: no error line.
    EXPECT_EQ(Lire(dossier / "SortieFichier0.txt").find("!!!"), std::string::npos);

    TDocumentXML rapport;
    rapport.ChargerFichier((dossier / "Rapport_Test1.xml").string());
    TNoeudXML racine = rapport.DocumentElement();
    EXPECT_EQ(racine.Nom(), "RAPPORT_BASES");
    EXPECT_EQ(racine.Fils("LOGICIEL").Fils("NOM").Texte(), "VOK");
    EXPECT_EQ(racine.Fils("LOGICIEL").Fils("LANGUE").Texte(), "FR");
    std::vector<std::string> identifiants;
    // The children of a node may include text between the tags, so only elements are read.
    for (TNoeudXML test : racine.Fils("TESTS").Fils())
        if (test.EstElement())
            identifiants.push_back(test.Fils("BASE").Fils("IDENTIFIANT").Texte());
    EXPECT_EQ(identifiants, (std::vector<std::string>{"College", "Lycee"}));
    EXPECT_TRUE(racine.Fils("TESTS").Fils("TEST").Fils("TABLES").Fils("TABLE"));

    // The run is over: the window is back, the message box and the read-error hook are the test's again.
    EXPECT_TRUE(fiche->isVisible());
    EXPECT_FALSE(fiche->Timer()->isActive());
    // A hook left behind would go on reacting to bases read after the run.
    EXPECT_FALSE(CrochetsDeLaBase().RapportChargement);
    AfficherMessage(true, "après", "", true, 0, BoutonsMessage::OK, 0);
    EXPECT_EQ(messages.Nombre(), avant + 1);
    // The harness wrote nothing beside the bases: only the kernel's own lock and settings of a base opened.
    for (const std::string& f : Fichiers(bases))
        EXPECT_TRUE(f == "College.vok" || f == "lycee" || f == "lycee/Lycee.VOK" || f.ends_with(".sem") ||
                    f.ends_with(".CFG"))
            << f;
}

TEST(TestsAffichage, AHundredAndTwentyBasesGoInThreeReports)
{
    // Bases 0 to 50, 51 to 100, 101 to 119.
    std::vector<std::pair<int32_t, int32_t>> rapports{{0, -1}};
    // The second number is -1 until a base falls into the report. Base 50 closes the first and
    // opens {51, -1}, base 100 opens {101, -1}, and base 119 ends the last. A report opened for
    // nothing would stay visible as -1.
    for (int32_t base = 0; base < 120; ++base) {
        rapports.back().second = base;
        if (NouveauRapportApres(base, 50))
            rapports.push_back({base + 1, -1});
    }
    // The first report holds 51 bases, the second 50 and the last 19: the cut comes after a base
    // whose index is a multiple of 50 other than 0.
    EXPECT_EQ(rapports, (std::vector<std::pair<int32_t, int32_t>>{{0, 50}, {51, 100}, {101, 119}}));
}

// The same batches over real bases, with a report every three so that the opening stays short.
TEST_F(FicTestsAffichageTest, TheReportsFollowTheBatchesOfBases)
{
    const fs::path huit = dossiers.Dossier / "huit";
    fs::create_directories(huit);
    for (int i = 0; i < 8; ++i)
        fs::copy_file(bases / "College.vok", huit / ("B" + std::to_string(i) + ".vok"));
    // With 3 the cuts fall after indexes 3 and 6, so eight bases give four, three and one.
    fiche->BasesParRapport = 3;
    fiche->RadioTestOuvertureBase->click();
    fiche->AfficherDossier(huit);
    Executer();
    const fs::path dossier = fiche->DossierTest();
    ASSERT_EQ(fiche->Bases().size(), 8u);
    const std::vector<std::string> attendus[] = {{"B0", "B1", "B2", "B3"}, {"B4", "B5", "B6"}, {"B7"}};
    for (int r = 1; r <= 3; ++r) {
        TDocumentXML rapport;
        rapport.ChargerFichier((dossier / ("Rapport_Test" + std::to_string(r) + ".xml")).string());
        std::vector<std::string> identifiants;
        for (TNoeudXML test : rapport.DocumentElement().Fils("TESTS").Fils())
            if (test.EstElement())
                identifiants.push_back(test.Fils("BASE").Fils("IDENTIFIANT").Texte());
        EXPECT_EQ(identifiants, attendus[r - 1]) << r;
    }
    // The last base opens no empty report after its own.
    EXPECT_FALSE(fs::exists(dossier / "Rapport_Test4.xml"));
}

TEST_F(FicTestsAffichageTest, TheSimpleWalkStepsEachDisplayTwiceAndPhotographsAfterTheSecondStep)
{
    fiche->RadioParcoursSimple->click();
    // Leaves one selection kind and one size, so the number of steps depends only on the displays
    // and on the loop count.
    fiche->CheckBoxMonoSelection->setChecked(false);
    fiche->CheckBoxMultiSelection->setChecked(false);
    fiche->CheckBoxPhoto->setChecked(true);
    fiche->CheckBoxTraceEtatMenu->setChecked(true);
    fiche->SpinEditBoucle->setValue(2);
    std::vector<QSize> ecrans;
    // Stands in for the desktop grab and notes the size of the main window at that moment. The
    // small image also tells the two kinds of photo apart, as the window's own is 1280 by 1024.
    // The list is captured by reference and has to outlive the run.
    fiche->CaptureEcran = [&] {
        ecrans.push_back(ecran->size());
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image;
    };
    fiche->AfficherDossier(bases / "lycee");
    Executer();
    // Read after the run, when the base it opened has enabled its displays.
    const std::vector<std::string> affichages = AffichagesOuverts();
    ASSERT_FALSE(affichages.empty()) << "aucun affichage inscrit n'est disponible";
    EXPECT_EQ(fiche->Tailles(), std::vector<int32_t>{T1280});
    const fs::path dossier = fiche->DossierTest();
    const std::string trace = Lire(dossier / "SortieFichier0.txt");
    EXPECT_NE(trace.find(std::string("AFFICHAGES NOMBRE NAVIGATION ") + std::to_string(affichages.size())),
              std::string::npos);
    // Each search starts from the second step of the previous display, so the right lines in the
    // wrong order would fail.
    size_t position = 0;
    for (const std::string& a : affichages) {
        // Twice in a row, in the tree's order.
        const size_t premier = trace.find("AFFICHAGE " + a + "\r\n", position);
        ASSERT_NE(premier, std::string::npos) << a;
        const size_t second = trace.find("AFFICHAGE " + a + "\r\n", premier + 1);
        ASSERT_NE(second, std::string::npos) << a;
        // The line end in the pattern keeps a display from being counted for another whose path
        // merely begins the same way.
        EXPECT_EQ(Occurrences(trace, "AFFICHAGE " + a + "\r\n"), 2u) << a;
        // The desktop after the second step only; the window once.
        const size_t photo = trace.find("PHOTO ECRAN TOUT_1280-ET_NOSELECTION-" + a + ".png", premier);
        EXPECT_GT(photo, second) << a;
        EXPECT_TRUE(fs::exists(dossier / ("TOUT_1280-ET_NOSELECTION-" + a + ".png"))) << a;
        const QImage fenetre(QString::fromStdString((dossier / ("1280-ET_NOSELECTION-" + a + ".png")).string()));
        EXPECT_EQ(fenetre.size(), QSize(1280, 1024)) << a;
        position = second;
    }
    // One grab per display although each is stepped twice, and each taken with the window already
    // at the size under test.
    EXPECT_EQ(ecrans, std::vector<QSize>(affichages.size(), QSize(1280, 1024)));
    // The menu trace: each line under the display's path and the selection, hidden items left out.
    const std::string menus = Lire(dossier / "TraceMenus0.txt");
    EXPECT_NE(menus.find("\\ET_NOSELECTION-"), std::string::npos);
    EXPECT_EQ(menus.find("/0/"), std::string::npos) << "un élément caché est tracé";
    EXPECT_NE(menus.find("/1/1"), std::string::npos);
}

TEST_F(FicTestsAffichageTest, CopiedBasesAreTestedInTheTestFolderAndTheirFolderIsLeftAlone)
{
    // Names only are compared: the run may add nothing beside the source bases, not even the lock
    // and settings files that opening them in place would leave.
    const std::vector<std::string> avant = Fichiers(bases);
    fiche->RadioTestOuvertureBase->click();
    fiche->CheckBoxCopyBase->setChecked(true);
    fiche->AfficherDossier(bases);
    Executer();
    const fs::path dossier = fiche->DossierTest();
    // The copies lose their subfolder and take their index in front, so bases of the same name
    // from two folders would not overwrite each other.
    EXPECT_EQ(fiche->Bases(), (std::vector<std::string>{(dossier / "0-College.vok").string(),
                                                        (dossier / "1-Lycee.VOK").string()}));
    EXPECT_EQ(Fichiers(bases), avant);
    EXPECT_TRUE(fs::exists(dossier / "Rapport_Test1.xml"));
}

// A zip archive of the files given, stored under the names given.
void Archiver(const fs::path& archive, const std::vector<std::pair<std::string, fs::path>>& membres)
{
    int code = 0;
    // An archive already there is emptied first, so the result holds just the members given.
    zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(z, nullptr);
    for (const auto& [nom, fichier] : membres) {
        // Start 0 and length -1 stand for the whole file. Once added, the source belongs to the
        // archive and must not be freed here.
        zip_source_t* s = zip_source_file(z, fichier.c_str(), 0, -1);
        ASSERT_NE(s, nullptr);
        ASSERT_GE(zip_file_add(z, nom.c_str(), s, 0), 0);
    }
    // The files are read and the archive written only at this point, so the sources must still
    // exist until now.
    ASSERT_EQ(zip_close(z), 0);
}

TEST_F(FicTestsAffichageTest, ArchivedBasesAreRestoredIntoTheTestFolderAndAHostileOneIsRefused)
{
    fs::create_directories(dossiers.Dossier / "archives");
    Archiver(dossiers.Dossier / "archives" / "Archive.zip", {{"College.VOK", bases / "College.vok"}});
    // A good base stands beside a member whose name climbs two folders up. The archive is expected
    // to be refused as a whole, without its good member being restored.
    Archiver(dossiers.Dossier / "archives" / "Piege.ZIP",
             {{"College.VOK", bases / "College.vok"}, {"../../evade.txt", bases / "College.vok"}});
    const std::vector<std::string> avant = Fichiers(dossiers.Dossier / "archives");
    fiche->RadioTestOuvertureBase->click();
    fiche->AfficherDossier(dossiers.Dossier / "archives");
    Executer();
    const fs::path dossier = fiche->DossierTest();
    EXPECT_EQ(Fichiers(dossiers.Dossier / "archives"), avant);
    const std::vector<std::string> ecrits = Fichiers(dossier);
    // The restored file takes the index, "zip", the name of the archive and the extension of the
    // member: College.VOK from Archive.zip becomes 0-zip-Archive.VOK. The report therefore knows
    // this base as "Archive".
    EXPECT_NE(std::find(ecrits.begin(), ecrits.end(), "0-zip-Archive.VOK"), ecrits.end());
    for (const std::string& f : ecrits)
        EXPECT_EQ(f.find("Piege"), std::string::npos) << f;
    EXPECT_FALSE(fs::exists(dossier.parent_path() / "evade.txt"));
    // Exactly where "../../evade.txt" would land when resolved from the test folder; the line
    // before covers one level less.
    EXPECT_FALSE(fs::exists(dossier.parent_path().parent_path() / "evade.txt"));
    std::string traces;
    // The traces are joined, since the test does not fix which of them receives the line about the
    // archive.
    for (const std::string& f : ecrits)
        if (f.starts_with("SortieFichier"))
            traces += Lire(dossier / f);
    EXPECT_NE(traces.find("!! ARCHIVE ILLISIBLE " + (dossiers.Dossier / "archives" / "Piege.ZIP").string()),
              std::string::npos);
    EXPECT_EQ(traces.find("!! ARCHIVE ILLISIBLE " + (dossiers.Dossier / "archives" / "Archive.zip").string()),
              std::string::npos);
    // The restored base was opened: its summary stands in the report.
    TDocumentXML rapport;
    rapport.ChargerFichier((dossier / "Rapport_Test1.xml").string());
    std::vector<std::string> identifiants;
    for (TNoeudXML test : rapport.DocumentElement().Fils("TESTS").Fils())
        if (test.EstElement())
            identifiants.push_back(test.Fils("BASE").Fils("IDENTIFIANT").Texte());
    EXPECT_EQ(identifiants, std::vector<std::string>{"Archive"});
}

TEST_F(FicTestsAffichageTest, AStepThatFailsIsTracedAndTheWalkGoesOn)
{
    fiche->RadioParcoursSimple->click();
    fiche->CheckBoxMonoSelection->setChecked(false);
    fiche->CheckBoxMultiSelection->setChecked(false);
    // One pass per display, hence exactly one exception line for each; a walk stopped by the first
    // failure would leave the later displays without theirs.
    fiche->SpinEditBoucle->setValue(1);
    // The desktop's photo fails at every step.
    fiche->CaptureEcran = []() -> QImage { throw std::runtime_error("capture impossible"); };
    fiche->AfficherDossier(bases / "lycee");
    const auto avant = messages.Nombre();
    Executer();
    const std::vector<std::string> affichages = AffichagesOuverts();
    ASSERT_FALSE(affichages.empty());
    const std::string trace = Lire(fiche->DossierTest() / "SortieFichier0.txt");
    for (const std::string& a : affichages)
        EXPECT_EQ(Occurrences(trace, "!! EXCEPTION AFFICHAGE " + a + "\r\n"), 1u) << a;
    // Sent after a run full of failures, to show that these did not keep the real message box from
    // being put back.
    AfficherMessage(true, "après", "", true, 0, BoutonsMessage::OK, 0);
    EXPECT_EQ(messages.Nombre(), avant + 1) << "la boîte de message est remise";
}

TEST_F(FicTestsAffichageTest, TheLoopOnTheCurrentDisplayRunsUntilTheStopCommand)
{
    {
        // Makes slot 0 current while the base is opened there, since this loop works on a base
        // that is already open.
        BaseCouranteGuard base(0);
        ASSERT_TRUE(OuvrirBase((bases / "College.vok").string(), true));
    }
    const std::vector<std::string> affichages = AffichagesOuverts();
    ASSERT_FALSE(affichages.empty());
    // The last display is chosen and its path read back once the events are handled, so that the
    // end of the test can show that the loop never left it.
    ApplicationVok().AfficherAffichageParChemin(affichages.back(), true);
    Traiter();
    const std::string courant = ApplicationVok().CheminAffichageCourant();
    // 1280 is ticked from the start, so the loop alternates between two sizes.
    fiche->CheckBox1024->setChecked(true);
    // Not through Executer: this loop has no end of its own, and the helper would wait until its
    // limit.
    fiche->ButtonDebutTestClick();
    EXPECT_FALSE(fiche->isVisible());
    EXPECT_TRUE(fiche->Timer()->isActive());
    EXPECT_FALSE(CrochetsDeLaBase().RapportChargement) << "hors ouverture des bases, la lecture n'est pas suivie";
    // It goes round the sizes again and again until told to stop.
    QElapsedTimer montre;
    montre.start();
    const fs::path trace = fiche->DossierTest() / "SortieFichier0.txt";
    // Waits for a third line for 1024, or 20 seconds. The trace is read while the run is still
    // writing it.
    while (montre.elapsed() < 20000 && Occurrences(Lire(trace), "\r\n1024\r\n") < 3)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    ASSERT_TRUE(fiche->EnCours());
    TQxMenuItem* stop = menus->Element("cmdTestAffichageStopper");
    ASSERT_NE(stop, nullptr);
    // Goes through the command table, the way the menu item does. It only asks for the stop: the
    // run, with its mute message box, goes on until the next step.
    EXPECT_TRUE(TableDesCommandes().Executer("cmdTestAffichageStopper", stop));
    const auto recus = messages.Nombre();
    AfficherMessage(true, "pendant", "", true, 0, BoutonsMessage::OK, 0);
    EXPECT_EQ(messages.Nombre(), recus) << "pendant le parcours, la boîte muette répond";
    // Calls the step directly so that the stop takes effect now, without waiting for the timer. No
    // events are handled in between, so no other step can slip in.
    fiche->EtapeTest();
    EXPECT_FALSE(fiche->EnCours());
    EXPECT_FALSE(fiche->Timer()->isActive());
    EXPECT_TRUE(fiche->isVisible());
    AfficherMessage(true, "après", "", true, 0, BoutonsMessage::OK, 0);
    EXPECT_EQ(messages.Nombre(), recus + 1);
    EXPECT_EQ(ApplicationVok().CheminAffichageCourant(), courant);
    const std::string texte = Lire(trace);
    EXPECT_NE(texte.find("Test de la base " + (bases / "College.vok").string()), std::string::npos);
    EXPECT_EQ(texte.find("AFFICHAGE "), std::string::npos) << "la boucle ne parcourt pas d'autre affichage";
    // Three rounds of two sizes make at least six steps.
    EXPECT_GE(Occurrences(texte, "--- Avant Traitement étape"), 6u);
}

TEST_F(FicTestsAffichageTest, AChosenFolderMustBeEmptyAndIsNeverEmptied)
{
    const fs::path choisi = dossiers.Dossier / "choisi";
    fs::create_directories(choisi);
    // The stream is a temporary, closed at the end of the statement, so the file is complete on
    // disk before the run is asked for.
    std::ofstream(choisi / "garder.txt") << "à garder";
    fiche->EditDossierTest->setText(QString::fromStdString(choisi.string()));
    fiche->ButtonDebutTestClick();
    // A refused start must leave the harness idle and the file in the chosen folder as it was.
    EXPECT_FALSE(fiche->EnCours());
    EXPECT_TRUE(messages.Contient("n'est pas vide"));
    EXPECT_EQ(Lire(choisi / "garder.txt"), "à garder");

    // An empty folder, written into; the base list from the selected files only.
    const fs::path vide = dossiers.Dossier / "vide" / "sous";
    // Neither this folder nor its parent exists yet, which counts as empty; the run creates both.
    fiche->EditDossierTest->setText(QString::fromStdString(vide.string()));
    fiche->RadioTestOuvertureBase->click();
    fiche->AfficherDossier(bases);
    // The list shows the files of the folder itself, so Lycee.VOK in its subfolder is missing
    // here, whereas a run without a selection also goes down into subfolders.
    ASSERT_EQ(fiche->bsSkinFileListView1->count(), 1);
    fiche->bsSkinFileListView1->item(0)->setSelected(true);
    Executer();
    EXPECT_EQ(fiche->DossierTest(), vide);
    EXPECT_EQ(fiche->Bases(), std::vector<std::string>{(bases / "College.vok").string()});
    EXPECT_EQ(Fichiers(vide), (std::vector<std::string>{"Rapport_Test1.xml", "SortieFichier0.txt"}));
    // A chosen folder replaces the dated one altogether, and the refused start has not created it
    // either.
    EXPECT_FALSE(fs::exists(DossierDefaut()));
}

} // namespace fic_tests_affichage
