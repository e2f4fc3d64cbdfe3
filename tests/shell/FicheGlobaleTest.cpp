#include "shell/FicheGlobale.h"

#include "controls/menus/QxPopupMenu.h"
#include "controls/gfx/SkinData.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "framework/services/QxConstantes.h"
#include "settings/WinArchivageEtSauvegarde.h"
#include "controls/base/ApplicationTarvesk.h"
#include "shell/ApplicationVok.h"
#include "shell/DossiersDeTest.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtTest/QTest>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>

namespace fs = std::filesystem;

namespace {

// The registry store of the test's own folders; the global form made afresh from it.
class FicheGlobaleTest : public ::testing::Test {
protected:
    vok::test::DossiersUtilisateurDeTest dossiers;
    vok::test::MessagesEnregistres messages;

    void SetUp() override
    {
        TypeVersion version;
        InitialiserVersionDuProgramme(version);
        InitialiserRegistre(version);
        LibererFicheGlobale();
    }
    void TearDown() override { LibererFicheGlobale(); }
};

// Qt compares patterns with the file system's case; ours match every case of the extension.
TEST_F(FicheGlobaleTest, FiltersMatchExtensionsInAnyCase)
{
    const QStringList filtres = FicheGlobale().OpenDialogVok.FiltresQt();
    ASSERT_EQ(filtres.size(), 4);
    EXPECT_EQ(filtres[0], QStringLiteral("Bases VOK (*.Vok) (*.[Vv][Oo][Kk])"));
    EXPECT_EQ(filtres[3], QStringLiteral("Bases VOK (*.Arch) (*.[Aa][Rr][Cc][Hh])"));
    EXPECT_EQ(FicheGlobale().OpenDialogVok.ExtensionParDefaut, QStringLiteral("Vok"));
    EXPECT_EQ(FicheGlobale().OpenDialogDAT.Titre, QStringLiteral("Charger les nomenclatures"));
    EXPECT_EQ(FicheGlobale().TitreColorDialog, QStringLiteral("Choix de la couleur"));

    const auto motif = [](const QString& filtre) {
        const QString m = filtre.mid(filtre.lastIndexOf('(') + 1).chopped(1);
        return QRegularExpression::fromWildcard(m, Qt::CaseSensitive);
    };
    const struct {
        const char* Fichier;
        bool Vok;
    } cas[] = {{"college.Vok", true}, {"college.VOK", true}, {"college.vok", true}, {"college.vOk", true},
               {"college.vok.bak", false}, {"collegevok", false}, {"college.Bak", false}};
    for (const auto& c : cas)
        EXPECT_EQ(motif(filtres[0]).match(QString::fromUtf8(c.Fichier)).hasMatch(), c.Vok) << c.Fichier;
    EXPECT_TRUE(motif(filtres[1]).match(QStringLiteral("college.BAK")).hasMatch());
    EXPECT_TRUE(motif(FicheGlobale().OpenDialogDAT.FiltresQt()[0]).match(QStringLiteral("nomen.dat")).hasMatch());
    EXPECT_EQ(FiltresQtDepuisFiltre(QStringLiteral("Textes|*.txt;*.csv")),
              QStringList{QStringLiteral("Textes (*.[Tt][Xx][Tt] *.[Cc][Ss][Vv])")});
}

// The name typed in the save dialog of a base, without extension, gets the one the base is written with.
TEST_F(FicheGlobaleTest, ANameTypedWithoutExtensionInTheSaveDialogGetsLowerCaseVok)
{
    vok::test::DossierTemporaire dossier("vok_dialogue");
    for (const char* tape : {"Essai", "Autre.VOK"}) {
        std::string fichier = dossier.Chemin().string();
        bool choisi = false;
        vok::test::RepondreAuxModales([&] { choisi = FicheGlobale().SaveDialogVOK.Executer(nullptr, fichier); },
                                      [&](QWidget& modale) {
                                          QLineEdit* nom = modale.findChild<QLineEdit*>("fileNameEdit");
                                          ASSERT_NE(nom, nullptr);
                                          nom->setText(QString::fromUtf8(tape));
                                          QTest::keyClick(nom, Qt::Key_Return);
                                      });
        ASSERT_TRUE(choisi) << tape;
        EXPECT_EQ(fs::path(fichier).filename().string(), std::string(tape) == "Essai" ? "Essai.vok" : tape);
    }
}

TEST_F(FicheGlobaleTest, ArchiveFoldersAreKeptSortedInTheRegistry)
{
    // Through the archives' hook, as the archives call it.
    ASSERT_TRUE(CrochetsDArchivage().AjouterUnDossierDArchivage);
    CrochetsDArchivage().AjouterUnDossierDArchivage("/srv/b");
    CrochetsDArchivage().AjouterUnDossierDArchivage("/srv/a");
    EXPECT_EQ(LireValeurSession("RepArch1"), "/srv/a");
    EXPECT_EQ(LireValeurSession("RepArch2"), "/srv/b");
    EXPECT_EQ(LireValeurSession("NombreRepertoiresArchives"), "2");
    EXPECT_TRUE(FicheGlobale().AjouterUnDossierDArchivage("/srv/b"));
    EXPECT_EQ(FicheGlobale().DossiersArchivage(), (std::vector<std::string>{"/srv/a", "/srv/b"}));
    EXPECT_EQ(LireValeurSession("RepArch2"), "/srv/b");
    EXPECT_EQ(LireValeurSession("NombreRepertoiresArchives"), "2");
    EXPECT_EQ(LireValeurSession("RepArch3"), "");

    // The next start reads them back.
    LibererFicheGlobale();
    EXPECT_EQ(FicheGlobale().DossiersArchivage(), (std::vector<std::string>{"/srv/a", "/srv/b"}));
    EXPECT_TRUE(messages.Recus.empty());
}

TEST_F(FicheGlobaleTest, StoredListsAsTheyMayBeFound)
{
    const struct {
        const char* Nombre;
        std::vector<std::string> Valeurs;
        std::vector<std::string> Attendus;
    } cas[] = {
        {"3", {"/b", "", "/a"}, {"/a", "/b"}},
        {"", {"/a"}, {}},
        {"deux", {"/a", "/b"}, {}},
        {"2", {"/a", "/a"}, {"/a"}},
        {"1", {"/a", "/b"}, {"/a"}},
    };
    for (const auto& c : cas) {
        EcrireValeurSession("NombreRepertoiresArchives", c.Nombre);
        for (size_t i = 0; i < 3; ++i)
            EcrireValeurSession("RepArch" + std::to_string(i + 1), i < c.Valeurs.size() ? c.Valeurs[i] : "");
        FicheGlobale().ChargerDossiersArchivage();
        EXPECT_EQ(FicheGlobale().DossiersArchivage(), c.Attendus) << c.Nombre;
    }
}

// Once 50 folders are kept, a new one is refused and the user told; the list and the registry stay.
TEST_F(FicheGlobaleTest, AFifthyFirstFolderIsRefusedAndTold)
{
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(FicheGlobale().AjouterUnDossierDArchivage("/archives/" + std::to_string(100 + i)));
    EXPECT_TRUE(messages.Recus.empty());
    EXPECT_FALSE(FicheGlobale().AjouterUnDossierDArchivage("/archives/000"));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient("/archives/000"));
    EXPECT_TRUE(messages.Contient("50"));
    EXPECT_EQ(FicheGlobale().DossiersArchivage().size(), 50u);
    EXPECT_EQ(FicheGlobale().DossiersArchivage().front(), "/archives/100");
    EXPECT_EQ(LireValeurSession("NombreRepertoiresArchives"), "50");
    EXPECT_EQ(LireValeurSession("RepArch51"), "");
    // One already there is no new folder.
    EXPECT_TRUE(FicheGlobale().AjouterUnDossierDArchivage("/archives/120"));
    EXPECT_EQ(messages.Nombre(), 1u);
}

// The program's skins made in the test's folders; the application object, which holds them, is dropped
// afterwards so that the next test makes a fresh one.
class MenuDonneesTest : public FicheGlobaleTest {
protected:
    void SetUp() override
    {
        FicheGlobaleTest::SetUp();
        ApplicationVok().CreerSkins();
    }
    void TearDown() override
    {
        FicheGlobaleTest::TearDown();
        TInstanceApplicationTarvesk::Finaliser();
    }
};

// The data menu is drawn flat in colours 4 and 6 of the chosen skin's set; a skin that does not exist leaves
// it as it was.
TEST_F(MenuDonneesTest, DataMenuTakesTheChosenSkinsColours)
{
    TJeuxCouleurs groupes = JeuCouleursParDefaut();
    groupes.Couleurs[4] = CouleurRGB(0x12, 0x34, 0x56);
    groupes.Couleurs[6] = CouleurRGB(0xAB, 0xCD, 0xEF);
    ASSERT_NE(ApplicationVok().SkinData(1), nullptr);
    ApplicationVok().SkinData(1)->SetSkinJeuxCouleurs(groupes);

    const TReglagesMenu& r = FicheGlobale().PopUpDonnees()->Reglages;
    const auto verifier = [&r](const TJeuxCouleurs& jeu, const char* quand) {
        EXPECT_FALSE(r.Degrade) << quand;
        EXPECT_EQ(r.Color, jeu.Couleurs[4]) << quand;
        EXPECT_EQ(r.BarColor, jeu.Couleurs[4]) << quand;
        EXPECT_EQ(r.SelectedBorderColor, jeu.Couleurs[4]) << quand;
        EXPECT_EQ(r.SelectedColor, jeu.Couleurs[6]) << quand;
        EXPECT_EQ(r.SeparatorColor, jeu.Couleurs[6]) << quand;
    };
    FicheGlobale().ColorerMenuDonnees(1);
    verifier(groupes, "skin 1");
    FicheGlobale().ColorerMenuDonnees(0);
    verifier(JeuCouleursParDefaut(), "skin 0");
    FicheGlobale().ColorerMenuDonnees(0x81); // the high bit is ignored
    verifier(groupes, "skin 0x81");
    FicheGlobale().ColorerMenuDonnees(2);
    verifier(groupes, "no skin 2");
    // Menu sizes are not the skin's.
    EXPECT_EQ(r.MenuItemHeight, 21);
    EXPECT_EQ(r.RayonCourbure, 8);
}

} // namespace
