/*
 * The fixture starts the program over a base filled by Remplir, and the tests drive it from
 * outside: they switch displays by path, then read cells, lists and printed text. The first test
 * compares the tables before and after showing the allocation by discipline, then edits one
 * service while the display is closed and checks the rebuilt figures. The second attaches a class
 * to the assigned service and prints two displays to PDF through the menu command. The record
 * helpers work on a current record, so creations, searches and changes have to stay in their
 * written order.
 */
#include "ProgrammeSurBase.h"

#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "framework/time/OutilDuree.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "model/records/Classes.h"
#include "model/records/WinAffRessource.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/ui/FicImpListeBase.h"
#include "printing/ui/QxSkinImprimante.h"
#include "repartition/WinRelationServiceRepartClasse.h"
#include "repartition/WinServiceRepartition.h"
#include "repartition/ui/FicheRepartitionParDiscipline.h"
#include "shell/FicMenus.h"
#include "shell/TableDesCommandes.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "settings/PreferencesUtilisateur.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "support/GardeValeur.h"
#include "support/ServicesRepartitionDeTest.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtTest/QTest>

#include <memory>
#include <string>

namespace repartition_par_discipline_affichage_test {

// Durations are held as fractions of a day, so 18 h is 18 * Heure = 0.75.
constexpr double Heure = 1.0 / 24;

// Takes hours and goes through the program's own duration formatter, so an expected text follows
// the display format instead of being spelled out here.
std::string H(double heures) { return TOutilDuree::DureeEnChaine(TypeDuree{heures * Heure}); }

// Every record of the tables the display reads, field by field.
std::string Releve()
{
    // Gathered as one string so that a before and after comparison catches a change in a single
    // field as well as an added or removed record. The mask with all bits set leaves no field bit
    // out.
    std::string releve;
    for (const cadre::Table* t : {&TableServiceRepartition, &TableProfesseur, &TableDiscipline})
        for (const uint32_t n : cadre::NumerosDansIndex(*t, 0))
            releve += cadre::Tracer(*t, n, ~uint64_t(0)) + "\n";
    return releve;
}

// The program as it starts, over a saved base with the repartition tab shown: DUPONT in maths brings 18 h and
// holds a service of 20 h; 3 h of maths have no teacher yet.
class RepartitionParDisciplineAffichageTest : public vok::test::ProgrammeSurBase {
protected:
    // Members are initialised before SetUp runs, so the tab is already asked for when the program
    // starts.
    vok::test::GardeValeur<bool> onglet{PreferencesUtilisateur().AfficherOngletRepartition, true};

    void SetUp() override
    {
        // The base start has to come first: a value written before it would be lost to the
        // defaults. The events are then processed so that the change has taken effect before a
        // test opens a display.
        ProgrammeSurBase::SetUp();
        // The start puts the preferences back to their defaults: the tab is asked for again.
        PreferencesUtilisateur().AfficherOngletRepartition = true;
        TraiterEvenements();
    }
    // Each creation leaves its new record current. Its number is read before the next creation in
    // the same table, and the two teacher changes come straight after CreerProfesseur because they
    // name no teacher.
    void Remplir() override
    {
        ASSERT_TRUE(CreerDiscipline("MATHS"));
        const uint32_t maths = XiNumeroCourant(cadre::Handle(TableDiscipline));
        ASSERT_TRUE(CreerMatiere("M1", "Mathematiques"));
        const uint32_t matiere = XiNumeroCourant(cadre::Handle(TableMatiere));
        ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
        const uint32_t dupont = XiNumeroCourant(cadre::Handle(TableProfesseur));
        ASSERT_TRUE(ModifierDisciplineProfesseurCourant(maths));
        ASSERT_TRUE(ModifierQuotiteProfesseurCourant(18 * Heure));
        // The figures are chosen to give an overrun: 20 h given to a teacher who brings 18 h
        // leaves 2 h too many. The second service carries teacher 0, which goes with the state
        // NonAttribue.
        vok::test::ServiceRepartitionDeTest(maths, matiere, 20 * Heure, dupont, EtatServiceRepartition::Attribue);
        vok::test::ServiceRepartitionDeTest(maths, matiere, 3 * Heure, 0, EtatServiceRepartition::NonAttribue);
    }

    // Uses EXPECT because ASSERT cannot return from a function with a result. The cast gives null
    // when another display is current, so callers must test the pointer before using it.
    TFicheRepartitionParDiscipline* Afficher()
    {
        EXPECT_TRUE(ApplicationVok().AfficherAffichageParChemin("VOK.REPAR.DISCIPLINE", true));
        TraiterEvenements();
        EXPECT_EQ(ApplicationVok().CheminAffichageCourant(), "VOK.REPAR.DISCIPLINE");
        return dynamic_cast<TFicheRepartitionParDiscipline*>(ApplicationVok().FicheAffichageCourante());
    }
};

TEST_F(RepartitionParDisciplineAffichageTest, TheTabShowsTheFiguresOfTheBaseAndLeavesItUntouched)
{
    BaseCouranteGuard base(0);
    const std::string avant = Releve();
    TFicheRepartitionParDiscipline* fiche = Afficher();
    ASSERT_NE(fiche, nullptr);
    ASSERT_NE(fiche->Table(), nullptr);
    // Three lines are needed before any is indexed: the discipline, its hours without a teacher,
    // then DUPONT, the one whose Professeur is checked to be non-zero.
    ASSERT_EQ(fiche->Table()->Lignes.size(), 3u);
    ASSERT_NE(fiche->Table()->Lignes[2].Professeur, 0u);
    EXPECT_EQ(FicheRepartitionParDisciplineAffichee(), fiche);
    ASSERT_EQ(fiche->Table()->Lignes.size(), 3u);
    EXPECT_EQ(fiche->TexteCellule("1", 0), "MATHS");
    EXPECT_EQ(fiche->TexteCellule("5", 1), H(3));
    // DUPONT's 20 h of service less the 18 h he brings. On the discipline's line the same 2 h
    // appear with a minus sign, and the 3 h without a teacher do not enter into that figure.
    EXPECT_EQ(fiche->TexteCellule("7", 2), H(2));
    EXPECT_EQ(fiche->TexteCellule("8", 0), "- " + H(2));
    // The teacher's services beside, from a click on his row.
    TVokStringList* l = fiche->ListeInfosDiscipline->Liste();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(2, 2 + 2).center());
    TraiterEvenements();
    EXPECT_TRUE(fiche->ListeServices->isVisible());
    EXPECT_EQ(fiche->Services().size(), 3u);
    vok::test::Capturer(*ecran, "repartition-discipline-dans-le-programme");
    EXPECT_EQ(Releve(), avant);
    EXPECT_FALSE(ToutesBasesModifiees);

    // Copied out before leaving, because the lines it is read from do not outlive the display.
    const uint32_t dupont = fiche->Table()->Lignes[2].Professeur;
    // Leaving frees the table; the allocation gives the 3 h to DUPONT meanwhile; coming back shows it.
    ASSERT_TRUE(ApplicationVok().AfficherAffichageParChemin("VOK.CLA.VOK", true));
    TraiterEvenements();
    EXPECT_EQ(FicheRepartitionParDisciplineAffichee(), nullptr);
    // Returning true stops the walk and leaves the matching service current, which is what the
    // three changes below act on. Of the two services, only the one of 3 h has a teacher other
    // than DUPONT.
    bool trouve = false;
    cadre::Parcourir(TableServiceRepartition, 0, [&] {
        trouve = ServiceRepartitionCourant()->Professeur != dupont;
        return trouve;
    });
    ASSERT_TRUE(trouve);
    ASSERT_TRUE(ModifierProfesseurServiceRepartitionCourant(dupont));
    // The state is written in the record in memory; XiModifier then stores it. Changing the
    // teacher alone would leave the service marked as unassigned.
    ServiceRepartitionCourant()->EtatService = EtatServiceRepartition::Attribue;
    ASSERT_TRUE(XiModifier(ServiceRepartitionCourant()));
    fiche = Afficher();
    ASSERT_NE(fiche, nullptr);
    ASSERT_NE(fiche->Table(), nullptr);
    // The line without a teacher has gone, so DUPONT moves from index 2 to index 1. His service is
    // 20 + 3 = 23 h, and 23 - 18 = 5 h over what he brings.
    ASSERT_EQ(fiche->Table()->Lignes.size(), 2u);
    EXPECT_EQ(fiche->TexteCellule("4", 1), H(23));
    EXPECT_EQ(fiche->TexteCellule("7", 1), H(5));
    EXPECT_EQ(fiche->TexteCumul("5", 0), H(0));
    ToutesBasesModifiees = false;
}

// The main menu's print with a display of the tab shown prints it: the allocation by discipline and the teams.
TEST_F(RepartitionParDisciplineAffichageTest, TheMainMenusPrintPrintsTheTabsDisplays)
{
    BaseCouranteGuard base(0);
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
    ASSERT_TRUE(ExtraireRessource(2, classe, true));
    // The unassigned service yields 0 and lets the walk go on, so it ends on DUPONT's service.
    // Attaching the class to that one is what puts 6A and DUPONT together in the printed teams.
    uint32_t service = 0;
    cadre::Parcourir(TableServiceRepartition, 0, [&] {
        service = ServiceRepartitionCourant()->Professeur != 0 ? XiNumeroCourant(ServiceRepartitionCourant()) : 0;
        return service != 0;
    });
    ASSERT_TRUE(AjouterClasseAuServiceRepartition(service, classe));
    TInstallationPilotesImprimantes pdf({std::make_shared<TDestinationPdf>()});
    vok::test::DossierTemporaire dossier{"vok-impression-repartition-menu"};
    // The hook supplies the output path in place of a question to the user. It holds the folder by
    // reference, so the folder is declared first and is destroyed after it.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("repartition.pdf"); }};
    struct TCas {
        const char* Chemin;
        const char* Titre;
        const char* Texte;
    };
    // Titre is a dictionary key and is translated before the search, while Texte is looked for as
    // it stands.
    const TCas cas[] = {{"VOK.REPAR.DISCIPLINE", "FicAffRepartitionPardisciplineTotaux", "Sans professeur"},
                        {"VOK.REPAR.LIBRE", "FicImpRepartitionEquipePedagogique", "6A ("}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Chemin);
        ASSERT_TRUE(ApplicationVok().AfficherAffichageParChemin(c.Chemin, true));
        TraiterEvenements();
        ASSERT_EQ(ApplicationVok().CheminAffichageCourant(), c.Chemin);
        TQxMenuItem* imprimer = menus->Element("CmdImprimer1");
        // The first function opens the print window and stays in it; the second answers it from
        // inside. The returned count shows that exactly one window was opened.
        const int ouvertes = vok::test::RepondreAuxModales(
            [&] { EXPECT_TRUE(TableDesCommandes().Executer("CmdImprimer1", imprimer)); },
            [&](QWidget& modale) {
                auto* f = qobject_cast<TFicheImpListe*>(&modale);
                ASSERT_NE(f, nullptr);
                f->Imprimante()->OnClickButton(f->Imprimante(), 2);
            });
        EXPECT_EQ(ouvertes, 1);
        // Both cases print to the same path, so the text has to be extracted within the loop,
        // before the next print replaces the file. The final dash sends the text to standard
        // output.
        const std::string texte = vok::test::SortieDeCommande("pdftotext '" + dossier.Fichier("repartition.pdf") + "' -");
        for (const std::string& attendu : {TraduireCle(c.Titre), std::string("DUPONT"), std::string(c.Texte)})
            EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    }
    EXPECT_EQ(messages.Nombre(), 0u);
    ToutesBasesModifiees = false;
}

} // namespace repartition_par_discipline_affichage_test
