/*
 * Checks the conversions between points, inches, centimetres, screen pixels and printer pixels,
 * and the lifetime of the converter that printing code shares. The first test calls a converter
 * built directly with fixed resolutions. The second goes through ConvertisseurImp(), which answers
 * only while a TGardeConvertisseurImp is alive and throws otherwise.
 */
#include "printing/ConvertisseurImp.h"

#include "framework/base/Exception.h"
#include "printing/DestinationPdf.h"
#include "printing/VCLPrint.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace convertisseur_imp_test {

constexpr bool LongDouble80Bits = std::numeric_limits<long double>::digits == 64;

TEST(ConvertisseurUnitesImp, TheConversionsOfThePrintedPages)
{
    const TConvertisseurUnitesImp c(600, 600, 96, 96);
    struct Cas {
        const char* Nom;
        std::function<long double()> Calcul;
        long double Attendu;
        // Only an 80-bit long double gives this result (a double gives another).
        bool Exige80Bits = false;
    };
    // Results in pixels drop their fraction instead of rounding: 599 printer pixels are 599 * 96 /
    // 600 = 95.84 on screen and give 95. That is also why 12 pt gives 99 although the exact value
    // is 100: the computed one falls just short of it.
    const std::vector<Cas> cas = {
        {"12 pt", [&] { return c.PointsEnPixelsY(12); }, 99, true},
        {"72 pt", [&] { return c.PointsEnPixelsY(72); }, 600},
        {"10 pt", [&] { return c.PointsEnPixelsY(10); }, 83},
        {"1 pouce X", [&] { return c.PoucesEnPixelsX(1); }, 600},
        {"1 pouce Y", [&] { return c.PoucesEnPixelsY(1); }, 600},
        {"2,54 cm X", [&] { return c.CentimetresEnPixelsX(2.54L); }, 600, true},
        {"2,54 cm Y", [&] { return c.CentimetresEnPixelsY(2.54L); }, 600, true},
        {"1 cm", [&] { return c.CentimetresEnPixelsX(1); }, 236},
        {"-0,1 pouce", [&] { return c.PoucesEnPixelsX(-0.1L); }, -60},
        {"600 px en dixièmes", [&] { return c.PixelsEnDixiemesMmX(600); }, 254},
        {"300 px en dixièmes", [&] { return c.PixelsEnDixiemesMmY(300); }, 127},
        {"96 px écran en mm", [&] { return c.PixelsEcranEnMillimetresX(96); }, 25.4L},
        {"25,4 mm en px écran", [&] { return c.MillimetresEnPixelsEcranY(25.4L); }, 96},
        {"600 px imprimante en écran", [&] { return c.PixelsImprimanteEnPixelsEcranX(600); }, 96},
        {"599 px imprimante en écran", [&] { return c.PixelsImprimanteEnPixelsEcranY(599); }, 95},
        {"96 px écran en imprimante", [&] { return c.PixelsEcranEnPixelsImprimanteX(96); }, 600},
        {"1 px écran en imprimante", [&] { return c.PixelsEcranEnPixelsImprimanteY(1); }, 6},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        // A failure rather than a skip, so that a platform with another long double is noticed;
        // the comparison below still runs.
        if (k.Exige80Bits && !LongDouble80Bits)
            ADD_FAILURE() << "ce résultat n'est celui des pages imprimées qu'avec un long double de 80 bits";
        EXPECT_NEAR(static_cast<double>(k.Calcul()), static_cast<double>(k.Attendu), 1e-12);
    }
}

TEST(ConvertisseurUnitesImp, ItExistsOnlyDuringARunAndTakesThePrintersResolution)
{
    EXPECT_FALSE(ConvertisseurImpExiste());
    EXPECT_THROW(ConvertisseurImp(), EConvertError);
    // Has to come before the guard, which takes its 600 pixels per inch from the current printer,
    // here the PDF destination.
    TInstallationPilotesImprimantes pdf({std::make_shared<TDestinationPdf>()});
    {
        TGardeConvertisseurImp run(Printer());
        EXPECT_EQ(ConvertisseurImp().ResolutionImprimanteX, 600);
        EXPECT_EQ(ConvertisseurImp().ResolutionEcranY, ResolutionEcranImp());
        {
            // This guard owns the converter it is given and hides the outer one; when it ends, the
            // outer converter is current again.
            TGardeConvertisseurImp imbrique(std::make_unique<TConvertisseurUnitesImp>(300, 300, 96, 96));
            EXPECT_EQ(ConvertisseurImp().ResolutionImprimanteY, 300);
        }
        EXPECT_EQ(ConvertisseurImp().ResolutionImprimanteY, 600);
    }
    EXPECT_FALSE(ConvertisseurImpExiste());
    EXPECT_THROW(TConvertisseurUnitesImp(0, 600, 96, 96), EConvertError);
}

} // namespace convertisseur_imp_test
