/*
 * Sends batches of SMS to a gateway scripted by the test and compares three things: the requests
 * the gateway received, the records left in the SMS table and the messages given to the user. The
 * fixture prepares a template and a student with a phone number; Lot builds a sender from them,
 * and Envoyer records the batch and sends it slice by slice. Update tests then ask the gateway for
 * the state of SMS already stored. Tests that script a failure put the gateway in place and give
 * it its replies before sending.
 */
#include "publication/WinEnvoiSMS.h"

#include "datafile/CadreTables.h"
#include "datafile/ModeProgramme.h"
#include "datafile/Xi.h"
#include "framework/base/Patience.h"
#include "framework/files/UtilitaireXML.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Eleves.h"
#include "publication/WinActionPublipostage.h"
#include "publication/WinSMS.h"
#include "publication/WinSMSType.h"
#include "settings/InfosBase.h"
#include "support/EleveDeTest.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/PasserelleSMSDeTest.h"
#include "support/PatienceArretee.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace envoi_sms_test {

using namespace vok::test;

// The identifiers of the SMS elements of every request of one path, in order.
std::vector<std::string> IdentifiantsEnvoyes(const PasserelleSMSDeTest& passerelle,
                                             const std::string& chemin = "/4DACTION/WSMS_REQUETE_SMS")
{
    // The gateway keeps the requests of every kind in one log, so the path selects those that
    // matter to the caller.
    std::vector<std::string> ids;
    for (const auto& r : passerelle.Requetes()) {
        if (r.Chemin != chemin)
            continue;
        TDocumentXML document;
        document.ChargerTexte(r.Xml);
        TNoeudXML parent = document.DocumentElement();
        // The SMS elements sit either directly under the root or one level lower, under MAJ; the
        // search moves down when that element exists.
        if (TNoeudXML maj = parent.Fils("MAJ"))
            parent = maj;
        // An SMS element without the attribute still yields an entry, an empty one, so the size of
        // the result is the number of SMS elements.
        for (const TNoeudXML& f : parent.Fils())
            if (f.EstElement() && f.Nom() == "SMS")
                ids.push_back(f.Attribut("SVSMID").value_or(""));
    }
    return ids;
}

// A copy of one record's fields, since SMSCourant gives access to the current record, which
// changes as the table is scanned.
struct SMSStocke {
    std::string Id;
    int32_t Statut;
    std::string Erreur;
    std::string Texte;
    uint8_t Genre;
    uint32_t Destinataire, Type;
};

// Reads the whole table into copies, in scan order. The callback returns 0 for each record so that
// the scan goes on to the end.
std::vector<SMSStocke> SMSDeLaTable()
{
    std::vector<SMSStocke> v;
    ParcourirSMS(0, [&](void*) {
        const TSMS* s = SMSCourant();
        v.push_back({cadre::LireTexte(s, offsetof(TSMS, SVSMID), 16), s->CodeStatut,
                     cadre::LireTexte(s, offsetof(TSMS, Erreur), 101), TexteSMSCourant(), s->GenreDestinataire,
                     s->Destinataire, s->SMSType});
        return 0;
    }, nullptr);
    return v;
}

// Wraps `corps` as the gateway's answer: an XML document carried as a string in a JSON object.
// TexteJson takes care of the JSON side, but `corps` enters the XML as it is and must already be
// well formed.
std::string ReponseXml(const std::string& corps)
{
    return "{\"xml\": " +
           TexteJson("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<WSMS VERSION=\"2.0\">" + corps + "</WSMS>") +
           "}";
}

class EnvoiSMSTest : public TablesDeTest {
protected:
    EnvoiSMSTest() : TablesDeTest(28, {&TableSMS, &TableSMSType}) {}

    void SetUp() override
    {
        // The base fixture must have its tables ready before a template and a student can be added
        // to them.
        TablesDeTest::SetUp();
        ASSERT_TRUE(CreerSMSType(GenreDestinataire::Eleve, CategorieCourrier::Divers, "Absence"));
        // The number is read at once, while the template just created is still the current record.
        type = XiNumeroCourant(SMSTypeCourant());
        lea = Eleve("ZOLA", "Léa", "0612345678");
    }

    // Adds a student, makes it the current record, changes it in place and stores it with
    // XiModifier. An empty `telephone` gives a student who accepts SMS but has no number.
    static uint32_t Eleve(const std::string& nom, const std::string& prenom, const std::string& telephone)
    {
        const uint32_t n = AjouterEleveDeTest(nom, prenom, 0);
        EXPECT_TRUE(cadre::Chercher(TableEleve, n));
        auto* e = cadre::Article<TEleve>(TableEleve);
        cadre::PoserTexte(e, offsetof(TEleve, Telephone), sizeof e->Telephone, telephone);
        e->AvecSMS = 1;
        EXPECT_TRUE(XiModifier(e));
        return n;
    }

    // A sender with the template, its recipient added `fois` times.
    std::unique_ptr<TWinEnvoiSMS> Lot(const std::string& modele, uint32_t fois, uint32_t eleve = 0)
    {
        // `eleve` at 0 stands for the fixture's student, because a default argument cannot name a
        // member. The recipient holds the address of `source`, a fixture member that outlives the
        // senders the tests create.
        auto envoi = std::make_unique<TWinEnvoiSMS>(modele);
        envoi->Vider();
        TDestinataireEleve d(&source, eleve == 0 ? lea : eleve, type);
        for (uint32_t i = 0; i < fois; ++i)
            envoi->AjouterDestinataire(d);
        return envoi;
    }

    // Leaves `nombre` sent SMS in the table for the update tests. They go through a gateway local
    // to this function, and a failed ASSERT here ends this function without ending the calling
    // test.
    void EnAttente(uint32_t nombre)
    {
        PasserelleSMSDeTest passerelle;
        ASSERT_TRUE(Lot("Bonjour", nombre)->Envoyer());
    }

    TInfosPublipostageFromAffichageListe source;
    MessagesEnregistres messages;
    uint32_t type = 0, lea = 0;
};

// The merged text's length decides for the whole batch (a line break counts two); an empty template adds
// nothing; an SMS without number is recorded, refused before sending and not counted as sent.
TEST_F(EnvoiSMSTest, WhatABatchHoldsAndWhatLeaves)
{
    // "Léa ZOLA" takes 9 bytes in UTF-8 but counts as 8 characters; the limits below are in
    // characters.
    const std::string nom = "Léa ZOLA"; // the student's tag, 8 characters
    const std::string texte150(150, 'a');
    struct Cas {
        const char* Titre;
        std::string Modele;
        uint32_t Telephone; // 0: none
        bool Envoye;
        size_t Stockes, Envoyes, Corrects;
        std::string Message;
    };
    // With the name and a blank, 8 + 1 + 150 + 1 = 160 passes and one more "a" makes 161. In the
    // third case 8 + 1 + 150 = 159, and the line break adds 2, giving 161 again. The first
    // template writes the tag in lower case, so the case of a tag does not matter.
    const std::vector<Cas> cas = {
        {"160 characters", "«prenomnomele» " + texte150 + "a", 1, true, 1, 1, 1, ""},
        {"161 characters", "«PrenomNomEle» " + texte150 + "aa", 1, false, 0, 0, 0, "WinEnvoiSMSLimiteDepassee"},
        {"a line break counts two", "«PrenomNomEle» " + texte150 + "\n", 1, false, 0, 0, 0,
         "WinEnvoiSMSLimiteDepassee"},
        {"empty template", "", 1, false, 0, 0, 0, "GestionSMSAucunSMSEnvoye"},
        {"no number", "Bonjour", 0, true, 1, 0, 0, ""},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Titre);
        PasserelleSMSDeTest passerelle;
        // Each case has a message box of its own, so that a count of 0 is not disturbed by the
        // case before.
        MessagesEnregistres boite;
        // `Telephone` serves as a flag and is not itself a number. The title in the first name
        // gives the student without a number a name of its own.
        const uint32_t eleve = k.Telephone ? lea : Eleve("SANS", std::string("Numéro") + k.Titre, "");
        auto envoi = Lot(k.Modele, 1, eleve);
        // Envoyer returns true for the student without a number as well, although nothing reaches
        // the gateway: the SMS was recorded, with its refusal.
        EXPECT_EQ(envoi->Envoyer(), k.Envoye);
        const auto stockes = SMSDeLaTable();
        EXPECT_EQ(stockes.size(), k.Stockes);
        EXPECT_EQ(IdentifiantsEnvoyes(passerelle).size(), k.Envoyes);
        EXPECT_EQ(envoi->NombreEnvoisCorrects(), k.Corrects);
        if (k.Message.empty())
            EXPECT_EQ(boite.Nombre(), 0u);
        else
            EXPECT_TRUE(boite.Contient(TraduireCle(k.Message)));
        if (k.Envoye && k.Telephone) {
            EXPECT_EQ(stockes[0].Texte, nom + " " + texte150 + "a");
            EXPECT_EQ(stockes[0].Statut, StatutSMSEnvoye);
            // The unary plus turns the one-byte value into an int, which a failure prints as a
            // number and not as a character.
            EXPECT_EQ(+stockes[0].Genre, +GenreDestinataire::Eleve);
            EXPECT_EQ(stockes[0].Destinataire, lea);
            EXPECT_EQ(stockes[0].Type, type);
        } else if (k.Envoye) {
            EXPECT_EQ(stockes[0].Statut, StatutSMSRefuse);
            EXPECT_EQ(stockes[0].Erreur, "Numéro de téléphone manquant");
        }
        // Empties the table so that the next case counts from zero. The search comes first because
        // the deletion acts on the current record; if the search fails, && prevents the deletion.
        for (const auto& s : stockes)
            ASSERT_TRUE(ChercherSMSDIdentifiant(s.Id) && SupprimerSMSCourant());
    }
}

// Positions 1 and 1001 of one batch, and two batches of one second, never share an identifier: every SMS is
// recorded and sent.
TEST_F(EnvoiSMSTest, IdentifiersNeverCollide)
{
    PasserelleSMSDeTest passerelle;
    // Positions 1 and 1001 have the same last three digits, so a position cut to three digits
    // would give 001 twice. Both batches are built before either is sent, so that their
    // identifiers are drawn close together in time.
    auto premier = Lot("Bonjour", 1001);
    auto second = Lot("Bonjour", 5);
    ASSERT_EQ(premier->NombreSMS(), 1001u);
    ASSERT_EQ(second->NombreSMS(), 5u);
    ASSERT_TRUE(premier->Envoyer());
    ASSERT_TRUE(second->Envoyer());
    const auto envoyes = IdentifiantsEnvoyes(passerelle);
    EXPECT_EQ(envoyes.size(), 1006u);
    // The set drops duplicates: its size equals the number sent only if every identifier differs.
    EXPECT_EQ(std::set<std::string>(envoyes.begin(), envoyes.end()).size(), 1006u);
    EXPECT_EQ(SMSDeLaTable().size(), 1006u);
    EXPECT_EQ(premier->NombreEnvoisCorrects() + second->NombreEnvoisCorrects(), 1006u);
    for (const std::string& id : envoyes)
        EXPECT_TRUE(EstIdentifiantSMS(id)) << id;
}

// The gateway refusing the first request: nothing is kept. Refusing a later one: the slices it accepted stay
// sent, the others are kept "not sent", and the user is told.
TEST_F(EnvoiSMSTest, AStoppedSendingKeepsWhatTheGatewayAccepted)
{
    {
        PasserelleSMSDeTest passerelle;
        // The gateway closes the connection on the first request. No slice has been accepted, so
        // Envoyer returns false and none of the 150 SMS stays in the table.
        passerelle.Scripter({"{\"fermer\": true}"});
        EXPECT_FALSE(Lot("Bonjour", 150)->Envoyer());
        EXPECT_TRUE(SMSDeLaTable().empty());
    }
    PasserelleSMSDeTest passerelle;
    // 250 SMS go in slices of 100. The first is accepted and the second is cut off, which also
    // ends the sending: the last 50 are never tried, hence two requests, 100 correct sends and 150
    // records kept as not sent.
    passerelle.Scripter({ReponseXml("<REPONSE>0</REPONSE>"), "{\"fermer\": true}"});
    auto envoi = Lot("Bonjour", 250);
    messages.Recus.clear();
    EXPECT_TRUE(envoi->Envoyer());
    EXPECT_EQ(passerelle.Requetes().size(), 2u);
    EXPECT_EQ(envoi->NombreEnvoisCorrects(), 100u);
    const auto stockes = SMSDeLaTable();
    ASSERT_EQ(stockes.size(), 250u);
    // The records come back in the order of the batch, so the index alone tells which slice an SMS
    // belonged to.
    for (size_t i = 0; i < stockes.size(); ++i) {
        EXPECT_EQ(stockes[i].Statut, i < 100 ? StatutSMSEnvoye : StatutSMSNonEnvoye) << i;
        EXPECT_EQ(stockes[i].Erreur, i < 100 ? "" : TraduireCle("WinEnvoiSMSNonEnvoye")) << i;
    }
    EXPECT_TRUE(messages.Contient(TraduireCleFormat("WinEnvoiSMSEnvoiPartiel", {100, 250})));
    EXPECT_EQ(LibelleStatutSMS(StatutSMSNonEnvoye, stockes[200].Erreur), "Non envoyé");
}

// The waiting SMS are asked for; with none, the user is told and the date of the last update stays; a stop
// keeps the answers read but does not count as an update; beyond one batch, every batch is asked.
TEST_F(EnvoiSMSTest, UpdatesOfTheWaitingSMS)
{
    PasserelleSMSDeTest passerelle;
    EXPECT_FALSE(TWinEnvoiSMS::MettreAJourEtats(false));
    EXPECT_TRUE(messages.Contient(TraduireCle("GestionSMSAucunSMSAMettreAJour")));
    EXPECT_EQ(InfosBase().DateSMS, 0);

    EnAttente(120);
    {
        PatienceArretee patience;
        // The stub lives on the stack, so the shared_ptr gets a deleter that does nothing; the
        // default one would delete an object that was never allocated with new.
        Installer(CrochetsDeLaPatience().CreerPatience,
                  [&](const std::string&, TQxPatienceOptions) { return std::shared_ptr<IPatience>(&patience, [](IPatience*) {}); });
        EXPECT_TRUE(TWinEnvoiSMS::MettreAJourEtats(true));
    }
    const auto apresArret = SMSDeLaTable();
    // The stop comes after 50 of the 120 answers. Those 50 keep their new state and the other 70
    // go on waiting.
    EXPECT_EQ(std::count_if(apresArret.begin(), apresArret.end(), [](const SMSStocke& s) { return s.Statut == 0; }), 50);
    EXPECT_EQ(InfosBase().DateSMS, 0) << "a stopped update is no update";

    GardeValeur<uint32_t> taille(TailleLotSMS(), 30);
    // The gateway's log already holds earlier requests, so the new ones are counted by difference:
    // 30 + 30 + 10 makes three.
    const size_t avant = passerelle.Requetes().size();
    EXPECT_TRUE(TWinEnvoiSMS::MettreAJourEtats(false));
    // 70 waiting, in batches of 30: three requests.
    EXPECT_EQ(passerelle.Requetes().size() - avant, 3u);
    for (const auto& s : SMSDeLaTable())
        EXPECT_EQ(s.Statut, StatutSMSRecu);
    // The date moves now because this update went through to its end.
    EXPECT_GT(InfosBase().DateSMS, 0);

    messages.Recus.clear();
    EXPECT_FALSE(TWinEnvoiSMS::MettreAJourEtats(false));
    EXPECT_TRUE(messages.Contient(TraduireCle("GestionSMSAucunSMSAMettreAJour")));
}

// A global update's answers unknown to the base become student SMS without recipient or template.
TEST_F(EnvoiSMSTest, AGlobalUpdateAddsTheSMSTheBaseLacks)
{
    PasserelleSMSDeTest passerelle;
    // The table is empty in this test, so the identifier in the answer matches no record and one
    // must be created from the answer alone.
    passerelle.Scripter({ReponseXml("<REPONSE>0</REPONSE><SMS SVSMID=\"261215093000007\" TEL=\"0601020304\" "
                                    "STATUT=\"12\" ERREUR=\"Numéro inconnu\" COUT=\"0.0019\">Réunion</SMS>")});
    EXPECT_TRUE(TWinEnvoiSMS::MettreAJourEtatsPeriode(46000, 46300));
    const auto stockes = SMSDeLaTable();
    ASSERT_EQ(stockes.size(), 1u);
    EXPECT_EQ(stockes[0].Id, "261215093000007");
    EXPECT_EQ(+stockes[0].Genre, +GenreDestinataire::Eleve);
    // A zero recipient and a zero template stand for "none": the answer gives a phone number and a
    // text, but nothing that leads to a student or a template of the base.
    EXPECT_EQ(stockes[0].Destinataire, 0u);
    EXPECT_EQ(stockes[0].Type, 0u);
    EXPECT_EQ(stockes[0].Statut, 12);
    EXPECT_EQ(stockes[0].Texte, "Réunion");
    EXPECT_GT(InfosBase().DateSMS, 0);
    ASSERT_EQ(passerelle.Requetes().size(), 1u);
    EXPECT_EQ(passerelle.Requetes()[0].Chemin, "/4DACTION/WSMS_REQUETE_MAJGLOBALE");
}

// While the base is consulted only, nothing is sent nor asked.
TEST_F(EnvoiSMSTest, NothingLeavesInConsultation)
{
    // The two SMS must be sent before the mode changes, since consultation would block this
    // sending too. The gateway created next starts with an empty log, so any request it held would
    // come from the calls below.
    EnAttente(2);
    PasserelleSMSDeTest passerelle;
    Installer(ModeProgramme, ModesProgramme::Consultation);
    auto envoi = Lot("Bonjour", 1);
    EXPECT_FALSE(envoi->Envoyer());
    EXPECT_FALSE(TWinEnvoiSMS::MettreAJourEtats(false));
    EXPECT_FALSE(TWinEnvoiSMS::MettreAJourEtatsPeriode(46000, 46300));
    EXPECT_TRUE(passerelle.Requetes().empty());
    EXPECT_TRUE(messages.Contient(TraduireCle("WinEnvoiSMSConsultation")));
    // The two earlier records are all there is: the refused batch was not recorded as unsent
    // either.
    EXPECT_EQ(SMSDeLaTable().size(), 2u);
}

// A name tag counts when it stands between guillemets, in any case; the bare word PrenomNomEle is
// plain text, and «NomEle» is not among the tags SansBaliseDeNom looks for. The header fields are
// joined to check them in one comparison.
TEST_F(EnvoiSMSTest, HeaderAndNameTags)
{
    PasserelleSMSDeTest passerelle("C4567");
    TypeEnteteSMS e;
    TWinEnvoiSMS::PreparerEntete(e);
    EXPECT_EQ(e.CLIENT, "C4567");
    EXPECT_EQ(e.PRODUIT + e.VERSIONPRODUIT + e.SOUSVERSION + e.RELEASE + e.SOUSRELEASE, "VOK13057");
    for (const auto& [texte, sans] : std::vector<std::pair<std::string, bool>>{
             {"Bonjour «PrenomNomEle»", false}, {"«civnomprof» absent", false}, {"«CivNomResp»", false},
             {"Bonjour «NomEle»", true}, {"PrenomNomEle", true}, {"", true}})
        EXPECT_EQ(TWinEnvoiSMS::SansBaliseDeNom(texte), sans) << texte;
}

} // namespace envoi_sms_test

namespace envoi_sms_test {

// Past the bound of one batch, the recipients go in several: none is dropped.
TEST_F(EnvoiSMSTest, ABatchPastItsBoundGoesInPieces)
{
    // Seven recipients in batches of three make 3 + 3 + 1, so the last request is shorter and must
    // still leave. The guard gives the size back its former value at the end of the test.
    GardeValeur<uint32_t> taille(TailleLotSMS(), 3);
    PasserelleSMSDeTest passerelle;
    auto envoi = Lot("Bonjour", 7);
    ASSERT_TRUE(envoi->Envoyer());
    EXPECT_EQ(passerelle.Requetes().size(), 3u);
    EXPECT_EQ(IdentifiantsEnvoyes(passerelle).size(), 7u);
    EXPECT_EQ(envoi->NombreEnvoisCorrects(), 7u);
}

} // namespace envoi_sms_test
