/*
 * Drives one TApplicationVok object through its start, its stop and its settings file, inside
 * folders made for the test, and judges it by its return values, the files left behind and the
 * messages recorded. A test prepares the folders or the registry first, then calls Demarrer and
 * Terminer as a pair, or reads and writes the settings directly. The language dictionary and the
 * registry are shared by the whole process, so tests that depend on them set them again
 * themselves.
 */
#include "framework/files/Registre.h"
#include "framework/base/Version.h"
#include "framework/base/TableTraductions.h"
#include "shell/ApplicationVok.h"
#include "shell/DossiersDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"

#include "framework/base/ErreurStatut.h"
#include "framework/files/UtilitaireXML.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using vok::test::DossiersUtilisateurDeTest;
using vok::test::LireFichier;
using vok::test::MessagesEnregistres;

class ApplicationVokTest : public ::testing::Test {
protected:
    // C++ builds these three in the order declared and destroys them in reverse, so the folders
    // and the recorder exist before the application is constructed and are still there while it is
    // destroyed.
    DossiersUtilisateurDeTest dossiers;
    MessagesEnregistres messages;
    TApplicationVok application;

    fs::path Parametres() const { return dossiers.Config() / "VOK2007.xcfg"; }
    void EcrireParametres(const std::string& texte)
    {
        // Accepts a folder that already exists, so one test may call this several times, as the
        // settings cases do.
        fs::create_directories(dossiers.Config());
        vok::test::EcrireFichier(Parametres(), texte);
    }
};

TEST_F(ApplicationVokTest, NameMarksTranslationEditorAndSkins)
{
    EXPECT_EQ(application.Nom, "VOK 2007");
    // Asking about an unknown index answers false and does not lengthen the list: the count is
    // still 0 afterwards.
    EXPECT_FALSE(application.ExportationMarquee(0));
    EXPECT_EQ(application.NombreMarquesExportation(), 0u);
    // Marking index 1 in an empty list makes two entries, 0 and 1, and leaves the one skipped over
    // unmarked.
    application.MarquerExportation(1);
    EXPECT_EQ(application.NombreMarquesExportation(), 2u);
    EXPECT_FALSE(application.ExportationMarquee(0));
    EXPECT_TRUE(application.ExportationMarquee(1));
    // Clearing takes the marks away but keeps the length, hence 2 again and not 0.
    application.ViderMarquesExportation();
    EXPECT_EQ(application.NombreMarquesExportation(), 2u);
    EXPECT_FALSE(application.ExportationMarquee(1));

    EXPECT_EQ(application.ExecuterEditeurTraduction(""), 0);
    EXPECT_EQ(application.SkinData(2), nullptr);
    // 0x81 is 1 with the top bit of the byte set; both numbers must lead to the same skin data.
    EXPECT_EQ(application.SkinData(0x81), application.SkinData(1));
}

TEST_F(ApplicationVokTest, TheTemporaryFolderIsTheUsersAlone)
{
    const std::string dossier = TApplicationVok::DossierTemporaire();
    EXPECT_EQ(fs::path(dossier), dossiers.Dossier / "tmp" / "VOK_13_0");
    struct stat s {};
    ASSERT_EQ(::stat(dossier.c_str(), &s), 0);
    // The mask drops the file type bits and keeps the permissions; 0700 gives the owner full
    // access and the group and others none.
    EXPECT_EQ(s.st_mode & 0777, 0700u);
    // The folder exists by now, so this covers the second call, which must accept it and return
    // the same path.
    EXPECT_EQ(TApplicationVok::DossierTemporaire(), dossier);
}

// An empty "Archive" folder goes after a start of a version before 12.0.5; one that holds anything stays.
TEST_F(ApplicationVokTest, TheArchiveFolderIsCleanedAfterAnOldVersion)
{
    const struct {
        const char* Stockee;
        bool Nettoyer;
    } cas[] = {{"", true}, {"12.0.4.9", true}, {"12.0", true}, {"12.0.5.0", false}, {"12.1.0.0", false},
               {"13.0.0.0", false}, {"11.0.2.0", false}};
    for (const auto& c : cas)
        EXPECT_EQ(TApplicationVok::NettoyageArchiveNecessaire(c.Stockee), c.Nettoyer) << c.Stockee;

    const fs::path archive = dossiers.Dossier / "donnees" / "vok" / "Archive";
    // The registry is set up by hand because the old version number must be stored before Demarrer
    // reads it.
    TypeVersion version;
    InitialiserVersionDuProgramme(version);
    InitialiserRegistre(version);
    fs::create_directories(archive);
    EcrireValeurSession("Version executable", "12.0.4.9");
    application.Demarrer();
    application.Terminer();
    EXPECT_FALSE(fs::exists(archive));
    EXPECT_EQ(LireValeurSession("Version executable"), "13.0.5.7");

    fs::create_directories(archive);
    // An empty version asks for cleaning, so here it is the file inside that keeps the folder.
    vok::test::EcrireFichier(archive / "base.vok", "x");
    EcrireValeurSession("Version executable", "");
    application.Demarrer();
    application.Terminer();
    EXPECT_TRUE(fs::exists(archive / "base.vok"));
    fs::remove(archive / "base.vok");
    EcrireValeurSession("Version executable", "12.0.5.0");
    application.Demarrer();
    application.Terminer();
    EXPECT_TRUE(fs::exists(archive));
    EXPECT_TRUE(messages.Recus.empty()) << ::testing::PrintToString(messages.Textes());
}

TEST_F(ApplicationVokTest, WithoutTheLanguageModuleTheStartStopsWith5040)
{
    {
        // The variable points at a folder without the language module for this block alone. The
        // dictionary is reset after the change, so that nothing loaded earlier hides the missing
        // module, and once more after the block, so that the next start loads it from the usual
        // place.
        vok::test::GardeVariable donnees("VOK_DATA_DIR", (dossiers.Dossier / "tmp").string());
        ReinitialiserDictionnaire();
        application.Demarrer();
        EXPECT_EQ(application.CodeArret, 5040);
        application.Terminer();
    }
    ReinitialiserDictionnaire();
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, "Installation incorrecte : impossible de charger le module de ressources.");
    EXPECT_EQ(messages.Recus[0].Boutons, 8);
    // The stopped start is not counted once Terminer has run, and the same object can then start
    // normally with code 0.
    EXPECT_EQ(application.NombreDemarrages(), 0);
    application.Demarrer();
    EXPECT_EQ(application.CodeArret, 0);
    application.Terminer();
}

// The settings file as the user may find it: what is read, and what is told.
TEST_F(ApplicationVokTest, SettingsFileReading)
{
    // The text "yes" does not switch the option on, while "true" does. Without a VERSION attribute
    // the option is not taken over even though it says true, and the user is told.
    const struct {
        const char* Texte;
        bool Option;
        const char* Message; // "" when none
    } cas[] = {
        {R"(<VOK VERSION="13.0.5.7"/>)", false, ""},
        {R"(<VOK VERSION="13.0.5.7"><OPTIONS><ACCESSIBILITECOULEUR>yes</ACCESSIBILITECOULEUR></OPTIONS></VOK>)", false,
         ""},
        {R"(<VOK VERSION="13.0.5.7"><GROUPESDETRAVAIL/><OPTIONS><ACCESSIBILITECOULEUR>true</ACCESSIBILITECOULEUR></OPTIONS></VOK>)",
         true, ""},
        {R"(<VOK><OPTIONS><ACCESSIBILITECOULEUR>true</ACCESSIBILITECOULEUR></OPTIONS></VOK>)", false,
         "Lecture des paramètres de VOK|XMLParam Erreur lecture version"},
        {"pas du XML", false, "Lecture des paramètres de VOK|"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Texte);
        messages.Effacer();
        // One object serves all the cases, so the true read by the third must not be carried into
        // the fourth, which expects false.
        application.AccessibiliteCouleur = false;
        EcrireParametres(c.Texte);
        application.LireParametres();
        EXPECT_EQ(application.AccessibiliteCouleur, c.Option);
        if (*c.Message == '\0') {
            EXPECT_EQ(messages.Nombre(), 0u) << ::testing::PrintToString(messages.Textes());
        } else {
            ASSERT_EQ(messages.Nombre(), 1u);
            // Searching backwards from position 0 can match at the very start alone, so this tests
            // a prefix; the last case leaves the parser's own wording after the bar open.
            EXPECT_EQ(messages.Textes()[0].rfind(c.Message, 0), 0u) << messages.Textes()[0];
            EXPECT_EQ(messages.Recus[0].Genre, 3);
        }
    }
    messages.Effacer();
    fs::remove(Parametres());
    application.LireParametres();
    EXPECT_EQ(messages.Nombre(), 0u) << "un fichier absent ne dit rien";
}

TEST_F(ApplicationVokTest, SettingsFileWrittenThenReadBack)
{
    application.AccessibiliteCouleur = true;
    ASSERT_TRUE(application.EcrireParametres());
    const std::string texte = LireFichier(Parametres());
    EXPECT_NE(texte.find(R"(<VOK VERSION="13.0.5.7">)"), std::string::npos) << texte;
    const size_t options = texte.find("<OPTIONS>"), groupes = texte.find("<GROUPESDETRAVAIL/>");
    // A missing element gives npos, the largest size_t, which would satisfy the order check below
    // if it were the second one; both are therefore asserted first.
    ASSERT_NE(options, std::string::npos);
    ASSERT_NE(groupes, std::string::npos);
    EXPECT_LT(options, groupes);
    EXPECT_NE(texte.find("<ACCESSIBILITECOULEUR>true</ACCESSIBILITECOULEUR>"), std::string::npos);

    // A second object does the reading, so the value has to come through the file and not from the
    // member set above.
    TApplicationVok relue;
    relue.LireParametres();
    EXPECT_TRUE(relue.AccessibiliteCouleur);
    EXPECT_EQ(messages.Nombre(), 0u);
}

// A step that fails, and a file that cannot be written: told once, the previous file left whole.
TEST_F(ApplicationVokTest, SettingsFileFailuresKeepThePreviousFile)
{
    const std::string ancien = R"(<VOK VERSION="13.0.5.6"/>)";
    EcrireParametres(ancien);
    // Injects a failure of the workgroups' writer: an element it cannot add.
    application.EcrivainGroupesDeTravail = [](TNoeudXML groupes) {
        TNoeudXML n;
        // An XML name cannot contain spaces, so the node is refused and the writer hands that
        // failure back to EcrireParametres.
        return TUtilitaireXML::AjouterNoeud(groupes, "pas un nom", n);
    };
    EXPECT_FALSE(application.EcrireParametres());
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Textes()[0], "Enregistrement des paramètres de VOK|L'ajout du noeud pas un nom à échoué");
    EXPECT_EQ(LireFichier(Parametres()), ancien);

    // With the failing writer gone, the next failure can come from the file itself.
    application.EcrivainGroupesDeTravail = nullptr;
    messages.Effacer();
    fs::remove(Parametres());
    fs::create_directories(Parametres()); // a folder in the file's place: the write cannot end
    EXPECT_FALSE(application.EcrireParametres());
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Titre, "Enregistrement des paramètres de VOK");
    EXPECT_TRUE(fs::is_directory(Parametres()));
}

} // namespace
