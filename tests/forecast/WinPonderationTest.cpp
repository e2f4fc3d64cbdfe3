#include <gtest/gtest.h>

#include "forecast/WinPonderation.h"
#include "framework/base/FormatSettings.h"

namespace {

TEST(Ponderation, WeightedDurationsAndLabels)
{
    const TypeDuree heure{1.0 / 24};
    EXPECT_EQ(AppliquerPonderation(heure, 0.75).Valeur, 0.75 / 24);
    EXPECT_EQ(DureeEnNombreDUnites(AppliquerPonderation(heure, 4.0 / 3), 1440), 80);
    EXPECT_EQ(DureeEnNombreDUnites(AppliquerPonderation(heure, 1.25), 1440), 75);
    // Shown with the decimal separator of the settings; the base only when it is not 1.
    RestoreFrenchFormatSettings();
    EXPECT_EQ(LibelleValeurBase(1.25, 1), "1,25");
    EXPECT_EQ(LibelleValeurBase(2.5, 2), "2,5/2");
    EXPECT_EQ(LibelleValeurBase(4, 3), "4/3");
    EXPECT_EQ(LibelleValeurBase(0.5, 1), "0,5");
}

} // namespace
