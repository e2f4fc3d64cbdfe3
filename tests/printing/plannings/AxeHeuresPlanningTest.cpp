/*
 * Checks the hour axis of a printed planning: which labels and lines it gets and where they lie.
 * The fixture fills the current base's slot times and the shared drawing state, then the tests
 * call the axis functions and look at the texts and lines they return. The first argument chooses
 * hours across or hours down, and the second is the grid's origin along that direction. The
 * functions read the shared state, so a test changes it before the call.
 */
#include "printing/plannings/AxeHeuresPlanning.h"

#include "printing/VCLPrint.h"
#include "printing/plannings/EtatPlanning.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/ui/ImprimanteFactice.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace axe_heures_planning_test {

// Four slots a day with a break at 10:00 (ends at 10h00, next starts at 10h15), every hour shown on the grid;
// the drawing state put back after each test.
class AxeHeuresPlanningTest : public ::testing::Test {
protected:
    vok::test::GardeEmplacementBase emplacement{3};
    vok::test::ImprimantesFactices factices;
    vok::test::GardeValeur<TEtatPlanning> etat{EtatPlanning()};

    void SetUp() override
    {
        TypeInfosBase& i = InfosBase();
        i.NombrePlacesParJour = 4;
        i.NombrePlacesParHeure = 1;
        // Five entries for four slots: entry 4 starts at 12h15, where slot 3, the last of the day,
        // ends.
        i.HorairesDebut = std::make_unique<TableauHoraires>(5);
        i.HorairesFin = std::make_unique<TableauHoraires>(5);
        const char* debuts[] = {"08h00", "09h00", "10h15", "11h15", "12h15"};
        const char* fins[] = {"09h00", "10h00", "11h15", "12h15", "13h15"};
        for (int s = 0; s < 5; ++s) {
            FixerTexteHoraire(GenreHoraireDebut, s, debuts[s]);
            FixerTexteHoraire(GenreHoraireFin, s, fins[s]);
            FixerIndicateurHoraire(GenreHoraireDebut, s, IndicateurVisibleGrille, -1, true);
            FixerIndicateurHoraire(GenreHoraireFin, s, IndicateurVisibleGrille, -1, true);
        }
        TEtatPlanning& e = EtatPlanning();
        e.HauteurPolice = e.HauteurLigneTitre = 40;
        e.PremiereHeure = 0;
        e.FinHeures = 4;
        e.NombreHeures = 4;
        // Limit n lies at 500 + n × 800 across and at 400 + n × 300 down, so the four slots end at
        // 3700 or at 1600.
        e.LargeurUnite = 800;
        e.HauteurUnite = 300;
        e.OrigineX = 500;
        e.OrigineY = 400;
        e.YTexteHeures = 300;
        e.XColonneNoms = 0;
    }

    // Looks for the exact label wherever it stands in the list, so the order of the texts does not
    // matter.
    static bool Ecrit(const TAxeHeures& axe, const char* texte)
    {
        return std::any_of(axe.Textes.begin(), axe.Textes.end(), [&](const TTexteAxe& t) { return t.Texte == texte; });
    }
};

TEST_F(AxeHeuresPlanningTest, AtABreakTheEndAndTheNextStartAreBothWrittenUnlessTheEndIsTooWide)
{
    // The break falls at limit 2, x = 2100. The two times differ there, so the start is written
    // from the limit and the end must begin to its left.
    TAxeHeures axe = AxeHeuresSurLaGrille(true, 500);
    ASSERT_TRUE(Ecrit(axe, "10h15"));
    ASSERT_TRUE(Ecrit(axe, "10h00"));
    for (const TTexteAxe& t : axe.Textes) {
        if (t.Texte == "10h15")
            EXPECT_EQ(t.X, 500 + 2 * 800) << "le début part de la limite";
        if (t.Texte == "10h00")
            EXPECT_LT(t.X, 500 + 2 * 800) << "la fin finit à la limite";
    }
    EXPECT_TRUE(Ecrit(axe, "12h15")) << "la fin du dernier créneau";
    // The axis closes at limit 4, x = 3700, with a line from the text row at 300 to the grid's top
    // at 400.
    EXPECT_EQ(axe.Traits.back(), (TTraitAxe{500 + 4 * 800, 300, 500 + 4 * 800, 400, 1}));

    // Columns narrower than twice the end text: the end gives way to the start shown before it.
    EtatPlanning().LargeurUnite = 60;
    axe = AxeHeuresSurLaGrille(true, 500);
    EXPECT_TRUE(Ecrit(axe, "10h15"));
    EXPECT_FALSE(Ecrit(axe, "10h00"));

    // Hours down: the same labels in the names column.
    axe = AxeHeuresSurLaGrille(false, 400);
    // The column width is still 60 here, but with hours down the step is HauteurUnite, 300, so the
    // end label comes back.
    EXPECT_TRUE(Ecrit(axe, "10h15") && Ecrit(axe, "10h00"));
    EXPECT_EQ(axe.Traits.front(), (TTraitAxe{0, 400, 500, 400, 1}));
}

TEST_F(AxeHeuresPlanningTest, SequencesCloseTheAxisAtTheGridsEnd)
{
    TypeInfosBase& i = InfosBase();
    i.NombrePlacesParHeure = 2;
    i.Sequences = std::make_unique<TableauSequences>(TableauSequences{
        {"M1", true, true}, {"M2", true, true}, {"M3", true, false}, {"M4", true, true}});
    TEtatPlanning& e = EtatPlanning();
    // With two slots an hour, slots 2 to 7 are the hours M2, M3 and M4; M1 lies before the first
    // printed slot.
    e.PremiereHeure = 2;
    e.FinHeures = 8;
    e.NombreHeures = 6;
    e.LargeurUnite = 100;
    const TAxeHeures axe = AxeHeuresParSequence(true, 500);
    ASSERT_EQ(axe.Textes.size(), 3u);
    EXPECT_EQ(axe.Textes[0].Texte, "M2");
    EXPECT_EQ(axe.Textes[1].Texte, " ") << "une séquence cachée laisse un blanc";
    EXPECT_EQ(axe.Textes[2].Texte, "M4");
    EXPECT_EQ(axe.Traits[1].X1, 500 + 2 * 100) << "au début de la deuxième heure imprimée";
    const TTraitAxe fin = axe.Traits.back();
    EXPECT_EQ(fin.X1, 500 + 6 * 100) << "fermé à la fin de la grille";
    EXPECT_EQ(fin.X2, fin.X1);
    EXPECT_EQ(fin.Y2, 400);

    const TAxeHeures bas = AxeHeuresParSequence(false, 400);
    // Hours down, the six slots take 6 × 300, so the closing line is at 2200, from the names
    // column to the grid's left edge.
    EXPECT_EQ(bas.Traits.back(), (TTraitAxe{0, 400 + 6 * 300, 500, 400 + 6 * 300, 1}));
}

TEST_F(AxeHeuresPlanningTest, FirstAndLastHoursOnly)
{
    const TAxeHeures axe = AxeHeuresExtremes(true, 500);
    ASSERT_EQ(axe.Textes.size(), 2u);
    EXPECT_EQ(axe.Textes[0].Texte, "08h00");
    EXPECT_TRUE(axe.Textes[0].Gras && axe.Textes[0].Souligne);
    EXPECT_LT(axe.Textes[0].X, 500) << "la première heure à gauche de la grille";
    EXPECT_EQ(axe.Textes[1].Texte, "12h15");
    EXPECT_EQ(axe.Traits.size(), 2u);
    EXPECT_FALSE(VokPrinter().Canvas().Font.bold()) << "le style normal revient";
    // The bold, underlined labels change the shared canvas font; what is drawn next relies on
    // finding HauteurPolice, 40, again.
    EXPECT_EQ(VokPrinter().Canvas().Font.pixelSize(), 40);
}

} // namespace axe_heures_planning_test
