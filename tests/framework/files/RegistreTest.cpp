/*
 * Runs the settings store against a file in a temporary folder and checks what is kept there:
 * session values, the list of recently opened bases, the starting path of file dialogs and window
 * placements. The fixture points the store at its file, then initialises the registry, and the
 * tests go through the free functions or the TRegistre object. Failed reads and writes are
 * reported through Erreur and DernierMessage rather than by exceptions. Several tests also read
 * the store directly, which pins the key paths and the text formats.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/files/Registre.h"
#include "platform/EcritureSure.h"
#include "support/DossierTemporaire.h"

namespace fs = std::filesystem;

namespace {

class RegistreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file is chosen before the registry is initialised, because initialisation already
        // writes to it: the first test finds NombreBasesMemorisees there. TearDown releases the
        // registry before letting go of the file.
        RegistryStore::SetUserFile(Dossier / "registre.ini");
        TypeVersion v{};
        InitialiserVersionDuProgramme(v);
        InitialiserRegistre(v);
    }
    void TearDown() override
    {
        LibererRegistre();
        RegistryStore::SetUserFile({});
    }
    static std::vector<std::string> Memorisees()
    {
        // Slots are numbered from 1, and empty ones are skipped. The result follows slot order,
        // which puts the latest base first.
        std::vector<std::string> l;
        for (int i = 1; i <= NombreMaxBasesMemorisees; ++i)
            if (std::string b = LireBaseMemorisee(i); !b.empty())
                l.push_back(b);
        return l;
    }
    vok::test::DossierTemporaire dossier{"vok-registre"};
    // Refers into the member above, which must stay declared first because members are initialised
    // in declaration order.
    const fs::path& Dossier = dossier.Chemin();
};

TEST_F(RegistreTest, RootAndRememberedCount)
{
    EXPECT_EQ(CleRacine, "Software\\Tarvesk\\VOK\\13.0\\");
    EXPECT_EQ(NombreBasesMemorisees, 5);
    EXPECT_EQ(RegistryStore::User().ReadString("Software\\Tarvesk\\VOK\\13.0\\Session", "NombreBasesMemorisees"),
              "5") << "written back when absent";
    NombreBasesMemorisees = 9;
    EcrireNombreBasesMemorisees();
    // Cleared in memory so that the 9 expected below can only come from the store.
    NombreBasesMemorisees = 0;
    LireNombreBasesMemorisees();
    EXPECT_EQ(NombreBasesMemorisees, 9);
}

TEST_F(RegistreTest, ValuesAndFailures)
{
    TRegistre& r = *Registre();
    EXPECT_EQ(r.LireValeur("Software\\Inconnue", "x"), "");
    EXPECT_TRUE(r.Erreur);
    // The two failures have different messages: here the path itself cannot be opened, while
    // further down the path exists but lacks the key.
    EXPECT_EQ(r.DernierMessage, "OpenKey failed for path \"Software\\Inconnue\"");
    EcrireValeurSession("Import Sconet", "C:\\sconet");
    EXPECT_EQ(LireValeurSession("Import Sconet"), "C:\\sconet");
    // A successful call clears the error left by the previous one.
    EXPECT_FALSE(r.Erreur);
    EXPECT_EQ(LireValeurSession("Absente"), "");
    EXPECT_EQ(r.DernierMessage, "Key \"Absente\" not found in path \"" + CleRacine + "Session\"");
    // Writing under the machine root fails without throwing, and the caller learns of it from
    // Erreur.
    r.EcrireValeurRacine(RegistryRoot::LocalMachine, "Software\\X", "v", "t");
    EXPECT_TRUE(r.Erreur);
    EXPECT_EQ(r.DernierMessage, "CreateKey failed for path \"Software\\X\"");
}

TEST_F(RegistreTest, RememberedBases)
{
    MemoriserBase("/b/A.vok");
    MemoriserBase("/b/B.vok");
    // Opening A again moves it back to the front instead of listing it twice: the order goes from
    // B, A to A, B.
    MemoriserBase("/b/A.vok");
    EXPECT_EQ(Memorisees(), (std::vector<std::string>{"/b/A.vok", "/b/B.vok"}));

    MemoriserBase("/b/C.vok");
    MemoriserBase("/B/b.VOK");
    EXPECT_EQ(Memorisees(), (std::vector<std::string>{"/B/b.VOK", "/b/C.vok", "/b/A.vok", "/b/B.vok"}))
        << "names differing in case are two files";

    for (int i = 1; i <= 21; ++i) {
        // However many entries shift, the settings file is written once.
        PanneFichierGuard compte;
        // Twenty-one additions to a list of 20 push out the four earlier bases and /n/1.vok,
        // leaving 21 down to 2.
        MemoriserBase("/n/" + std::to_string(i) + ".vok");
        ASSERT_EQ(compte.Appels(OperationFichier::Renommer), 1) << i;
        ASSERT_EQ(compte.Appels(OperationFichier::Synchroniser), 1) << i;
    }
    auto l = Memorisees();
    ASSERT_EQ(l.size(), 20u);
    EXPECT_EQ(l.front(), "/n/21.vok");
    EXPECT_EQ(l.back(), "/n/2.vok") << "the oldest is dropped";
}

TEST_F(RegistreTest, DefaultPathOfTheFileDialogs)
{
    // With nothing remembered, the program's folder is proposed. The extension may be given with
    // or without its dot.
    EXPECT_EQ(CheminBaseParDefaut("vok", ""), DossierProgramme() + "*.vok");
    EXPECT_EQ(CheminBaseParDefaut(".vok", "BASES/"), "*.vok") << "a missing subfolder";

    fs::path base = Dossier / "ecole.vok";
    std::ofstream(base) << "x";
    MemoriserBase(base.string());
    EXPECT_EQ(CheminBaseParDefaut(".vok", ""), base.string());
    // While the remembered file exists, it is proposed even for another extension.
    EXPECT_EQ(CheminBaseParDefaut("cfg", ""), base.string()) << "the file still exists";
    fs::remove(base);
    // Once the file is gone, its folder still serves, with a pattern for the extension asked for.
    EXPECT_EQ(CheminBaseParDefaut("cfg", ""), Dossier.string() + "/*.cfg");
    EXPECT_EQ(CheminBaseParDefaut("VOK", ""), base.string()) << "same extension, whatever the case";

    MemoriserBase("/dossier/disparu/ecole.vok");
    // When the folder is gone too, only the bare pattern is left, even though the extension
    // matches.
    EXPECT_EQ(CheminBaseParDefaut(".vok", ""), "*.vok");
}

TEST_F(RegistreTest, WindowPlacements)
{
    PlacementFenetre p{false, 10, 20, 410, 620};
    EXPECT_EQ(TextePlacementFenetre(p), "0;10;20;410;620");
    // Exactly five numeric fields are accepted: one too few, one too many, a letter, an empty text
    // and an empty field are all refused.
    for (const char* faux : {"0;10;20;410", "0;10;20;410;620;1", "0;10;x;410;620", "", "0;;20;410;620"})
        EXPECT_FALSE(LireTextePlacementFenetre(faux)) << faux;

    RectangleEcran bureau{0, 0, 1920, 1040};
    SauverPlacementFenetre("TFicheCours", {"Cours", "Fiche"}, "_1", p);
    // The window's path becomes nested keys under Windows, and the value's name is the form's name
    // followed by the suffix.
    EXPECT_EQ(RegistryStore::User().ReadString(CleRacine + "Windows\\Cours\\Fiche", "TFicheCours_1"),
              "0;10;20;410;620");
    EXPECT_EQ(RestaurerPlacementFenetre("TFicheCours", {"Cours", "Fiche"}, "_1", bureau), p);
    // The last number, 620, does not fit a desktop 400 high.
    EXPECT_FALSE(RestaurerPlacementFenetre("TFicheCours", {"Cours", "Fiche"}, "_1", RectangleEcran{0, 0, 600, 400}))
        << "a placement outside a smaller desktop";
    // With the flag set, a placement is restored even when its rectangle goes beyond the desktop.
    SauverPlacementFenetre("TFicheCours", {"Cours", "Fiche"}, "_1", {true, -5, -5, 3000, 3000});
    EXPECT_TRUE(RestaurerPlacementFenetre("TFicheCours", {"Cours", "Fiche"}, "_1", RectangleEcran{0, 0, 600, 400}));

    int32_t g, h;
    RectangleEcran ecran{0, 0, 1920, 1080}, principale{100, 50, 800, 600};
    // Position 4 centres on the whole screen, not on the desktop: (1920 - 400) / 2 = 760 and (1080
    // - 300) / 2 = 390, where the desktop's height of 1040 would give 370.
    PositionParDefautFenetre(4, 400, 300, ecran, bureau, nullptr, g, h);
    EXPECT_EQ(g, 760);
    EXPECT_EQ(h, 390);
    // Position 6 centres on the main window, given as left, top, width and height: 100 + (800 -
    // 400) / 2 = 300 and 50 + (600 - 300) / 2 = 200.
    PositionParDefautFenetre(6, 400, 300, ecran, bureau, &principale, g, h);
    EXPECT_EQ(g, 300);
    EXPECT_EQ(h, 200);
    // Centring a width of 3000 would give (1920 - 3000) / 2 = -540, which is raised to the
    // desktop's left edge.
    PositionParDefautFenetre(6, 3000, 300, ecran, bureau, nullptr, g, h);
    EXPECT_EQ(g, 0) << "no less than the desktop's left";
    PositionParDefautFenetre(1, 400, 300, ecran, bureau, nullptr, g, h);
    EXPECT_EQ(g + h, 0);
}

} // namespace
