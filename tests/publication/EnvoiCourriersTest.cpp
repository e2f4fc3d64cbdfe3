/*
 * Runs the mail sender against an SMTP server held by the test, then checks what the server
 * received, what the user was told and how much memory stays in use. Every test builds an
 * EnvoiDeTest before touching the settings, so that EcrireParametresSmtp writes to the test's own
 * registry and messages are recorded instead of shown. Mails are either queued and sent together
 * by EnvoyerTout, or built, handed over one at a time to Expedier and closed by Terminer, which
 * gives the summary.
 */
#include "publication/EnvoiCourriersHtml.h"
#include "publication/ParametresSmtp.h"

#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/MimeLu.h"
#include "support/MessagesEnregistres.h"
#include "support/RegistreDeTest.h"
#include "support/ServeurSmtpDeTest.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
// AddressSanitizer brings its own allocator, whose live bytes must be asked of the sanitizer
// itself. The two conditions are nested because a preprocessor that lacks __has_feature could not
// parse the call on the same line as the defined() test.
#define VOK_ENVOI_ASAN 1
#endif
#endif
#ifndef VOK_ENVOI_ASAN
#include <malloc.h>
#endif

namespace vok::test {
namespace {

// The user's settings name the test server, in a registry of the test's own.
struct EnvoiDeTest {
    // The declaration order counts: the registry's path is built from the folder, and members are
    // destroyed in reverse order, so the registry goes before the folder that holds its file.
    DossierTemporaire Dossier{"vok-envoi"};
    RegistreDeTest Registre{Dossier / "registre.ini"};
    MessagesEnregistres Messages;
};

// A picture of `taille` bytes that differs with `graine`.
std::string Image(size_t taille, int graine)
{
    // The six-byte header is kept even when `taille` is smaller. After it, byte i is (31 i + 7
    // graine) modulo 256: with graine 1, byte 6 is 186 + 7 = 193. As 7 is odd, two seeds give the
    // same filling only if they differ by a multiple of 256.
    std::string octets = "GIF89a";
    for (size_t i = octets.size(); i < taille; ++i)
        octets += static_cast<char>((i * 31 + static_cast<size_t>(graine) * 7) & 0xFF);
    return octets;
}

// Fills one mail with two pages, each attached twice under the same name: once for the body, once
// for the printable version. The names do not clash because the printable version travels as a
// MIME document of its own, nested in the mail.
void Remplir(TCourrierImagesHtml& c, const std::string& adresse, const std::string& image1, const std::string& image2)
{
    c.Adresses[0] = {"<" + adresse + ">"};
    c.Objet = "Emploi du temps de " + adresse;
    c.IntroductionHtml = "<p>Bonjour,</p>\r\n";
    for (const auto& [image, rang] : {std::pair{&image1, 1}, std::pair{&image2, 2}}) {
        const std::string nom = "Page_" + std::to_string(rang) + ".gif";
        c.AjouterImageCorps(*image, "image/gif", true, "", "Page", nom, "base64");
        c.AjouterImageVersionImprimable(*image, "image/gif", false, "", "Page", nom, "base64");
    }
}

// Three mails, the second refused at its recipient: the summary counts and names it, the others arrive whole
// and read back, parts and pictures, through another MIME reader.
TEST(EnvoiCourriers, ABatchSendsEveryMailAndSumsUpTheRefused)
{
    EnvoiDeTest e;
    // The scripted answer matches the start of the recipient command, so it strikes the mail to b@
    // and lets the other two through.
    ServeurSmtpDeTest serveur(OptionsServeurSmtp{.Reponses = {{"RCPT TO:<b@", "550 unknown user"}}});
    ASSERT_TRUE(EcrireParametresSmtp(serveur.Parametres()));
    TEnvoiCourriersImagesHtml envoi("VOK", "VOK Version 13.0.5.7");
    const std::string p1 = Image(3000, 1), p2 = Image(500, 2);
    for (const char* adresse : {"a@exemple.fr", "b@exemple.fr", "c@exemple.fr"})
        Remplir(*envoi.NouveauCourrierImages(), adresse, p1, p2);
    EXPECT_FALSE(envoi.EnvoyerTout());
    // The queue is emptied even though one mail failed: a refused mail is not kept for a later
    // EnvoyerTout, and its address remains in DestinatairesEnEchec.
    EXPECT_EQ(envoi.NombreCourriers(), 0u);
    ASSERT_EQ(e.Messages.Nombre(), 1u);
    EXPECT_EQ(e.Messages.Recus[0].Texte,
              "2 courriers électroniques sur 3 ont été envoyés avec succès.\r\n"
              "Un courrier électronique sur 3 n'a pas pu être envoyé.\r\n"
              "Le destinataire concerné est <b@exemple.fr>.\r\n"
              "Détail :\r\n"
              "Le courrier électronique n'a pas pu être délivré à <b@exemple.fr>.\r\n"
              "Message du serveur :\r\n"
              "550 unknown user");
    EXPECT_EQ(envoi.DestinatairesEnEchec, std::vector<std::string>{"<b@exemple.fr>"});
    const auto courriers = serveur.Courriers();
    ASSERT_EQ(courriers.size(), 2u);
    EXPECT_EQ(courriers[0].Pour, std::vector<std::string>{"<a@exemple.fr>"});
    EXPECT_EQ(courriers[1].Pour, std::vector<std::string>{"<c@exemple.fr>"});
    // The first connection carries a and is lost on b; c needs a second one, hence two greetings
    // for three mails.
    EXPECT_EQ(serveur.NombreCommandes("EHLO"), 2u) << "a refused mail costs its connection";

    // The server lists two mails, a and c, so index 1 is the mail to c, the one sent after the
    // refusal.
    const auto lu = vok::test::LireMimeAvecPython(e.Dossier, courriers[1].Message);
    ASSERT_GE(lu.size(), 2u);
    EXPECT_EQ(lu[0], (std::vector<std::string>{"FROM", "\"Collège Test\" <college@exemple.fr>"}));
    EXPECT_EQ(lu[1], (std::vector<std::string>{"SUBJECT", "Emploi du temps de c@exemple.fr"}));
    std::vector<std::string> types;
    std::map<std::string, std::string> images;
    std::string html;
    for (const auto& l : lu) {
        // Builds one readable line per part: its kind, its type and, when there is one, its third
        // field, such as "PARTIE image/gif <Page_1.gif>". The order is kept, so the comparison
        // below also checks how the parts are nested.
        if (l.size() >= 2 && l[0] != "FROM" && l[0] != "SUBJECT")
            types.push_back(l[0] + " " + l[1] + (l.size() > 2 && !l[2].empty() ? " " + l[2] : ""));
        // The key joins the kind and the identifier, as in "MHTML-PARTIE<Page_1.gif>", which keeps
        // the body's copy of a picture apart from the printable one.
        if (l.size() == 5 && l[1] == "image/gif")
            images[l[0] + l[2]] = DecoderBase64(l[4]);
        if (l.size() == 5 && l[0] == "PARTIE" && l[1] == "text/html")
            html = DecoderBase64(l[4]);
    }
    EXPECT_EQ(types, (std::vector<std::string>{"MULTIPART multipart/related text/html", "PARTIE text/html",
                                               "PARTIE image/gif <Page_1.gif>", "PARTIE image/gif <Page_2.gif>",
                                               "PARTIE text/mhtml", "MHTML-MULTIPART multipart/related text/html",
                                               "MHTML-PARTIE text/html", "MHTML-PARTIE image/gif <Page_1.gif>",
                                               "MHTML-PARTIE image/gif <Page_2.gif>"}));
    // A picture that never arrived makes operator[] create an empty string, so the comparison
    // fails without an exception.
    EXPECT_EQ(images["PARTIE<Page_1.gif>"], p1);
    EXPECT_EQ(images["PARTIE<Page_2.gif>"], p2);
    EXPECT_EQ(images["MHTML-PARTIE<Page_1.gif>"], p1);
    EXPECT_NE(html.find("<img src=\"cid:Page_1.gif\""), std::string::npos) << html;
    EXPECT_NE(html.find("<p>Bonjour,</p>"), std::string::npos) << html;
}

// A connection refused stops the batch before any mail, once; settings still incomplete send nothing, silently.
TEST(EnvoiCourriers, NoConnectionNoMail)
{
    EnvoiDeTest e;
    TEnvoiCourriersHtml envoi("VOK", "VOK");
    // Nothing has been written to the test's registry yet, so this first sending meets incomplete
    // settings: it returns false, shows no message and still drops the mail.
    envoi.NouveauCourrier()->Adresses[0] = {"<a@exemple.fr>"};
    EXPECT_FALSE(envoi.EnvoyerTout());
    EXPECT_EQ(e.Messages.Nombre(), 0u);
    EXPECT_EQ(envoi.NombreCourriers(), 0u);

    // The server lives just long enough to give its parameters. Once the inner block ends, they
    // are complete but name a server that no longer answers.
    TypeParametresSmtp absent;
    {
        ServeurSmtpDeTest passage;
        absent = passage.Parametres();
    }
    ASSERT_TRUE(EcrireParametresSmtp(absent));
    // Two mails wait this time, so that a single message proves the failure is reported for the
    // batch and not for each mail.
    envoi.NouveauCourrier()->Adresses[0] = {"<a@exemple.fr>"};
    envoi.NouveauCourrier()->Adresses[0] = {"<b@exemple.fr>"};
    EXPECT_FALSE(envoi.EnvoyerTout());
    ASSERT_EQ(e.Messages.Nombre(), 1u);
    EXPECT_TRUE(e.Messages.Recus[0].Texte.starts_with("Connexion au serveur \"127.0.0.1\" impossible."))
        << e.Messages.Recus[0].Texte;
    EXPECT_EQ(envoi.NombreCourriers(), 0u);
    e.Messages.Effacer();
    EXPECT_FALSE(envoi.EnvoyerTout());
    EXPECT_EQ(e.Messages.Textes(), std::vector<std::string>{"Il n'y a aucun courrier électronique à envoyer."});
}

// The live heap, as the allocator counts it.
size_t TasUtilise()
{
#ifdef VOK_ENVOI_ASAN
    // Both branches count bytes allocated and not yet freed, rather than the size of the process,
    // which need not shrink after a free.
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// Mails made one by one are sent and freed one by one: 300 mails of two 60 KB pages never stand together.
TEST(EnvoiCourriers, AMailLeavesMemoryOnceSent)
{
    EnvoiDeTest e;
    // Messages kept by the server object would weigh on the very heap being measured, at more than
    // 320 KB each; it is told not to keep them, and their sizes remain available.
    ServeurSmtpDeTest serveur(OptionsServeurSmtp{.GarderMessages = false});
    ASSERT_TRUE(EcrireParametresSmtp(serveur.Parametres()));
    TEnvoiCourriersImagesHtml envoi("VOK", "VOK");
    size_t depart = 0, pic = 0;
    for (int rang = 0; rang < 300; ++rang) {
        const size_t tas = TasUtilise();
        // The reference is read once the first mail has gone, which leaves out what the first
        // sending allocates for good. `pic` takes in the same reading on the next line, so `pic -
        // depart` cannot wrap below zero.
        if (rang == 1)
            depart = tas;
        pic = std::max(pic, tas);
        // FabriquerCourrier returns the base type and leaves ownership to the caller. The cast
        // below relies on this sender making picture mails; Expedier then takes the mail over.
        std::unique_ptr<TCourrierHtml> c = envoi.FabriquerCourrier();
        Remplir(static_cast<TCourrierImagesHtml&>(*c), "p" + std::to_string(rang) + "@exemple.fr",
                Image(60 * 1024, rang), Image(60 * 1024, rang + 1));
        envoi.Expedier(std::move(c));
    }
    EXPECT_TRUE(envoi.Terminer());
    ASSERT_EQ(serveur.Courriers().size(), 300u);
    // Two pages of 61440 bytes make 122880, which is 163840 in base64; the body and the printable
    // version each carry them, so a whole mail exceeds 327680 bytes.
    EXPECT_GT(serveur.Courriers()[299].Taille, size_t(2 * 60 * 1024 * 4 / 3 * 2));
    // Keeping just one raw copy of every page would take 300 times 122880 bytes, about 35 MB, well
    // over the 20 MB allowed.
    EXPECT_LT(pic - depart, size_t(20) << 20) << "live heap grew by " << (pic - depart) << " bytes";
    EXPECT_EQ(e.Messages.Textes(), std::vector<std::string>{"Les 300 courriers électroniques ont été envoyés avec succès."});
}

// HTML lines are wrapped before the client would cut them, at a blank or between tags, so that the markup
// reaches the server whole.
TEST(EnvoiCourriers, LongHtmlLinesAreWrappedWhereTheMarkupAllows)
{
    EnvoiDeTest e;
    ServeurSmtpDeTest serveur;
    ASSERT_TRUE(EcrireParametresSmtp(serveur.Parametres()));
    std::string paragraphe = "<p>";
    // This line offers blanks to break at, with two tags side by side after every fiftieth word,
    // starting with "mot0<br><br>mot1 ".
    for (int i = 0; paragraphe.size() < 3000; ++i)
        paragraphe += "mot" + std::to_string(i) + (i % 50 == 0 ? "<br><br>" : " ");
    paragraphe += "</p>";
    std::string balises;
    // 400 times 7 characters make a line of 2800 without one blank, which can be cut between tags
    // alone.
    for (int i = 0; i < 400; ++i)
        balises += "<b></b>";
    TEnvoiCourriersHtml envoi("VOK", "VOK");
    TCourrierHtml* c = envoi.NouveauCourrier();
    c->Adresses[0] = {"<a@exemple.fr>"};
    c->DefinirHtml(paragraphe + "\r\n" + balises);
    ASSERT_TRUE(envoi.EnvoyerTout());
    ASSERT_EQ(serveur.Courriers().size(), 1u);
    const std::string m = serveur.Courriers()[0].Message;
    // The search finds the blank line that ends the headers, followed by the page; adding 4 steps
    // over the two line ends to the "<" of "<p>".
    const size_t debut = m.find("\r\n\r\n<p>") + 4;
    std::string corps = m.substr(debut, m.size() - 4 - debut);
    // SMTP limits a line to 998 characters besides its CRLF, and `fin - p` leaves the CRLF out.
    for (size_t p = 0, fin; (fin = corps.find("\r\n", p)) != std::string::npos; p = fin + 2)
        EXPECT_LE(fin - p, 998u);
    // Unfolded (the one line end of the page's own included), it is the page.
    std::string deplie;
    // Only line ends are removed, so a wrap that replaced a blank would show as "mot1mot2". At the
    // last character compare() looks at what is left of the string and does not run past it.
    for (size_t i = 0; i < corps.size(); ++i)
        if (corps.compare(i, 2, "\r\n") == 0)
            ++i;
        else
            deplie += corps[i];
    EXPECT_EQ(deplie, paragraphe + balises);
}

} // namespace
} // namespace vok::test
