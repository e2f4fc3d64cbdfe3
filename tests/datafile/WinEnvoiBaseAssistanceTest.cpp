/*
 * Follows the sending of a base to support from the details entered to the mail received: control
 * of the details, text helpers, HTML page, zip file and delivery. InfosCompletes supplies details
 * that pass the control, and the tests then alter what they need. The order matters in the sending
 * test, because the zip must be written and its path stored in FichierJoint before the mail can
 * attach it. Delivery goes to a test SMTP server whose settings are saved just before.
 */
#include "datafile/WinEnvoiBaseAssistance.h"
#include "publication/ParametresSmtp.h"
#include "support/DossierTemporaire.h"
#include "support/RegistreDeTest.h"
#include "support/ServeurSmtpDeTest.h"

#include <gtest/gtest.h>

#include <string>

namespace vok::test {
namespace {

namespace fs = std::filesystem;

// Creates the base file for real, since the control looks for it on disk; the folder must
// therefore outlive the use of the details. Contact is left unset because it is optional.
TypeInfosEnvoiBase InfosCompletes(const DossierTemporaire& d)
{
    EcrireFichier(d / "College.VOK", "base");
    TypeInfosEnvoiBase i;
    i.Fichier = d.Fichier("College.VOK");
    i.Description = {"La base ne s'ouvre plus."};
    i.NomEtablissement = "Collège Jean Moulin";
    i.NomExpediteur = "M. Martin";
    i.Telephone = "0102030405";
    i.AdresseDestinataire = "assistance@exemple.fr";
    InitialiserVersionDuProgramme(i.VersionProgramme);
    return i;
}

TEST(WinEnvoiBaseAssistance, TheFirstMissingDetailGivesTheCode)
{
    DossierTemporaire d{"vok-assistance"};
    struct Cas {
        const char* Quoi;
        void (*Retirer)(TypeInfosEnvoiBase&);
        int32_t Code;
    };
    // Blank text counts as missing: a description made of an empty line and two spaces gives 2, a
    // name of one space gives 3. With everything removed, the lowest code wins.
    const Cas cas[] = {
        {"complet", [](TypeInfosEnvoiBase&) {}, 0},
        {"base absente", [](TypeInfosEnvoiBase& i) { i.Fichier += ".absent"; }, 1},
        {"base vide", [](TypeInfosEnvoiBase& i) { i.Fichier.clear(); }, 1},
        {"description", [](TypeInfosEnvoiBase& i) { i.Description = {"", "  "}; }, 2},
        {"etablissement", [](TypeInfosEnvoiBase& i) { i.NomEtablissement = " "; }, 3},
        {"expediteur", [](TypeInfosEnvoiBase& i) { i.NomExpediteur.clear(); }, 4},
        {"telephone", [](TypeInfosEnvoiBase& i) { i.Telephone.clear(); }, 5},
        {"adresse", [](TypeInfosEnvoiBase& i) { i.AdresseDestinataire.clear(); }, 6},
        // In order: the base before everything else.
        {"tout", [](TypeInfosEnvoiBase& i) { i = TypeInfosEnvoiBase{}; }, 1},
        {"sans contact", [](TypeInfosEnvoiBase& i) { i.Contact.clear(); }, 0},
    };
    for (const Cas& c : cas) {
        // Starts again from complete details, so that one case's removal does not carry over to
        // the next.
        TypeInfosEnvoiBase i = InfosCompletes(d);
        c.Retirer(i);
        EXPECT_EQ(ControlerInfosEnvoiBase(i), c.Code) << c.Quoi;
    }
}

TEST(WinEnvoiBaseAssistance, TextHelpers)
{
    // Short texts are filled with spaces up to twelve characters, so "0102" gains eight. A text of
    // spaces alone becomes empty, and one of fourteen characters is kept whole rather than cut.
    const std::pair<std::string, std::string> completer[] = {
        {"", ""}, {"0102", "0102        "}, {std::string(12, ' '), ""}, {"0102030405", "0102030405  "},
        {"01020304050607", "01020304050607"},
    };
    for (const auto& [texte, attendu] : completer)
        EXPECT_EQ(CompleterA12(texte), attendu) << '"' << texte << '"';
    EXPECT_EQ(SupprimerEspaces("01 02 03 04 05"), "0102030405");
    EXPECT_EQ(SupprimerCaractere('.', "01.02.03"), "010203");
    // The folder goes, accented letters become plain ones, and the extension is replaced whether
    // it is in capitals or not.
    EXPECT_EQ(NomZipAssistance("/bases/Collège Émile.VOK"), "College Emile.zip");
    EXPECT_EQ(NomZipAssistance("/bases/Lycee.vok"), "Lycee.zip");
}

TEST(WinEnvoiBaseAssistance, ThePageEscapesTheTextsAndTellsTheVersions)
{
    DossierTemporaire d{"vok-assistance"};
    TypeInfosEnvoiBase i = InfosCompletes(d);
    i.Description = {"a < b", "ligne 2 é"};
    // Gives the "(Standard)" that follows the telephone number in the page.
    i.Direct = false;
    const std::string page = PageMailAssistance(i);
    // A backward search limited to position 0 can match nowhere else, so a result of 0 means that
    // the page begins with exactly this text.
    EXPECT_EQ(page.rfind("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<html>\r\n  <head>\r\n"
                         "    <meta http-equiv=\"Content-Type\"\r\n"
                         "          content=\"text/html; charset=us-ascii\">\r\n"
                         "    <title>VOK : Envoi automatique de base</title>\r\n  </head>\r\n  <body>\r\n",
                         0),
              0u)
        << page;
    EXPECT_NE(page.find("    <p>Nom &eacute;tablissement : Coll&egrave;ge Jean Moulin</p>\r\n"), std::string::npos);
    EXPECT_NE(page.find("    <p>T&eacute;l&eacute;phone : 0102030405 (Standard)</p>\r\n    <p></p>\r\n"
                        "    <p>Description :</p>\r\n<p><code>a &lt; b<br>\r\nligne 2 &eacute;</code></p>\r\n"
                        "  </body>\r\n</html>"),
              std::string::npos)
        << page;
    EXPECT_EQ(page.find("Nom contact"), std::string::npos);
    // The page declares us-ascii, so accents must all be written as entities. Without the cast, a
    // char that is signed would make bytes from 128 up negative and let them pass.
    for (const char c : page)
        EXPECT_LT(static_cast<unsigned char>(c), 128u);

    // The versions: no base version without a base, nor for a base of the running version.
    const std::string programme = "<p>Version logiciel : " + TexteVersionComplete(i.VersionProgramme) + "</p>";
    struct Cas {
        uint32_t Majeure;
        bool Variante;
        bool AvecBase;
    };
    // A major number of 0 stands for no base, and the variant flag alone is enough to bring the
    // line back. The third row relies on the running version's major number not being 12.
    const Cas cas[] = {{0, false, false}, {i.VersionProgramme.Majeure, false, false}, {12, false, true},
                       {i.VersionProgramme.Majeure, true, true}};
    for (const Cas& c : cas) {
        i.VersionBase = i.VersionProgramme;
        i.VersionBase.Majeure = c.Majeure;
        i.VarianteBase = c.Variante;
        const std::string p = PageMailAssistance(i);
        EXPECT_NE(p.find(programme), std::string::npos);
        EXPECT_EQ(p.find("Version base :") != std::string::npos, c.AvecBase) << c.Majeure << c.Variante;
    }
    i.Contact = "Mme <Durand>";
    EXPECT_NE(PageMailAssistance(i).find("    <p>Nom contact : Mme &lt;Durand&gt;</p>\r\n"), std::string::npos);
}

TEST(WinEnvoiBaseAssistance, TheBaseIsZippedAloneAndMailed)
{
    DossierTemporaire d{"vok-assistance"};
    TypeInfosEnvoiBase i = InfosCompletes(d);
    EcrireFichier(d / "Collège.VOK", "la base");
    // A neighbour with the same base name, there to prove that the archive takes the base alone:
    // one member is expected.
    EcrireFichier(d / "Collège.cfg", "reglages");
    i.Fichier = d.Fichier("Collège.VOK");
    // Starts as the path of the base and is replaced by the path of the zip when the writing
    // succeeds.
    std::string joint = i.Fichier;
    ASSERT_EQ(EcrireZipAssistance(i, d / "ASSISTANCE", joint), EtatArchive::Lue);
    EXPECT_EQ(joint, (d / "ASSISTANCE" / "College.zip").string());
    TLecteurZip lecteur;
    ASSERT_EQ(lecteur.Ouvrir(joint), EtatArchive::Lue);
    ASSERT_EQ(lecteur.Membres().size(), 1u);
    EXPECT_EQ(lecteur.Lire(0, 100).value_or(""), "la base");
    i.FichierJoint = joint;

    // Without the user's connection settings, the mail does not leave.
    RegistreDeTest registre(d / "registre.ini");
    EXPECT_EQ(EnvoyerMailAssistance(i), ResultatMailAssistance::Indisponible);

    ServeurSmtpDeTest serveur;
    ASSERT_TRUE(EcrireParametresSmtp(serveur.Parametres()));
    ASSERT_EQ(EnvoyerMailAssistance(i), ResultatMailAssistance::Envoye);
    const auto recus = serveur.Courriers();
    ASSERT_EQ(recus.size(), 1u);
    EXPECT_EQ(recus[0].Pour, std::vector<std::string>{"<assistance@exemple.fr>"});
    const std::string& m = recus[0].Message;
    EXPECT_NE(m.find("Subject: VOK : Envoi automatique de base\r\n"), std::string::npos);
    EXPECT_NE(m.find("X-Mailer: " + NomVersion(i.VersionProgramme) + " Version " +
                     TexteVersionComplete(i.VersionProgramme) + "\r\n"),
              std::string::npos);
    // The blank line ending the part's headers is included, so the encoded data begins right after
    // this text.
    const std::string entete = "Content-Disposition: attachment; filename=\"College.zip\"\r\n\r\n";
    const size_t debut = m.find(entete);
    ASSERT_NE(debut, std::string::npos);
    EXPECT_NE(m.find("Content-Type: application/zip\r\nContent-Transfer-Encoding: base64\r\n"), std::string::npos);
    // The next boundary starts with two hyphens. Base64 text contains none, so the first match is
    // the end of the attachment and the slice decodes to the exact bytes of the zip.
    const size_t fin = m.find("\r\n--", debut);
    EXPECT_EQ(DecoderBase64(m.substr(debut + entete.size(), fin - debut - entete.size())), LireFichier(joint));

    // A server that refuses it: not sent.
    ServeurSmtpDeTest refus(true);
    // Overwrites the settings of the server that accepted, so the same details now go to the one
    // that refuses.
    ASSERT_TRUE(EcrireParametresSmtp(refus.Parametres()));
    std::string erreur;
    EXPECT_EQ(EnvoyerMailAssistance(i, &erreur), ResultatMailAssistance::NonEnvoye);
    EXPECT_FALSE(erreur.empty());
    // The attachment gone: nothing is sent.
    fs::remove(joint);
    EXPECT_EQ(EnvoyerMailAssistance(i), ResultatMailAssistance::ZipIllisible);
}

TEST(WinEnvoiBaseAssistance, ALongDescriptionIsCutInLinesOf998)
{
    DossierTemporaire d{"vok-assistance"};
    TypeInfosEnvoiBase i = InfosCompletes(d);
    std::string longue;
    for (int k = 0; k < 300; ++k)
        longue += "mot" + std::to_string(k) + " ";
    // The 300 words come to 1,990 characters, doubled to 3,980 without a line break, so the page
    // has to cut the text itself. Mail standards allow 998 characters on a line, not counting its
    // end.
    i.Description = {longue + longue};
    const std::string page = PageMailAssistance(i);
    size_t debut = 0;
    while (debut < page.size()) {
        // The last line has no line end, so the search finds nothing and the minimum falls back to
        // the page's size; adding 2 then ends the loop.
        const size_t fin = std::min(page.find("\r\n", debut), page.size());
        EXPECT_LE(fin - debut, 998u);
        debut = fin + 2;
    }
}

} // namespace
} // namespace vok::test
