/*
 * Checks the search for a newer program archive, from the numeric version code up to the fetch
 * from a server. The listing tests feed text straight to the parser through Lire(), so they need
 * neither network nor disk. The last test runs the whole chain: settings give the servers, a
 * listing is fetched, and the parser picks the best archive above the running version's code. Each
 * expected code, date and size can be traced by hand to one line of the sample listing.
 */
#include "shell/MiseAJour.h"

#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sstream>

namespace {

TEST(MiseAJour, CodeDeVersion)
{
    // The code is major * 100000 + minor * 10000 + release * 100 + build: 1300000 + 0 + 500 + 7
    // here. Release and build take two digits each, which keeps codes comparable as plain numbers.
    EXPECT_EQ(CodeVersion(13, 0, 5, 7), 1300507);
    EXPECT_EQ(CodeVersion(13, 0, 10, 12), 1301012);
    EXPECT_EQ(CodeVersion(14, 1, 0, 0), 1410000);
}

TMeilleureArchive Lire(const std::string& texte, int64_t code = 1300507)
{
    // The default code 1300507 plays the running version, so an archive must reach 1300508 to be
    // offered.
    std::istringstream liste(texte);
    return LireListeDesMisesAJour(liste, "vok", "fr", code);
}

// Unix style: size in columns 32-41, month 43-45, day 47-48, name from column 56.
TEST(MiseAJour, ListeDeStyleUnix)
{
    // The lines for frvok and uk carry codes above 1300508, so accepting either would change the
    // result.
    const TMeilleureArchive a = Lire("total 12\r\n"
                                     "-rw-r--r--   1 ftp    ftp             999 Dec 24 10:20 vokfr1300506.zip\r\n"
                                     "-rw-r--r--   1 ftp    ftp         1234567 Mar 05 10:20 vokfr1300508.zip\r\n"
                                     "-rw-r--r--   1 ftp    ftp         7654321 Apr 06 10:20 vokfr1300508.zip\r\n"
                                     "-rw-r--r--   1 ftp    ftp              42 Jan 01 10:20 vokfr0300510.zip\r\n"
                                     "-rw-r--r--   1 frvok  ftp               7 Jan 01 10:20 vokfr1300510.zip\r\n"
                                     "-rw-r--r--   1 ftp    ftp              42 Jan 01 10:20 vokuk1300511.zip\r\n"
                                     "-rw-r--r--   1 ftp    ftp              42 Jan 01 10:20 vokfr13005xx.zip\r\n");
    EXPECT_TRUE(a.Trouvee);
    EXPECT_EQ(a.Code, 1300508); // the first of two equal codes; 0300510, the owner "frvok", uk and xx ignored
    EXPECT_EQ(a.Date, "05/03");
    // The size stays text with its padding: ten characters, the full width of columns 32-41.
    EXPECT_EQ(a.TexteTaille, "   1234567");
}

TEST(MiseAJour, ListeCommencantParLaDate)
{
    // Dates here are month-day-year, so 03-05-07 must give the same "05/03", day first, as Mar 05
    // does in the Unix style.
    const TMeilleureArchive a = Lire("12-24-06  09:00AM                  999 vokfr1300507.zip\n"
                                     "03-05-07  10:20AM              1234567 vokfr1300508.zip\n");
    EXPECT_TRUE(a.Trouvee);
    EXPECT_EQ(a.Code, 1300508);
    EXPECT_EQ(a.Date, "05/03");
    EXPECT_EQ(a.TexteTaille, "   1234567");

    // Only older or equal archives: the program's own code and nothing to offer.
    const TMeilleureArchive aucune = Lire("12-24-06  09:00AM                  999 vokfr1300507.zip\n");
    EXPECT_FALSE(aucune.Trouvee);
    EXPECT_EQ(aucune.Code, 1300507);
    EXPECT_FALSE(Lire("").Trouvee);
}

TEST(MiseAJour, LibelleDuProduit)
{
    struct Cas {
        std::string Produit;
        int64_t Code;
        char Etat;
        std::string Libelle;
    };
    // The major part of the code picks the year: 11 gives 2005, 13 gives 2007, 15 gives 2009.
    // States '1' and '3' add " V " with its trailing space, '2' adds nothing. A major of 16 or an
    // unknown product falls back to the bare product name, whatever the state.
    const Cas cas[] = {
        {"vok", 1300508, '1', "VOK 2007 V "}, {"vok", 1300508, '3', "VOK 2007 V "},
        {"vok", 1300507, '2', "VOK 2007"},    {"vok", 1100000, '2', "VOK 2005"},
        {"vok", 1400000, '1', "VOK 2008 V "}, {"vok", 1500000, '2', "VOK 2009"},
        {"vok", 1600000, '1', "vok"},         {"abc", 1300508, '1', "abc"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LibelleProduit(c.Produit, c.Code, c.Etat), c.Libelle) << c.Code << c.Etat;
    EXPECT_EQ(TexteVersionDisponible("vok", 1300508), "VOK 2007 V 0.5.8");
    // 1311012 splits into 13, 1, 10 and 12; the parts are printed without leading zeros.
    EXPECT_EQ(TexteVersionDisponible("vok", 1311012), "VOK 2007 V 1.10.12");
}

} // namespace

namespace {

TEST(MiseAJour, ReglagesLivres)
{
    TReglagesMiseAJour r;
    // Covers a comment line, spaces around key and value, an empty value and an unknown key; none
    // of them stops the later keys from being read.
    LireReglagesMiseAJour("# commentaire\nserveur-principal = maj.exemple.fr \nserveur-secours=\nautre=x\n"
                          "utilisateur=compte\nmot-de-passe=secret\n",
                          r);
    EXPECT_EQ(r.ServeurPrincipal, "maj.exemple.fr");
    EXPECT_EQ(r.Utilisateur, "compte");
    EXPECT_EQ(r.MotDePasse, "secret");
    EXPECT_TRUE(r.Configure());
    EXPECT_FALSE(TReglagesMiseAJour{}.Configure());
    // As shipped: no server, so no check.
    EXPECT_FALSE(LireReglagesMiseAJour().Configure());
    EXPECT_EQ(DossierDesMisesAJour("vok", 13, 0), "vok/v13.0");
}

// The listing comes through the transfer (a file:// URL stands for the server); the first server failing,
// the fallback one is asked; neither answering gives no result and the reason.
TEST(MiseAJour, ListeRecupereeDuServeurDeSecours)
{
    vok::test::DossierTemporaire dossier{"vok-essai-liste"};
    std::filesystem::create_directories(dossier / "vok");
    vok::test::EcrireFichier(dossier / "vok" / "v13.0",
                             "-rw-r--r--   1 ftp    ftp         1234567 Mar 05 10:20 vokfr1300508.zip\n");
    TReglagesMiseAJour r;
    r.ServeurPrincipal = "file://" + (dossier / "absent").string();
    r.ServeurSecours = "file://" + dossier.Chemin().string();
    std::string erreur;
    const auto trouvee = ChercherMiseAJour(r, "vok/v13.0", "vok", "fr", 1300507, &erreur);
    ASSERT_TRUE(trouvee.has_value()) << erreur;
    EXPECT_TRUE(trouvee->Trouvee);
    EXPECT_EQ(trouvee->Code, 1300508);

    r.ServeurSecours = r.ServeurPrincipal;
    EXPECT_FALSE(ChercherMiseAJour(r, "vok/v13.0", "vok", "fr", 1300507, &erreur).has_value());
    EXPECT_FALSE(erreur.empty());
    // No temporary listing is left behind.
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
        EXPECT_EQ(e.path().filename().string().rfind("vok-maj-", 0), std::string::npos) << e.path();
}

} // namespace
