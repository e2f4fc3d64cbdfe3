/*
 * Exercises the saving and loading of the mail server settings against a throwaway registry, then
 * their translation into a server description and their hand-over to the support mail. Tests that
 * touch the store build a RegistreSmtp first, because EcrireParametresSmtp and LireParametresSmtp
 * take no store as argument and work on the user's registry. They plant good, damaged or older
 * values under CleParametresSmtp or CleAnciensParametresSmtp through Magasin, load, and compare
 * the fields.
 */
#include "publication/ParametresSmtp.h"

#include "datafile/WinEnvoiBaseAssistance.h"
#include "framework/files/Codage.h"
#include "platform/RegistryStore.h"
#include "platform/SecretsScelles.h"
#include "support/DossierTemporaire.h"
#include "support/RegistreDeTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace vok::test {
namespace {

namespace fs = std::filesystem;

// The user's registry and secret key in a folder of the test's own.
struct RegistreSmtp {
    // Members are built in this order and destroyed in reverse: the folder has to be there before
    // Registre puts its file in it, and Magasin is opened only after Registre.
    DossierTemporaire Dossier{"vok-smtp"};
    RegistreDeTest Registre{Dossier / "registre.ini"};
    RegistryStore Magasin = RegistryStore::User();
};

TypeParametresSmtp Complets(const std::string& motDePasse)
{
    TypeParametresSmtp p = ParametresSmtpParDefaut();
    p.NomServeur = "smtp.exemple.fr";
    p.PortIpServeur = 587;
    p.NomExpediteur = "Collège Jules Ferry";
    p.AdresseExpediteur = "college@exemple.fr";
    p.AvecAuthentification = true;
    p.Identifiant = "college";
    p.MotDePasse = motDePasse;
    return p;
}

// Stores numbers and flags as text too. The password comes already in hexadecimal, so that a case
// can pass a malformed one.
void EcrireAncienneCle(RegistryStore& m, const std::string& motDePasseHexa)
{
    ASSERT_TRUE(m.WriteStrings(CleAnciensParametresSmtp,
                               {{"SMTP", "ancien.exemple.fr"}, {"PortSMTP", "2525"}, {"Name", "Ancien"},
                                {"Email", "ancien@exemple.fr"}, {"ReplyTo", ""}, {"UtiliserProxy", "0"},
                                {"ServeurProxy", ""}, {"PortProxy", "8080"}, {"UtiliserAuthentificationSMTP", "1"},
                                {"StockageRegistreParametresSmtp", "ancien"}, {"MotDePasseSMTP", motDePasseHexa}}));
}

std::string Hexa(const std::string& octets)
{
    static const char* chiffres = "0123456789ABCDEF";
    std::string r;
    // The cast to unsigned char keeps an octet above 127 from becoming a negative index where char
    // is signed. The octet 0x1F gives "1F".
    for (const char c : octets)
        r += std::string{chiffres[static_cast<unsigned char>(c) >> 4], chiffres[static_cast<unsigned char>(c) & 15]};
    return r;
}

// The sources in their order: the own key when it reads whole with its password, else the older key when its
// password is upper-case hexadecimal of even length, else the defaults.
TEST(ParametresSmtp, TheFirstSourceThatReadsWholeWins)
{
    const std::string ancienCode = Hexa(TMotDePasse::Coder("vieux"));
    // An empty Serveur marks a case that expects the defaults; the loop then also checks the two
    // default ports and that the settings count as incomplete.
    struct Cas {
        const char* Nom;
        std::function<void(RegistryStore&)> Ecrire;
        const char* Serveur;
        const char* MotDePasse;
    };
    const Cas cas[] = {
        {"rien", [](RegistryStore&) {}, "", ""},
        {"clé propre sans mot de passe",
         [&](RegistryStore& m) {
             // The own key still names its server here, yet the loss of the password value alone
             // sends the reader on to the older key.
             ASSERT_TRUE(EcrireParametresSmtp(Complets("neuf")));
             ASSERT_TRUE(m.DeleteValue(CleParametresSmtp, "MotDePasse"));
             EcrireAncienneCle(m, ancienCode);
         },
         "ancien.exemple.fr", "vieux"},
        {"mot de passe en texte", [&](RegistryStore& m) {
             ASSERT_TRUE(EcrireParametresSmtp(Complets("neuf")));
             ASSERT_TRUE(m.WriteString(CleParametresSmtp, "MotDePasse", "neuf"));
         }, "", ""},
        {"hexadécimal en minuscules", [](RegistryStore& m) { EcrireAncienneCle(m, "0a1b"); }, "", ""},
        {"hexadécimal impair", [](RegistryStore& m) { EcrireAncienneCle(m, "ABC"); }, "", ""},
        {"les deux clés",
         [&](RegistryStore& m) {
             EcrireAncienneCle(m, ancienCode);
             ASSERT_TRUE(EcrireParametresSmtp(Complets("neuf")));
         },
         "smtp.exemple.fr", "neuf"},
        {"port illisible",
         [&](RegistryStore& m) {
             // The password stays intact: a port that is not a number rejects the whole source,
             // server name included.
             ASSERT_TRUE(EcrireParametresSmtp(Complets("neuf")));
             ASSERT_TRUE(m.WriteString(CleParametresSmtp, "PortIpServeur", "vingt-cinq"));
         },
         "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new registry for each case, or the keys written by one would still be found by the
        // next.
        RegistreSmtp r;
        c.Ecrire(r.Magasin);
        TypeParametresSmtp p;
        LireParametresSmtp(p);
        EXPECT_EQ(p.NomServeur, c.Serveur);
        EXPECT_EQ(p.MotDePasse, c.MotDePasse);
        if (std::string(c.Serveur).empty()) {
            EXPECT_EQ(p.PortIpServeur, 25);
            EXPECT_EQ(p.PortIpProxy, 8080);
            EXPECT_TRUE(ParametresSmtpIncomplets(p));
        }
    }
}

// The password is sealed under a key only the user can read, whatever its length; no file holds it in clear,
// and a damaged seal refuses the source.
TEST(ParametresSmtp, ThePasswordIsSealedAndNeverStoredInClear)
{
    RegistreSmtp r;
    const std::string motDePasse = "UnMotDePasseDeQuaranteCaracteres-0123456";
    ASSERT_EQ(motDePasse.size(), 40u);
    ASSERT_TRUE(EcrireParametresSmtp(Complets(motDePasse)));
    TypeParametresSmtp p;
    LireParametresSmtp(p);
    EXPECT_EQ(p.MotDePasse, motDePasse);
    EXPECT_EQ(p.Identifiant, "college");
    EXPECT_FALSE(ParametresSmtpIncomplets(p));
    ASSERT_TRUE(fs::exists(FichierCleSecrets()));
    // Compared for equality over all the permission bits, so a right for the group or others
    // fails, and so does execution for the owner.
    EXPECT_EQ(fs::status(FichierCleSecrets()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // Searches for a piece from the middle of the password rather than the whole, which also
    // catches a partial copy holding that piece.
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(r.Dossier.Chemin()))
        if (e.is_regular_file())
            EXPECT_EQ(LireFichier(e.path()).find("Quarante"), std::string::npos) << e.path();

    std::vector<uint8_t> scelle = *r.Magasin.ReadBinary(CleParametresSmtp, "MotDePasse");
    // One flipped bit in the last octet is enough. No older key exists here, so the defaults are
    // what remains.
    scelle.back() ^= 1;
    ASSERT_TRUE(r.Magasin.WriteBinary(CleParametresSmtp, "MotDePasse", scelle));
    // p still holds the values of the first read; the empty strings below therefore also show that
    // a refused source does not leave them in place.
    LireParametresSmtp(p);
    EXPECT_EQ(p.NomServeur, "");
    EXPECT_EQ(p.MotDePasse, "");
}

// A password of the own key in the scrambler's older form, or of the older key, is read once and written
// back sealed.
TEST(ParametresSmtp, AnOlderPasswordFormIsTakenOverSealed)
{
    {
        RegistreSmtp r;
        ASSERT_TRUE(EcrireParametresSmtp(Complets("x")));
        const std::string code = TMotDePasse::Coder("ancien");
        ASSERT_TRUE(r.Magasin.WriteBinary(CleParametresSmtp, "MotDePasse", std::vector<uint8_t>(code.begin(), code.end())));
        TypeParametresSmtp p;
        LireParametresSmtp(p);
        EXPECT_EQ(p.MotDePasse, "ancien");
        // The first read has already replaced the stored value by one of a seal's size. The second
        // read starts from that new form and has to give the same password.
        EXPECT_GE(r.Magasin.ReadBinary(CleParametresSmtp, "MotDePasse")->size(), TailleMinimaleScelle());
        LireParametresSmtp(p);
        EXPECT_EQ(p.MotDePasse, "ancien");
    }
    RegistreSmtp r;
    EcrireAncienneCle(r.Magasin, Hexa(TMotDePasse::Coder("vieux")));
    TypeParametresSmtp p;
    LireParametresSmtp(p);
    EXPECT_EQ(p.PortIpServeur, 2525);
    EXPECT_TRUE(p.AvecAuthentification);
    EXPECT_EQ(p.Identifiant, "ancien");
    // Reading was enough to create the own key, and opening its value as a secret shows that the
    // password was sealed and not copied across.
    EXPECT_TRUE(r.Magasin.KeyExists(CleParametresSmtp));
    EXPECT_EQ(*OuvrirSecret(*r.Magasin.ReadBinary(CleParametresSmtp, "MotDePasse")), "vieux");
}

// A login never travels in clear: implicit TLS on 465, STARTTLS required on any other port.
TEST(ParametresSmtp, ALoginRequiresTls)
{
    // Port 465 gives direct TLS with or without a login. On the other ports StartTls follows the
    // authentication, so port 25 without a login asks for neither.
    const struct {
        uint16_t Port;
        bool Authentification;
        bool SslDirect, StartTls;
    } cas[] = {{25, false, false, false}, {25, true, false, true}, {587, true, false, true}, {465, true, true, false},
               {465, false, true, false}};
    for (const auto& c : cas) {
        TypeParametresSmtp p = Complets("m");
        p.PortIpServeur = c.Port;
        p.AvecAuthentification = c.Authentification;
        const TServeurSmtp s = ServeurSmtpDesParametres(p);
        EXPECT_EQ(s.SslDirect, c.SslDirect) << c.Port;
        EXPECT_EQ(s.StartTls, c.StartTls) << c.Port;
        // Complets fills Identifiant in each case; it is passed on only when authentication is
        // asked for.
        EXPECT_EQ(s.Utilisateur, c.Authentification ? "college" : "") << c.Port;
        EXPECT_EQ(s.DelaiSecondes, 15);
    }
}

// The support mail takes the user's settings from the start-up; without any it does not leave.
TEST(ParametresSmtp, TheSupportMailTakesTheUsersSettings)
{
    RegistreSmtp r;
    // The same hook is called before and after the settings are written and its answer changes, so
    // it reads them at the call and not when it is installed.
    const auto& reglages = CrochetsDeLEnvoiBaseAssistance().ReglagesSmtp;
    ASSERT_TRUE(reglages);
    EXPECT_FALSE(reglages().has_value());
    ASSERT_TRUE(EcrireParametresSmtp(Complets("m")));
    const std::optional<TServeurSmtp> s = reglages();
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->Hote, "smtp.exemple.fr");
    EXPECT_EQ(s->Port, 587);
    EXPECT_EQ(s->MotDePasse, "m");
}

} // namespace
} // namespace vok::test
