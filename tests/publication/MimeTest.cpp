/*
 * Checks the mail text composed by the MIME classes: headers, nested multiparts, picture parts,
 * encoded header words, folding and base64 lines. The whole-mail tests follow one path: a mail
 * gets its addresses, a fixed date and identifier and its HTML or pictures, then PreparerClient
 * turns it into the text and recipient list of an SMTP client, which the test reads without
 * sending anything. The other tests call the document classes and encoding helpers directly on
 * short inputs. Tests that compose a dated mail hold a UTC time zone while they run, since the
 * expected Date header ends in +0000.
 */
#include "publication/ClientSmtp.h"
#include "publication/CourrierImagesHtml.h"
#include "publication/EnvoiCourriersHtml.h"
#include "publication/ObjetMime.h"
#include "publication/ParametresSmtp.h"

#include "framework/base/DateUtils.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/GardeVariable.h"
#include "support/MessagesEnregistres.h"
#include "support/RegistreDeTest.h"
#include "support/ServeurSmtpDeTest.h"

#include <gtest/gtest.h>

#include <ctime>
#include <sstream>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define VOK_TAS_ASAN 1
#endif
#endif
#ifndef VOK_TAS_ASAN
#include <malloc.h>
#endif

namespace vok::test {
namespace {

// The local time zone of the composed dates fixed for the test's life.
struct FuseauUtc {
    GardeVariable Tz{"TZ", std::string("UTC")};
    // Tz is constructed before this body runs, so tzset reads the zone it has put in the
    // environment.
    FuseauUtc() { tzset(); }
    ~FuseauUtc() { tzset(); }
};

// The client takes the test's sender, as the batch takes the user's settings.
void Expediteur(TClientSmtp& client, const std::string& nom)
{
    // Starts from the defaults so that only the fields the tests depend on are set here. A name
    // with an accent makes the From header an encoded word, a plain one leaves it quoted.
    TypeParametresSmtp p = ParametresSmtpParDefaut();
    p.NomServeur = "127.0.0.1";
    p.NomExpediteur = nom;
    p.AdresseExpediteur = "college@exemple.fr";
    client.AppliquerParametres(p);
}

// Fixes everything that would otherwise change from run to run, so that the whole text can be
// compared. The identifier is given without angle brackets; they appear in the composed Message-Id
// header.
void Dater(TCourrierHtml& c)
{
    c.Objet = "Emploi du temps";
    c.XMailer = "VOK Version 13.0.5.7";
    c.IdentifiantMessage = "202701050903000.VOK@hote";
    c.DateEnvoi = EncodeDateTime(2027, 1, 5, 9, 3, 0, 0);
}

// Two small pictures standing for the pages of a print.
const std::string Gif1 = std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00,", 20);
// The explicit length of 20 is needed because the bytes include zeros, at which a string built
// from the bare literal would stop. Twenty bytes become 28 base64 characters, the last one a
// padding sign. This picture differs from the first in width, colours and last byte, so swapped
// pictures would show in the expected text.
const std::string Gif2 = std::string("GIF89a\x02\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff;", 20);

TEST(Mime, ASingleSectionMailIsASinglePart)
{
    FuseauUtc utc;
    TCourrierHtml c("B");
    // List 0 becomes the TO header, one address a line, the following lines starting with a tab.
    c.Adresses[0] = {"<a@exemple.fr>", FormerAdresse("Jean", "Dupré", "j@exemple.fr")};
    // List 2 holds the blind copies: this address must reach the recipients of the client without
    // appearing in the text.
    c.Adresses[2] = {"<cache@exemple.fr>"};
    Dater(c);
    // The accent is written as an entity, so the body stays within the us-ascii charset and 7bit
    // encoding that its headers declare.
    c.DefinirHtml("<html><body><p>Caf&eacute;</p></body></html>");
    TClientSmtp client;
    // The sender is set before the mail is prepared, since the From header of the composed text
    // comes from the client's settings.
    Expediteur(client, "Collège");
    c.PreparerClient(client);
    EXPECT_EQ(client.Texte, "MIME-Version: 1.0\r\n"
                            "Content-Type: text/html;\r\n"
                            "\tcharset=\"us-ascii\"\r\n"
                            "Content-Transfer-Encoding: 7bit\r\n"
                            "From: =?utf-8?Q?=22Coll=C3=A8ge=22?= <college@exemple.fr>\r\n"
                            "TO: <a@exemple.fr>,\r\n"
                            "\t=?utf-8?Q?=22Jean=20Dupr=C3=A9=22?= <j@exemple.fr>\r\n"
                            "Subject: Emploi du temps\r\n"
                            "Date: Tue, 5 Jan 2027 09:03:00 +0000\r\n"
                            "X-Mailer: VOK Version 13.0.5.7\r\n"
                            "Message-Id: <202701050903000.VOK@hote>\r\n"
                            "\r\n"
                            "<html><body><p>Caf&eacute;</p></body></html>\r\n"
                            "\r\n");
    // Every list in one, sorted and each address once whatever its case; blind copies get no header.
    EXPECT_EQ(client.Destinataires, (std::vector<std::string>{"\"Jean Dupré\" <j@exemple.fr>", "<a@exemple.fr>",
                                                              "<cache@exemple.fr>"}));
}

TEST(Mime, APicturedMailCarriesItsPicturesAndItsPrintableVersion)
{
    FuseauUtc utc;
    // The identifier ends both boundaries: "7" gives CorpsEMail7 for the mail and
    // VersionImprimable7 for the document attached to it. They must differ, or a delimiter of the
    // inner document would end a part of the outer one.
    TCourrierImagesHtml c("7", true, true);
    c.Adresses[0] = {"<a@exemple.fr>"};
    Dater(c);
    // Placed at the top of the body as it stands, markup included, so it brings its own line end.
    c.IntroductionHtml = "<p>Bonjour</p>\r\n";
    // The true argument gives the picture a width of 100%; the printable picture below passes
    // false and gets no width. The empty text leaves out the span that the second picture has.
    c.AjouterImageCorps(Gif1, "image/gif", true, "", "Page 1", "Dupre_1.gif", "base64");
    c.AjouterImageCorps(Gif2, "image/gif", true, "<b>Notes</b>", "Page 2", "Dupre_2.gif", "base64");
    // This picture has the name and Content-ID of the first body picture, but sits in the nested
    // document with its own page. Unlike the body pictures, its part has no Content-Disposition
    // header.
    c.AjouterImageVersionImprimable(Gif1, "image/gif", false, "", "Page 1", "Dupre_1.gif", "base64");
    // Called once the introduction and all pictures are in, because the page wraps them between
    // its opening and closing markup, and before the client takes the mail.
    c.Finaliser();
    TClientSmtp client;
    Expediteur(client, "College");
    c.PreparerClient(client);
    // The outer multipart holds four parts: the page, its two pictures, and an attachment that is
    // itself a complete MIME document with its own version line, boundary, page and picture. Each
    // cid reference in a page must match the Content-ID of a picture in the same multipart. The
    // inner closing delimiter comes before the outer one.
    const std::string attendu =
        "MIME-Version: 1.0\r\n"
        "Content-Type: multipart/related;\r\n"
        "\ttype=\"text/html\";\r\n"
        "\tboundary=\"CorpsEMail7\"\r\n"
        "From: \"College\" <college@exemple.fr>\r\n"
        "TO: <a@exemple.fr>\r\n"
        "Subject: Emploi du temps\r\n"
        "Date: Tue, 5 Jan 2027 09:03:00 +0000\r\n"
        "X-Mailer: VOK Version 13.0.5.7\r\n"
        "Message-Id: <202701050903000.VOK@hote>\r\n"
        "\r\n"
        "This is a multi-part message in MIME format.\r\n"
        "\r\n"
        "--CorpsEMail7\r\n"
        "Content-Type: text/html;\r\n"
        "\tcharset=\"us-ascii\"\r\n"
        "Content-Transfer-Encoding: 7bit\r\n"
        "\r\n"
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
        "<html>\r\n"
        "  <head>\r\n"
        "    <meta http-equiv=\"Content-Type\"\r\n"
        "          content=\"text/html; charset=us-ascii\">\r\n"
        "    <title>Emploi du temps</title>\r\n"
        "  </head>\r\n"
        "  <body>\r\n"
        "<p>Bonjour</p>\r\n"
        "    <div>\r\n"
        "      <img src=\"cid:Dupre_1.gif\"\r\n"
        "           alt=\"Page 1\"\r\n"
        "           width=\"100%\">\r\n"
        "    </div>\r\n"
        "    <div>\r\n"
        "      <img src=\"cid:Dupre_2.gif\"\r\n"
        "           alt=\"Page 2\"\r\n"
        "           width=\"100%\">\r\n"
        "      <span><b>Notes</b></span>\r\n"
        "    </div>\r\n"
        "  </body>\r\n"
        "</html>\r\n"
        "\r\n"
        "--CorpsEMail7\r\n"
        "Content-Type: image/gif;\r\n"
        "\tname=\"Dupre_1.gif\"\r\n"
        "Content-Transfer-Encoding: base64\r\n"
        "Content-Disposition: inline\r\n"
        "Content-ID: <Dupre_1.gif>\r\n"
        "Content-Description: Dupre_1.gif\r\n"
        "Content-Location: Dupre_1.gif\r\n"
        "\r\n"
        "R0lGODlhAQABAIAAAP///wAAACw=\r\n"
        "\r\n"
        "--CorpsEMail7\r\n"
        "Content-Type: image/gif;\r\n"
        "\tname=\"Dupre_2.gif\"\r\n"
        "Content-Transfer-Encoding: base64\r\n"
        "Content-Disposition: inline\r\n"
        "Content-ID: <Dupre_2.gif>\r\n"
        "Content-Description: Dupre_2.gif\r\n"
        "Content-Location: Dupre_2.gif\r\n"
        "\r\n"
        "R0lGODlhAgABAIAAAAAAAP///zs=\r\n"
        "\r\n"
        "--CorpsEMail7\r\n"
        "Content-Type: text/mhtml ; Cf. https://www.rfc-editor.org/rfc/rfc2557.txt\r\n"
        "Content-Transfer-Encoding: 7bit\r\n"
        "Content-Disposition: attachment;\r\n"
        "\tfilename=\"Version imprimable.mhtml\"\r\n"
        "\r\n"
        "MIME-Version: 1.0\r\n"
        "Content-Type: multipart/related;\r\n"
        "\ttype=\"text/html\";\r\n"
        "\tboundary=\"VersionImprimable7\"\r\n"
        "\r\n"
        "This is a multi-part message in MIME format.\r\n"
        "\r\n"
        "--VersionImprimable7\r\n"
        "Content-Type: text/html;\r\n"
        "\tcharset=\"us-ascii\"\r\n"
        "Content-Transfer-Encoding: 7bit\r\n"
        "\r\n"
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
        "<html>\r\n"
        "  <head>\r\n"
        "    <meta http-equiv=\"Content-Type\"\r\n"
        "          content=\"text/html; charset=us-ascii\">\r\n"
        "    <title>Emploi du temps</title>\r\n"
        "  </head>\r\n"
        "  <body>\r\n"
        "    <div>\r\n"
        "      <img src=\"cid:Dupre_1.gif\"\r\n"
        "           alt=\"Page 1\">\r\n"
        "    </div>\r\n"
        "  </body>\r\n"
        "</html>\r\n"
        "\r\n"
        "--VersionImprimable7\r\n"
        "Content-Type: image/gif;\r\n"
        "\tname=\"Dupre_1.gif\"\r\n"
        "Content-Transfer-Encoding: base64\r\n"
        "Content-ID: <Dupre_1.gif>\r\n"
        "Content-Description: Dupre_1.gif\r\n"
        "Content-Location: Dupre_1.gif\r\n"
        "\r\n"
        "R0lGODlhAQABAIAAAP///wAAACw=\r\n"
        "\r\n"
        "--VersionImprimable7--\r\n"
        "\r\n"
        "--CorpsEMail7--\r\n";
    EXPECT_EQ(client.Texte, attendu);
}

TEST(Mime, AnMhtmlDocumentIsAPageWithItsPictures)
{
    // Here the identifier is the boundary itself, with no prefix.
    TDocumentMhtml d("D");
    d.DefinirHtml("<html><body><img src=\"cid:p.gif\"></body></html>");
    TSectionMime* image = d.AjouterSection("image/gif; name=\"p.gif\"", "base64");
    // Corps takes text already encoded: the "base64" given above only fills the header. Six bytes
    // make exactly 8 characters, R0lGODlh, without padding.
    image->Corps = Base64DeFlux("GIF89a");
    // True puts the MIME-Version line first; the folding test below passes false and gets none.
    EXPECT_EQ(d.Ecrire({}, true), "MIME-Version: 1.0\r\n"
                                  "Content-Type: multipart/related;\r\n"
                                  "\ttype=\"text/html\";\r\n"
                                  "\tboundary=\"D\"\r\n"
                                  "\r\n"
                                  "This is a multi-part message in MIME format.\r\n"
                                  "\r\n"
                                  "--D\r\n"
                                  "Content-Type: text/html;\r\n"
                                  "\tcharset=\"us-ascii\"\r\n"
                                  "Content-Transfer-Encoding: 7bit\r\n"
                                  "\r\n"
                                  "<html><body><img src=\"cid:p.gif\"></body></html>\r\n"
                                  "\r\n"
                                  "--D\r\n"
                                  "Content-Type: image/gif;\r\n"
                                  "\tname=\"p.gif\"\r\n"
                                  "Content-Transfer-Encoding: base64\r\n"
                                  "\r\n"
                                  "R0lGODlh\r\n"
                                  "\r\n"
                                  "--D--\r\n");
}

// Quotes and backslashes of names stay inside their quoted strings; picture names hold only safe characters.
TEST(Mime, NamesCannotBreakOutOfTheirQuotes)
{
    // Inside the quoted name a quote gets a backslash before it and a backslash is doubled, so
    // neither can end the string early.
    EXPECT_EQ(FormerAdresse("Jean \"Jo\"", "Mar\\tin", "a@b.fr"), "\"Jean \\\"Jo\\\" Mar\\\\tin\" <a@b.fr>");
    // A missing first name leaves no blank before the surname.
    EXPECT_EQ(FormerAdresse("", "Dupré", "a@b.fr"), "\"Dupré\" <a@b.fr>");
    // With no name at all the empty quotes are left out too.
    EXPECT_EQ(FormerAdresse("", "", "a@b.fr"), "<a@b.fr>");
    // The accented letter, the blank, the slash and each quote become one underscore each;
    // letters, digits and the dot stay.
    EXPECT_EQ(NomImageMime("Dupré 3/4\"x\".gif"), "Dupr__3_4_x_.gif");
    TCourrierImagesHtml c("1", true, false);
    // The markup and the part of a picture exist as soon as it is added, so both are checked
    // without calling Finaliser.
    c.AjouterImageCorps("GIF", "image/gif", false, "", "a\"b<c", "p\".gif", "base64");
    // The name is reduced to safe characters, while the alternative text keeps its characters as
    // HTML entities.
    EXPECT_EQ(c.ImagesCorps, "    <div>\r\n      <img src=\"cid:p_.gif\"\r\n           alt=\"a&quot;b&lt;c\">\r\n    </div>\r\n");
    // The part carries the same cleaned name as the cid reference. The header is stored on one
    // line; folding happens only when the object is written.
    EXPECT_EQ(c.Section(1)->Entetes[0], "Content-Type: image/gif; name=\"p_.gif\"");
}

TEST(Mime, HeaderWordsOutsideAsciiAreEncoded)
{
    // Pure ASCII lines pass unchanged, even with "=" or "_", which need coding only inside an
    // encoded word (=3D and =5F). A quoted name is encoded with its quotes, as =22, while the
    // address stays readable. Two accented words are joined when that is shorter: closing one
    // encoded word and opening the next costs 12 characters, 2 for "?=" and 10 for "=?utf-8?Q?",
    // against 2 more for each blank encoded between them.
    const struct {
        const char* Ligne;
        const char* Attendu;
    } cas[] = {
        {"Subject: Emploi du temps de la 4e B", "Subject: Emploi du temps de la 4e B"},
        {"From: \"Jean Dupré\" <a@b.fr>", "From: =?utf-8?Q?=22Jean=20Dupr=C3=A9=22?= <a@b.fr>"},
        // Five blanks between cost 10 more characters encoded: one word; six cost 12: two words.
        {"Subject: Dupré a b c d Réné", "Subject: =?utf-8?Q?Dupr=C3=A9=20a=20b=20c=20d=20R=C3=A9n=C3=A9?="},
        {"Subject: Dupré a b c d e Réné", "Subject: =?utf-8?Q?Dupr=C3=A9?= a b c d e =?utf-8?Q?R=C3=A9n=C3=A9?="},
        {"Subject: 100% = _", "Subject: 100% = _"},
        {"Subject: élève_1=2", "Subject: =?utf-8?Q?=C3=A9l=C3=A8ve=5F1=3D2?="},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CoderEnteteMime(c.Ligne), c.Attendu) << c.Ligne;
}

// Folding happens after "; " but never after " ; ".
TEST(Mime, HeadersFoldAfterASemicolonNotAfterABlankOne)
{
    // The two arguments become the first two headers, Content-Type and Content-Transfer-Encoding,
    // ahead of those pushed later.
    TObjetMime o("image/gif; name=\"p.gif\"", "base64");
    o.Entetes.push_back("Content-Type: text/mhtml ; Cf. adresse");
    // The fold replaces the blank after the semicolon by a line end and a tab. The empty line that
    // ends the headers is written even though there is no body.
    EXPECT_EQ(o.Ecrire({}, false), "Content-Type: image/gif;\r\n\tname=\"p.gif\"\r\nContent-Transfer-Encoding: base64\r\n"
                                   "Content-Type: text/mhtml ; Cf. adresse\r\n\r\n");
}

// An encoded word longer than 75 characters is cut between characters, and reads back whole.
TEST(Mime, LongEncodedWordsAreCutOnCharacterBoundaries)
{
    // Forty letters of 6 encoded characters plus two quotes of 3 make 246, while a word of 75 has
    // room for 63 once its 12 characters of wrapping are taken off: at least four words are
    // needed.
    std::string nom;
    for (int i = 0; i < 40; ++i)
        nom += "é";
    const std::string ligne = CoderEnteteMime("From: \"" + nom + "\" <a@b.fr>");
    // Skips the 6 characters of "From: ". Reading by blanks also swallows any line folds between
    // the words.
    std::istringstream mots(ligne.substr(6));
    std::string mot;
    std::string decode;
    while (mots >> mot) {
        // The address is not encoded and is passed over.
        if (!mot.starts_with("=?"))
            continue;
        EXPECT_LE(mot.size(), 75u) << mot;
        // Stops the test on a malformed word, because the next line cuts off 10 characters in
        // front and 2 behind without looking.
        ASSERT_TRUE(mot.starts_with("=?utf-8?Q?") && mot.ends_with("?=")) << mot;
        const std::string q = mot.substr(10, mot.size() - 12);
        for (size_t i = 0; i < q.size(); ++i) {
            if (q[i] != '=') {
                decode += q[i];
                continue;
            }
            // An equals sign is followed by two hexadecimal digits: =C3 gives byte 0xC3. The index
            // then skips them.
            decode += static_cast<char>(std::stoi(q.substr(i + 1, 2), nullptr, 16));
            i += 2;
        }
    }
    // The words are joined with nothing between them, as a mail reader ignores the blanks between
    // neighbouring encoded words.
    EXPECT_EQ(decode, "\"" + nom + "\"");
}

TEST(Mime, Base64BodiesComeInLinesOf72)
{
    // An empty body still gives one line end.
    EXPECT_EQ(Base64DeFlux(""), "\r\n");
    const std::string b54 = Base64DeFlux(std::string(54, 'x'));
    // 54 bytes make exactly 72 characters. A last line that is full is followed by an empty one,
    // hence two line ends.
    EXPECT_EQ(b54, std::string(EncoderBase64(std::string(54, 'x'), 0)) + "\r\n\r\n");
    EXPECT_EQ(b54.find("\r\n"), 72u);
    const std::string b55 = Base64DeFlux(std::string(55, 'x'));
    EXPECT_EQ(b55.find("\r\n"), 72u);
    // The 55th byte starts a second line at 74, after 72 characters and a line end. Alone, it is
    // padded to "eA==", and this short line gets a single line end.
    EXPECT_EQ(b55.substr(74), "eA==\r\n");
}

} // namespace
} // namespace vok::test
