/*
 * Checks the encoding, composing and sending of a mail with one HTML body and one attachment.
 * CourrielDeTest() builds the mail the message tests start from, and each test changes its own
 * copy. ComposerCourriel() is compared as a whole text, which works because the boundary and the
 * date are passed in. The sending tests go through EnvoyerCourriel() to a server run by the test,
 * whose Reglages() give the connection settings and whose Courriers() give back what arrived.
 */
#include "platform/CourrielSmtp.h"
#include "support/ServeurSmtpDeTest.h"

#include <gtest/gtest.h>

#include <string>

namespace vok::test {
namespace {

TCourrielHtml CourrielDeTest()
{
    TCourrielHtml c;
    c.NomLogiciel = "VOK";
    c.VersionLogiciel = "VOK Version 13.0.5.7";
    c.Destinataires = {"<assistance@exemple.fr>"};
    c.Sujet = "VOK : Envoi automatique de base";
    c.Html = "<html>\r\n<p>Caf&eacute;</p>\r\n</html>";
    // The four octets are one more than a base64 group of three, so the encoded form ends in
    // padding: "PK\x03" gives UEsD and the last octet gives BA==.
    c.PiecesJointes.push_back({"application/zip", "Content-Disposition: attachment; filename=\"College.zip\"", "PK\x03\x04"});
    return c;
}

TEST(CourrielSmtp, Base64)
{
    struct Cas {
        std::string Octets;
        size_t Largeur;
        const char* Attendu;
    };
    // Width is counted in encoded characters: "foobar" at 4 breaks after Zm9v, and no line end
    // follows the last line. The last case needs its explicit length of 3, since the text would
    // otherwise stop at the NUL, and it shows that a width of 0 is accepted.
    const Cas cas[] = {
        {"", 76, ""},
        {"f", 76, "Zg=="},
        {"fo", 76, "Zm8="},
        {"foo", 76, "Zm9v"},
        {"foobar", 4, "Zm9v\r\nYmFy"},
        {std::string("\xFF\xFE\x00", 3), 0, "//4A"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EncoderBase64(c.Octets, c.Largeur), c.Attendu) << c.Octets;
}

TEST(CourrielSmtp, TheMessageIsComposedAsSent)
{
    TServeurSmtp serveur;
    serveur.AdresseExpediteur = "college@exemple.fr";
    serveur.NomExpediteur = "Collège";
    TCourrielHtml c = CourrielDeTest();
    // A line end given in a header value does not start a header of its own.
    c.Sujet += "\r\nBcc: x@exemple.fr";
    // CR and LF each become one space, hence the two spaces before Bcc. The accented sender name
    // travels as a UTF-8 encoded word, while the HTML stays 7bit because its accent is an entity.
    const std::string attendu =
        "Date: Fri, 18 Dec 2026 09:00:00 +0000\r\n"
        "From: =?UTF-8?B?Q29sbMOoZ2U=?= <college@exemple.fr>\r\n"
        "To: <assistance@exemple.fr>\r\n"
        "Subject: VOK : Envoi automatique de base  Bcc: x@exemple.fr\r\n"
        "MIME-Version: 1.0\r\n"
        "X-Mailer: VOK Version 13.0.5.7\r\n"
        "Content-Type: multipart/mixed; boundary=\"F\"\r\n"
        "\r\n"
        "--F\r\n"
        "Content-Type: text/html; charset=us-ascii\r\n"
        "Content-Transfer-Encoding: 7bit\r\n"
        "\r\n"
        "<html>\r\n<p>Caf&eacute;</p>\r\n</html>\r\n"
        "--F\r\n"
        "Content-Type: application/zip\r\n"
        "Content-Transfer-Encoding: base64\r\n"
        "Content-Disposition: attachment; filename=\"College.zip\"\r\n"
        "\r\n"
        "UEsDBA==\r\n"
        "--F--\r\n";
    EXPECT_EQ(ComposerCourriel(serveur, c, "F", "Fri, 18 Dec 2026 09:00:00 +0000"), attendu);
}

TEST(CourrielSmtp, AMailReachesTheServerWhole)
{
    ServeurSmtpDeTest serveur;
    TCourrielHtml c = CourrielDeTest();
    // A line starting with a dot must not end the message early.
    c.Html = "<html>\r\n.\r\n..</html>";
    c.PiecesJointes[0].Octets = std::string(5000, '\x01');
    const ResultatEnvoiSmtp r = EnvoyerCourriel(serveur.Reglages(), c);
    ASSERT_TRUE(r.Envoye) << r.Erreur;
    const auto recus = serveur.Courriers();
    ASSERT_EQ(recus.size(), 1u);
    EXPECT_EQ(recus[0].De, "<college@exemple.fr>");
    EXPECT_EQ(recus[0].Pour, std::vector<std::string>{"<assistance@exemple.fr>"});
    const std::string& m = recus[0].Message;
    // The dots are expected exactly as given, so any doubling done for the transfer has to be
    // undone by the time the message is stored.
    EXPECT_NE(m.find("\r\n<html>\r\n.\r\n..</html>\r\n"), std::string::npos);
    const size_t debut = m.find("filename=\"College.zip\"\r\n\r\n");
    ASSERT_NE(debut, std::string::npos);
    // The base64 alphabet has no hyphen, so the first line starting with two of them after the
    // attachment's headers is the closing boundary.
    const size_t fin = m.find("\r\n--", debut);
    EXPECT_EQ(DecoderBase64(m.substr(debut + 25, fin - debut - 25)), c.PiecesJointes[0].Octets);
}

TEST(CourrielSmtp, ARefusedOrUnreachableServerIsReported)
{
    {
        ServeurSmtpDeTest refus(true);
        const ResultatEnvoiSmtp r = EnvoyerCourriel(refus.Reglages(), CourrielDeTest());
        EXPECT_FALSE(r.Envoye);
        EXPECT_FALSE(r.Erreur.empty());
        EXPECT_TRUE(refus.Courriers().empty());
    }
    // Declared outside the block so that the settings outlive the server they came from.
    TServeurSmtp absent;
    {
        // A port just freed: nobody listens there any more.
        ServeurSmtpDeTest passage;
        absent = passage.Reglages();
    }
    const ResultatEnvoiSmtp r = EnvoyerCourriel(absent, CourrielDeTest());
    EXPECT_FALSE(r.Envoye);
    EXPECT_FALSE(r.Erreur.empty());
}

} // namespace
} // namespace vok::test
