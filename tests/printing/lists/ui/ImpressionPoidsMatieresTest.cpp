/*
 * Checks the print of the subject weights of classes, from the refusal when nothing is selected to
 * the PDF that comes out. A fixture fills a small base with classes, subjects, weights and placed
 * courses, then builds the tables the weights display works on. The tests steer the print through
 * ContextePlacement().PoidsMatieres, whose Classes and Tri are shared state, so they set these
 * before they build the form or call ClassesAImprimer. The column widths come from a static
 * computation and are tested without the base.
 */
#include "printing/lists/ui/FicImpRessourceMatierePoids.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "model/calendar/Periodes.h"
#include "model/records/Calendriers.h"
#include "model/records/RelationsClasseMatiere.h"
#include "model/records/WinInfoPoids.h"
#include "placement/model/WinPoidsMa.h"
#include "placement/solver/ContextePlacement.h"
#include "printing/DefinitionsImpression.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"
#include "printing/lists/VclQrReport.h"
#include "support/Commande.h"
#include "support/DossierTemporaire.h"
#include "support/EcolePlacement.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace impression_poids_matieres_test {

using namespace vok::test;
using S = TypeDomaineHebdomadaire;

// Classes 4A, 4B and 4C. 4A: MATHS weight 3 for 3 hours a week, ARTS weight 1 for 1 hour, PHYS (weight 2)
// without any course; 4B: MATHS weight 2 for 1 hour, ARTS for 2 hours; 4C: ARTS for 1 hour. Two places an
// hour. The weights display's tables are made as when it is shown.
class ImpressionPoidsMatieresTest : public EcolePlacement {
protected:
    // The order matters: the relations need the subjects and classes to exist, and the cache is
    // reset and the tables built only once weights and courses are in place, so that they reflect
    // the whole base. The selection is emptied last, so each test starts with no class chosen.
    void SetUp() override
    {
        EcolePlacement::SetUp();
        InfosBase().PoidsPedagogiques = {100, 12, 20, 0};
        maths = Matiere("MATHS", "Mathématiques");
        phys = Matiere("PHYS", "Physique");
        arts = Matiere("ARTS", "Arts plastiques");
        a = Classe("4A");
        b = Classe("4B");
        c = Classe("4C");
        ASSERT_TRUE(CreerRelationClasseMatiere(a, maths, 3));
        ASSERT_TRUE(CreerRelationClasseMatiere(a, phys, 2));
        ASSERT_TRUE(CreerRelationClasseMatiere(a, arts, 1));
        ASSERT_TRUE(CreerRelationClasseMatiere(b, maths, 2));
        ASSERT_TRUE(CreerRelationClasseMatiere(b, arts, 1));
        ASSERT_TRUE(CreerRelationClasseMatiere(c, arts, 1));
        // Lengths and start places count in half hours: 6 places are the 3 hours of maths. The
        // starts are 8 apart and the longest course takes 6, so no two courses overlap.
        CoursDe(a, maths, 6, 0);
        CoursDe(a, arts, 2, 8);
        CoursDe(b, maths, 2, 16);
        CoursDe(b, arts, 4, 24);
        CoursDe(c, arts, 2, 32);
        ReinitialiserCachePoids();
        CreerTableClassesPoids();
        CreerTableDureesClasseMatiere();
        ActualiserPoidsPedagogiques(3);
        ContextePlacement().PoidsMatieres.Classes.clear();
    }
    // The tables go before the base they were built from. Classes and Tri live outside the fixture
    // and would carry over into the next test, hence the empty list and the sort put back to 3.
    void TearDown() override
    {
        LibererTableClassesPoids();
        LibererTableMatieresPoids();
        LibererTableDureesClasseMatiere();
        ContextePlacement().PoidsMatieres.Classes.clear();
        ContextePlacement().PoidsMatieres.Tri = 3;
        EcolePlacement::TearDown();
    }
    // The number is read from the table's current record, so it must be taken right after the
    // creation, before another read or write moves that record.
    static uint32_t Matiere(const char* code, const char* libelle)
    {
        EXPECT_TRUE(CreerMatiere(code, libelle));
        return XiNumeroCourant(cadre::Handle(TableMatiere));
    }
    // The subject is written to the record before the course is placed, over all weeks. A failed
    // ASSERT leaves only this helper, not the test that called it.
    static void CoursDe(uint32_t classe, uint32_t matiere, uint32_t places, uint32_t place)
    {
        const uint32_t k = Cours(places, {{GClasse, classe}});
        TCours* t = TableCoursCourante();
        ASSERT_TRUE(XiLireArticle(t, k));
        t->Matiere = matiere;
        ASSERT_TRUE(XiModifier(t));
        Placer(k, place, S::Toutes());
    }
    static std::vector<std::string> Codes(const TClassePoidsImprimee& classe)
    {
        std::vector<std::string> codes;
        for (const TMatierePoidsImprimee& m : classe.Matieres)
            codes.push_back(m.Code);
        return codes;
    }

    uint32_t maths = 0, phys = 0, arts = 0, a = 0, b = 0, c = 0;
};

TEST_F(ImpressionPoidsMatieresTest, ThePrintCommandRefusesWithoutASelectedClass)
{
    MessagesEnregistres messages;
    // The command returns true even though it refuses: the refusal shows only in the single
    // recorded message.
    EXPECT_TRUE(DefinitionsImpression().ImprimerAffichage("VOK", "MAT", nullptr, "POIDS"));
    ASSERT_EQ(messages.Nombre(), 1u);
    EXPECT_EQ(messages.Recus[0].Texte, TraduireCle("WinImpressionPourImprimerPoidsPedagogiques"));
    ContextePlacement().PoidsMatieres.Classes = {a};
    EXPECT_TRUE(TFicheImpRessourceMatierePoids().Texte.empty());
}

// The classes in the order they were selected, each with the subjects that have hours in it, in the order
// of the display's sort.
TEST_F(ImpressionPoidsMatieresTest, SelectedClassesWithTheirSubjectsInTheDisplaysSort)
{
    // 4B is chosen before 4A on purpose: alphabetical order would give the reverse, so the names
    // checked below prove that the selection's order is kept.
    ContextePlacement().PoidsMatieres.Classes = {b, a};
    struct Cas {
        int32_t Tri;
        std::vector<std::string> CodesA;
    };
    const Cas cas[] = {
        {3, {"ARTS", "MATHS"}}, // by label
        {2, {"ARTS", "MATHS"}}, // by code
        {4, {"MATHS", "ARTS"}}, // heaviest first
        {5, {"MATHS", "ARTS"}}, // most hours first
    };
    for (const Cas& k : cas) {
        ContextePlacement().PoidsMatieres.Tri = k.Tri;
        const std::vector<TClassePoidsImprimee> classes = TFicheImpRessourceMatierePoids::ClassesAImprimer();
        ASSERT_EQ(classes.size(), 2u);
        EXPECT_EQ(classes[0].Nom, "4B");
        EXPECT_EQ(classes[1].Nom, "4A");
        // PHYS has a weight in 4A but no hour: not printed.
        EXPECT_EQ(Codes(classes[1]), k.CodesA) << k.Tri;
    }
    // Heaviest first puts 4A's maths at index 0. Its weight is held as a bit, 1 << 3 = 8, not as
    // the number 3, while the printed total is hours times weight: 180 minutes are 3 hours, and 3
    // x 3 = 9.
    ContextePlacement().PoidsMatieres.Tri = 4;
    const TClassePoidsImprimee a4 = TFicheImpRessourceMatierePoids::ClassesAImprimer()[1];
    EXPECT_EQ(a4.Matieres[0].Minutes, 180u);
    EXPECT_EQ(a4.Matieres[0].Poids, 1u << 3);
    EXPECT_EQ(a4.Matieres[0].Libelle, "Mathématiques");
    EXPECT_EQ(TexteTotalPoidsImprime(a4.Matieres[0].Minutes, a4.Matieres[0].Poids), "9");
}

TEST(ImpressionPoidsMatieres, ColumnWidths)
{
    struct Cas {
        int32_t Taille;
        double W;
        bool NoirEtBlanc;
        std::vector<double> Largeurs;
    };
    // At size 8 the fixed columns take 160 + 600 + 3 x 160 = 1240, plus 80 for the colour column
    // when not in black and white. A width of 1900 thus leaves 580 in colour and 660 without. 1320
    // is the exact limit in colour, with 0 left; at 1300 the shares apply to 1300 - 80 = 1220, and
    // they add up to 1.
    const Cas cas[] = {
        // Everything fits: the font's widths, the rest to the last column.
        {8, 1900, false, {80, 160, 600, 160, 160, 160, 580}},
        {8, 1900, true, {0, 160, 600, 160, 160, 160, 660}},
        {8, 1320, true, {0, 160, 600, 160, 160, 160, 80}},
        {8, 1320, false, {80, 160, 600, 160, 160, 160, 0}},
        // Too narrow: shares of what the colour column leaves.
        {8, 1300, false, {80, 0.13 * 1220, 0.48 * 1220, 0.13 * 1220, 0.13 * 1220, 0.13 * 1220, 0}},
        {10, 1000, true, {0, 130, 480, 130, 130, 130, 0}},
    };
    for (const Cas& k : cas) {
        const std::vector<double> l = TFicheImpRessourceMatierePoids::LargeursColonnes(k.Taille, k.W, k.NoirEtBlanc);
        ASSERT_EQ(l.size(), 7u);
        for (size_t i = 0; i < 7; ++i)
            EXPECT_NEAR(l[i], k.Largeurs[i], 1e-6) << k.W << " " << i;
    }
}

// Printed to a PDF file: every class and the legend on the pages the headless layout gives, and no
// subject on the last two lines of a page.
TEST_F(ImpressionPoidsMatieresTest, PrintedToPdfAsTheLayoutGives)
{
    ContextePlacement().PoidsMatieres.Classes = {a, b, c};
    TFicheImpRessourceMatierePoids f;
    f.show();
    DossierTemporaire dossier{"vok-poids-matieres"};
    // The hook below captures dossier by reference, so the folder is declared first and outlives
    // it.
    TInstallationPilotesImprimantes pilotes{{std::make_shared<TDestinationPdf>()}};
    TInstallationCrochet<std::function<std::string(const std::string&)>> fichier{
        CrochetsDeLImprimante().FichierPdf, [&](const std::string&) { return dossier.Fichier("poids.pdf"); }};
    ASSERT_TRUE(f.CliquerBouton(2));
    const uint32_t N = f.Rapport().LignesParPage;
    ASSERT_GE(N, LignesMinimumPoidsMatieres);

    // The rows are built again with the same N as the print used, so that their count gives the
    // expected number of pages.
    const uint32_t lignes = f.ConstruireLignes(N);
    ASSERT_GT(lignes, 0u);
    for (const TLignePoids& l : f.Lignes())
        if (l.EstMatiere())
            EXPECT_LE(l.LigneSurPage, int32_t(N) - 2) << l.Numero;
    // Rounded up: with N = 40, 41 rows make 2 pages and 40 rows make 1.
    const uint32_t pages = (lignes + N - 1) / N;
    f.LibererLignes();

    const std::string pdf = (dossier / "poids.pdf").string();
    const std::string info = SortieDeCommande("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Pages:           " + std::to_string(pages) + "\n"), std::string::npos) << info;
    const std::string texte = SortieDeCommande("pdftotext '" + pdf + "' -");
    for (const std::string& attendu :
         {std::string("4A"), std::string("4B"), std::string("4C"), std::string("Mathématiques"),
          TraduireCle("FicPoidsMaLimitesTitre"), TraduireCle("FicImpRessourceMatierePoidsTitre")})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
}

// 553 by 400 pixels; with periods the period box shows and the window is 20 pixels higher.
TEST_F(ImpressionPoidsMatieresTest, OpensAtItsSizeOneLineHigherWithPeriods)
{
    // The first form lives in its own block and is gone before the period is created, so the
    // second one is built entirely with the new number of periods.
    ContextePlacement().PoidsMatieres.Classes = {a};
    {
        TFicheImpRessourceMatierePoids f;
        f.show();
        EXPECT_EQ(f.size(), QSize(553, 400));
        EXPECT_TRUE(f.CheckBoxPeriodeDansLeTitre()->isHidden());
    }
    // The rank may yield 0, no calendar; the period is then put in the calendar without a label.
    uint32_t calendrier = CalendrierDuRang(1);
    if (calendrier == 0)
        calendrier = CalendrierSansLibelle();
    ASSERT_TRUE(CreerPeriode("Trimestre 1", TypeDomaineHebdomadaire::DeA(1, 12), calendrier));
    ASSERT_TRUE(ChercherPeriodeAnneeComplete());
    ASSERT_GT(NombrePeriodes(), 1);
    TFicheImpRessourceMatierePoids f;
    f.show();
    EXPECT_EQ(f.size(), QSize(553, 420));
    EXPECT_FALSE(f.CheckBoxPeriodeDansLeTitre()->isHidden());
}

} // namespace impression_poids_matieres_test
