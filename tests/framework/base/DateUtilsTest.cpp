/*
 * Checks how dates become day numbers and back, how they are formatted by pattern and how short
 * dates are read. A date is a double: the whole part counts days from 30 December 1899 and the
 * fraction is the time of day. Formatting and reading follow the settings returned by
 * FormatSettings(), which are shared by the whole process. A test that changes them must therefore
 * call RestoreFrenchFormatSettings, or the tests run after it would see its separators and
 * formats.
 */
#include "framework/base/DateUtils.h"
#include "framework/base/Exception.h"
#include "framework/base/FormatSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(DateUtils, DayNumbersMatchTheClassLibrary)
{
    struct Case {
        int y, m, d;
        double day;
        int weekDay; // 1 = Sunday
    };
    // The rows lie on both sides of day 0, a Saturday, and include the leap day of 2000 and the
    // two ends of the range, years 1 and 9999.
    const Case cases[] = {
        {1899, 12, 30, 0, 7},     {1900, 1, 1, 2, 2},     {1899, 12, 29, -1, 6}, {2007, 9, 3, 39328, 2},
        {2000, 2, 29, 36585, 3},  {1, 1, 1, -693593, 2}, {9999, 12, 31, 2958465, 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.day) << c.y << '-' << c.m << '-' << c.d;
        uint16_t y, m, d;
        // The time is added away from zero. Day -1 at 18:00 is -1.75, whereas -1 + 0.75 = -0.25
        // has a whole part of 0 and would be 30 December.
        DecodeDate(c.day >= 0 ? c.day + 0.75 : c.day - 0.75, y, m, d); // the time never moves the day
        EXPECT_EQ(y * 10000 + m * 100 + d, c.y * 10000 + c.m * 100 + c.d);
        EXPECT_EQ(DayOfWeek(c.day), c.weekDay) << c.day;
    }
}

TEST(DateUtils, RefusesDatesThatDoNotExist)
{
    double d;
    EXPECT_FALSE(TryEncodeDate(2007, 2, 29, d));
    EXPECT_FALSE(TryEncodeDate(2007, 13, 1, d));
    EXPECT_FALSE(TryEncodeDate(0, 1, 1, d));
    EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, d));
    // 1900 is divisible by 100 but not by 400, so it has no 29 February.
    EXPECT_THROW(EncodeDate(1900, 2, 29), EConvertError);
    uint16_t y, m, dd;
    EXPECT_THROW(DecodeDate(std::numeric_limits<double>::quiet_NaN(), y, m, dd), EConvertError);
    EXPECT_THROW(DecodeDate(1e300, y, m, dd), EConvertError);
    // 3000000 lies beyond 2958465, the number of 31 December 9999.
    EXPECT_THROW(FormatDateTime("dd", 3e6), EConvertError);
}

TEST(DateUtils, TimesRoundToTheMillisecondAndNegativeDatesKeepTheirTime)
{
    uint16_t h, n, s, ms;
    DecodeTime(EncodeTime(13, 45, 30, 250), h, n, s, ms);
    EXPECT_EQ((std::array<int, 4>{h, n, s, ms}), (std::array<int, 4>{13, 45, 30, 250}));
    // -1.25 is 29 December 1899 at 06:00.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", -1.25), "29/12/1899 06:00");
    // Before day 0 the time is subtracted: -1 - 0.25. Adding it would give -0.75, which is 30
    // December at 18:00.
    EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
    // A time a hair before midnight is the next day at midnight, never "24:00".
    EXPECT_EQ(FormatDateTime("dd/mm hh:nn:ss", EncodeDate(2007, 12, 31) + 0.9999999999), "01/01 00:00:00");
}

TEST(DateUtils, IsoWeekNumbers)
{
    struct Case {
        int y, m, d, week;
    };
    // An ISO week starts on Monday and belongs to the year of its Thursday. Monday 29 December
    // 2008 has its Thursday on 1 January 2009, hence week 1, while Sunday 3 January 2010 still
    // closes week 53 of 2009.
    const Case cases[] = {{2007, 9, 3, 36}, {2008, 12, 29, 1}, {2010, 1, 3, 53}, {2009, 12, 31, 53},
                          {2005, 1, 1, 53}, {2007, 1, 1, 1},   {2012, 12, 31, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(WeekOfTheYear(EncodeDate(c.y, c.m, c.d)), c.week) << c.y << '-' << c.m << '-' << c.d;
    // Here Monday is 1 and Sunday 7, unlike DayOfWeek above, where Sunday is 1.
    EXPECT_EQ(DayOfTheWeek(EncodeDate(2007, 9, 9)), 7);
}

TEST(DateUtils, FormatsWithTheFrenchPatterns)
{
    // Day, month, hour, minute and second are single digits, so padded and unpadded forms give
    // different texts.
    const double d = EncodeDateTime(2007, 9, 3, 8, 5, 7, 42);
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // "mm" is the month, except after an hour, where it is the minutes: "hh:mm" gives 08:05.
    // Quoted text is copied as it stands, and a missing closing quote lets it run to the end.
    const Case cases[] = {
        {"d/m/yy", "3/9/07"},
        {"dd/mm/yyyy", "03/09/2007"},
        {"ddd dddd", "lun. lundi"},
        {"mmm mmmm MMMM", "sept. septembre septembre"},
        {"h:n:s", "8:5:7"},
        {"hh:mm:ss.zzz", "08:05:07.042"},
        {"hh'h'nn", "08h05"},
        {"\"le\" d mmmm", "le 3 septembre"},
        {"ddddd", "03/09/2007"},
        {"dddddd", "lundi 3 septembre 2007"},
        {"c", "03/09/2007 08:05:07"},
        {"t|tt", "08:05|08:05:07"},
        {"dd/mm/yy hh:nn:ss", "03/09/07 08:05:07"},
        {"'unterminated", "unterminated"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateTime(c.pattern, d), c.expected) << c.pattern;
    // At midnight exactly the time is left out.
    EXPECT_EQ(DateTimeToStr(EncodeDate(2008, 2, 29)), "29/02/2008");
    EXPECT_EQ(FormatDateTime("dddd d mmmm", EncodeDate(2008, 8, 17)), "dimanche 17 août");
}

TEST(DateUtils, TwelveHourClockAndSeparatorsFollowTheSettings)
{
    TFormatSettings& fs = FormatSettings();
    fs.DateSeparator = '-';
    fs.TimeAMString = "AM";
    fs.TimePMString = "PM";
    const double d = EncodeDateTime(2007, 9, 3, 15, 0, 0, 0);
    // The '/' of a pattern is not literal: it stands for DateSeparator.
    EXPECT_EQ(FormatDateTime("dd/mm", d), "03-09");
    EXPECT_EQ(FormatDateTime("h am/pm", d), "3 PM");
    // Half past midnight is hour 12, not 0, on the twelve-hour clock.
    EXPECT_EQ(FormatDateTime("h a/p", EncodeTime(0, 30, 0, 0)), "12 a");
    RestoreFrenchFormatSettings();
}

} // namespace

namespace {

TEST(DateUtils, ShortDatesAreReadInTheOrderOfTheFormat)
{
    struct Cas {
        const char* format;
        char separateur;
        const char* texte;
        double attendu; // 0: refused
    };
    // A text without a year, such as "3/9", is read in the current year.
    const double annee = YearOf(Today());
    const Cas cas[] = {
        {"dd/mm/yyyy", '/', "03/09/2007", EncodeDate(2007, 9, 3)},
        {"dd/mm/yyyy", '/', " 3/9/2007 ", EncodeDate(2007, 9, 3)},
        {"dd/mm/yyyy", '/', "29/02/2008", EncodeDate(2008, 2, 29)},
        {"dd/mm/yyyy", '/', "3/9", EncodeDate(static_cast<int>(annee), 9, 3)},
        {"yyyy-mm-dd", '-', "2007-09-03", EncodeDate(2007, 9, 3)},
        {"mm/dd/yy", '/', "09/03/07", EncodeDate(2007, 9, 3)},
        {"dd/mm/yyyy", '/', "29/02/2007", 0},
        {"dd/mm/yyyy", '/', "32/01/2007", 0},
        {"dd/mm/yyyy", '/', "", 0},
        {"dd/mm/yyyy", '/', "lundi", 0},
        {"dd/mm/yyyy", '/', "03-09-2007", 0},
        {"dd/mm/yyyy", '/', "03/09/2007/1", 0},
        {"dd/mm/yyyy", '/', "3", 0},
        {"dd/mm/yyyy", '/', "03/09/123456", 0},
    };
    // An expected value of 0 means a refusal, so this table cannot hold 30 December 1899, whose
    // number is 0.
    for (const Cas& c : cas) {
        FormatSettings().ShortDateFormat = c.format;
        FormatSettings().DateSeparator = c.separateur;
        // No row expects -1, so a value left unwritten cannot pass for a date that was read.
        double lu = -1;
        EXPECT_EQ(TryStrToDate(c.texte, lu), c.attendu != 0) << c.texte;
        if (c.attendu != 0)
            EXPECT_EQ(lu, c.attendu) << c.texte;
        else
            EXPECT_THROW(StrToDate(c.texte), EConvertError) << c.texte;
    }
    RestoreFrenchFormatSettings();
    try {
        StrToDate("demain");
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, "«\u00a0demain\u00a0» n'est pas une date correcte");
    }
}

} // namespace
