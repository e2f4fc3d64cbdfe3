/*
 * Starts the program over a small base saved in a temporary folder, then follows the print item as
 * the display and the entered print forms change, and prints the subjects list to a PDF. SetUp
 * writes the base through slot 5 and opens the file in slot 0 once the main window is up. The
 * item's state is read after a menu pass, except while the print form is open. The PDF is read
 * back with the pdftotext command, which the machine must have.
 */
#include "controls/menus/QxMainMenu.h"
#include "controls/forms/QxSkinFormImpression.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/FichiersBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/WinMatiere.h"
#include "platform/RegistryStore.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/FicImpListeBase.h"
#include "printing/ui/QxSkinImprimante.h"
#include "settings/InfosBase.h"
#include "shell/ApplicationVok.h"
#include "shell/DossiersDeTest.h"
#include "shell/EcranPrincipal.h"
#include "shell/EtatMenus.h"
#include "shell/FicMenus.h"
#include "shell/TableDesCommandes.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "support/BaseDeTest.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/ui/Fenetres.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QApplication>

#include <memory>
#include <string>
#include <vector>

namespace impression_affichage_test {

namespace fs = std::filesystem;

// Outside a running event loop, processEvents leaves the deletions asked with deleteLater waiting,
// so they are sent by hand. Handling an event can post others; three rounds let such short chains
// run out.
void Traiter()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The program as it starts, its main window over a base of one establishment, a display shown.
class ImpressionAffichageTest : public ::testing::Test {
protected:
    // Declared first, so destroyed last: the registry file and the base both lie in this folder.
    vok::test::DossiersUtilisateurDeTest dossiers;
    vok::test::MessagesEnregistres messages;
    vok::test::GardeEmplacementBase principale{0};
    std::unique_ptr<TEcranPrincipal> ecran;
    std::unique_ptr<TFicheMenus> menus;

    void SetUp() override
    {
        // Comes before the registry is set up, so that the program works on the test's own file
        // and not on the user's.
        RegistryStore::SetUserFile(dossiers.Dossier / "registre.ini");
        TypeVersion v{};
        InitialiserVersionDuProgramme(v);
        InitialiserRegistre(v);
        const std::string chemin = (dossiers.Dossier / "College.vok").string();
        {
            // The base is built in a slot of its own, within this scope, so that slot 0 gets its
            // content from the file alone, through OuvrirBase.
            vok::test::GardeEmplacementBase autre(5);
            RecreerToutesLesTables();
            InitialiserInfosBase(5);
            InitialiserToutesLesTables();
            // Saving takes no path: it goes by the name set here, which is cleared again once the
            // file is written.
            FixerNomBaseCourante(chemin);
            ASSERT_TRUE(EnregistrerBaseCourante());
            FixerNomBaseCourante("");
        }
        ApplicationVok().Demarrer();
        ecran = std::make_unique<TEcranPrincipal>();
        menus = std::make_unique<TFicheMenus>(ecran.get());
        ecran->show();
        Traiter();
        BaseCouranteGuard base(0);
        ASSERT_TRUE(OuvrirBase(chemin, true));
        Traiter();
    }
    void TearDown() override
    {
        // Google Test runs this even when an ASSERT has ended SetUp early, so both pointers can
        // still be null here.
        vok::test::ArreterProgramme(menus, ecran);
    }

    // Shows a display as the workgroup strip does; its path once shown.
    std::string Afficher(const std::string& chemin)
    {
        // The path is read back after the events have run, so a caller sees whether the display
        // asked for is really the one shown.
        ApplicationVok().AfficherAffichageParChemin(chemin, true);
        Traiter();
        return ApplicationVok().CheminAffichageCourant();
    }
    // Runs the menu pass first; without it the item would still carry the state of an earlier
    // display or factory.
    bool ImprimerActif()
    {
        AppliquerEtatMenus(true);
        return menus->Element("CmdImprimer1")->isEnabled();
    }
};

TEST_F(ImpressionAffichageTest, ThePrintItemFollowsTheFormsBehindTheDisplayAndOpensItModally)
{
    // The subjects list prints through its list form, entered at start-up; without it the item is greyed.
    ASSERT_TRUE(CreerMatiere("MATHS", "Mathématiques"));
    ASSERT_EQ(Afficher("VOK.MAT.LISTE"), "VOK.MAT.LISTE");
    const TDefFormImpression* definition = DefinitionsImpression().Definition("VOK.MAT.LISTE");
    ASSERT_NE(definition, nullptr);
    EXPECT_TRUE(ImprimerActif());
    // Entering a factory returns the one it replaces. Null therefore takes the form away, and the
    // returned value puts it back two lines below.
    const TFabriqueImpression fiche = InscrireFabriqueImpression(definition->ClasseFiche, nullptr);
    EXPECT_FALSE(ImprimerActif()) << "aucune fiche d'impression derrière l'affichage";
    InscrireFabriqueImpression(definition->ClasseFiche, fiche);
    EXPECT_TRUE(ImprimerActif());

    // No printer installed: the PDF destination alone stands, and the form opens all the same; its "Imprimer"
    // prints all the subjects and closes it.
    TInstallationPilotesImprimantes sansImprimante({std::make_shared<TDestinationPdf>()});
    vok::test::DossierTemporaire dossier{"vok-impression-affichage"};
    // Where the PDF destination writes, in place of the user's documents folder.
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("matieres.pdf"); }};
    TQxMenuItem* imprimer = menus->Element("CmdImprimer1");
    // Starts at true so that the check for false below fails if the form never opened and nothing
    // was read.
    bool actif = true;
    std::string titre;
    // The command does not return while its modal form is open, so the second function works on
    // the form from inside that wait. The ASSERT there leaves only that function, not the test.
    const int ouvertes = vok::test::RepondreAuxModales(
        [&] { EXPECT_TRUE(TableDesCommandes().Executer("CmdImprimer1", imprimer)); },
        [&](QWidget& modale) {
            auto* f = qobject_cast<TFicheImpListe*>(&modale);
            ASSERT_NE(f, nullptr);
            titre = f->Caption().toStdString();
            // Read straight from the item, with no menu pass, to catch its state while the form is
            // open.
            actif = imprimer->isEnabled();
            f->Imprimante()->SetRessourceTout(true);
            // Calls the button's handler directly, in place of a mouse click.
            f->Imprimante()->OnClickButton(f->Imprimante(), 2);
        });
    EXPECT_EQ(ouvertes, 1);
    EXPECT_EQ(titre, TraduireCle("FicImpStructureMatiereListeTitreFenetre"));
    EXPECT_FALSE(actif) << "l'élément reste grisé tant que la fiche est ouverte";
    EXPECT_EQ(messages.Nombre(), 0u) << "ni « aucune imprimante » ni refus";
    // The final dash makes pdftotext write to standard output, where the text can be searched.
    const std::string texte = vok::test::SortieDeCommande("pdftotext '" + dossier.Fichier("matieres.pdf") + "' -");
    EXPECT_NE(texte.find("Liste des matières"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Mathématiques"), std::string::npos) << texte;
    EXPECT_TRUE(ImprimerActif()) << "l'élément revient actif après l'impression";

    // A display with no print definition greys it, whatever forms are entered.
    std::string sansDefinition;
    TOnglets* onglets = ApplicationVok().GroupesDeTravail()->GroupeVOK("VOK")->Onglets();
    for (int32_t o = 0; o < onglets->Nombre() && sansDefinition.empty(); ++o) {
        TOnglet* onglet = onglets->Onglet(o);
        for (int32_t a = 0; a < onglet->Affichages()->Nombre() && sansDefinition.empty(); ++a) {
            TAffichage* affichage = onglet->Affichages()->Affichage(a);
            const std::string chemin = affichage->Chemin();
            // Afficher stands last because it changes the display: it runs only for a visible,
            // active display without definition. The path is kept only if that display really came
            // up, which also ends both loops, so it is still the one shown when the item is
            // checked below.
            if (onglet->Visible && onglet->Actif && affichage->Visible && affichage->Actif &&
                DefinitionsImpression().Definition(chemin) == nullptr && Afficher(chemin) == chemin)
                sansDefinition = chemin;
        }
    }
    ASSERT_FALSE(sansDefinition.empty());
    EXPECT_FALSE(ImprimerActif()) << sansDefinition;
    // Going back to the list shows that the greying belonged to the display and does not last.
    ASSERT_EQ(Afficher("VOK.MAT.LISTE"), "VOK.MAT.LISTE");
    EXPECT_TRUE(ImprimerActif());
}

} // namespace impression_affichage_test
