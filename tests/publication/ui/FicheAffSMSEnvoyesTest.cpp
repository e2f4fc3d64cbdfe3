#include "publication/ui/FicheAffSMSEnvoyes.h"
#include "datafile/ModeProgramme.h"
#include "publication/ui/FicImpSMSEnvoyes.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/lists/VokStringList.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "framework/base/Crochets.h"
#include "framework/files/Proprietes.h"
#include "publication/LignesImpCourriersEnvoyes.h"
#include "publication/WinAffSMSType.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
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

#include <algorithm>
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
    Installer(ModeProgramme, ModesProgramme::Consultation);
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

// The print of the list as it shows it: each row with its level; a teachers' group named by its kind, a student
// group without class named so; a 15-character phone cut to 12; costs to the thousandth and the period's total
// even with groups folded; eight columns grouped, seven flat; nothing shown, nothing printed; to PDF.
TEST_F(FicheAffSMSEnvoyesTest, PrintOfTheListShown)
{
    ASSERT_TRUE(CreerProfesseur("MARTIN", "Paul"));
    const uint32_t martin = XiNumeroCourant(cadre::Handle(TableProfesseur));
    ASSERT_TRUE(CreerSMS("270199999999999", GenreDestinataire::Professeur, martin, EncodeDate(2027, 1, 8) + 0.5, 0,
                         "+33612345678901", "Conseil"));
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableSMS), XiNumeroCourant(SMSCourant())));
    SMSCourant()->Cout = 0.0825;
    ASSERT_TRUE(XiModifier(cadre::Handle(TableSMS)));
    auto f = Ouvrir();
    f->ListeSMS->CliquerBoutonNiveau(0); // every level
    const std::vector<TLigneImpSMSEnvoye> lignes = LignesImpSMSEnvoyes(f->Infos());
    ASSERT_EQ(lignes.size(), f->Infos().NombreLignesAffichees() + 1);
    std::string niveaux;
    std::vector<std::string> classes;
    for (size_t i = 0; i < lignes.size(); ++i) {
        niveaux += lignes[i].Total ? 't' : char('0' + lignes[i].Niveau);
        if (!lignes[i].Total)
            EXPECT_EQ(lignes[i].Niveau, f->Infos().Ligne(uint32_t(i + 1))->Niveau) << "in the list's order";
        if (lignes[i].Niveau == 2)
            classes.push_back(lignes[i].Classe);
    }
    EXPECT_EQ(niveaux.front(), '1');
    EXPECT_EQ(niveaux.back(), 't');
    EXPECT_EQ(std::count(niveaux.begin(), niveaux.end(), '4'), 4);
    std::sort(classes.begin(), classes.end());
    std::vector<std::string> attendues{"4A", TraduireCle("WinAffSMSEnvoyesSansClasse"),
                                       TitreGenreDestinataire(GenreDestinataire::Professeur)};
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(classes, attendues);
    const auto trouve = std::find_if(lignes.begin(), lignes.end(),
                                     [](const TLigneImpSMSEnvoye& l) { return l.Niveau == 4 && l.Destinataire.find("MARTIN") != std::string::npos; });
    ASSERT_NE(trouve, lignes.end());
    const TLigneImpSMSEnvoye& prof = *trouve;
    EXPECT_EQ(prof.Telephone, "+33612345678");
    EXPECT_EQ(prof.Date, DateToStr(EncodeDate(2027, 1, 8)) + " - " + TimeToStr(EncodeDate(2027, 1, 8) + 0.5));
    EXPECT_EQ(prof.Cout, "0,083");
    EXPECT_TRUE(prof.Nombre.empty());
    EXPECT_EQ(lignes[0].Date, TraduireCleFormat("WinAffSMSEnvoyesCumulMois", {"janvier", "2027"}));
    EXPECT_EQ(lignes[0].Nombre, "4");
    EXPECT_EQ(lignes.back().Cout, "0,083");

    // The first month folded: its total only, the period's total kept.
    DoubleCliquer(*f->ListeSMS, 1);
    EXPECT_EQ(LignesImpSMSEnvoyes(f->Infos()).size(), 2u);
    EXPECT_EQ(LignesImpSMSEnvoyes(f->Infos()).back().Cout, "0,083");
    DoubleCliquer(*f->ListeSMS, 1);

    TProprietes options;
    {
        TFicheImpSMSEnvoyes groupee(f.get());
        EXPECT_EQ(groupee.Colonnes().size(), 8u);
        f->ListeSMS->CliquerBoutonNiveau(4); // no totals
        TFicheImpSMSEnvoyes impression(f.get());
        EXPECT_EQ(impression.Colonnes(), (std::vector<size_t>{0, 1, 2, 3, 4, 5, 7})) << "no count without groups";
        EXPECT_TRUE(impression.Texte.empty());
        impression.OptionsDefinition = &options;
        impression.show();
        DossierTemporaire dossier{"vok-impression-sms"};
        TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
        TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
            CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("sms.pdf"); }};
        ASSERT_TRUE(impression.CliquerBouton(2));
        const std::string texte = SortieDeCommande("pdftotext '" + dossier.Fichier("sms.pdf") + "' -");
        for (const std::string& attendu : {std::string("MARTIN"), std::string("ZOLA"), std::string("+33612345678"),
                                           std::string("0,083"), DateToStr(EncodeDate(2027, 1, 8)),
                                           std::string("Coût total"), f->TextePeriode()})
            EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
        EXPECT_EQ(texte.find("+336123456789"), std::string::npos) << "the phone cut to 12";
    }
    EXPECT_EQ(PeriodeImpCourriersEnvoyes("", EncodeDate(2027, 1, 4), EncodeDate(2027, 1, 8)),
              TraduireCle("WinConstPeriode") + " : " + TraduireCle("WinConstDu") + " " + DateToStr(EncodeDate(2027, 1, 4)) +
                  " " + TraduireCle("WinConstAu") + " " + DateToStr(EncodeDate(2027, 1, 8)))
        << "a period without a name by its days";
    EXPECT_EQ(TFicheImpSMSEnvoyes(nullptr).Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer")) << "another display";
    f->ChangerPeriode(EncodeDate(2026, 10, 1), EncodeDate(2026, 10, 2));
    EXPECT_EQ(TFicheImpSMSEnvoyes(f.get()).Texte, TraduireCle("WinImpressionAucuneDonneeAImprimer")) << "no row shown";
    f->ChangerPeriode(InfosBase().DateDebutAnnee, InfosBase().DateFinAnnee);
}

} // namespace fiche_aff_sms_envoyes_test
