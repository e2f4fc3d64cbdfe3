#include "shell/ApplicationVok.h"

#include "controls/skin/QxSkinPanel.h"
#include "controls/gfx/SkinData.h"
#include "framework/base/Version.h"
#include "framework/files/FichierSkin.h"
#include "framework/files/Registre.h"
#include "platform/EcritureSure.h"
#include "platform/Installation.h"
#include "shell/DossiersDeTest.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;

// The user's folders and registry of the test's own; a shared folder the registry may name.
class SkinsApplication : public ::testing::Test {
protected:
    vok::test::DossiersUtilisateurDeTest dossiers;
    vok::test::MessagesEnregistres messages;
    TApplicationVok application;
    fs::path partage = dossiers.Dossier / "partage";

    void SetUp() override
    {
        TypeVersion version;
        InitialiserVersionDuProgramme(version);
        InitialiserRegistre(version);
        fs::create_directories(partage);
    }
    fs::path Local() const { return dossiers.Config() / "VOKSkin2007.skn"; }
    void NommerPartage()
    {
        Registre()->EcrireValeurRacine(RegistryRoot::CurrentUser, "Software\\Tarvesk\\Skin",
                                       fs::read_symlink("/proc/self/exe").string(), partage.string());
    }
    static void Ecrire(const fs::path& chemin, const std::string& texte, fs::file_time_type date)
    {
        std::ofstream(chemin, std::ios::binary) << texte;
        fs::last_write_time(chemin, date);
    }
    static std::string Lire(const fs::path& chemin)
    {
        std::ifstream f(chemin, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
};

TEST_F(SkinsApplication, TheShippedSkinMakesBothSkins)
{
    application.CreerSkins();
    EXPECT_TRUE(messages.Recus.empty()) << ::testing::PrintToString(messages.Textes());
    EXPECT_TRUE(fs::exists(Local()));
    TQxbsSkinData* plain = application.SkinData(0);
    TQxbsSkinData* groupes = application.SkinData(1);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(groupes, nullptr);
    EXPECT_EQ(application.SkinData(2), nullptr);
    EXPECT_EQ(application.SkinData(0x81), groupes);
    EXPECT_EQ(application.SkinDesFiches(), groupes);
    EXPECT_FALSE(plain->Effets);
    EXPECT_EQ(plain->SkinJeuxCouleurs(), JeuCouleursParDefaut());
    // The file's pictures, drawn in its set, and the program's own bitmaps.
    EXPECT_EQ(plain->CouleursOrigine().Nom, "Olive");
    EXPECT_NE(plain->ImageSkinNommee("Bouton"), nullptr);
    for (const char* nom : {"+AjoutItem", "TriCurseur", "crayon", "FlecheVersLeBasPourListe"})
        EXPECT_NE(plain->BitmapNomme(nom), nullptr) << nom;
    EXPECT_EQ(plain->BitmapNomme("ImpPaysage1VOK"), nullptr);
    for (const char* nom : {"AgrandissementFicheCours", "Impportrait1VOK", "ImpPaysage6VOKVertical"}) {
        ASSERT_NE(groupes->BitmapNomme(nom), nullptr) << nom;
        EXPECT_GT(groupes->BitmapNomme(nom)->width(), 2) << nom; // drawn, not the blank stand-in
    }
    TJeuxCouleurs jeu;
    application.JeuxCouleursDuSkin(1, jeu);
    EXPECT_EQ(jeu, JeuCouleursParDefaut());
}

// The workgroups' colour set goes to skin 1 made again; skin 0 keeps the default.
TEST_F(SkinsApplication, SkinOneCarriesTheWorkgroupsColours)
{
    application.CreerSkins();
    const TJeuxCouleurs iris = JeuxCouleursPredefinis()[5];
    application.JeuxCouleursGroupesDeTravail = [&] { return iris; };
    TQxbsSkinData* avant = application.SkinData(1);
    application.CreerSkinGroupesDeTravail();
    EXPECT_NE(application.SkinData(1), avant);
    EXPECT_EQ(application.SkinData(1)->SkinJeuxCouleurs(), iris);
    EXPECT_EQ(application.SkinData(0)->SkinJeuxCouleurs(), JeuCouleursParDefaut());
    EXPECT_EQ(application.SkinData(2), nullptr);
}

// The shared folder's copy replaces the local one only when newer; an older or equal one, or a failed
// copy, leaves it.
TEST_F(SkinsApplication, TheLocalCopyIsRefreshedFromTheSharedFolder)
{
    NommerPartage();
    const auto maintenant = fs::file_time_type::clock::now();
    fs::create_directories(dossiers.Config());
    const struct {
        const char* Cas;
        fs::file_time_type Local, Partage;
        bool Copie;
    } cas[] = {
        {"plus récent", maintenant - std::chrono::hours(2), maintenant - std::chrono::hours(1), true},
        {"plus ancien", maintenant - std::chrono::hours(1), maintenant - std::chrono::hours(2), false},
        {"du même âge", maintenant - std::chrono::hours(1), maintenant - std::chrono::hours(1), false},
    };
    for (const auto& c : cas) {
        Ecrire(Local(), "local", c.Local);
        Ecrire(partage / "VOKSkin2007.skn", "partagé", c.Partage);
        fs::permissions(partage / "VOKSkin2007.skn", fs::perms::owner_read | fs::perms::group_read);
        EXPECT_EQ(TApplicationVok::CheminFichierCommun("VOKSkin2007.skn"), Local().string());
        EXPECT_EQ(Lire(Local()), c.Copie ? "partagé" : "local") << c.Cas;
        EXPECT_NE(fs::status(Local()).permissions() & fs::perms::owner_write, fs::perms::none) << c.Cas;
        fs::permissions(partage / "VOKSkin2007.skn", fs::perms::owner_all);
    }
    // Missing locally: copied.
    fs::remove(Local());
    TApplicationVok::CheminFichierCommun("VOKSkin2007.skn");
    EXPECT_EQ(Lire(Local()), "partagé");

    Ecrire(Local(), "local", maintenant - std::chrono::hours(2));
    Ecrire(partage / "VOKSkin2007.skn", "partagé", maintenant - std::chrono::hours(1));
    {
        PanneFichierGuard panne({OperationFichier::Renommer, 1});
        TApplicationVok::CheminFichierCommun("VOKSkin2007.skn");
        EXPECT_TRUE(panne.Declenchee());
    }
    EXPECT_EQ(Lire(Local()), "local");
}

// Without a skin file each skin built says so, and the program goes on with plain skins.
TEST_F(SkinsApplication, AMissingFileIsToldOncePerSkin)
{
    NommerPartage(); // an empty shared folder, and no local copy
    application.CreerSkins();
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_TRUE(messages.Contient("introuvable"));
    ASSERT_NE(application.SkinData(1), nullptr);
    EXPECT_EQ(application.SkinData(0)->ImageSkinNommee("Bouton"), nullptr);
    EXPECT_NE(application.SkinData(0)->BitmapNomme("+AjoutItem"), nullptr);
}

// A damaged file is refused with its reason, once per skin; the skins go on without its pictures.
TEST_F(SkinsApplication, ADamagedFileIsRefusedWithItsReason)
{
    NommerPartage();
    auto octets = [] {
        std::ifstream f(DossierDonneesInstallation() / "VOKSkin2007.skn", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }();
    ASSERT_GT(octets.size(), 60u);
    octets.resize(octets.size() - 10);
    Ecrire(partage / "VOKSkin2007.skn", octets, fs::file_time_type::clock::now());
    application.CreerSkins();
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_TRUE(messages.Contient("endommagé"));
    EXPECT_TRUE(messages.Contient("tronquée"));
    EXPECT_EQ(application.SkinData(1)->ImageSkinNommee("Bouton"), nullptr);
    EXPECT_EQ(application.SkinData(1)->SkinJeuxCouleurs(), JeuCouleursParDefaut());
    EXPECT_NE(application.SkinData(1)->BitmapNomme("ImpPaysage4VOK"), nullptr);
}

// A form as the program makes one: a skinned panel whose plain widget holds another skinned panel.
class FicheDeTest : public TQxSkinPanel {
public:
    explicit FicheDeTest(const QString& titre) { setWindowTitle(titre); }
    QWidget Intermediaire{this};
    TQxSkinPanel Interieur{&Intermediaire};
};

// A form made by the application gets skin 1, down to the skinned controls behind plain widgets; a skin that
// does not exist takes it away; a widget that takes no skin is left alone.
TEST_F(SkinsApplication, FormsAreMadeInTheFormsSkin)
{
    application.CreerSkins();
    const std::unique_ptr<FicheDeTest> fiche = application.CreerFiche<FicheDeTest>(QStringLiteral("Cours"));
    EXPECT_EQ(fiche->windowTitle(), QStringLiteral("Cours"));
    ASSERT_NE(application.SkinData(1), nullptr);
    EXPECT_EQ(fiche->QxSkinData(), application.SkinData(1));
    EXPECT_EQ(fiche->Interieur.QxSkinData(), application.SkinData(1));

    application.AppliquerSkin(fiche.get(), 0x80);
    EXPECT_EQ(fiche->QxSkinData(), application.SkinData(0));
    application.AppliquerSkin(fiche.get(), 2);
    EXPECT_EQ(fiche->QxSkinData(), nullptr);
    EXPECT_EQ(fiche->Interieur.QxSkinData(), nullptr);

    QWidget simple;
    application.AppliquerSkin(&simple, 1);
    application.AppliquerSkin(nullptr, 1);
    EXPECT_TRUE(messages.Recus.empty()) << ::testing::PrintToString(messages.Textes());
}

} // namespace
