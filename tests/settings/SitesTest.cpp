/*
 * Compares byte images of the site settings and records with arrays written out by hand, then
 * drives the live site table of a base and its passage through a file. The byte tests need no
 * base. The table tests first take a base slot, then recreate and initialise the tables, which is
 * what puts the default site in. Renaming, recolouring and deleting take no record number: they
 * act on the site currently held by the shared handle, so a creation or an XiLireArticle has to
 * come before them.
 */
#include <gtest/gtest.h>

#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "settings/Sites.h"
#include "support/BaseDeTest.h"
#include "support/DossierTemporaire.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

TEST(SitesTest, ParametersBlockImage)
{
    TypeParametresSites b;
    b.ModeSites = 2;
    b.Pause2Active = true;
    // The two bytes differ, so the expected 2, 1, 0, 0 at offset 16 pins the little-endian order.
    // The -1 of the next pause must give four 0xFF bytes at offset 24.
    b.PlacePause2 = 0x0102;
    b.PlacePause3 = -1;
    b.MaxChangementsClasses = 2;
    std::array<uint8_t, TailleParametresSites> o;
    // Filled with a non-zero byte because the three bytes after each flag are expected as zeros:
    // the writer has to set them, not leave what the buffer held.
    o.fill(0xEE);
    EcrireImageParametresSites(b, o);
    const std::array<uint8_t, TailleParametresSites> attendu = {
        2, 0, 0, 0, 1, 0, 0, 0, 1,    0,    0,    0,    1, 0, 0, 0, 2, 1, 0, 0,
        0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0,
    };
    EXPECT_EQ(o, attendu);
    TypeParametresSites relu;
    LireImageParametresSites(o, relu);
    EXPECT_EQ(relu, b);
}

TEST(SitesTest, NewBaseRules)
{
    TypeParametresSites b = ParametresSitesNouvelleBase(20);
    // With 20 places the pauses stand at 1, 10 and 19, the last place being 20 - 1.
    EXPECT_EQ(b, (TypeParametresSites{0, false, 1, false, 10, false, 19, 0, 3, 3}));
    // With 2 places the limit on changes falls from 3 to 1.
    EXPECT_EQ(ParametresSitesNouvelleBase(2).MaxChangementsClasses, 1);
}

TEST(SitesTest, PausesFollowAConversionToAnotherGrid)
{
    TypeParametresSites b;
    b.ModeSites = 2;
    b.PlacePause1 = 0;
    b.PlacePause2 = 5;
    b.PlacePause3 = 12;
    b.MaxChangementsClasses = 2;
    // Doubling gives 0, 10 and 24. The 0 is raised to 1, the 10 stays, and the 24 is lowered to
    // 19, the last of 20 places.
    ConvertirParametresSites(b, [](uint32_t v) { return v * 2; }, 20);
    // At least place 1, at most the last place of the day; the other values are kept.
    EXPECT_EQ(b, (TypeParametresSites{2, true, 1, false, 10, false, 19, 0, 3, 2}));
}

TEST(SitesTest, FileRecords)
{
    std::array<uint8_t, TailleEnregistrementSite> site;
    EcrireEnregistrementSite({7, "B\xE2timent A", CouleurSiteParDefaut}, site);
    std::array<uint8_t, TailleEnregistrementSite> attendu{};
    attendu[0] = 7;
    const char nom[] = "B\xE2timent A";
    // Byte 4 holds the name's length, its characters start at 5, and the field ends at 34. Byte 35
    // stays zero and the colour starts at 36.
    attendu[4] = 10;
    std::copy(nom, nom + 10, attendu.begin() + 5);
    attendu[36] = 0xC0, attendu[37] = 0xC0, attendu[38] = 0xC0;
    EXPECT_EQ(site, attendu);
    EXPECT_EQ(LireEnregistrementSite(site), (EnregistrementSite{7, "B\xE2timent A", 0xC0C0C0}));
    attendu[4] = 200; // a length above the field is taken as the field
    EXPECT_EQ(LireEnregistrementSite(attendu).Nom.size(), 30u);

    std::array<uint8_t, TailleEnregistrementTrajet> trajet;
    EcrireEnregistrementTrajet({3, 1, 2, 0.5}, trajet);
    // The double starts at offset 16, after four zero bytes. 0.5 is 0x3FE0000000000000, so its two
    // non-zero bytes come last.
    const std::array<uint8_t, TailleEnregistrementTrajet> trajetAttendu = {
        3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xE0, 0x3F};
    EXPECT_EQ(trajet, trajetAttendu);
    EXPECT_EQ(LireEnregistrementTrajet(trajet, false), (EnregistrementTrajet{3, 1, 2, 0.5}));

    const uint8_t ancien[] = {4, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 45, 0, 0, 0};
    // The older record is 16 bytes long and holds whole minutes at offset 12; reading turns 45
    // into 45/1440 of a day.
    EXPECT_DOUBLE_EQ(LireEnregistrementTrajet(ancien, true).DureeTrajet, 45.0 / 1440);
    // One byte short of a record gives an empty record, not a partly filled one.
    EXPECT_EQ(LireEnregistrementTrajet(std::span(ancien, 15), true), EnregistrementTrajet{});
}

} // namespace

namespace {

TEST(SitesTest, SiteTableOfANewBase)
{
    {
        vok::test::GardeEmplacementBase garde(5);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        ASSERT_EQ(NombreDeSites(), 1);
        const uint32_t defaut = SiteParDefaut();
        ASSERT_NE(defaut, 0u);
        EXPECT_EQ(NomDuSite(defaut), NomSiteParDefaut());
        EXPECT_EQ(SiteDIdent(1), defaut);

        EXPECT_TRUE(CreerSite("Annexe", 0x123456));
        EXPECT_FALSE(CreerSite("ANNEXE")); // names compare case ignored
        EXPECT_TRUE(CreerSite(std::string(35, 'x')));
        EXPECT_FALSE(CreerSite(std::string(31, 'x'))); // cut to 30 characters, so already used
        EXPECT_EQ(NombreDeSites(), 3);
        const uint32_t annexe = SiteDIdent(2);
        EXPECT_EQ(NomDuSite(annexe), "Annexe");
        EXPECT_EQ(NomDuSite(SiteDIdent(3)), std::string(30, 'x'));
        EXPECT_EQ(SiteDIdent(4), 0u);
        EXPECT_EQ(NomDuSite(0), "");

        TSite* h = HandleSites();
        ASSERT_TRUE(XiLireArticle(h, defaut));
        // The default site cannot be renamed, even to a free name.
        EXPECT_FALSE(RenommerSite("Autre"));
        ASSERT_TRUE(XiLireArticle(h, annexe));
        EXPECT_FALSE(RenommerSite(std::string(30, 'x')));
        EXPECT_EQ(NomDuSite(annexe), "Annexe");
        EXPECT_TRUE(RenommerSite("Gymnase"));
        EXPECT_EQ(NomDuSite(annexe), "Gymnase");
        // Renaming leaves the colour given at creation as it was.
        EXPECT_EQ(int32_t{h->Couleur}, 0x123456);
        EXPECT_EQ(SiteParDefaut(), defaut);

        EXPECT_TRUE(ChangerCouleurSite(7));
        EXPECT_EQ(CouleurDuSite(annexe), 7);
        EXPECT_EQ(IdentDuSite(annexe), 2);
        EXPECT_EQ(CouleurDuSite(defaut), CouleurSiteParDefaut);
        EXPECT_EQ(CouleurDuSite(99), 0);
        // The lookups by number just above, one of them on the default site, have not moved the
        // current record: it is still the renamed site.
        EXPECT_FALSE(EstSiteParDefaut());
        // The argument forces the deletion. Without it an ordinary site goes but the default one
        // is refused, as checked below.
        EXPECT_TRUE(SupprimerSite(false));
        EXPECT_FALSE(SiteExiste(annexe));
        EXPECT_TRUE(SiteExiste(defaut));
        ASSERT_TRUE(XiLireArticle(h, defaut));
        EXPECT_TRUE(EstSiteParDefaut());
        EXPECT_FALSE(SupprimerSite(false));
        EXPECT_TRUE(SiteExiste(defaut));
        EXPECT_TRUE(SupprimerSite(true));
        EXPECT_EQ(SiteParDefaut(), 0u);
        EXPECT_EQ(NombreDeSites(), 1);
        // Identifiers keep growing after deletions.
        EXPECT_TRUE(CreerSite("Nouveau"));
        // Idents 1 to 3 went to the default site and the two accepted creations. Refused names
        // used up no number and deleted sites gave none back, so this one gets 4.
        EXPECT_EQ(NomDuSite(SiteDIdent(4)), "Nouveau");
    }
}

} // namespace

namespace {

TEST(SitesTest, SiteTableGoesThroughTheBaseFile)
{
    vok::test::DossierTemporaire dossier("vok-sites");
    const std::string fichier = dossier.Fichier("sites.vok");
    {
        vok::test::GardeEmplacementBase garde(6);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        ASSERT_TRUE(CreerSite("Annexe", 0x00112233));
        ASSERT_TRUE(BaseCourante()->Enregistrer(fichier, false));

        std::ifstream f(fichier, std::ios::binary);
        const std::vector<uint8_t> octets{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        // Expected record of the second site: Ident 2, length 6 and the name, zeros up to offset
        // 36, then the colour with its low byte first. It is searched for in the whole file, so
        // the test does not depend on where the table lies.
        std::vector<uint8_t> attendu = {2, 0, 0, 0, 6, 'A', 'n', 'n', 'e', 'x', 'e'};
        attendu.resize(36, 0);
        attendu.insert(attendu.end(), {0x33, 0x22, 0x11, 0x00});
        EXPECT_NE(std::search(octets.begin(), octets.end(), attendu.begin(), attendu.end()), octets.end());

        // Fresh tables drop the site created above, so what is found after the load comes from the
        // file.
        RecreerToutesLesTables();
        ASSERT_TRUE(BaseCourante()->Charger(fichier));
        EXPECT_EQ(NombreDeSites(), 2);
        EXPECT_EQ(NomDuSite(SiteDIdent(2)), "Annexe");
        EXPECT_EQ(CouleurDuSite(SiteDIdent(2)), 0x00112233);
        EXPECT_NE(SiteParDefaut(), 0u);
        ASSERT_TRUE(CreerSite("Suivant")); // the counter came back with the table
        EXPECT_EQ(NomDuSite(SiteDIdent(3)), "Suivant");
    }
}

} // namespace
