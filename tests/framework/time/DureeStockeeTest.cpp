/*
 * Checks that stored durations compare within a tolerance, and that copying one carries its value
 * but not its interface link.
 */
#include <gtest/gtest.h>

#include "framework/time/DureeStockee.h"

TEST(DureeStockee, ToleranceAndCopy)
{
    TypeDureeStockee heure(1.0 / 24);
    TypeDureeStockee presque(1.0 / 24 + 1E-13);
    EXPECT_TRUE(DureesStockeesEgales(heure, presque));
    EXPECT_FALSE(DureesStockeesDifferentes(heure, presque));
    // Although presque is larger by 1E-13, the ordering must agree with the equality test above.
    EXPECT_FALSE(DureeStockeeSuperieure(presque, heure));
    EXPECT_EQ(ComparerDureeEtDureeStockee(AffecterDuree(1.0 / 24), presque), 0);
    EXPECT_DOUBLE_EQ(DureeStockeeEnUnites(heure, 1440), 60.0);
    EXPECT_DOUBLE_EQ(SommeDureesStockees(heure, heure).Valeur, 2.0 / 24);

    TObjetInterfacable objet;
    TypeDureeStockee source(0.5);
    source.Interface = &objet;
    TypeDureeStockee destination;
    // Set beforehand, so that the null expected below proves the assignment clears an existing
    // link.
    destination.Interface = &objet;
    CopierDureeStockee(source, destination);
    EXPECT_EQ(destination.Valeur, 0.5);
    EXPECT_EQ(destination.Interface, nullptr);
    TypeDureeStockee copie(source);
    EXPECT_EQ(copie.Interface, nullptr);
}
