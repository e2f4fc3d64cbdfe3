/*
 * Checks how names are composed for a planning and how their font is sized to a column.
 * Composition depends only on the arguments and the options in the state passed in. Sizing
 * measures on the printer's canvas, so those checks need the fake printers and a known font height
 * first.
 */
#include "printing/plannings/NomsPlanning.h"

#include "printing/VCLPrint.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/ImpressionPlanning.h"
#include "support/ui/ImprimanteFactice.h"
#include "support/GardeValeur.h"

#include <gtest/gtest.h>

namespace noms_planning_test {

TEST(NomsPlanningTest, TeachersAndPartsAsTheBlocksNameThem)
{
    TEtatPlanning e;
    e.AvecCivilite = false;
    e.AvecPrenom = true;
    e.InitialePrenom = true;
    // Blanks around the first name are removed before the initial is taken.
    EXPECT_EQ(NomProfesseurPlanning("MARTIN", " Anne ", "", "Mme", false, true, e), "MARTIN A.");
    // É takes two bytes in UTF-8, so the initial must be a whole character and not the first byte.
    EXPECT_EQ(NomProfesseurPlanning("MARTIN", "Élodie", "", "Mme", false, true, e), "MARTIN É.")
        << "l'initiale garde son accent";
    e.InitialePrenom = false;
    EXPECT_EQ(NomProfesseurPlanning("MARTIN", "Anne", "", "Mme", false, true, e), "MARTIN Anne");
    e.AvecCivilite = true;
    EXPECT_EQ(NomProfesseurPlanning("MARTIN", "Anne", "", "Mme", false, true, e), "Mme MARTIN Anne");
    // The title needs both the state's option and the parameter before the state. Either one being
    // false drops it.
    EXPECT_EQ(NomProfesseurPlanning("MARTIN", "Anne", "", "Mme", false, false, e), "MARTIN Anne")
        << "sans civilités dans les paramètres";
    EXPECT_EQ(NomProfesseurPlanning("MARTIN", "Anne", " AM ", "Mme", true, true, e), "AM") << "un code, jamais de civilité";
    // A blank code falls back to the name, and the empty first name and title leave no stray
    // spaces.
    EXPECT_EQ(NomProfesseurPlanning("MARTIN", "", "  ", "", true, true, e), "MARTIN") << "un code vide";

    EXPECT_EQ(NomPartiePlanning("4A", "Latin", e), "Latin");
    e.PartieAvecClasse = true;
    EXPECT_EQ(NomPartiePlanning("4A", "Latin", e), "<4A> Latin");
}

TEST(NomsPlanningTest, RoomsOfSeveralOccurrencesAreMeasuredWithTheirCapacity)
{
    // A room of several occurrences carries its capacity in brackets, with a dash when the
    // capacity is 0. A single room keeps its bare name.
    EXPECT_EQ(NomSalleMesure(QStringLiteral("CDI"), 2, 30), QStringLiteral("CDI[30]"));
    EXPECT_EQ(NomSalleMesure(QStringLiteral("CDI"), 2, 0), QStringLiteral("CDI[-]"));
    EXPECT_EQ(NomSalleMesure(QStringLiteral("S12"), 1, 30), QStringLiteral("S12"));

    vok::test::ImprimantesFactices factices;
    vok::test::GardeValeur<TEtatPlanning> etat{EtatPlanning()};
    TCanvas& c = VokPrinter().Canvas();
    DefinirHauteurPolice(40);
    const int32_t place = c.TextWidth(QStringLiteral("CDI[30]"));
    // The room is one pixel less than the widest name needs at 40, so the font has to shrink. The
    // short S12 would have fitted.
    const int32_t h = HauteurPoliceNomsAjustee({QStringLiteral("S12"), NomSalleMesure(QStringLiteral("CDI"), 2, 30)},
                                               place - 1, 40, 5);
    EXPECT_LT(h, 40);
    EXPECT_GE(h, 5);
    DefinirHauteurPolice(h);
    EXPECT_LE(c.TextWidth(QStringLiteral("CDI[30]")), place - 1);
    // Nothing fits a width of 0, so the height stops at the minimum, 7. With ample room it stays
    // at the starting 8 and is never enlarged.
    EXPECT_EQ(HauteurPoliceNomsAjustee({QStringLiteral("CDI[30]")}, 0, 8, 7), 7) << "jamais sous le minimum";
    EXPECT_EQ(HauteurPoliceNomsAjustee({QStringLiteral("x")}, 100000, 8, 7), 8);
}

} // namespace noms_planning_test
