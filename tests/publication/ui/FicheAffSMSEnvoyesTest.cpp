#include "publication/ui/FicheAffSMSEnvoyes.h"

#include "controls/QxSkinBouton.h"
#include "controls/QxSkinListe.h"
#include "controls/QxSkinPanel.h"
#include "controls/VokStringList.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/translation/Dictionnaire.h"
#include "model/records/Classes.h"
#include "publication/ClientSMS.h"
#include "publication/WinCourrierRubriquesVOK.h"
#include "publication/WinSMS.h"
#include "settings/InfosBase.h"
#include "shell/CommandesEchanges.h"
#include "support/EleveDeTest.h"
#include "support/GardeValeur.h"
#include "support/MessagesEnregistres.h"
#include "support/PasserelleSMSDeTest.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fiche_aff_sms_envoyes_test {

using namespace vok::test;

// Two SMS to a student of 4A and one to a student without class, in January of a school year from
// 1 September 2026 to 3 July 2027, all waiting for their state.
class FicheAffSMSEnvoyesTest : public TablesDeTest {
protected:
    FicheAffSMSEnvoyesTest() : TablesDeTest(34, {&TableSMS}) {}

    void SetUp() override
    {
        TablesDeTest::SetUp();
        ASSERT_TRUE(CreerClasse("4A"));
        const uint32_t lea = AjouterEleveDeTest("ZOLA", "Léa", XiNumeroCourant(cadre::Handle(TableClasse)));
        const uint32_t paul = AjouterEleveDeTest("SEUL", "Paul", 0);
        // The base's year, once the base is made.
        debut.emplace(InfosBase().DateDebutAnnee, EncodeDate(2026, 9, 1));
        fin.emplace(InfosBase().DateFinAnnee, EncodeDate(2027, 7, 3));
        const double janvier = EncodeDate(2027, 1, 4);
        for (const auto& [eleve, date] : {std::pair{lea, janvier + 0.5}, {lea, janvier + 1.5}, {paul, janvier + 2.5}}) {
            ++compteur;
            ASSERT_TRUE(CreerSMS("2701" + std::to_string(10000000000 + compteur), GenreDestinataire::Eleve, eleve, date,
                                 0, "0612345678", "Texte " + std::to_string(compteur)));
        }
    }

    std::unique_ptr<TFicheAffSMSEnvoyes> Ouvrir()
    {
        auto f = std::make_unique<TFicheAffSMSEnvoyes>();
        f->resize(1100, 600);
        f->PanelSMSEnvoyes->setGeometry(0, 0, 1100, 600);
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        f->Entrer();
        return f;
    }

    // A double click on a data row (from 1), as on the screen.
    static void DoubleCliquer(TQxSkinListe& liste, int32_t ligne)
    {
        TVokStringList* l = liste.Liste();
        const QPoint centre = l->RectangleCellule(l->LeftCol(), ligne + l->FixedRows() - 1).center();
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }

    // The levels of the rows shown, "s" for an SMS.
    static std::string Niveaux(const TFicheAffSMSEnvoyes& f)
    {
        std::string s;
        for (uint32_t p = 1; p <= f.Infos().NombreLignesAffichees(); ++p)
            s += f.Infos().Ligne(p)->EstTotal() ? char('0' + f.Infos().Ligne(p)->Niveau) : 's';
        return s;
    }

    std::optional<GardeValeur<double>> debut, fin;
    MessagesEnregistres messages{ResultatMessage::Oui};
    uint32_t compteur = 0;
};

// Entered, the display lists the school year's SMS; the level buttons group them under totals, which cannot be
// selected and fold on a double click; the SMS selected are deleted after confirmation.
TEST_F(FicheAffSMSEnvoyesTest, LevelsSelectionAndDeletion)
{
    auto f = Ouvrir();
    f->ListeSMS->CliquerBoutonNiveau(4); // no totals
    EXPECT_EQ(Niveaux(*f), "sss");
    EXPECT_TRUE(f->ListeSMS->isVisible());
    EXPECT_FALSE(f->BtnSupprimerSMS->isEnabled());
    EXPECT_FALSE(f->PanelInfos->isVisible()) << "no update yet";
    EXPECT_EQ(f->LabelValeurCoutTotal->text().toStdString(), "0,000");

    f->ListeSMS->CliquerBoutonNiveau(0); // every level
    EXPECT_EQ(Niveaux(*f), "123s23ss") << "the student without class first";
    EXPECT_EQ(f->Infos().Ligne(5)->Nombre, 2);
    f->ListeSMS->CliquerLigne(5);
    EXPECT_EQ(f->ListeSMS->NombreLignesSelectionnees(), 0) << "a total row is not selected";
    DoubleCliquer(*f->ListeSMS, 5);
    EXPECT_EQ(Niveaux(*f), "123s2") << "changing a total row folds it";
    EXPECT_TRUE(f->Infos().Selection.empty());
    DoubleCliquer(*f->ListeSMS, 1);
    EXPECT_EQ(Niveaux(*f), "1");
    DoubleCliquer(*f->ListeSMS, 1);
    EXPECT_EQ(Niveaux(*f), "122");

    f->ListeSMS->CliquerBoutonNiveau(4);
    f->ListeSMS->CliquerLignes({1, 3});
    EXPECT_TRUE(f->BtnSupprimerSMS->isEnabled());
    f->BtnSupprimerSMS->Cliquer();
    EXPECT_TRUE(messages.Contient(TraduireCle("WinAffSMSEnvoyesConfirmeSuppression")));
    EXPECT_EQ(NombreSMS(), 1u);
    f->Actualiser(0);
    EXPECT_EQ(Niveaux(*f), "s");
}

// Consulted only: neither update nor delete buttons, and the delete key deletes nothing.
TEST_F(FicheAffSMSEnvoyesTest, ConsultationDeletesNothing)
{
    Installer(cadre::CrochetsDuCadreTables().ModeConsultation, [] { return uint8_t(2); });
    auto f = Ouvrir();
    EXPECT_FALSE(f->PanelBoutons->isVisible());
    f->ListeSMS->CliquerBoutonNiveau(4);
    f->ListeSMS->CliquerLigne(1);
    f->ListeSMS->Liste()->setFocus();
    QTest::keyClick(f->ListeSMS->Liste(), Qt::Key_Delete);
    EXPECT_TRUE(messages.Recus.empty());
    EXPECT_EQ(NombreSMS(), 3u);
}

// The update button asks the gateway for the waiting SMS, then shows their new state, the cost and the date of
// the update; the main menu's update makes the shown list again through its hook.
TEST_F(FicheAffSMSEnvoyesTest, UpdatingTheStates)
{
    PasserelleSMSDeTest passerelle;
    auto f = Ouvrir();
    f->ListeSMS->CliquerBoutonNiveau(4);
    f->BtnMAJSMS->Cliquer();
    ASSERT_EQ(passerelle.Requetes().size(), 1u);
    EXPECT_TRUE(messages.Contient(TraduireCle("FicAffSMSEnvoyesMAJEffectuee")));
    ASSERT_EQ(f->Infos().NombreLignesAffichees(), 3u);
    EXPECT_EQ(f->Infos().Ligne(1)->Etat, LibelleStatutSMS(StatutSMSRecu, ""));
    EXPECT_TRUE(f->PanelInfos->isVisible());
    EXPECT_NE(f->PanelInfos->text().toStdString().find(DateToStr(InfosBase().DateSMS)), std::string::npos);

    ASSERT_TRUE(SupprimerSMS(1));
    ASSERT_TRUE(CrochetsDesCommandesEchanges().ActualiserSMSEnvoyes);
    CrochetsDesCommandesEchanges().ActualiserSMSEnvoyes();
    EXPECT_EQ(f->Infos().NombreLignesAffichees(), 2u);
}

} // namespace fiche_aff_sms_envoyes_test
