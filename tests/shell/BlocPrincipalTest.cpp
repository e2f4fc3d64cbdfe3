/*
 * Checks the program's start-up and main window at three levels: single functions fed with tables
 * of cases, the whole start-up run inside the test process, and the built program launched as a
 * separate process. The in-process runs go through Executer, whose timer plays the user while
 * ExecuterProgramme holds the message loop; the actions note what they see in local variables,
 * which are compared after the loop has ended. The current base, its name, the main window and the
 * environment are shared by the whole process, so the tests work with guards and put back values
 * they change. The tests on the separate process need VOK_PROGRAMME and are skipped without it.
 */
#include "controls/base/Application.h"
#include "datafile/BaseCourante.h"
#include "datafile/BaseUtilisateurs.h"
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Patience.h"
#include "framework/files/Registre.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "settings/InfosBase.h"
#include "shell/ApplicationVok.h"
#include "shell/BlocPrincipal.h"
#include "shell/DossiersDeTest.h"
#include "shell/EcranPrincipal.h"
#include "support/BaseDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QScreen>
#include <QtWidgets/QMenuBar>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using vok::test::DossiersUtilisateurDeTest;
using vok::test::MessagesEnregistres;

TEST(AfficherMessageSkin, ButtonsOfTheDialogAndAnswersWithoutShowing)
{
    // Turns button numbers into a bit set, one bit per number: {5, 6} gives 32 + 64 = 96 and {1,
    // 3} gives 2 + 8 = 10.
    const auto codes = [](std::initializer_list<int> c) {
        uint32_t r = 0;
        for (int n : c)
            r |= 1u << n;
        return r;
    };
    // The number for OK depends on its company: alone or beside Oui it becomes 8, but beside
    // Annuler it becomes 6. Adding 32 to the buttons changes nothing in the result, as the third
    // and fourth rows show against the first two.
    const struct {
        uint8_t Boutons;
        uint32_t Dialogue;
    } cas[] = {
        {BoutonsMessage::OK | BoutonsMessage::Annuler, codes({5, 6})},
        {BoutonsMessage::OK, codes({8})},
        {BoutonsMessage::OK | 32, codes({8})},
        {BoutonsMessage::OK | BoutonsMessage::Annuler | 32, codes({5, 6})},
        {BoutonsMessage::Oui | BoutonsMessage::Non, codes({1, 3})},
        {BoutonsMessage::Oui | BoutonsMessage::Non | BoutonsMessage::Annuler, codes({1, 3, 5})},
        {BoutonsMessage::OuiPourTous | BoutonsMessage::NonPourTous, codes({2, 4})},
        {BoutonRessayer | BoutonsMessage::Annuler, codes({5, 7})},
        {BoutonsMessage::OK | BoutonsMessage::Oui, codes({1, 8})},
    };
    for (const auto& c : cas)
        EXPECT_EQ(BoutonsDialogue(c.Boutons), c.Dialogue) << int(c.Boutons);

    for (uint8_t genre = 0; genre <= 5; ++genre) {
        // The answer given without showing the box follows the kind of message and not the
        // buttons: kinds 3 and 4 answer OK, the other four answer Oui although OK is the one
        // button passed.
        const int32_t attendu = (genre == 3 || genre == 4) ? ResultatMessage::OK : ResultatMessage::Oui;
        EXPECT_EQ(AfficherMessageSkin(false, "texte", "titre", genre, BoutonsMessage::OK, nullptr, 0, 0, 0, true),
                  attendu)
            << int(genre);
    }
}

TEST(BlocPrincipal, ScreenSizeAndFontFlag)
{
    // Both limits are inclusive and must hold together: 1024 x 720 passes, while 1023 x 768 fails
    // by its width and 1280 x 719 by its height.
    const struct {
        int Largeur, Hauteur;
        bool Accepte;
    } cas[] = {{1024, 720, true}, {1280, 1024, true}, {1023, 768, false}, {1280, 719, false}};
    for (const auto& c : cas) {
        // A new recorder for each case starts the count at zero, so a refusal is not counted again
        // in the next one.
        MessagesEnregistres messages;
        EXPECT_EQ(VerifierEcran(QSize(c.Largeur, c.Hauteur)), c.Accepte) << c.Largeur << "x" << c.Hauteur;
        if (c.Accepte) {
            EXPECT_EQ(messages.Nombre(), 0u);
            continue;
        }
        ASSERT_EQ(messages.Nombre(), 1u);
        // The message must quote the size found, for example "1023 x 768", besides the minimum and
        // the program's name.
        const std::string taille = std::to_string(c.Largeur) + " x " + std::to_string(c.Hauteur);
        EXPECT_NE(messages.Recus[0].Texte.find(taille), std::string::npos) << messages.Recus[0].Texte;
        EXPECT_NE(messages.Recus[0].Texte.find("VOK 2007"), std::string::npos);
        EXPECT_NE(messages.Recus[0].Texte.find("1024 x 720"), std::string::npos);
        EXPECT_EQ(messages.Recus[0].Genre, 0);
        EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::OK);
    }
    // 96 dots per inch still means small fonts and 120 no longer does, so the limit lies between
    // the two.
    EXPECT_TRUE(PolicesPetitesPourResolution(96));
    EXPECT_FALSE(PolicesPetitesPourResolution(120));
    EXPECT_FALSE(PolicesPetitesPourResolution(144));
}

// An X display no server of this machine holds: neither its socket nor its lock file exists.
std::string AffichageInexistant()
{
    // Either trace is enough to rule a number out. If 99 has a socket or a lock, 100 is tried
    // next, and so on; the result has the form DISPLAY expects, such as ":99".
    for (int n = 99;; ++n)
        if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) && !fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            return ":" + std::to_string(n);
}

TEST(BlocPrincipal, WithoutDisplayTheProgramSaysHowToGetOne)
{
    const std::string inexistant = AffichageInexistant();
    // An X display counts only if it exists, with or without xcb being asked for. A Wayland name
    // is enough by itself, but not when xcb is forced, since xcb needs X. The offscreen platform
    // needs neither, and empty values count like absent ones.
    const struct {
        const char *Display, *Wayland, *Plateforme;
        bool Disponible;
    } cas[] = {{nullptr, nullptr, nullptr, false},
               {inexistant.c_str(), nullptr, nullptr, false},
               {inexistant.c_str(), nullptr, "xcb", false},
               {inexistant.c_str(), "wayland-0", nullptr, true},
               {inexistant.c_str(), "wayland-0", "xcb", false},
               {nullptr, "wayland-0", nullptr, true},
               {nullptr, nullptr, "offscreen", true},
               {"", "", "", false}};
    for (const auto& c : cas) {
        // An unset variable is traced as "-", which keeps the first row apart from the last, where
        // the variables are set but empty.
        SCOPED_TRACE(::testing::PrintToString(std::vector<std::string>{c.Display ? c.Display : "-",
                                                                       c.Wayland ? c.Wayland : "-",
                                                                       c.Plateforme ? c.Plateforme : "-"}));
        // A null pointer becomes nullopt, a variable to be absent, while "" stays a variable
        // present with no text; std::string could not hold that difference.
        const auto valeur = [](const char* v) { return v ? std::optional<std::string>(v) : std::nullopt; };
        // The guards last for one turn of the loop, so each row sets its three variables afresh.
        vok::test::GardeVariable d("DISPLAY", valeur(c.Display)), w("WAYLAND_DISPLAY", valeur(c.Wayland)),
            p("QT_QPA_PLATFORM", valeur(c.Plateforme));
        EXPECT_EQ(AffichageGraphiqueDisponible(), c.Disponible);
    }
    EXPECT_NE(std::string(TexteSansAffichage).find("xvfb-run ./run.sh"), std::string::npos);
}

// A base's settings file held by another workstation: the defaults apply and the user is told in the
// program's box.
TEST(BlocPrincipal, ASettingsFileHeldElsewhereIsSaidInTheProgramsBox)
{
    vok::test::DossierTemporaire dossier;
    // The name of the current base is global, so it is kept here and put back at the end for the
    // tests that follow.
    const std::string ancienNom = NomBaseCourante();
    FixerNomBaseCourante(dossier.Fichier("College.Vok"));
    // The settings file stands beside the base and shares its name with another extension:
    // College.Vok goes with College.CFG. It must exist with some content, so that the read fails
    // because it is held and not because it is absent.
    vok::test::EcrireFichier(dossier / "College.CFG", "ANCIENS");
    TFluxFichier autrePoste;
    // This stream plays the other workstation: opened in the settings' writing mode and kept open,
    // it holds the file while LireConfigurationBase tries to read it.
    OuvrirFlux(NomConfigurationBase(), ModeEcritureConfiguration(), 0, autrePoste);
    ASSERT_FALSE(ErreurOuvertureFlux());
    // Shortens the wait for a held file to 100 ms so that the test does not sit through the usual
    // delay; std::exchange returns the old value, restored below.
    const int32_t delai = std::exchange(DelaiAttenteFluxMs, 100);
    {
        MessagesEnregistres messages;
        EXPECT_FALSE(LireConfigurationBase());
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("ConfigurationBaseIndisponible"));
        EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::OK);
    }
    DelaiAttenteFluxMs = delai;
    FermerFlux(autrePoste);
    FixerNomBaseCourante(ancienNom);
}

// The wait entries show the skinned progress window while the work runs, also when it throws; the entry
// with data publishes it meanwhile.
TEST(BlocPrincipal, WaitEntriesShowTheSkinnedProgressWindow)
{
    // Counts the visible progress windows by their class name, so the test needs no header for
    // that class. It is called from inside the work as well as after it.
    const auto visibles = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->inherits("TQxSkinPatience") && w->isVisible();
        return n;
    };
    int pendant = 0;
    IPatience* publiee = nullptr;
    ExecuterSousPatience("Chargement", [&] {
        pendant = visibles();
        publiee = PatienceCourante();
    });
    // Exactly one window was visible during the work, but this entry does not publish it:
    // PatienceCourante was still null inside.
    EXPECT_EQ(pendant, 1);
    EXPECT_EQ(publiee, nullptr);
    ExecuterSousPatienceAvecDonnee("Calcul", [&] { publiee = PatienceCourante(); });
    EXPECT_NE(publiee, nullptr);
    // The pointer is withdrawn when the work ends, so it may be used during the work but must not
    // be kept, and publiee is compared above without being followed.
    EXPECT_EQ(PatienceCourante(), nullptr);
    int donnee = 0;
    // The address of donnee travels through the entry as a void pointer; the 7 found afterwards
    // shows that the work received that very address.
    ExecuterSousPatience2AvecDonnee("Donnée", [](void* d) { *static_cast<int*>(d) = 7; }, &donnee);
    EXPECT_EQ(donnee, 7);
    // The exception must pass through the wait entry to the caller, and the count of 0 below shows
    // that the window was taken down on the way out.
    EXPECT_THROW(ExecuterSousPatience2("Échec", [] { throw std::runtime_error("échec"); }), std::runtime_error);
    EXPECT_EQ(visibles(), 0);
}

// The staff functions follow the administration's group: each added once, as staff, with no right.
TEST(BlocPrincipal, StaffFunctionsAreAddedOnceWithoutRights)
{
    FixerMotDePasseParDefautTexte("");
    // The order matters: the user base must exist before the predefined users are created in it,
    // and the groups are asked for last.
    InitialiserBaseUtilisateurs();
    CreerUtilisateursPredefinis(true);
    ASSERT_TRUE(AssurerGroupeAdministration(true));
    uint32_t precedent = 0;
    // The names stand in the order of creation. Each group's Ident must exceed the one before, and
    // as precedent starts at 0, the first must be at least 1.
    for (const char* nom : {"CPE", "Surveillants", "Conseiller d'orientation", "Encadrement social"}) {
        // The search also makes the group found the current one, which TableGroupes() then reads.
        ASSERT_TRUE(ChercherGroupeDeNom(nom)) << nom;
        EXPECT_EQ(TableGroupes()->Niveau, NiveauModification);
        for (uint8_t octet : TableGroupes()->Droits)
            EXPECT_EQ(octet, 0) << nom;
        EXPECT_GT(TableGroupes()->Ident, precedent) << "dans l'ordre";
        precedent = TableGroupes()->Ident;
    }
    const uint32_t compte = CompteurGroupes();
    // The groups exist by now, so the second call succeeds without adding any: the counter stays
    // the same.
    EXPECT_TRUE(AssurerGroupeAdministration(false));
    EXPECT_EQ(CompteurGroupes(), compte);
    FinaliserBaseUtilisateurs();
}

// A base made as the program makes a new one, saved under that name.
std::string CreerBaseDeTest(const fs::path& chemin)
{
    // The base is built in location 5, so that location 0, where the program opens its own base,
    // is not filled beforehand. A start that finds College.vok loaded has therefore read it from
    // the file.
    vok::test::GardeEmplacementBase autre(5);
    RecreerToutesLesTables();
    InitialiserInfosBase(5);
    InitialiserToutesLesTables();
    FixerNomBaseCourante(chemin.string());
    // EXPECT rather than ASSERT, because a fatal gtest assertion returns without a value and
    // cannot be used in a function that returns a string.
    EXPECT_TRUE(EnregistrerBaseCourante());
    // The name is cleared once the file is written, so the base just made is not left named as the
    // current one.
    FixerNomBaseCourante("");
    return chemin.string();
}

// The program's start-up in this process, on a screen of 1280 x 1024 at 96 dots per inch and in folders of
// the test's own; the user acts from within the message loop.
class DemarrageProgramme : public ::testing::Test {
protected:
    DossiersUtilisateurDeTest dossiers;
    // Non is the answer to any question a test has not prepared, so closing a modified base goes
    // on without saving it.
    MessagesEnregistres messages{ResultatMessage::Non};

    ~DemarrageProgramme() override
    {
        // This body runs before the members are destroyed, so the base in location 0 is closed
        // while its folder still exists, and the next test finds neither a base nor a name left
        // over.
        BaseCouranteGuard principale(0);
        FermerBase();
        FixerNomBaseCourante("");
    }

    std::string CreerBase(const std::string& nom) { return CreerBaseDeTest(dossiers.Dossier / nom); }

    // Runs the program; the actions run in turn from the loop, the last one closes the main window.
    int32_t Executer(const std::vector<std::string>& arguments, std::vector<std::function<void()>> actions)
    {
        // The list is shared because the timer's handler keeps its own copy of the pointer and
        // both must see the same list shrink.
        auto suite = std::make_shared<std::vector<std::function<void()>>>(std::move(actions));
        QTimer minuterie;
        minuterie.setInterval(20);
        QObject::connect(&minuterie, &QTimer::timeout, [suite, &minuterie] {
            // Ticks are ignored until the main window exists and is visible, so however long the
            // start takes, the first action finds the window there.
            if (EcranPrincipal() == nullptr || !EcranPrincipal()->isVisible() || suite->empty())
                return;
            // The action is copied out and removed from the list before it runs. An action may run
            // the message loop itself, and a tick arriving then must find the next action and not
            // this one again.
            auto action = suite->front();
            suite->erase(suite->begin());
            action();
            if (suite->empty())
                minuterie.stop();
        });
        minuterie.start();
        // Returns when the program's message loop has ended. The timer is a local of this function
        // and therefore lives throughout the run, and the captured variables of the test can be
        // read afterwards.
        return ExecuterProgramme(arguments);
    }
};

TEST_F(DemarrageProgramme, TheBaseOnTheCommandLineOpensInTheMainWindow)
{
    const std::string base = CreerBase("College.vok");
    std::string titre, titreModifie;
    QRect place;
    QPoint coin;
    bool principaleVisible = false;
    QString menu, aPropos;
    bool impression = false, sms = false, courrier = false;
    // The base comes after an option, and must still be recognised as the file to open.
    const int32_t code = Executer({"-option", base}, {
        [&] {
            principaleVisible = EcranPrincipal()->isVisible();
            menu = EcranPrincipal()->Menu()->objectName();
            impression = EcranPrincipal()->findChild<QWidget*>("PrintBtn")->isEnabled();
            sms = EcranPrincipal()->findChild<QWidget*>("BtnSMS")->isEnabled();
            courrier = EcranPrincipal()->findChild<QWidget*>("BtnCourrier")->isEnabled();
            aPropos = EcranPrincipal()->findChild<QAction*>("CmdAProposDeLaBase")->text();
            // The caption is read before the base is marked modified and again straight after,
            // which shows that the marking updates it at once, without waiting for an idle pass.
            titre = EcranPrincipal()->windowTitle().toStdString();
            place = EcranPrincipal()->geometry();
            coin = EcranPrincipal()->frameGeometry().topLeft();
            // Marking concerns the current base, so location 0, which holds the opened one, is
            // selected first.
            BaseCouranteGuard principale(0);
            MarquerBaseModifiee();
            titreModifie = EcranPrincipal()->windowTitle().toStdString();
        },
        [] { EcranPrincipal()->close(); },
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(principaleVisible);
    // With a base, the window shows the loaded menu, and the idle pass has named the base. The print button
    // follows the print definitions, which find no display to print before one is shown; the mail buttons
    // follow the current display's mail merges: the first display, the subjects, has none.
    EXPECT_EQ(menu, QStringLiteral("MenuCharge"));
    EXPECT_FALSE(impression);
    EXPECT_FALSE(sms);
    EXPECT_FALSE(courrier);
    EXPECT_EQ(aPropos, QStringLiteral("À propos de College.vok"));
    EXPECT_EQ(titre, "VOK Emploi du temps 2007 - 0.5.7 - [College.vok]") << ::testing::PrintToString(messages.Textes());
    EXPECT_EQ(titreModifie, "VOK Emploi du temps 2007 - 0.5.7 - [College.vok (modifiée)]");
    // The size is four fifths of the 1280 x 1024 screen in each direction: 1280 x 0.8 = 1024 and
    // 1024 x 0.8 = 819.2, cut to 819.
    EXPECT_EQ(place.size(), QSize(1024, 819));
    EXPECT_EQ(coin, QPoint(0, 0));
    // At 96 dots per inch the start-up must have chosen the small fonts.
    EXPECT_TRUE(PetitesPolices);
    EXPECT_EQ(EcranPrincipal(), nullptr) << "la procédure de sortie détruit les fiches";
    // The user answered no to saving; the settings file was written, the base closed.
    EXPECT_TRUE(messages.Contient("enregistrer")) << ::testing::PrintToString(messages.Textes());
    EXPECT_TRUE(fs::exists(dossiers.Config() / "VOK2007.xcfg"));
    EXPECT_FALSE(EntreeFichierBase(0).Charge());
    EXPECT_EQ(LireValeurSession("Version executable"), "13.0.5.7");
    EXPECT_EQ(LireValeurSession("Chemin Executable"), DossierProgramme());
}

TEST_F(DemarrageProgramme, WithoutArgumentNoBaseOpensAndClosingWritesTheSettings)
{
    std::string titre;
    // Starts with the opposite of what is expected, like the two flags below, so the test fails if
    // the action never runs.
    bool charge = true;
    QString menu;
    bool impression = true, sms = true;
    const int32_t code = Executer({}, {
        [&] {
            titre = EcranPrincipal()->windowTitle().toStdString();
            menu = EcranPrincipal()->Menu()->objectName();
            impression = EcranPrincipal()->findChild<QWidget*>("PrintBtn")->isEnabled();
            sms = EcranPrincipal()->findChild<QWidget*>("BtnSMS")->isEnabled();
            charge = EntreeFichierBase(0).Charge();
        },
        [] { EcranPrincipal()->close(); },
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(titre, "VOK Emploi du temps 2007 - 0.5.7");
    EXPECT_FALSE(charge);
    EXPECT_EQ(menu, QStringLiteral("MenuDebut"));
    EXPECT_FALSE(impression);
    EXPECT_FALSE(sms);
    EXPECT_TRUE(fs::exists(dossiers.Config() / "VOK2007.xcfg"));
    // Without a base there is nothing to save, so closing must not ask anything.
    EXPECT_EQ(messages.Nombre(), 0u) << ::testing::PrintToString(messages.Textes());
}

// The check for a newer version at start, asked by the user: no update server answering, the user is told
// before the main window comes, which then opens as always.
TEST_F(DemarrageProgramme, AnUpdateServerNotAnsweringAtStartIsSaidAndTheProgramGoesOn)
{
    fs::create_directories(dossiers.Config());
    // Names this very machine on a port where no update server is expected to answer, so the
    // failure does not depend on an outside network.
    vok::test::EcrireFichier(dossiers.Config() / "mise-a-jour.txt", "serveur-principal=ftp://127.0.0.1:1\n");
    // The start-up reads the automatic check from the registry, so the registry is set up and the
    // value stored before the program runs.
    TypeVersion version;
    InitialiserVersionDuProgramme(version);
    InitialiserRegistre(version);
    EcrireValeurSession("MAJ Automatique", "1");
    bool principaleVisible = false;
    const int32_t code = Executer({}, {
        [&] { principaleVisible = EcranPrincipal()->isVisible(); },
        [] { EcranPrincipal()->close(); },
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(principaleVisible);
    // The failure is told once and is the sole message of the whole run.
    ASSERT_EQ(messages.Nombre(), 1u) << ::testing::PrintToString(messages.Textes());
    EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("WinMajFtpImpossibleAccederServeur"));
}

// The window comes back where the user left it.
TEST_F(DemarrageProgramme, ThePlacementIsRestoredAtTheNextStart)
{
    // The first run moves the window and closes it; closing is what stores the placement that the
    // second run reads.
    Executer({}, {
        [] { EcranPrincipal()->setGeometry(100, 50, 1100, 800); },
        [] { EcranPrincipal()->close(); },
    });
    // Another run of the program in this process: its own lock of the single instance.
    vok::test::GardeVariable execution("XDG_RUNTIME_DIR", (dossiers.Dossier / "tmp").string());
    QRect place;
    Executer({}, {
        [&] { place = EcranPrincipal()->geometry(); },
        [] { EcranPrincipal()->close(); },
    });
    EXPECT_EQ(place, QRect(100, 50, 1100, 800));
}

// Closing waits while the base's closing is refused: nothing is written then.
TEST_F(DemarrageProgramme, ARefusedClosingKeepsTheWindowAndWritesNothing)
{
    const std::string base = CreerBase("Lycee.vok");
    // Both flags start with the wrong answer, so they can become right only by the action having
    // run.
    bool resteVisible = false, ecrit = true;
    Executer({base}, {
        [&] {
            BaseCouranteGuard principale(0);
            MarquerBaseModifiee();
            // Prepares Annuler for the question that the first close asks. The second close, in
            // the last action, gets the recorder's default Non and really ends the program.
            messages.Repondre({ResultatMessage::Annuler});
            // A refused close comes back here with the window still alive, so its visibility and
            // the absence of the settings file can be checked on the spot.
            EcranPrincipal()->close();
            resteVisible = EcranPrincipal()->isVisible();
            ecrit = fs::exists(dossiers.Config() / "VOK2007.xcfg");
        },
        [] { EcranPrincipal()->close(); },
    });
    EXPECT_TRUE(resteVisible);
    EXPECT_FALSE(ecrit);
}

// A second start asks the first instance to come to the front: its minimised window is restored.
TEST_F(DemarrageProgramme, TheFirstInstanceComesBackWhenAnotherStarts)
{
    bool restauree = false;
    Executer({}, {
        [] {
            // Qt still reports a minimised window as visible, so the timer in Executer goes on
            // with the remaining actions.
            EcranPrincipal()->showMinimized();
            // Plays the second start from inside the first instance. The empty action that follows
            // lets another tick of the message loop pass, so the request can be handled before the
            // window's state is read.
            ActiverPremiereInstance("TApplication", "vok");
        },
        [] {},
        [&] { restauree = !EcranPrincipal()->isMinimized(); },
        [] { EcranPrincipal()->close(); },
    });
    EXPECT_TRUE(restauree);
}

// The program itself, twice: the second process shows nothing and ends with 0 while the first runs on.
TEST(ProgrammeVok, ASecondProcessEndsAtOnce)
{
    const char* programme = std::getenv("VOK_PROGRAMME");
    if (programme == nullptr)
        GTEST_SKIP() << "VOK_PROGRAMME n'est pas donné (ctest le donne)";
    DossiersUtilisateurDeTest dossiers;
    QProcess premier, second;
    // The first process's error output goes straight to the test's own, where a failed start can
    // be read.
    premier.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    premier.start(programme, {});
    ASSERT_TRUE(premier.waitForStarted());
    // Ready once it listens for the others.
    const fs::path activation = fs::path(NomActivationInstance());
    QElapsedTimer chrono;
    chrono.start();
    // Waits at most 60 seconds, and less if the first process has already ended. Starting the
    // second one earlier could let it take the place of the first instance.
    while (!fs::exists(activation) && chrono.elapsed() < 60000 && premier.state() == QProcess::Running)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(fs::exists(activation)) << "le premier processus n'a pas démarré";

    second.start(programme, {});
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    // The first process must have outlived the second start; it is then killed and waited for, so
    // that it is gone before the test's folders are.
    EXPECT_EQ(premier.state(), QProcess::Running);
    premier.kill();
    premier.waitForFinished();
}

// The program itself without a display, or with one that does not answer (no server, an ssh forwarding that
// failed): the French sentence alone on standard error and exit code 1, no abort, none of the toolkit's English.
TEST(ProgrammeVok, WithoutADisplayThatAnswersItSaysHowToGetOneAndEndsWithOne)
{
    const char* programme = std::getenv("VOK_PROGRAMME");
    if (programme == nullptr)
        GTEST_SKIP() << "VOK_PROGRAMME n'est pas donné (ctest le donne)";
    const std::string inexistant = AffichageInexistant();
    // Three situations: no display named, a local one that does not exist, and the same number
    // addressed through a host name, the form an ssh forwarding uses.
    for (const std::string& affichage : {std::string(), inexistant, "127.0.0.1" + inexistant}) {
        SCOPED_TRACE(affichage);
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        // The child starts from a copy of this environment, so all three variables are taken out
        // first; otherwise the offscreen platform or a real display of the test machine would let
        // the program start.
        for (const char* nom : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"})
            environnement.remove(nom);
        if (!affichage.empty())
            environnement.insert("DISPLAY", QString::fromStdString(affichage));
        QProcess processus;
        processus.setProcessEnvironment(environnement);
        processus.start(programme, {});
        ASSERT_TRUE(processus.waitForFinished(60000));
        // An abort of the toolkit would be reported as a crash and not as a normal exit, even if
        // the right text had been written before.
        EXPECT_EQ(processus.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(processus.exitCode(), 1);
        // The comparison is exact, so a single extra line from the toolkit makes it fail.
        EXPECT_EQ(processus.readAllStandardError().toStdString(), TexteSansAffichage);
        EXPECT_EQ(processus.readAllStandardOutput().toStdString(), "");
    }
}

// The real program on a real X server of its own (the only test that loads the X11 platform and the installed
// data):
// it keeps running on a base, and its window carries the base's name.
TEST(ProgrammeVok, RunsUnderXvfbWithTheBaseInItsCaption)
{
    const char* programme = std::getenv("VOK_PROGRAMME");
    if (programme == nullptr)
        GTEST_SKIP() << "VOK_PROGRAMME n'est pas donné (ctest le donne)";
    // Both tools are looked up before anything is created; a machine without them skips the test
    // rather than failing it.
    if (std::system("command -v Xvfb >/dev/null && command -v xwininfo >/dev/null") != 0)
        GTEST_SKIP() << "Xvfb ou xwininfo manque (scripts/install-deps les installe)";
    DossiersUtilisateurDeTest dossiers;
    const std::string base = CreerBaseDeTest(dossiers.Dossier / "Fumee.vok");
    const fs::path script = dossiers.Dossier / "fumee.sh";
    // The server picks a free display and writes its number, so that test programs run side by side.
    vok::test::EcrireFichier(script, R"SCRIPT(
programme=$1; base=$2; sortie=$3
# Opening a base makes its folder the current one, and an earlier test's folder may be gone by now.
cd "$sortie" || exit 1
# Two servers starting at the same moment may race for one display, and the loser stops: the server is
# started again, up to three times, until it stays up and answers. A loaded machine may take a while to
# start it: each try waits up to a minute.
serveur=""
for _ in 1 2 3; do
  : >"$sortie/ecran"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$sortie/ecran" 2>"$sortie/xvfb.log" &
  serveur=$!
  for _ in $(seq 600); do
    [ -s "$sortie/ecran" ] && break
    sleep 0.1
  done
  if [ -s "$sortie/ecran" ]; then
    export DISPLAY=":$(tr -d '[:space:]' <"$sortie/ecran")"
    sleep 0.5
    xwininfo -root >/dev/null 2>&1 && kill -0 $serveur 2>/dev/null && break
  fi
  kill $serveur 2>/dev/null
  wait $serveur 2>/dev/null
  serveur=""
done
if [ -z "$serveur" ]; then
  cat "$sortie/xvfb.log" >&2
  exit 1
fi
DBUS_SESSION_BUS_ADDRESS=disabled: env -u QT_QPA_PLATFORM -u VOK_DATA_DIR "$programme" "$base" 2>"$sortie/erreurs" &
pid=$!
for _ in $(seq 120); do
  xwininfo -root -tree 2>/dev/null | grep -q 'Fumee.vok' && break
  kill -0 $pid 2>/dev/null || break
  sleep 0.5
done
sleep 2
kill -0 $pid 2>/dev/null && echo vivant >"$sortie/etat"
xwininfo -root -tree >"$sortie/arbre" 2>&1
kill $pid
wait $pid
kill $serveur
wait $serveur
exit 0
)SCRIPT");
    // The script takes the program, the base and the output folder in that order. Each path is put
    // in single quotes, so that the shell keeps one with spaces as a single argument.
    const std::string commande =
        "bash '" + script.string() + "' '" + programme + "' '" + base + "' '" + dossiers.Dossier.Chemin().string() + "'";
    // The script ends with 0 even if the program has died, and with 1 if it cannot enter its
    // folder or get a server running. Whether the program behaved is judged from the files it
    // leaves.
    ASSERT_EQ(std::system(commande.c_str()), 0);
    // This word is written only if the process still exists two seconds after the window appeared
    // or the wait for it ended.
    EXPECT_EQ(vok::test::LireFichier(dossiers.Dossier / "etat"), "vivant\n");
    const std::string arbre = vok::test::LireFichier(dossiers.Dossier / "arbre");
    bool trouvee = false;
    // Walks through the window tree line by line. A last line without a newline ends at the size
    // of the text, and the next start then lies beyond it and stops the loop.
    for (size_t debut = 0, fin; debut < arbre.size(); debut = fin + 1) {
        fin = arbre.find('\n', debut);
        if (fin == std::string::npos)
            fin = arbre.size();
        const std::string ligne = arbre.substr(debut, fin - debut);
        // Both parts must be on one line, that is, belong to one window: the quotation mark before
        // VOK ties it to the start of a title, and the base's name must follow in the same entry.
        trouvee = trouvee || (ligne.find("\"VOK") != std::string::npos && ligne.find("Fumee.vok") != std::string::npos);
    }
    EXPECT_TRUE(trouvee) << arbre;
    const std::string erreurs = vok::test::LireFichier(dossiers.Dossier / "erreurs");
    // A window alone is not enough: the program's error output must also be free of the toolkit's
    // complaints about its platform.
    EXPECT_EQ(erreurs.find("qt.qpa"), std::string::npos) << erreurs;
    EXPECT_EQ(erreurs.find("platform plugin"), std::string::npos) << erreurs;
}

} // namespace
