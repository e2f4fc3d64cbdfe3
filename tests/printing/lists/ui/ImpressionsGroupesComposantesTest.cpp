/*
 * Exercises the two print forms for groups and their components, one listing groups under their
 * classes and the other listing components under their groups. A shared fixture builds the same
 * small set of classes, groups and relations for each fixture test. The tests first check the rows
 * a form prepares, then print through a PDF destination and search the text extracted from the
 * file. The remaining cases cover column widths, the refusal of a page that is too short, and the
 * text a form carries when no group is left to print.
 */
#include "printing/lists/ui/FicImpGroupeEtComposante.h"
#include "printing/lists/ui/FicImpRessourceGroupeComposante.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffGroupe.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/records/Groupes.h"
#include "model/records/RelationsGroupeComposante.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/QxSkinImprimante.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace impressions_groupes_composantes_test {

using namespace vok::test;

// Classes 4A (part "Allemand" of its partition) and 4B, 4C without group; the groups LV2 (4B and the part
// of 4A) and SPORT (4B), both extracted.
class ImpressionsGroupesComposantesTest : public FixtureOperationsCours {
protected:
    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        // The column tables, the sorts and the component display flag live outside the fixture, so
        // they are set here and do not depend on what an earlier test left.
        CreerTableColonnes(true);
        ConstruireTableColonnes();
        ReinitialiserTris();
        AfficherComposantesGroupes = false;
        a = Classe("4A");
        b = Classe("4B");
        c = Classe("4C");
        allemand = Partie("Allemand", a);
        lv2 = Groupe("LV2");
        sport = Groupe("SPORT");
        // LV2 receives 4B before the part of 4A, yet the tests expect 4A first. The expected order
        // therefore cannot come from the order of creation.
        ASSERT_TRUE(CreerRelationGroupeComposante(lv2, b, 2));
        ASSERT_TRUE(CreerRelationGroupeComposante(lv2, allemand, 3));
        ASSERT_TRUE(CreerRelationGroupeComposante(sport, b, 2));
    }
    void TearDown() override
    {
        // Runs before the base teardown and puts the shared column tables and sorts back for
        // whichever test follows.
        CreerTableColonnes(true);
        ReinitialiserTris();
        FixtureOperationsCours::TearDown();
    }
    // Creates an extracted group and returns its record number. The number is read from the
    // table's current record, so nothing may move that record between the creation and the read.
    // The checks are EXPECT because ASSERT cannot be used in a function that returns a value.
    static uint32_t Groupe(const std::string& nom)
    {
        EXPECT_TRUE(groupes::CreerGroupe(nom));
        const uint32_t g = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
        EXPECT_TRUE(FixerGroupeExtrait(g, true));
        return g;
    }
    // Selects the "all" range and clears the other two choices, so that extraction or selection
    // does not narrow what is printed.
    static void Tout(TFicheImpListe& f)
    {
        f.Imprimante()->SetRessourceTout(true);
        f.Imprimante()->SetRessourceExtraction(false);
        f.Imprimante()->SetRessourceSelection(false);
    }
    // Prints the form and returns the text of the resulting PDF. The folder, the drivers and the
    // file name hook are locals, so they last through the click and the extraction. They are
    // destroyed in reverse order, the hook before the folder whose path it uses. The pdftotext
    // command must be available, and its final "-" sends the text to standard output.
    static std::string Pdf(TFicheImpListe& f, const std::string& nom)
    {
        DossierTemporaire dossier{"vok-groupes-composantes"};
        TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
        TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
            CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier(nom); }};
        EXPECT_TRUE(f.CliquerBouton(2));
        return SortieDeCommande("pdftotext -layout '" + (dossier / nom).string() + "' -");
    }

    MessagesEnregistres messages;
    uint32_t a = 0, b = 0, c = 0, allemand = 0, lv2 = 0, sport = 0;
};

// The groups taking a class or one of its parts, in name order, each component by class, a whole class
// before its parts.
TEST_F(ImpressionsGroupesComposantesTest, TheGroupsOfAClassWithTheirComponents)
{
    // 4A belongs to LV2 only through its part, but the group is returned with its full
    // composition, including 4B.
    const std::vector<TGroupeDeClasseImp> de4A = TFicheImpGroupeEtComposante::GroupesDeLaClasse(a);
    ASSERT_EQ(de4A.size(), 1u);
    EXPECT_EQ(de4A[0].Nom, "LV2");
    ASSERT_EQ(de4A[0].Composantes.size(), 2u);
    EXPECT_EQ(de4A[0].Composantes[0].Classe, "4A");
    EXPECT_EQ(de4A[0].Composantes[0].Partition, "PAllemand");
    EXPECT_EQ(de4A[0].Composantes[0].Partie, "Allemand");
    EXPECT_EQ(de4A[0].Composantes[1].Classe, "4B");
    EXPECT_EQ(de4A[0].Composantes[1].Partie, "");
    const std::vector<TGroupeDeClasseImp> de4B = TFicheImpGroupeEtComposante::GroupesDeLaClasse(b);
    ASSERT_EQ(de4B.size(), 2u);
    EXPECT_EQ(de4B[0].Nom, "LV2");
    EXPECT_EQ(de4B[1].Nom, "SPORT");
    EXPECT_TRUE(TFicheImpGroupeEtComposante::GroupesDeLaClasse(c).empty());
}

// Printed class by class: 4A and 4B with their groups and components, 4C not at all.
TEST_F(ImpressionsGroupesComposantesTest, ClassByClassPrintedToPdf)
{
    TFicheImpGroupeEtComposante f;
    ASSERT_TRUE(f.Texte.empty());
    f.show();
    Tout(f);
    const std::vector<TClasseGroupesImp> classes = f.ClassesAImprimer();
    // The prepared list still holds 4C with no groups. It is left out only at printing, which the
    // search for "4C" below confirms.
    ASSERT_EQ(classes.size(), 3u);
    EXPECT_TRUE(classes[2].Groupes.empty());
    const std::string texte = Pdf(f, "classes.pdf");
    for (const char* attendu : {"4A", "4B", "LV2", "SPORT", "Allemand", "PAllemand"})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    EXPECT_EQ(texte.find("4C"), std::string::npos) << texte;
    EXPECT_NE(texte.find(TraduireCle("FicImpGroupeEtComposanteListeDesGroupesDesClasses")), std::string::npos);
}

// Group by group: each group's own line under the group list's titles, then its components.
TEST_F(ImpressionsGroupesComposantesTest, GroupByGroupPrintedToPdf)
{
    // The headcount change applies to the current group, so SPORT has to be read first. LV2 keeps
    // no headcount and is expected to show "-" in the same column.
    ASSERT_TRUE(XiLireArticle(cadre::Article<groupes::TGroupe>(groupes::TableGroupe), sport));
    ASSERT_TRUE(groupes::ModifierEffectifGroupeCourant(28));
    TFicheImpRessourceGroupeComposante f;
    ASSERT_TRUE(f.Texte.empty());
    f.show();
    Tout(f);
    const std::vector<TGroupeParGroupeImp> g = f.GroupesAImprimer();
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].Textes[0], "LV2");
    EXPECT_EQ(g[0].Textes[1], "-");
    ASSERT_EQ(g[0].Composantes.size(), 2u);
    EXPECT_EQ(g[1].Textes[1], "28");
    EXPECT_FALSE(g[0].Titres[0].empty());
    const std::string texte = Pdf(f, "groupes.pdf");
    for (const char* attendu : {"LV2", "SPORT", "4B", "Allemand", "28"})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    EXPECT_NE(texte.find(TraduireCle("FicImpRessourceGroupeComposanteComposante")), std::string::npos) << texte;
}

// The widths add up to the total given: 480 + 235 + 235 + 475 + 475 = 1900. Without the flag there
// are four columns, and at twice the width the second takes the room of the two narrow ones: 2 ×
// (235 + 235) = 940.
TEST(ImpressionsGroupesComposantes, GroupByGroupColumnWidths)
{
    const std::vector<double> avec = TFicheImpRessourceGroupeComposante::LargeursColonnes(1900, true);
    EXPECT_EQ(avec, (std::vector<double>{480, 235, 235, 475, 475}));
    const std::vector<double> sans = TFicheImpRessourceGroupeComposante::LargeursColonnes(3800, false);
    EXPECT_EQ(sans, (std::vector<double>{960, 940, 950, 950}));
}

// A page without room for a line: both forms refuse with the message and print nothing.
TEST_F(ImpressionsGroupesComposantesTest, APageWithoutRoomIsRefusedByBothForms)
{
    TFicheImpGroupeEtComposante classes;
    TFicheImpRessourceGroupeComposante groupes;
    for (TFicheImpListe* f : {static_cast<TFicheImpListe*>(&classes), static_cast<TFicheImpListe*>(&groupes)}) {
        // Cleared on each pass so that the count of one below belongs to the current form alone.
        messages.Effacer();
        f->show();
        Tout(*f);
        f->Rapport().PageLongueur = 35;
        EXPECT_FALSE(f->CliquerBouton(2));
        ASSERT_EQ(messages.Nombre(), 1u);
        EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("FicImpStructureMEFServicesEspaceImpressionInsuffisant"));
        EXPECT_EQ(messages.Recus[0].Titre, TraduireCle("WinImpressionImpressionImpossible"));
    }
}

TEST_F(ImpressionsGroupesComposantesTest, TheirPrintCommandsAndRefusals)
{
    EXPECT_TRUE(FabriqueImpressionInscrite("TFicheImpGroupeEtComposante"));
    EXPECT_TRUE(FabriqueImpressionInscrite("TFicheImpRessourceGroupeComposante"));
    // Deleting both groups empties the list. The form is then only constructed, not shown, so its
    // text must already be set by the constructor; the printing tests expect that text to be empty
    // when there is data.
    for (uint32_t g : {lv2, sport})
        ASSERT_TRUE(groupes::SupprimerGroupe(g));
    // Only the placeholder group left.
    EXPECT_EQ(TFicheImpRessourceGroupeComposante().Texte, TraduireCle("WinImpressionAucuneDonneeNaEteSaisie"));
}

} // namespace impressions_groupes_composantes_test
