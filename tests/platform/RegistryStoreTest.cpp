/*
 * Checks a store of keys and values kept in an INI-like text file. The fixture gives each test a
 * path in a temporary folder, and Texte() reads the raw file so that its written form can be
 * checked apart from what the store returns. Several tests open a second store on the same path to
 * see what was really saved. The last test works on settings shared by the whole process and has
 * to put them back.
 */
#include "platform/RegistryStore.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class RegistryStoreTest : public ::testing::Test {
protected:

    std::string Texte() const
    {
        std::ifstream f(Fichier, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    vok::test::DossierTemporaire dossier{"vok-registre"};
    const fs::path& Dossier = dossier.Chemin();
    // The conf folder is not created here: a store has to make it on its first write, which is why
    // the mode of the folder can be checked too. Members are initialised in the order declared, so
    // this one must stay below Dossier.
    const fs::path Fichier = Dossier / "conf" / "registre.ini";
};

TEST_F(RegistryStoreTest, ValuesSurviveInAFileOnlyTheUserReads)
{
    RegistryStore r(Fichier);
    const std::string session = "Software\\Tarvesk\\VOK\\13.0\\Session";
    EXPECT_FALSE(r.ReadString(session, "Base 1"));
    ASSERT_TRUE(r.WriteString(session, "Base 1", "/home/u/Collège \"A\".vok"));
    ASSERT_TRUE(r.WriteString(session, "Notes", "ligne 1\nligne 2\\fin\t="));
    ASSERT_TRUE(r.WriteBinary("Software\\Tarvesk\\Internet", "Proxy", {0x00, 0xFF, 0x0A}));

    RegistryStore relu(Fichier);
    // Lookup ignores case as well as backslashes at either end of the path.
    EXPECT_EQ(relu.ReadString("\\software\\TARVESK\\vok\\13.0\\session\\", "BASE 1"), "/home/u/Collège \"A\".vok");
    EXPECT_EQ(relu.ReadString(session, "Notes"), "ligne 1\nligne 2\\fin\t=");
    EXPECT_EQ(relu.ReadBinary("Software\\Tarvesk\\Internet", "Proxy"), (std::vector<uint8_t>{0x00, 0xFF, 0x0A}));
    EXPECT_FALSE(relu.ReadString("Software\\Tarvesk\\Internet", "Proxy")); // not a string value

    // The file keeps the key paths as given and reads as an INI file.
    EXPECT_NE(Texte().find("[Software\\Tarvesk\\VOK\\13.0\\Session]\n\"Base 1\"=\"/home/u/Collège \\\"A\\\".vok\"\n"),
              std::string::npos);
    EXPECT_NE(Texte().find("\"Proxy\"=hex:00,ff,0a"), std::string::npos);

    struct stat s {};
    ASSERT_EQ(stat(Fichier.c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(Fichier.parent_path().c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0700u);
}

TEST_F(RegistryStoreTest, KeysAndTheirRemoval)
{
    RegistryStore r(Fichier);
    EXPECT_TRUE(r.CreateKey("A\\B\\C"));
    EXPECT_TRUE(r.KeyExists("a\\b")); // a key above an existing one exists
    EXPECT_FALSE(r.KeyExists("A\\B\\C\\D"));
    r.WriteString("A\\B", "x", "1");
    r.WriteString("A\\B", "X", "2"); // same name, other case: replaced
    r.WriteString("A\\E", "y", "3");
    // The first spelling of the name stays while the value becomes the new one.
    EXPECT_EQ(r.ValueNames("A\\B"), std::vector<std::string>{"x"});
    EXPECT_EQ(r.ReadString("A\\B", "x"), "2");
    EXPECT_EQ(r.SubKeys("A"), (std::vector<std::string>{"B", "E"}));
    EXPECT_TRUE(r.DeleteValue("A\\B", "X"));
    EXPECT_FALSE(r.DeleteValue("A\\B", "X"));
    // Removing a key takes its subkeys along, here C, and leaves its sibling E alone.
    EXPECT_TRUE(r.DeleteKey("A\\B"));
    EXPECT_FALSE(r.KeyExists("A\\B\\C"));
    EXPECT_EQ(r.ReadString("A\\E", "y"), "3");
    EXPECT_FALSE(r.CreateKey("\\\\")); // no name at all
}

TEST_F(RegistryStoreTest, DamagedLinesCostOnlyThemselves)
{
    fs::create_directories(Fichier.parent_path());
    // The values under the unreadable header [%zz] must not fall into K, the last good section, so
    // K ends up with "bon" alone. The unknown escape \q drops its value but not the lines around
    // it.
    std::ofstream(Fichier) << "[K]\n\"bon\"=\"1\"\n\"coupé=\"2\n\"hex\"=hex:0g\nsans guillemets=3\n[%zz]\n\"x\"=\"4\"\n"
                              "\"dernier\"=\"5\"\r\n[K2]\n\"x\"=\"\\q\"\n";
    RegistryStore r(Fichier);
    EXPECT_EQ(r.ReadString("K", "bon"), "1");
    EXPECT_EQ(r.ValueNames("K"), std::vector<std::string>{"bon"});
    EXPECT_EQ(r.ValueNames("K2"), std::vector<std::string>{});
    ASSERT_TRUE(r.WriteString("K", "nouveau", "6"));
    EXPECT_EQ(RegistryStore(Fichier).ReadString("K", "nouveau"), "6");
    EXPECT_TRUE(fs::exists(Fichier.string() + ".BAK"));
}

TEST_F(RegistryStoreTest, UserStoreFollowsTheConfigurationFolder)
{
    RegistryStore::SetUserFile({});
    const char* ancien = std::getenv("XDG_CONFIG_HOME");
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    std::string sauve = ancien != nullptr ? ancien : "";
    setenv("XDG_CONFIG_HOME", Dossier.c_str(), 1);
    EXPECT_EQ(RegistryStore::User().File(), Dossier / "vok" / "registre.ini");
    EXPECT_FALSE(RegistryStore::ForRoot(RegistryRoot::LocalMachine));
    RegistryStore::SetUserFile(Fichier);
    EXPECT_EQ(RegistryStore::ForRoot(RegistryRoot::CurrentUser)->File(), Fichier);
    // The user file is process-wide, so it is reset before the next test runs.
    RegistryStore::SetUserFile({});
    if (ancien != nullptr)
        setenv("XDG_CONFIG_HOME", sauve.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

} // namespace
