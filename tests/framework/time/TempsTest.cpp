/*
 * Checks the arithmetic under the duration tools: tolerant comparison of durations in days,
 * conversion to whole minutes and hundredths of an hour, saturated 32-bit integers, and the
 * writing and reading of hour texts. Results that don't fit are replaced by reserved values such
 * as ValeurPlusInfinie and ValeurInterdite, which later operations must carry along. Most tests
 * stand alone; the one on reading hour texts changes the global SeparateurHeure and puts it back.
 */
#include "framework/base/DateUtils.h"
#include "framework/base/Exception.h"
#include "framework/time/Temps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using TMM = TMethodesMathematique;
constexpr double Minute = 1.0 / 1440;

TEST(Durees, CompareWithTheDefaultTolerance)
{
    // The two values are about 3.3E-13 apart and count as equal, while a gap of 1E-11 from zero
    // does not.
    EXPECT_TRUE(DureesEgales(AffecterDuree(1.0 / 3), AffecterDuree(0.333333333333)));
    EXPECT_FALSE(DureeEgaleAReel(AffecterDuree(0), 1E-11));
    EXPECT_TRUE(DureeEgaleAReel(AffecterDuree(1E-13), 0));
    EXPECT_EQ(ComparerDurees(AffecterDuree(1), AffecterDuree(2)), -1);
    EXPECT_EQ(ComparerDureeEtReel(AffecterDuree(2), 1), 1);
    // Tolerance relative to the smaller magnitude.
    EXPECT_TRUE(DureeEgaleAReel(AffecterDuree(1E6), 1E6 + 1E-7));
    EXPECT_FALSE(DureeEgaleAReel(AffecterDuree(1E6), 1E6 + 1E-5));
    const double inf = std::numeric_limits<double>::infinity();
    // Infinity minus infinity is NaN, so a test on the difference alone would find two equal
    // infinities different.
    EXPECT_TRUE(DureesEgales(AffecterDuree(inf), AffecterDuree(inf)));
    EXPECT_TRUE(DureeInferieure(AffecterDuree(-inf), AffecterDuree(0)));
    EXPECT_TRUE(DureeInfinie(AffecterDuree(-inf)));
    EXPECT_TRUE(DureeIndefinie(AffecterDuree(std::nan(""))));
    // Within the tolerance the values are equal, so "greater or equal" holds and "greater" does
    // not, although the second is slightly larger.
    EXPECT_TRUE(DureeSuperieureOuEgale(AffecterDuree(1), AffecterDuree(1 + 1E-13)));
    EXPECT_FALSE(DureeSuperieure(AffecterDuree(1), AffecterDuree(1 + 1E-13)));
    EXPECT_TRUE(AffecterDuree(0.5) + AffecterDuree(0.25) == 0.75);
    EXPECT_EQ(NombreDeFoisDansDuree(AffecterDuree(1), AffecterDuree(0.3)), 3);
    // The quotient is rounded down: 3.33 gives 3 and -3.33 gives -4. A zero divisor gives
    // ValeurPlusInfinie.
    EXPECT_EQ(NombreDeFoisDansDuree(AffecterDuree(-1), AffecterDuree(0.3)), -4);
    EXPECT_EQ(NombreDeFoisDansDuree(AffecterDuree(1), AffecterDuree(0)), ValeurPlusInfinie);
}

TEST(Durees, WholeUnitsRoundHalfUpAndSaturate)
{
    EXPECT_EQ(DureeEnNombreDUnites(AffecterDuree(90.5 * Minute), 1440), 91);
    // Halves go upward and not away from zero, hence -90 here against 91 above.
    EXPECT_EQ(DureeEnNombreDUnites(AffecterDuree(-90.5 * Minute), 1440), -90);
    // 1E9 days is 1.44E12 minutes, beyond 32 bits. The negative side gives ValeurInterdite, and
    // NaN is treated like the positive overflow.
    EXPECT_EQ(DureeEnNombreDUnites(AffecterDuree(1E9), 1440), ValeurPlusInfinie);
    EXPECT_EQ(DureeEnNombreDUnites(AffecterDuree(-1E9), 1440), ValeurInterdite);
    EXPECT_EQ(DureeEnNombreDUnites(AffecterDuree(std::nan("")), 1440), ValeurPlusInfinie);
    EXPECT_DOUBLE_EQ(DureeDepuisNombreDUnites(90, 1440).Valeur, 90 * Minute);
}

TEST(Durees, WholeMinutesShowAsWholeHundredthsOfAnHour)
{
    // One minute is 1.67 hundredths, shown as 2, and 4 minutes are 6.67, shown as 7. The way back
    // gives the whole minute: 2 returns 60 s, not 72.
    const int minutes[] = {1, 2, 3, 4, 5, 60, 61, 90, -1, -3};
    const int centiemes[] = {2, 3, 5, 7, 8, 100, 102, 150, -2, -5};
    for (size_t i = 0; i < std::size(minutes); ++i) {
        EXPECT_EQ(DureeEnCentiemesDHeure(AffecterDuree(minutes[i] * Minute)), centiemes[i]) << minutes[i];
        // and back
        EXPECT_NEAR(DureeDepuisCentiemesDHeure(centiemes[i]).Valeur, minutes[i] * Minute, 1E-12) << minutes[i];
    }
    // No whole minute is shown as 1 or 4 hundredths. These have durations of their own, 48 s and
    // 132 s, where a plain conversion would give 36 and 144.
    EXPECT_NEAR(DureeDepuisCentiemesDHeure(1).Valeur, 48.0 / 86400, 1E-12);
    EXPECT_NEAR(DureeDepuisCentiemesDHeure(4).Valeur, 132.0 / 86400, 1E-12);
    EXPECT_EQ(DureeEnCentiemesDHeure(AffecterDuree(1.0 / 24)), 100);
    // Out of range and undefined durations pass through.
    EXPECT_EQ(ConvertirEnDureeCentiemes(AffecterDuree(1E6)).Valeur, 1E6);
    EXPECT_TRUE(DureeIndefinie(ConvertirDepuisDureeCentiemes(AffecterDuree(std::nan("")))));
}

TEST(MethodesMathematique, SaturatedAddition)
{
    struct Case {
        int32_t total, valeur, attendu;
        bool reponse;
    };
    // Overflow gives ValeurPlusInfinie, and a sum that falls too low gives ValeurPlusBasse. A
    // total already at ValeurPlusInfinie stays there, even when ValeurInterdite is added. The
    // answer is true in the cases that end at ValeurPlusBasse or ValeurInterdite, and false in the
    // others.
    const Case cases[] = {
        {0x7FFFFFF0, 100, ValeurPlusInfinie, false},
        {-2147483640, -10, ValeurPlusBasse, true},
        {-2147483640, -6, -2147483646, false},
        {12, ValeurInterdite, ValeurInterdite, true},
        {12, ValeurPlusInfinie, ValeurPlusInfinie, false},
        {ValeurPlusInfinie, -5, ValeurPlusInfinie, false},
        {ValeurPlusInfinie, ValeurInterdite, ValeurPlusInfinie, false},
        {ValeurInterdite, 5, ValeurInterdite, true},
        {std::numeric_limits<int32_t>::min(), -1, ValeurPlusBasse, true},
        {std::numeric_limits<int32_t>::min(), 1, std::numeric_limits<int32_t>::min() + 1, false},
        {-5, 7, 2, false},
    };
    for (const auto& c : cases) {
        // AjouterSature changes its first argument, so it works on a copy and the table keeps the
        // starting value for the messages.
        int32_t total = c.total;
        EXPECT_EQ(TMM::AjouterSature(total, c.valeur), c.reponse) << c.total << " + " << c.valeur;
        EXPECT_EQ(total, c.attendu) << c.total << " + " << c.valeur;
    }
}

TEST(MethodesMathematique, ProductsRoundingsAndBits)
{
    // 2 × 1073741823 is 2147483646, which fits in 32 bits but is already given as
    // ValeurPlusInfinie; 2147483644 comes out unchanged.
    EXPECT_EQ(TMM::MultiplierSature(2, 1073741823), ValeurPlusInfinie);
    EXPECT_EQ(TMM::MultiplierSature(2, 1073741822), 2147483644);
    EXPECT_EQ(TMM::MultiplierSature(-3, 1000000000), ValeurInterdite);
    EXPECT_EQ(TMM::MultiplierSature(-3, -7), 21);
    // A zero factor wins over the infinite value.
    EXPECT_EQ(TMM::MultiplierSature(0, ValeurPlusInfinie), 0);
    EXPECT_EQ(TMM::MultiplierSature(std::numeric_limits<int32_t>::min(), 1), ValeurInterdite);

    // Rounds down, where a cast to int would give 0.
    EXPECT_EQ(TMM::PartieEntiere(-0.5), -1);
    EXPECT_EQ(TMM::PartieEntiere(3e9), ValeurPlusInfinie);
    EXPECT_EQ(TMM::PartieEntiere(-3e9), ValeurInterdite);
    // Mode 3 sends halves to the even neighbour: 2.5 gives 2, 3.5 gives 4. Mode 1 takes 2.5 to 3,
    // and mode 2 goes up to the next integer, so 2.1 gives 3 and -2.5 gives -2. Under mode 0, 2.9
    // gives 2.
    EXPECT_EQ(TMM::Arrondir(3, 2.5), 2);
    EXPECT_EQ(TMM::Arrondir(3, 3.5), 4);
    EXPECT_EQ(TMM::Arrondir(1, 2.5), 3);
    EXPECT_EQ(TMM::Arrondir(2, -2.5), -2);
    EXPECT_EQ(TMM::Arrondir(2, 2.1), 3);
    EXPECT_EQ(TMM::Arrondir(0, 2.9), 2);
    EXPECT_EQ(TMM::Arrondir(7, 1E300), ValeurPlusInfinie);

    EXPECT_EQ(TMM::NombreDeBitsPositionnesDansOctet(0xFF), 8);
    const uint8_t bloc[3] = {0x01, 0x80, 0x0F};
    // 1 + 1 + 4 bits over the three bytes.
    EXPECT_EQ(TMM::NombreDeBitsPositionnes(bloc, 3), 6);
}

TEST(CustomTime, HourTexts)
{
    // In decimal form the separator isn't used, so "x" doesn't appear. In the hour form 150
    // hundredths is 1h30, and an empty separator gives "h", or nothing at all when the last flag
    // is false, as in "-130".
    EXPECT_EQ(TCustomTime::CentiemesEnChaine(150, true, "x", true), "1,50");
    EXPECT_EQ(TCustomTime::CentiemesEnChaine(150, false, "", true), "1h30");
    EXPECT_EQ(TCustomTime::CentiemesEnChaine(150, false, ":", true), "1:30");
    EXPECT_EQ(TCustomTime::CentiemesEnChaine(5, false, "", true), "0h03");
    EXPECT_EQ(TCustomTime::CentiemesEnChaine(-150, false, "", false), "-130");
    EXPECT_EQ(TCustomTime::CentiemesEnChaineDecimale(150, false), "1,50");
    EXPECT_EQ(TCustomTime::CentiemesEnChaineDecimale(150, true), "1,5");
    EXPECT_EQ(TCustomTime::CentiemesEnChaineDecimale(100, true), "1");
    EXPECT_EQ(TCustomTime::CentiemesEnChaineDecimale(100, false), "1,00");
    EXPECT_EQ(TCustomTime::CentiemesEnChaineDecimale(105, true), "1,05");
    EXPECT_EQ(TCustomTime::CentiemesEnChaineDecimale(-5, false), "-0,05");
    EXPECT_EQ(TCustomTime::MinutesEnChaine(90), "1h30");
    EXPECT_EQ(TCustomTime::MinutesEnChaine(-75), "-1h15");
    // The lowest 32-bit integer has no positive counterpart in 32 bits, so its magnitude needs a
    // wider or unsigned type: 2147483648 = 35791394 × 60 + 8.
    EXPECT_EQ(TCustomTime::MinutesEnChaine(std::numeric_limits<int32_t>::min()), "-35791394h08");
}

TEST(CustomTime, ReadingHourTexts)
{
    EXPECT_EQ(TCustomTime::ChaineEnMinutes("-1h30"), -90);
    EXPECT_EQ(TCustomTime::ChaineEnMinutes("45"), 45);
    // The dot separates hours from minutes, so this is 2 h 15 and not 2.15 hours. Missing hours
    // count as 0, as in "h20", but missing minutes are refused.
    EXPECT_EQ(TCustomTime::ChaineEnMinutes("2.15"), 135);
    EXPECT_EQ(TCustomTime::ChaineEnMinutes("h20"), 20);
    EXPECT_THROW(TCustomTime::ChaineEnMinutes("1h"), EConvertError);
    EXPECT_THROW(TCustomTime::ChaineEnMinutes("xh10"), EConvertError);
    EXPECT_THROW(TCustomTime::ChaineEnMinutes(""), EConvertError);
    EXPECT_EQ(TCustomTime::ChaineEnCentiemes("1,05"), 105);
    // One decimal is tenths of an hour, so what the short form writes reads back the same.
    EXPECT_EQ(TCustomTime::ChaineEnCentiemes("1,5"), 150);
    EXPECT_EQ(TCustomTime::ChaineEnCentiemes(TCustomTime::CentiemesEnChaineDecimale(150, true)), 150);
    EXPECT_EQ(TCustomTime::ChaineEnCentiemes(",5"), 50);
    for (const char* faux : {"1,505", "1,"})
        EXPECT_THROW(TCustomTime::ChaineEnCentiemes(faux), EConvertError) << faux;
    EXPECT_EQ(TCustomTime::ChaineEnCentiemes("-2,50"), -250);
    // Without a comma the number is already in hundredths: 75 is three quarters of an hour, not 75
    // hours.
    EXPECT_EQ(TCustomTime::ChaineEnCentiemes("75"), 75);
    EXPECT_THROW(TCustomTime::ChaineEnCentiemes("1,5x"), EConvertError);

    // Whichever separator is current, the other one is still read: ":" and "h" both give 135. The
    // variable is global, hence the return to "h" at the end.
    SeparateurHeure = ":";
    EXPECT_EQ(TCustomTime::AutreSeparateurHoraire(), "h");
    EXPECT_EQ(TCustomTime::ChaineEnMinutes("2:15"), 135);
    EXPECT_EQ(TCustomTime::ChaineEnMinutes("2h15"), 135);
    SeparateurHeure = "h";
}

TEST(CustomTime, ConversionsAndTimesOfDay)
{
    EXPECT_EQ(TCustomTime::CentiemesEnMinutes(150), 90);
    // 5 hundredths are exactly 3 minutes. In the other direction, 1 minute is 1.67 hundredths and
    // rounds to 2, with the sign kept.
    EXPECT_EQ(TCustomTime::CentiemesEnMinutes(-5), -3);
    EXPECT_EQ(TCustomTime::MinutesEnCentiemes(90), 150);
    EXPECT_EQ(TCustomTime::MinutesEnCentiemes(-1), -2);
    const double a = EncodeDateTime(2007, 9, 3, 8, 0, 0, 0);
    const double b = EncodeDateTime(2007, 9, 5, 9, 30, 59, 999);
    // Two days plus 8:00 to 9:30; the 59.999 seconds left over are dropped. The result is the same
    // in either order.
    EXPECT_EQ(TCustomTime::MinutesEntreDeuxDates(a, b), 2 * 1440 + 90);
    EXPECT_EQ(TCustomTime::MinutesEntreDeuxDates(b, a), 2 * 1440 + 90);
    // 5459 s is 1 h 30 min 59 s, and 999 ms counts as 99 hundredths, cut and not rounded.
    EXPECT_EQ(TCustomTime::CentiemesDeSecondeEntreDeuxDates(a, b), (2 * 86400 + 5459) * 100LL + 99);
    // 1440 minutes is accepted and gives a full day, 1.0, without wrapping to midnight.
    EXPECT_EQ(TCustomTime::HeureDepuisMinutes(1440), 1.0);
    EXPECT_EQ(FormatDateTime("hh:nn", TCustomTime::HeureDepuisMinutes(1439)), "23:59");
    EXPECT_THROW(TCustomTime::HeureDuJour(8, 60), EConvertError);
    EXPECT_EQ(MinutesDepuisMinuit(EncodeDateTime(2007, 9, 3, 13, 45, 59, 0)), 13 * 60 + 45);
}

} // namespace

// The quotient is rounded by its magnitude, so a sign on either the product or the divisor gives
// the mirror result. A zero divisor gives 0.
TEST(MethodesMathematique, MulDivRoundsHalvesAwayFromZeroOn64Bits)
{
    EXPECT_EQ(MulDiv(10, 3, 4), 8);   // 7.5
    EXPECT_EQ(MulDiv(-10, 3, 4), -8); // -7.5
    EXPECT_EQ(MulDiv(10, 3, -4), -8);
    EXPECT_EQ(MulDiv(7, 1, 3), 2);
    EXPECT_EQ(MulDiv(3000000, 3000000, 1000000), 9000000); // the product passes 32 bits
    EXPECT_EQ(MulDiv(5, 5, 0), 0);
}
