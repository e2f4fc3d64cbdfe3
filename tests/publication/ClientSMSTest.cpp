/*
 * Runs the SMS client against a local test gateway that records the requests and plays scripted
 * replies, and checks the XML sent, the table rows and the boxes shown to the user. A typical test
 * creates the gateway and a message recorder, fills a table with LotSMS, then calls the sending or
 * an update. The row count is passed by reference: sending leaves it as it was, while an update
 * replaces it with the number of rows read from the replies. The other tests cover the scrambling,
 * the gateway's address, the proxy, the identifiers and the state texts.
 */
#include "publication/ClientSMS.h"

#include "framework/base/DateUtils.h"
#include "framework/files/UtilitaireXML.h"
#include "framework/base/Dictionnaire.h"
#include "support/GardeValeur.h"
#include "support/GardeVariable.h"
#include "support/MessagesEnregistres.h"
#include "support/PasserelleSMSDeTest.h"
#include "support/PatienceArretee.h"
#include "support/RegistreDeTest.h"
#include "publication/ParametresSmtp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace vok::test {
namespace {

// The slicing test looks for these seven values in the root element of the request, in this order,
// so a change here must be made there too. The first one is also searched for in the boxes, where
// it must not appear.
TypeEnteteSMS EnteteSMSDeTest()
{
    return {"C0123", "0750001A", "VOK", "13", "0", "5", "7"};
}

// Gives rows that pass the client's checks, for a test to spoil the ones it needs.
TypeTabSMS LotSMS(uint32_t nombre, const std::string& texte = "Bonjour")
{
    TypeTabSMS tab(nombre);
    // Adding 100 keeps the suffix at three digits and the identifier at fifteen: row 0 ends in
    // 100, row 119 in 219. Identifiers are distinct up to 900 rows; row 900 would repeat row 0.
    for (uint32_t i = 0; i < nombre; ++i)
        tab[i] = {"071212143005" + std::to_string(100 + i % 900), "0601020304", texte, 0, "", 0};
    return tab;
}

// The SMS elements of a request, as the gateway reads them.
size_t NombreSMSDeRequete(const PasserelleSMSDeTest::Requete& r)
{
    TDocumentXML document;
    document.ChargerTexte(r.Xml);
    // A sending has its SMS elements directly under the root, an update has them inside MAJ, so
    // the count goes one level down when that element is there.
    TNoeudXML parent = document.DocumentElement();
    if (TNoeudXML maj = parent.Fils("MAJ"))
        parent = maj;
    // Each comparison adds 0 or 1; text nodes between the elements count for nothing.
    size_t n = 0;
    for (const TNoeudXML& f : parent.Fils())
        n += f.EstElement() && f.Nom() == "SMS";
    return n;
}

// Builds one step of the gateway's script: a JSON object whose xml key holds the whole document,
// quoted by TexteJson. The client accepts version 2.0; another one makes it report differing
// versions before it looks at the verdict.
std::string ReponseXmlSMS(const std::string& corps, const std::string& version = "2.0")
{
    return "{\"xml\": " +
           TexteJson("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<WSMS VERSION=\"" + version + "\">" + corps +
                     "</WSMS>") +
           "}";
}

// The values are text, not numbers, so that a test can pass malformed ones. They are put in as
// they are: a caller wanting markup in a field has to escape it first, or the document itself
// would no longer parse.
std::string LigneReponseSMS(const std::string& id, const std::string& statut = "0", const std::string& cout = "0.0015",
                            const std::string& tel = "0601020304")
{
    return "<SMS SVSMID=\"" + id + "\" TEL=\"" + tel + "\" STATUT=\"" + statut + "\" ERREUR=\"\" COUT=\"" + cout +
           "\">Bonjour</SMS>";
}

std::string TitreCommunicationSMS()
{
    return TraduireCle("GestionSMSErreurCommunication");
}

// The key moves on with each byte: 'B' is 0x42 and comes out as 0x25, so it met 0x67 and not the
// first 0x4B. Comparing with fixed bytes matters because a round trip alone would also pass if
// both directions changed together.
TEST(ClientSMSTest, ScramblerIsByteExactAndRoundTrips)
{
    // Worked out by hand from the running key: 'A' ^ 0x4B, then the key takes in 0x0A...
    EXPECT_EQ(CoderRequeteSMS("AB\xE9"), std::string("\x0A\x25\xB3"));
    // Ten kilobytes of one letter take the running key through many steps, and the accented text
    // covers bytes above 0x7F.
    const std::string grand(10 * 1024, 'x');
    for (const std::string& texte : {std::string(), std::string("Réunion à 18 h : « élèves »"), grand}) {
        const std::string code = CoderRequeteSMS(texte);
        EXPECT_EQ(code.size(), texte.size());
        EXPECT_EQ(DecoderReponseSMS(code), texte);
        // An empty text has no byte to change, so it is left out of this comparison.
        if (!texte.empty())
            EXPECT_NE(code, texte);
    }
}

TEST(ClientSMSTest, SendingGoesBySlicesOfAHundred)
{
    struct Cas {
        uint32_t Nombre;
        std::vector<size_t> Tranches;
    };
    // 250 rows make two full slices and a rest of 50; exactly 100 make a single request, with no
    // empty one after it.
    for (const Cas& cas : {Cas{250, {100, 100, 50}}, Cas{100, {100}}, Cas{1, {1}}}) {
        PasserelleSMSDeTest passerelle;
        MessagesEnregistres messages;
        TypeTabSMS tab = LotSMS(cas.Nombre);
        // A copy, since EnvoyerSMS takes the count by reference and the case's own number is
        // needed for the checks after the call.
        uint32_t nombre = cas.Nombre;
        uint32_t acceptes = 0;
        EXPECT_TRUE(EnvoyerSMS(EnteteSMSDeTest(), nombre, tab, &acceptes));
        EXPECT_EQ(nombre, cas.Nombre);
        EXPECT_EQ(acceptes, cas.Nombre);
        const auto requetes = passerelle.Requetes();
        ASSERT_EQ(requetes.size(), cas.Tranches.size()) << cas.Nombre;
        for (size_t i = 0; i < requetes.size(); ++i) {
            EXPECT_EQ(requetes[i].Chemin, "/4DACTION/WSMS_REQUETE_SMS");
            EXPECT_EQ(requetes[i].TypeContenu, "application/xml");
            EXPECT_EQ(NombreSMSDeRequete(requetes[i]), cas.Tranches[i]);
        }
        EXPECT_TRUE(requetes[0].Xml.starts_with("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"));
        EXPECT_NE(requetes[0].Xml.find("<WSMS VERSION=\"2.0\" CLIENT=\"C0123\" ETABLISSEMENT=\"0750001A\" "
                                       "PRODUIT=\"VOK\" VERSIONPRODUIT=\"13\" SOUSVERSION=\"0\" RELEASE=\"5\" "
                                       "SOUSRELEASE=\"7\">"),
                  std::string::npos);
        EXPECT_NE(requetes[0].Xml.find("<SMS SVSMID=\"071212143005100\" TEL=\"0601020304\">Bonjour</SMS>"),
                  std::string::npos);
        // The status is written back into the caller's table, for the rows of every slice and not
        // just the last.
        for (const TypeLigneSMS& l : tab)
            EXPECT_EQ(l.Statut, StatutSMSEnvoye);
        EXPECT_EQ(messages.Nombre(), 0u);
    }
}

TEST(ClientSMSTest, InvalidEntriesAreRefusedBeforeSending)
{
    PasserelleSMSDeTest passerelle;
    MessagesEnregistres messages;
    TypeTabSMS tab = LotSMS(150);
    // Rows 0 to 99 are the whole first slice, so it has nothing valid left to send. The second
    // slice, rows 100 to 149, loses only two.
    for (uint32_t i = 0; i < 100; ++i)
        tab[i].Telephone.clear();
    tab[100].SVSMID.clear();
    tab[101].Texte.clear();
    uint32_t nombre = 150;
    // Rows refused one by one do not make the call fail: it still returns true and the reason is
    // in each row. The counter of accepted SMS is optional and left out here.
    EXPECT_TRUE(EnvoyerSMS(EnteteSMSDeTest(), nombre, tab));
    // The first slice makes no request; the second is still sent, without its two bad entries.
    const auto requetes = passerelle.Requetes();
    ASSERT_EQ(requetes.size(), 1u);
    EXPECT_EQ(NombreSMSDeRequete(requetes[0]), 48u);
    EXPECT_EQ(tab[0].Statut, StatutSMSRefuse);
    EXPECT_EQ(tab[99].Erreur, "Numéro de téléphone manquant");
    EXPECT_EQ(tab[100].Erreur, "ID manquant");
    EXPECT_EQ(tab[101].Erreur, "Message vide");
    // The row just after the bad ones goes out normally, with no error carried over from them.
    EXPECT_EQ(tab[102].Statut, StatutSMSEnvoye);
    EXPECT_TRUE(tab[102].Erreur.empty());
}

TEST(ClientSMSTest, TextIsCutAtItsCharactersAndOutsideLatin1GoesAsReferences)
{
    PasserelleSMSDeTest passerelle;
    MessagesEnregistres messages;
    // Each "é" takes two bytes in UTF-8, so this text has 200 characters but 359 bytes. The limit
    // of 160 falls on the first "x"; a cut made in bytes would stop after 80 "é".
    std::string long200;
    for (int i = 0; i < 200; ++i)
        long200 += i < 159 ? "é" : "x";
    // The "œ", the euro sign and the curly apostrophe do not exist in ISO-8859-1, while "é" does:
    // the first three have to travel as numeric references and the last as a single byte.
    const std::string special = "Cœur € l’école";
    TypeTabSMS tab = LotSMS(2);
    tab[0].Texte = long200;
    tab[1].Texte = special;
    uint32_t nombre = 2;
    ASSERT_TRUE(EnvoyerSMS(EnteteSMSDeTest(), nombre, tab));
    const std::string xml = passerelle.Requetes().at(0).Xml;
    // 159 "é" in Latin-1 and one "x": the 160 first characters.
    EXPECT_NE(xml.find(std::string(159, '\xE9') + "x</SMS>"), std::string::npos);
    // The literal is split after \xE9 because a hexadecimal escape takes in every hexadecimal
    // digit that follows, and the "c" of "cole" is one.
    EXPECT_NE(xml.find("C&#339;ur &#8364; l&#8217;\xE9" "cole"), std::string::npos);
    // The gateway's answer carries them back as references too.
    uint32_t demandes = 2;
    // The update fills the table from the reply, so the text is checked after a full round trip;
    // the new status shows that the row was really read.
    ASSERT_TRUE(MettreAJourSMS(EnteteSMSDeTest(), demandes, tab, nullptr));
    ASSERT_EQ(demandes, 2u);
    EXPECT_EQ(tab[1].Texte, special);
    EXPECT_EQ(tab[1].Statut, StatutSMSRecu);
}

TEST(ClientSMSTest, RepliesAreCheckedAsThePartSays)
{
    struct Cas {
        const char* Nom;
        std::string Reponse;
        bool Resultat;
        std::vector<std::string> Attendus; // "title|text" of each box
    };
    // Its two arguments are the line breaks that the translated sentence places inside itself.
    const std::string verifiez = TraduireCleFormat("GestionSMSErreurVerifiez", {std::string("\r\n"), std::string("\r\n")});
    // The box of a failed exchange: the general sentence, what to check, a blank line, then a
    // heading and the detail. The HTTP case below is written out because its detail takes the
    // status number as an argument.
    auto echec = [&](const char* detail) {
        return TitreCommunicationSMS() + "|" + TraduireCle("GestionSMSErreurEnvoiSMS") + "\r\n" + verifiez + "\r\n\r\n" +
               TraduireCle("GestionSMSDetailErreur") + "\r\n" + TraduireCle(detail);
    };
    // The order of the checks shows in the cases. Version 1.0 fails even with verdict 0, and a
    // text without the expected prefix is told as no reply, while one with the prefix that cannot
    // be unscrambled is told as a version difference. A MESSAGE is shown under the information
    // title whatever the verdict, and does not alter the result. Without it, verdict 4 is reported
    // as an unknown error naming that value.
    const std::vector<Cas> cas = {
        {"accepted", ReponseXmlSMS("<REPONSE>0</REPONSE>"), true, {}},
        {"foreign scrambling", "{\"brut\": \"xml=abcdef\"}", false,
         {TitreCommunicationSMS() + "|" + TraduireCle("GestionSMSVersionsDifferentes") + "\r\n" +
          TraduireCle("GestionSMSVeuillezMettreAJour")}},
        {"no prefix", "{\"brut\": \"<?xml version=\\\"1.0\\\"?><WSMS VERSION=\\\"2.0\\\"/>\"}", false,
         {TitreCommunicationSMS() + "|" + TraduireCle("GestionSMSPasDeReponse") + "\r\n" +
          TraduireCle("GestionSMSContactezTarvesk")}},
        {"other version", ReponseXmlSMS("<REPONSE>0</REPONSE>", "1.0"), false,
         {TitreCommunicationSMS() + "|" + TraduireCle("GestionSMSVersionsDifferentes") + "\r\n" +
          TraduireCle("GestionSMSVeuillezMettreAJour")}},
        {"no verdict", ReponseXmlSMS(""), false, {TitreCommunicationSMS() + "|" + TraduireCle("GestionSMSContactezTarvesk")}},
        {"verdict not a number", ReponseXmlSMS("<REPONSE>abc</REPONSE>"), false,
         {TitreCommunicationSMS() + "|" + TraduireCleFormat("GestionSMSErreurInconnue", {std::string("abc")})}},
        {"refused with its message", ReponseXmlSMS("<REPONSE>4</REPONSE><MESSAGE>Crédit épuisé</MESSAGE>"), false,
         {TraduireCle("GestionSMSInformation") + "|Crédit épuisé"}},
        {"refused without message", ReponseXmlSMS("<REPONSE>4</REPONSE>"), false,
         {TitreCommunicationSMS() + "|" + TraduireCleFormat("GestionSMSErreurInconnue", {std::string("4")})}},
        {"accepted with a message", ReponseXmlSMS("<MESSAGE>Bientôt à court</MESSAGE><REPONSE>0</REPONSE>"), true,
         {TraduireCle("GestionSMSInformation") + "|Bientôt à court"}},
        // Closed without a word: the SMS may or may not have left, never counted as accepted.
        {"closed without reply", "{\"fermer\": true}", false, {echec("GestionSMSFermeeSansReponse")}},
        {"HTTP error", "{\"statut\": 500}", false,
         {TitreCommunicationSMS() + "|" + TraduireCle("GestionSMSErreurEnvoiSMS") + "\r\n" + verifiez + "\r\n\r\n" +
          TraduireCle("GestionSMSDetailErreur") + "\r\n" + TraduireCleFormat("GestionSMSStatutHttp", {500})}},
        {"reply over a megabyte", "{\"remplissage\": 1100000}", false, {echec("GestionSMSReponseTropGrande")}},
    };
    for (const Cas& c : cas) {
        // A new gateway and recorder for each case, so that no reply or box is left over from the
        // previous one.
        PasserelleSMSDeTest passerelle;
        MessagesEnregistres messages;
        passerelle.Scripter({c.Reponse});
        TypeTabSMS tab = LotSMS(1);
        uint32_t nombre = 1;
        EXPECT_EQ(EnvoyerSMS(EnteteSMSDeTest(), nombre, tab), c.Resultat) << c.Nom;
        // The whole list is compared, so an extra box fails the case as a missing one does; an
        // empty list means silence.
        EXPECT_EQ(messages.Textes(), c.Attendus) << c.Nom;
        // The customer number goes to the gateway alone.
        EXPECT_FALSE(messages.Contient("C0123")) << c.Nom;
    }
}

TEST(ClientSMSTest, ARefusedSliceStopsTheSending)
{
    PasserelleSMSDeTest passerelle;
    MessagesEnregistres messages;
    // 250 rows call for three slices. The connection is closed on the second, so the third is not
    // requested and only the first hundred count as accepted.
    passerelle.Scripter({ReponseXmlSMS("<REPONSE>0</REPONSE>"), "{\"fermer\": true}"});
    TypeTabSMS tab = LotSMS(250);
    uint32_t nombre = 250;
    uint32_t acceptes = 0;
    EXPECT_FALSE(EnvoyerSMS(EnteteSMSDeTest(), nombre, tab, &acceptes));
    EXPECT_EQ(passerelle.Requetes().size(), 2u);
    EXPECT_EQ(acceptes, 100u);
}

TEST(ClientSMSTest, ASilentGatewayFailsWithinTheTimeLimit)
{
    // Shortened for this test so that it does not wait for the usual limits; the guard holds the
    // change for the length of the test.
    GardeValeur<TDelaisSMS> delais(DelaisPasserelleSMS(), TDelaisSMS{1, 1});
    PasserelleSMSDeTest passerelle;
    MessagesEnregistres messages;
    passerelle.Scripter({"{\"silence\": 4}"});
    TypeTabSMS tab = LotSMS(1);
    uint32_t nombre = 1;
    const auto debut = std::chrono::steady_clock::now();
    EXPECT_FALSE(EnvoyerSMS(EnteteSMSDeTest(), nombre, tab));
    // The bound lies between the limits of 1 and the scripted silence of 4, so it is met only if
    // the client gives up by itself. A steady clock is used because the system time may be
    // adjusted meanwhile.
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(2500));
    EXPECT_TRUE(messages.Contient(TraduireCle("GestionSMSDelaiDepasse")));
}

TEST(ClientSMSTest, TheInterfaceIsPumpedAndItsCancelEndsTheRequest)
{
    PasserelleSMSDeTest passerelle;
    MessagesEnregistres messages;
    passerelle.Scripter({"{\"silence\": 6}"});
    int pompages = 0;
    // The client calls this hook while it waits, and true asks it to stop. The first call answers
    // false and the second true, so the wait has to go on at least once before it is cancelled.
    TInstallationCrochet<std::function<bool()>> pompe{CrochetsDuClientSMS().Pomper, [&] { return ++pompages >= 2; }};
    TypeTabSMS tab = LotSMS(1);
    uint32_t nombre = 1;
    const auto debut = std::chrono::steady_clock::now();
    EXPECT_FALSE(EnvoyerSMS(EnteteSMSDeTest(), nombre, tab));
    // Well under the silence scripted above: the cancel ended the wait, not the gateway.
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(4000));
    EXPECT_GE(pompages, 2);
    // The user asked it: nothing to tell.
    EXPECT_EQ(messages.Nombre(), 0u);
}

TEST(ClientSMSTest, UpdatesAskBySlicesOfFiftyAndKeepWhatWasRead)
{
    {
        PasserelleSMSDeTest passerelle;
        MessagesEnregistres messages;
        // A positive verdict with no SMS element: the update succeeds and the count drops from 3
        // to 0, because nothing was read.
        passerelle.Scripter({ReponseXmlSMS("<REPONSE>0</REPONSE>")});
        TypeTabSMS tab = LotSMS(3);
        uint32_t nombre = 3;
        EXPECT_TRUE(MettreAJourSMS(EnteteSMSDeTest(), nombre, tab, nullptr));
        EXPECT_EQ(nombre, 0u);
    }
    {
        PasserelleSMSDeTest passerelle;
        MessagesEnregistres messages;
        // Slices of 50 here, not 100 as for sending: 120 rows make 50, 50 and 20.
        TypeTabSMS tab = LotSMS(120);
        uint32_t nombre = 120;
        EXPECT_TRUE(MettreAJourSMS(EnteteSMSDeTest(), nombre, tab, nullptr));
        EXPECT_EQ(nombre, 120u);
        const auto requetes = passerelle.Requetes();
        ASSERT_EQ(requetes.size(), 3u);
        EXPECT_EQ(requetes[0].Chemin, "/4DACTION/WSMS_REQUETE_MAJ");
        EXPECT_EQ(NombreSMSDeRequete(requetes[0]), 50u);
        EXPECT_EQ(NombreSMSDeRequete(requetes[2]), 20u);
        EXPECT_EQ(tab[119].Statut, StatutSMSRecu);
        // Written with a dot, read whatever the user's decimal separator.
        EXPECT_DOUBLE_EQ(tab[0].Cout, 0.0015);
    }
    {
        PasserelleSMSDeTest passerelle;
        MessagesEnregistres messages;
        // A waiting window already stopped. The client looks at it between slices, so the first
        // one is still completed: one request, 50 rows kept, and true as the result, since
        // stopping is not an error.
        PatienceArretee patience;
        TypeTabSMS tab = LotSMS(120);
        uint32_t nombre = 120;
        EXPECT_TRUE(MettreAJourSMS(EnteteSMSDeTest(), nombre, tab, &patience));
        EXPECT_EQ(passerelle.Requetes().size(), 1u);
        EXPECT_EQ(nombre, 50u);
        // The client also has to close the waiting window when it leaves early.
        EXPECT_FALSE(patience.Visible);
    }
    {
        PasserelleSMSDeTest passerelle;
        MessagesEnregistres messages;
        // 60 rows need two slices. The first reply brings one row and the second never comes, so
        // the call fails but the count is 1: what was read before the failure is kept.
        passerelle.Scripter({ReponseXmlSMS("<REPONSE>0</REPONSE>" + LigneReponseSMS("071212143005100")),
                             "{\"fermer\": true}"});
        TypeTabSMS tab = LotSMS(60);
        uint32_t nombre = 60;
        EXPECT_FALSE(MettreAJourSMS(EnteteSMSDeTest(), nombre, tab, nullptr));
        EXPECT_EQ(nombre, 1u);
        ASSERT_EQ(messages.Nombre(), 1u);
        // The box opens with the sentence for updates and not the one for sending, though the
        // failure is of the same kind.
        EXPECT_TRUE(messages.Recus[0].Texte.starts_with(TraduireCle("GestionSMSErreurMAJSMS") + "\r\n"));
    }
}

TEST(ClientSMSTest, AnEntryWithABadFieldIsSkippedAndNamed)
{
    struct Cas {
        std::string Ligne;
        const char* Champ;
    };
    // One malformed field in each case: a letter in the identifier, a status that is fractional or
    // empty, a cost with a comma or an exponent, and a telephone that holds markup once the XML is
    // read.
    for (const Cas& c : {Cas{LigneReponseSMS("07121214300A100"), "SVSMID"},
                         Cas{LigneReponseSMS("071212143005101", "1.5"), "STATUT"},
                         Cas{LigneReponseSMS("071212143005101", ""), "STATUT"},
                         Cas{LigneReponseSMS("071212143005101", "0", "0,5"), "COUT"},
                         Cas{LigneReponseSMS("071212143005101", "0", "1e3"), "COUT"},
                         Cas{LigneReponseSMS("071212143005101", "0", "0.1", "06&lt;b&gt;"), "TEL"}}) {
        PasserelleSMSDeTest passerelle;
        MessagesEnregistres messages;
        // The bad entry stands between two good ones, so the test sees that reading goes on after
        // it and that it is named by its place, 2, counted from 1.
        passerelle.Scripter({ReponseXmlSMS("<REPONSE>0</REPONSE>" + LigneReponseSMS("071212143005100") + c.Ligne +
                                        LigneReponseSMS("071212143005102", "7"))});
        TypeTabSMS tab = LotSMS(3);
        uint32_t nombre = 3;
        EXPECT_TRUE(MettreAJourSMS(EnteteSMSDeTest(), nombre, tab, nullptr));
        // The kept rows are packed together: the third entry of the reply lands at index 1,
        // leaving no hole for the one refused. Its status 7 has no known meaning but is a valid
        // number, so it is kept.
        ASSERT_EQ(nombre, 2u) << c.Champ;
        EXPECT_EQ(tab[0].SVSMID, "071212143005100");
        EXPECT_EQ(tab[1].SVSMID, "071212143005102");
        EXPECT_EQ(tab[1].Statut, 7);
        EXPECT_EQ(messages.Textes(),
                  std::vector<std::string>{TraduireCle("GestionSMSInformation") + "|" +
                                           TraduireCle("GestionSMSReponsesIgnorees") + "\r\n" +
                                           TraduireCleFormat("GestionSMSEntreeRefusee", {2, std::string(c.Champ)})})
            << c.Champ;
    }
}

TEST(ClientSMSTest, GlobalUpdateSendsFixedDatesAndAppendsAtThePosition)
{
    {
        PasserelleSMSDeTest passerelle;
        MessagesEnregistres messages;
        passerelle.Scripter({ReponseXmlSMS("<REPONSE>0</REPONSE>" + LigneReponseSMS("071212143005100") +
                                        LigneReponseSMS("071212143005101"))});
        // The position is the index where the next row is written. Starting at 1 leaves row 0
        // alone, the two rows received go to 1 and 2, and the position comes back as 3, ready for
        // another call.
        TypeTabSMS tab = LotSMS(3);
        int32_t position = 1;
        EXPECT_TRUE(MettreAJourGlobaleSMS(EnteteSMSDeTest(), position, tab, EncodeDateTime(2026, 9, 1, 0, 0, 0, 0),
                                          EncodeDateTime(2027, 1, 31, 23, 59, 59, 0)));
        EXPECT_EQ(position, 3);
        EXPECT_EQ(tab[1].SVSMID, "071212143005100");
        EXPECT_EQ(tab[2].SVSMID, "071212143005101");
        const auto requetes = passerelle.Requetes();
        ASSERT_EQ(requetes.size(), 1u);
        EXPECT_EQ(requetes[0].Chemin, "/4DACTION/WSMS_REQUETE_MAJGLOBALE");
        EXPECT_NE(requetes[0].Xml.find("<MAJ_GLOBALE DATE_DEBUT=\"2026-09-01T00:00:00\" "
                                       "DATE_FIN=\"2027-01-31T23:59:59\"/>"),
                  std::string::npos);
    }
    {
        PasserelleSMSDeTest passerelle;
        MessagesEnregistres messages;
        passerelle.Scripter({"{\"fermer\": true}"});
        TypeTabSMS tab;
        int32_t position = 0;
        // The dates are plain day numbers, the type EncodeDateTime gives; their values do not
        // matter, as no reply comes. After the failure the position must not have moved.
        EXPECT_FALSE(MettreAJourGlobaleSMS(EnteteSMSDeTest(), position, tab, 46000, 46100));
        EXPECT_EQ(position, 0);
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_TRUE(messages.Recus[0].Texte.starts_with(TraduireCle("GestionSMSErreurMAJGlobaleSMS") + "\r\n"));
    }
}

TEST(ClientSMSTest, NothingToDoIsToldWithoutARequest)
{
    PasserelleSMSDeTest passerelle;
    MessagesEnregistres messages;
    TypeTabSMS tab;
    uint32_t nombre = 0;
    // A count of zero returns false from both functions. Each tells it in its own words, without a
    // title before the text, and before any connection is made.
    EXPECT_FALSE(EnvoyerSMS(EnteteSMSDeTest(), nombre, tab));
    EXPECT_FALSE(MettreAJourSMS(EnteteSMSDeTest(), nombre, tab, nullptr));
    EXPECT_EQ(messages.Textes(), (std::vector<std::string>{TraduireCle("GestionSMSAucunSMSEnvoye"),
                                                            TraduireCle("GestionSMSAucunSMSAMettreAJour")}));
    EXPECT_TRUE(passerelle.Requetes().empty());
}

TEST(ClientSMSTest, GatewayAddressesAreHttpsOrTheLoopback)
{
    struct Cas {
        const char* Texte;
        const char* Attendu;
    };
    // The result is the address to use, without its final slash, or an empty string when refused.
    // Plain HTTP passes only for the loopback, in IPv4 or in bracketed IPv6. A path, a user name,
    // port 0 and a port above 65535 are refused, and so are another scheme and an empty text.
    for (const Cas& c : {Cas{"https://sms.exemple.fr", "https://sms.exemple.fr"},
                         Cas{"https://sms.exemple.fr:8443/", "https://sms.exemple.fr:8443"},
                         Cas{"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
                         Cas{"http://[::1]:80", "http://[::1]:80"},
                         Cas{"http://sms.exemple.fr", ""},
                         Cas{"https://sms.exemple.fr/chemin", ""},
                         Cas{"https://moi@sms.exemple.fr", ""},
                         Cas{"https://sms.exemple.fr:0", ""},
                         Cas{"https://sms.exemple.fr:99999", ""},
                         Cas{"ftp://sms.exemple.fr", ""},
                         Cas{"", ""}})
        EXPECT_EQ(AdressePasserelleSMSValide(c.Texte), c.Attendu) << c.Texte;
}

TEST(ClientSMSTest, WithoutAGatewayNothingLeaves)
{
    DossierTemporaire dossier;
    // Points the configuration at an empty folder, so that the settings of the person running the
    // tests are not read and no gateway is found.
    GardeVariable configuration("XDG_CONFIG_HOME", dossier.Chemin().string());
    MessagesEnregistres messages;
    EXPECT_TRUE(LirePasserelleSMS().Adresse.empty());
    TypeTabSMS tab = LotSMS(1);
    uint32_t nombre = 1;
    EXPECT_FALSE(EnvoyerSMS(EnteteSMSDeTest(), nombre, tab));
    EXPECT_EQ(messages.Textes(),
              std::vector<std::string>{TitreCommunicationSMS() + "|" + TraduireCle("GestionSMSPasserelleAbsente")});
    // A plain-HTTP address outside the loopback is refused and named.
    std::filesystem::create_directories(dossier / "vok");
    EcrireFichier(dossier / "vok" / "passerelle-sms.txt", "adresse=http://sms.exemple.fr\nclient=C1\n");
    std::string refus;
    // A refused address comes back empty, just like an absent one; the optional argument is what
    // tells the two apart.
    EXPECT_TRUE(LirePasserelleSMS(&refus).Adresse.empty());
    EXPECT_EQ(refus, TraduireCleFormat("GestionSMSPasserelleRefusee", {std::string("http://sms.exemple.fr")}));
}

// The connection settings' proxy carries the requests: the gateway named here has nothing behind it.
TEST(ClientSMSTest, RequestsGoThroughTheProxyOfTheConnectionSettings)
{
    PasserelleSMSDeTest proxy;
    // The connection settings are written to a registry in the proxy's own folder, not to the
    // user's.
    RegistreDeTest registre{proxy.Dossier() / "registre.ini"};
    TypeParametresSmtp parametres = ParametresSmtpParDefaut();
    parametres.UtiliserProxy = true;
    parametres.NomProxy = "127.0.0.1";
    parametres.PortIpProxy = proxy.Port();
    ASSERT_TRUE(EcrireParametresSmtp(parametres));
    // This file lies in the folder the proxy object made, so it is written after it; it names a
    // port other than the proxy's.
    EcrireFichier(proxy.Dossier() / "config" / "vok" / "passerelle-sms.txt", "adresse=http://127.0.0.1:9\nclient=C0123\n");
    MessagesEnregistres messages;
    TypeTabSMS tab = LotSMS(1);
    uint32_t nombre = 1;
    EXPECT_TRUE(EnvoyerSMS(EnteteSMSDeTest(), nombre, tab));
    const auto requetes = proxy.Requetes();
    ASSERT_EQ(requetes.size(), 1u);
    // A client that goes through an HTTP proxy puts the full address in its request line and not
    // just the path, which proves the way taken.
    EXPECT_EQ(requetes[0].Chemin, "http://127.0.0.1:9/4DACTION/WSMS_REQUETE_SMS");
    EXPECT_EQ(messages.Nombre(), 0u);
}

TEST(ClientSMSTest, IdentifiersAndTheirDates)
{
    const std::string id = CreerIdentifiantSMS(1042);
    // Twelve digits of date and time, two for each part from the year to the second, then three
    // for the number given.
    ASSERT_EQ(id.size(), 15u);
    // Only the last three digits of the number are kept: 1042 gives 042, and 42 is padded to the
    // same.
    EXPECT_TRUE(id.ends_with("042"));
    EXPECT_TRUE(EstIdentifiantSMS(id));
    // Dates count in days, so this allows five seconds between making the identifier and reading
    // the clock.
    EXPECT_LT(std::fabs(DateDIdentifiantSMS(id) - Now()), 5.0 / 86400);
    EXPECT_EQ(CreerIdentifiantSMS(42).substr(12), "042");
    // Read two digits at a time: 07, 12, 12, 14, 30, 05 is 12 December 2007 at 14:30:05, and 042
    // plays no part in the date.
    EXPECT_DOUBLE_EQ(DateDIdentifiantSMS("071212143005042"), EncodeDateTime(2007, 12, 12, 14, 30, 5, 0));
    // In turn: a letter O for a zero, too few digits, month 13, hour 25, and a letter in front
    // with a digit missing. Each yields 0, which stands for no date.
    for (const char* faux : {"0712121430O5042", "07121214300", "071312143005042", "071212250000042", "a7121214300504"})
        EXPECT_EQ(DateDIdentifiantSMS(faux), 0) << faux;
}

TEST(ClientSMSTest, StateTexts)
{
    struct Cas {
        int32_t Statut;
        const char* Erreur;
        const char* Texte;
    };
    // Status -1 adds the error after a dash if there is one, and 0 ignores it. With 100 the error
    // text is the whole label, and an unknown status without an error shows its number.
    for (const Cas& c : {Cas{-1, "", "Envoyé"}, Cas{-1, "en file", "Envoyé - en file"}, Cas{0, "x", "Reçu"},
                         Cas{100, "Message vide", "Message vide"}, Cas{7, "", "Erreur inconnue (Statut=7)"}})
        EXPECT_EQ(LibelleStatutSMS(c.Statut, c.Erreur), c.Texte);
}

} // namespace
} // namespace vok::test
