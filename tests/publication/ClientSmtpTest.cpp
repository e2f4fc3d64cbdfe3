/*
 * Runs a TClientSmtp against a scripted server on the loopback address and compares three things:
 * the error text the client returns, the commands the server counted and the mails it kept. A test
 * starts the server, builds a client on its port and certificate, sets Destinataires and Texte,
 * then calls Envoyer, or stops at Connecter or Tester when the failure comes earlier. The
 * recipients and text stay in the client between sends, so a test reassigns only what changes. The
 * server is declared before its clients and so outlives them.
 */
#include "publication/ClientSmtp.h"

#include "publication/ParametresSmtp.h"
#include "support/DossierTemporaire.h"
#include "support/GardeVariable.h"
#include "support/MessagesEnregistres.h"
#include "support/ServeurSmtpDeTest.h"

#include <gtest/gtest.h>

#include <string>

namespace vok::test {
namespace {

// Starts from the defaults, so a test changes only the fields it is about. The accented sender
// name comes back in the rejection text expected by the first test.
TypeParametresSmtp ParametresDuServeur(const ServeurSmtpDeTest& serveur)
{
    TypeParametresSmtp p = ParametresSmtpParDefaut();
    p.NomServeur = "127.0.0.1";
    p.PortIpServeur = serveur.Port();
    p.NomExpediteur = "Collège";
    p.AdresseExpediteur = "college@exemple.fr";
    return p;
}

// A client of the test server, its delays cut to one second.
struct ClientDeTest {
    // The delay and the authorities are written after AppliquerParametres, so these values stand
    // whatever the parameters put there. The server's own certificate serves as the authorities
    // file, which is what lets the TLS test succeed.
    explicit ClientDeTest(const ServeurSmtpDeTest& serveur, TypeParametresSmtp p)
    {
        Client.AppliquerParametres(p);
        Client.Serveur().DelaiSecondes = 1;
        Client.Serveur().FichierAutorites = serveur.FichierCertificat().string();
    }
    explicit ClientDeTest(const ServeurSmtpDeTest& serveur) : ClientDeTest(serveur, ParametresDuServeur(serveur)) {}
    TClientSmtp Client;
};

// Builds the tail of an expected error. The same heading also precedes text that no server sent,
// such as the expired delay or the refused certificate.
std::string Serveur(const std::string& reponse)
{
    return "\r\nMessage du serveur :\r\n" + reponse;
}

// A null error means success. Turning it into words keeps a comparison from dereferencing null and
// makes a missing error readable in the test output.
std::string Texte(const std::unique_ptr<TErreur>& erreur)
{
    return erreur ? erreur->Message : std::string("(aucune erreur)");
}

// Ends with a line break, so a test can append a line to it and still expect the received mail to
// be identical.
const std::string Message = "Subject: essai\r\n\r\n<p>Bonjour</p>\r\n";

// Each step's failure says what failed, then what the server answered.
TEST(ClientSmtp, EachFailureEndsWithTheServersReply)
{
    {
        ServeurSmtpDeTest serveur(OptionsServeurSmtp{.Reponses = {{"MAIL FROM", "550 sender unknown"}}});
        ClientDeTest c(serveur);
        // The two opening quotes are expected: one opens the quoted sender, the other belongs to
        // the display name inside it.
        EXPECT_EQ(Texte(c.Client.Tester()), "Le serveur a rejeté le nom d'utilisateur \"\"Collège\" "
                                            "<college@exemple.fr>\"." + Serveur("550 sender unknown"));
        // Tester still takes leave of the server after the refusal.
        EXPECT_EQ(serveur.NombreCommandes("QUIT"), 1u);
    }
    {
        ServeurSmtpDeTest serveur(OptionsServeurSmtp{.Reponses = {{"RCPT TO:<x@", "550 no such user"}}});
        ClientDeTest c(serveur);
        c.Client.Destinataires = {"x@exemple.fr"};
        c.Client.Texte = Message;
        EXPECT_EQ(Texte(c.Client.Envoyer()),
                  "Le courrier électronique n'a pas pu être délivré à x@exemple.fr." + Serveur("550 no such user"));
        // Only x@ is refused by the server, yet the error lists both recipients, each on its own
        // line after a tab.
        c.Client.Destinataires = {"a@exemple.fr", "x@exemple.fr"};
        EXPECT_EQ(Texte(c.Client.Envoyer()), "Le courrier électronique n'a pas pu être délivré à :\r\n\ta@exemple.fr"
                                             "\r\n\tx@exemple.fr" + Serveur("550 no such user"));
        c.Client.Destinataires.clear();
        EXPECT_EQ(Texte(c.Client.Envoyer()), "Impossible d'envoyer un courrier électronique sans destinataire.");
        // The server accepted a@ in the second attempt, but one refused recipient keeps the whole
        // mail from being delivered.
        EXPECT_TRUE(serveur.Courriers().empty());
    }
    {
        // A server that never says a word: the step gives up after its delay.
        ServeurSmtpDeTest muet(OptionsServeurSmtp{.Muet = true});
        ClientDeTest c(muet);
        const auto debut = std::chrono::steady_clock::now();
        EXPECT_EQ(Texte(c.Client.Connecter()), "Connexion au serveur \"127.0.0.1\" impossible." +
                                                   Serveur("Le serveur n'a pas répondu dans le délai de 1 secondes."));
        // The delay is one second; the wide margin tolerates a slow machine while still catching a
        // client that goes on waiting.
        EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(5));
    }
}

// A batch keeps its connection: one greeting for two mails, each whole, a reset before the second. A
// refused mail costs the connection (the library closes it), not the next mail.
TEST(ClientSmtp, MailsOfABatchShareTheirConnection)
{
    ServeurSmtpDeTest serveur(OptionsServeurSmtp{.Reponses = {{"RCPT TO:<refuse@", "550 refused"}}});
    ClientDeTest c(serveur);
    // Opens the connection once, outside the loop. Elsewhere Envoyer is called without it and
    // delivers just the same.
    ASSERT_EQ(c.Client.Connecter(), nullptr);
    for (const char* d : {"a@exemple.fr", "b@exemple.fr"}) {
        c.Client.Destinataires = {d};
        c.Client.Texte = Message + d + "\r\n";
        EXPECT_EQ(c.Client.Envoyer(), nullptr) << d;
    }
    // Counted before the refused mail, because the reconnection after it would bring another
    // greeting.
    EXPECT_EQ(serveur.NombreCommandes("EHLO"), 1u);
    EXPECT_EQ(serveur.NombreCommandes("RSET"), 1u);
    c.Client.Destinataires = {"refuse@exemple.fr"};
    EXPECT_NE(c.Client.Envoyer(), nullptr);
    c.Client.Destinataires = {"d@exemple.fr"};
    c.Client.Texte = Message + "d\r\n";
    // Connecter is not called again: Envoyer has to reopen the lost connection by itself.
    EXPECT_EQ(c.Client.Envoyer(), nullptr);
    EXPECT_EQ(c.Client.Deconnecter(), nullptr);
    const auto courriers = serveur.Courriers();
    // Four sends, one refused: the mail to d@ is therefore at index 2.
    ASSERT_EQ(courriers.size(), 3u);
    EXPECT_EQ(courriers[0].Message, Message + "a@exemple.fr\r\n");
    EXPECT_EQ(courriers[1].Message, Message + "b@exemple.fr\r\n");
    EXPECT_EQ(courriers[2].Message, Message + "d\r\n");
    EXPECT_EQ(courriers[2].Pour, std::vector<std::string>{"<d@exemple.fr>"});
}

// The message goes as composed, but for lines over 998 characters, cut where they reach it.
TEST(ClientSmtp, LongLinesAreCutAt998)
{
    ServeurSmtpDeTest serveur;
    ClientDeTest c(serveur);
    c.Client.Destinataires = {"a@exemple.fr"};
    std::string longue;
    // The repeating alphabet exposes a character lost or doubled at a cut: position 998 must hold
    // 'k' (998 % 26 = 10) and position 1996 'u' (1996 % 26 = 20). The 2500 characters give lines
    // of 998, 998 and 504, and the last gains the line break the text lacked.
    for (int i = 0; i < 2500; ++i)
        longue += char('a' + i % 26);
    c.Client.Texte = "Subject: x\r\n\r\n" + longue;
    ASSERT_EQ(c.Client.Envoyer(), nullptr);
    ASSERT_EQ(serveur.Courriers().size(), 1u);
    EXPECT_EQ(serveur.Courriers()[0].Message, "Subject: x\r\n\r\n" + longue.substr(0, 998) + "\r\n" +
                                                  longue.substr(998, 998) + "\r\n" + longue.substr(1996) + "\r\n");
}

// Nothing that could end a command or start a header reaches the server.
TEST(ClientSmtp, AddressesThatAreNotPlainAreRefusedBeforeSending)
{
    ServeurSmtpDeTest serveur;
    for (const std::string d : {"a@exemple.fr>\r\nRCPT TO:<b@exemple.fr", "\"Jean\nBcc: b@x.fr\" <a@exemple.fr>",
                                "a@exemple.fr\x7f", "sans-arobase", "a@@exemple.fr", "a@exemple..fr", "é@exemple.fr"}) {
        ClientDeTest c(serveur);
        // The valid address comes first, so a client that checked each recipient only when sending
        // it would already have issued MAIL. The error must name the bad address alone.
        c.Client.Destinataires = {"ok@exemple.fr", d};
        c.Client.Texte = Message;
        EXPECT_EQ(Texte(c.Client.Envoyer()), "Le courrier électronique n'a pas pu être délivré à " + d + ".");
    }
    TypeParametresSmtp p = ParametresDuServeur(serveur);
    p.NomExpediteur = "Collège\r\nBcc: x@exemple.fr";
    ClientDeTest c(serveur, p);
    c.Client.Destinataires = {"ok@exemple.fr"};
    EXPECT_NE(c.Client.Envoyer(), nullptr);
    // The server is shared by the seven refused addresses and the refused sender, so zero covers
    // them together. It must be read before the next client, whose success sends a MAIL.
    EXPECT_EQ(serveur.NombreCommandes("MAIL"), 0u);
    // A display name that stays on its line passes.
    ClientDeTest bon(serveur);
    bon.Client.Destinataires = {"\"Jean Dupré\" <ok@exemple.fr>"};
    bon.Client.Texte = Message;
    EXPECT_EQ(bon.Client.Envoyer(), nullptr);
}

// A sender of the in-house domain confirms each recipient outside it, from the last; those cancelled go.
TEST(ClientSmtp, RecipientsOutsideTheInHouseDomainAreConfirmed)
{
    // Declared before the guard, so the folder is destroyed after the guard on the variable that
    // points to it.
    DossierTemporaire configuration{"vok-domaine"};
    GardeVariable xdg("XDG_CONFIG_HOME", configuration.Chemin().string());
    std::filesystem::create_directories(configuration / "vok");
    // The comment line must be skipped and the spaces around the equals sign dropped for the value
    // to read "ac-exemple".
    EcrireFichier(configuration / "vok" / "domaine-interne.txt", "# le domaine\ndomaine = ac-exemple\n");
    ASSERT_EQ(DomaineInterne(), "ac-exemple");
    ServeurSmtpDeTest serveur;
    TypeParametresSmtp p = ParametresDuServeur(serveur);
    p.AdresseExpediteur = "college@ac-exemple.fr";
    ClientDeTest c(serveur, p);
    MessagesEnregistres messages;
    messages.Repondre({ResultatMessage::Annuler, ResultatMessage::OK});
    c.Client.Destinataires = {"a@ac-exemple.fr", "b@autre.fr", "c@ailleurs.fr"};
    c.Client.Texte = Message;
    ASSERT_EQ(c.Client.Envoyer(), nullptr);
    ASSERT_EQ(messages.Nombre(), 2u);
    EXPECT_NE(messages.Recus[0].Texte.find("c@ailleurs.fr"), std::string::npos);
    EXPECT_NE(messages.Recus[0].Texte.find("ac-exemple"), std::string::npos);
    EXPECT_NE(messages.Recus[1].Texte.find("b@autre.fr"), std::string::npos);
    EXPECT_EQ(messages.Recus[0].Titre, "Message interne : confirmation d'envoi d'un courrier électronique");
    EXPECT_EQ(messages.Recus[0].Boutons, BoutonsMessage::OK | BoutonsMessage::Annuler);
    ASSERT_EQ(serveur.Courriers().size(), 1u);
    EXPECT_EQ(serveur.Courriers()[0].Pour, (std::vector<std::string>{"<a@ac-exemple.fr>", "<b@autre.fr>"}));

    // The two queued answers are used up, so the default applies. Cancelling the only recipient
    // leaves an empty list, which gives the same error as having none from the start.
    messages.ReponseParDefaut = ResultatMessage::Annuler;
    c.Client.Destinataires = {"b@autre.fr"};
    EXPECT_EQ(Texte(c.Client.Envoyer()), "Impossible d'envoyer un courrier électronique sans destinataire.");
    EXPECT_EQ(serveur.Courriers().size(), 1u);
}

// A login goes only over TLS with the server's certificate checked.
TEST(ClientSmtp, ALoginTravelsOnlyOverACheckedTlsChannel)
{
    ServeurSmtpDeTest tls(OptionsServeurSmtp{.StartTls = true});
    TypeParametresSmtp p = ParametresDuServeur(tls);
    p.AvecAuthentification = true;
    p.Identifiant = "college";
    p.MotDePasse = "secret";
    {
        ClientDeTest c(tls, p);
        c.Client.Destinataires = {"a@exemple.fr"};
        c.Client.Texte = Message;
        EXPECT_EQ(Texte(c.Client.Envoyer()), "(aucune erreur)");
        EXPECT_EQ(tls.Courriers().size(), 1u);
        EXPECT_EQ(tls.NombreCommandes("STARTTLS"), 1u);
    }
    {
        // A certificate signed by no authority the client knows.
        ClientDeTest c(tls, p);
        // Server and login are unchanged from the block above; only the authorities differ, so the
        // refusal comes from the certificate check.
        c.Client.Serveur().FichierAutorites.clear();
        EXPECT_EQ(Texte(c.Client.Connecter()),
                  "Connexion au serveur \"127.0.0.1\" impossible." +
                      Serveur("Le certificat du serveur n'a pas pu être vérifié\u00a0: la connexion est refusée."));
    }
    // A server that offers the login in clear only: the login is never sent.
    ServeurSmtpDeTest clair(OptionsServeurSmtp{.AuthentificationEnClair = true});
    // Only the port changes: p still carries the login, which is what makes Connecter refuse a
    // server without STARTTLS.
    p.PortIpServeur = clair.Port();
    ClientDeTest c(clair, p);
    EXPECT_EQ(Texte(c.Client.Connecter()),
              "Connexion au serveur \"127.0.0.1\" impossible." +
                  Serveur("Le serveur ne propose pas de connexion chiffrée (STARTTLS)\u00a0: l'identifiant et le mot "
                          "de passe ne lui sont pas envoyés en clair."));
    EXPECT_EQ(clair.NombreCommandes("AUTH"), 0u);
}

} // namespace
} // namespace vok::test
