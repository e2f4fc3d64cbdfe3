#include "publication/InfosAffichageSMSEnvoyes.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Responsables.h"
#include "publication/ClientSMS.h"
#include "publication/WinCourrierRubriquesVOK.h"
#include "publication/WinSMS.h"
#include "support/EleveDeTest.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sms_envoyes_test {

using namespace vok::test;

class SMSEnvoyesTest : public TablesDeTest {
protected:
    SMSEnvoyesTest() : TablesDeTest(33, {&TableSMS}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        ASSERT_TRUE(CreerClasse("4A"));
        const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
        lea = AjouterEleveDeTest("ZOLA", "Léa", classe);
        sansClasse = AjouterEleveDeTest("SEUL", "Paul", 0);
        ASSERT_TRUE(CreerResponsable("MARTIN", "Anne", "", CiviliteSansLibelle()));
        martin = XiNumeroCourant(cadre::Handle(TableResponsable));
    }

    void SMS(uint8_t genre, uint32_t destinataire, double date, double cout = 0.0015)
    {
        ++compteur;
        ASSERT_TRUE(CreerSMS("2601" + std::to_string(10000000000 + compteur), genre, destinataire, date, 0,
                             "0612345678", "Texte " + std::to_string(compteur)));
        ASSERT_TRUE(ModifierEtatSMSCourant(StatutSMSRecu, "", cout));
    }

    // The rows shown: level, count (totals) and, for an SMS, its number.
    std::vector<std::string> Lignes() const
    {
        std::vector<std::string> v;
        for (uint32_t p = 1; p <= infos.NombreLignesAffichees(); ++p) {
            const TLigneSMSEnvoye* l = infos.Ligne(p);
            v.push_back(l->EstTotal() ? std::to_string(l->Niveau) + "x" + std::to_string(l->Nombre)
                                      : "sms" + std::to_string(l->NumeroSMS));
        }
        return v;
    }

    TInfosAffichageSMSEnvoyes infos;
    MessagesEnregistres messages{ResultatMessage::Oui};
    uint32_t lea = 0, sansClasse = 0, martin = 0, compteur = 0;
    const double janvier = EncodeDate(2027, 1, 1), fin = EncodeDate(2027, 1, 31);
};

// An empty period: no row, no total, a total cost written "0,000". The last day counts to its end: 23:59 of it
// is listed, midnight and 00:00:01 of the next day are not.
TEST_F(SMSEnvoyesTest, ThePeriodAndItsBounds)
{
    infos.Construire(janvier, fin);
    EXPECT_EQ(infos.NombreLignes(), 0u);
    EXPECT_EQ(Format("%.3f", {infos.CoutTotal}), "0,000");
    SMS(GenreDestinataire::Eleve, lea, fin + 23.0 / 24 + 59.0 / 1440, 0.07);
    SMS(GenreDestinataire::Eleve, lea, fin + 1);
    SMS(GenreDestinataire::Eleve, lea, fin + 1 + 1.0 / 86400);
    SMS(GenreDestinataire::Eleve, lea, janvier - 1.0 / 86400);
    infos.Construire(janvier, fin);
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"sms1"}));
    EXPECT_EQ(Format("%.3f", {infos.CoutTotal}), "0,070");
}

// Level 4: each month, kind or class, and recipient total before its SMS; guardians under their kind, a student
// without class under none; collapsing a month hides all its rows, expanding it shows its kind and class totals
// collapsed; level 1 the month totals alone.
TEST_F(SMSEnvoyesTest, TotalsByMonthClassAndRecipient)
{
    SMS(GenreDestinataire::Eleve, lea, janvier + 3.5);
    SMS(GenreDestinataire::Responsable, martin, janvier + 2.5);
    SMS(GenreDestinataire::Eleve, lea, janvier + 1.5);
    SMS(GenreDestinataire::Eleve, sansClasse, janvier + 4.5);
    infos.FixerNiveau(4);
    infos.Construire(janvier, fin);
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"1x4", "2x1", "3x1", "sms2", "2x1", "3x1", "sms4", "2x2", "3x2",
                                                  "sms1", "sms3"}));
    const TLigneSMSEnvoye* responsables = infos.Ligne(2);
    EXPECT_EQ(+responsables->GenreDestinataire, +GenreDestinataire::Responsable);
    EXPECT_TRUE(responsables->Classe.empty());
    EXPECT_TRUE(infos.Ligne(5)->Classe.empty()) << "the student without class";
    EXPECT_EQ(infos.Ligne(8)->Classe, "4A");
    EXPECT_DOUBLE_EQ(infos.Ligne(9)->Cout, 0.003);
    EXPECT_EQ(infos.Ligne(9)->NomDestinataire, infos.Ligne(10)->NomDestinataire);
    EXPECT_EQ(infos.Ligne(10)->Etat, "Reçu") << "the state as the user reads it, not its code";
    EXPECT_EQ(infos.TexteDate(*infos.Ligne(1)), TraduireCleFormat("WinAffSMSEnvoyesCumulMois", {"janvier", "2027"}));
    EXPECT_EQ(infos.TexteDate(*infos.Ligne(2)), "janvier 2027");

    infos.Basculer(1);
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"1x4"}));
    infos.Basculer(1);
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"1x4", "2x1", "2x1", "2x2"}));
    infos.Basculer(4);
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"1x4", "2x1", "2x1", "2x2", "3x2"}));
    infos.FixerNiveau(1);
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"1x4"}));
}

// Level 0: the SMS alone, sorted on the column; costs of the same thousandth are equal and go by date.
TEST_F(SMSEnvoyesTest, SortedAloneOnACostThenTheDate)
{
    SMS(GenreDestinataire::Eleve, lea, janvier + 2.5, 0.0015);
    SMS(GenreDestinataire::Eleve, lea, janvier + 1.5, 0.0019);
    SMS(GenreDestinataire::Eleve, lea, janvier + 3.5, 0.0009);
    infos.Construire(janvier, fin);
    infos.FixerColonneTri(ColonneSMSEnvoye::Cout);
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"sms3", "sms2", "sms1"}));
    infos.FixerColonneTri(ColonneSMSEnvoye::Date);
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"sms2", "sms1", "sms3"}));
}

// The selection's SMS deleted after the user's yes.
TEST_F(SMSEnvoyesTest, DeletingTheSelection)
{
    SMS(GenreDestinataire::Eleve, lea, janvier + 2.5);
    SMS(GenreDestinataire::Eleve, lea, janvier + 3.5);
    infos.Construire(janvier, fin);
    EXPECT_FALSE(infos.SupprimerSelection());
    infos.Selection = {1};
    messages.Repondre({ResultatMessage::Non});
    EXPECT_FALSE(infos.SupprimerSelection());
    EXPECT_EQ(NombreSMS(), 2u);
    infos.Selection = {1, 2};
    EXPECT_TRUE(infos.SupprimerSelection());
    EXPECT_TRUE(messages.Contient(TraduireCle("WinAffSMSEnvoyesConfirmeSuppression")));
    EXPECT_EQ(NombreSMS(), 0u);
}

} // namespace sms_envoyes_test
