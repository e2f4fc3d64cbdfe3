/*
 * Checks the static conversions of TConversionImportExport in both directions. Tables of texts
 * show what is accepted and what a refused text gives: -1 as an integer, 0 as a real or a date,
 * false as a boolean. The last test repeats the conversion of reals under a locale with a decimal
 * comma.
 */
#include "exchange/sts/ConversionImportExport.h"

#include "framework/base/DateUtils.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using C = TConversionImportExport;

TEST(ConversionImportExport, TextsToValues)
{
    struct Cas {
        const char* Texte;
        int32_t Entier;
        double Reel;
        bool Booleen;
    };
    // Each text goes through all three conversions, which may disagree: "-5" is refused as an
    // integer but is a real and true, and "2147483648", one above the int32_t range, gives -1 yet
    // stays exact as a real.
    const Cas cas[] = {
        {"0012", 12, 12, true},
        {"-5", -1, -5, true},
        {"", -1, 0, false},
        {"2,5", -1, 0, false},
        {"2.5", -1, 2.5, false},
        {"0", 0, 0, false},
        {"2147483647", 2147483647, 2147483647.0, true},
        {"2147483648", -1, 2147483648.0, true},
        {" 12", -1, 0, false},
        {"TRUE", -1, 0, true},
        {"False", -1, 0, false},
        {"oui", -1, 0, false},
        {"1e3", -1, 0, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(C::ChaineEnEntier(c.Texte), c.Entier) << c.Texte;
        EXPECT_EQ(C::ChaineEnReel(c.Texte), c.Reel) << c.Texte;
        EXPECT_EQ(C::ChaineEnBooleen(c.Texte), c.Booleen) << c.Texte;
    }
}

TEST(ConversionImportExport, DatesAreYearMonthDay)
{
    EXPECT_EQ(C::ChaineEnDate("2007-09-03"), EncodeDate(2007, 9, 3));
    EXPECT_EQ(C::ChaineEnDate("2008-2-29"), EncodeDate(2008, 2, 29));
    for (const char* faux : {"", "2007-02-30", "03/09/2007", "2007-09", "07-09-03", "2007-09-03T10:00", "2007-13-01"})
        EXPECT_EQ(C::ChaineEnDate(faux), 0) << faux;
    EXPECT_EQ(C::DateEnChaine(EncodeDate(2007, 9, 3)), "2007-09-03");
    EXPECT_EQ(C::DateEnChaine(EncodeDate(987, 12, 31)), "0987-12-31");
}

TEST(ConversionImportExport, ValuesToTexts)
{
    EXPECT_EQ(C::EntierEnChaine(150, 0, 99), "99");
    EXPECT_EQ(C::EntierEnChaine(3, 5, 99), "5");
    // Bounds and value are unsigned: read as signed, 4294967294 would come out as "-2".
    EXPECT_EQ(C::EntierEnChaine(uint32_t(-2), uint32_t(-1), uint32_t(-1)), "4294967294");
    EXPECT_EQ(C::ReelEnChaine(0), "");
    EXPECT_EQ(C::ReelEnChaine(1.5), "1.5");
    EXPECT_EQ(C::ReelEnChaine(0.1 + 0.2), "0.3");
    EXPECT_EQ(C::ReelEnChaine(-12.25), "-12.25");
    // 495 is 8 x 60 + 15, hence "0815"; 6000 is 100 hours, whose hour part takes a third digit.
    EXPECT_EQ(C::MinutesEnChaine(495), "0815");
    EXPECT_EQ(C::MinutesEnChaine(0), "0000");
    EXPECT_EQ(C::MinutesEnChaine(6000), "10000");
    EXPECT_EQ(C::BooleenEnChaine(true), "true");
    EXPECT_EQ(C::BooleenEnChaine(false), "false");
}

// The program runs under the user's locale (the toolkit sets it at start): a comma locale must not change
// what the files say.
TEST(ConversionImportExport, TheUsersLocaleChangesNothing)
{
    // Copied into a string because later setlocale calls may overwrite the text behind the
    // returned pointer.
    const std::string avant = std::setlocale(LC_NUMERIC, nullptr);
    bool change = false;
    for (const char* nom : {"fr_FR.UTF-8", "fr_FR.utf8", "de_DE.UTF-8"})
        if (std::setlocale(LC_NUMERIC, nom) != nullptr) {
            change = true;
            break;
        }
    EXPECT_EQ(C::ChaineEnReel("2.5"), 2.5);
    EXPECT_EQ(C::ReelEnChaine(2.5), "2.5");
    std::setlocale(LC_NUMERIC, avant.c_str());
    if (!change)
        GTEST_SKIP() << "aucune locale à virgule décimale sur cette machine";
}
