/*
 * Checks text formatting by directive against exact results, then the refusal of wrong formats,
 * the reading of whole numbers and the writing of floating-point ones. Tables of FormatCase go
 * through Apply, and the expected texts assume the French settings: a decimal comma, non-breaking
 * spaces between thousands and the euro sign. The last test changes the shared settings and
 * restores them.
 */
#include "framework/base/Exception.h"
#include "framework/base/Format.h"
#include "framework/base/FormatSettings.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

struct FormatCase {
    const char* format;
    std::vector<FormatArg> args;
    // Left empty in the table of refusals, where the call must throw before there is a text to
    // compare.
    std::string expected;
};

// Uses the form that takes a pointer and a count, since the number of arguments varies from row to
// row.
std::string Apply(const FormatCase& c)
{
    return FormatList(c.format, c.args.data(), c.args.size());
}

TEST(Format, WritesEachDirectiveAsTheClassLibraryDoes)
{
    const std::string nbsp = "\u00A0";
    const std::string cd = "cd";
    // Halves round away from zero, on the value really stored: 0.125 is exact and gives 0,13, but
    // 2.675 is held slightly below and gives 2,67. A result that rounds to zero loses its minus
    // sign. For "%u", -1 keeps the width of its type, 32 or 64 bits.
    const std::vector<FormatCase> cases = {
        {"abc", {}, "abc"},
        {"100%%", {}, "100%"},
        {"%d", {42}, "42"},
        {"%d", {-7}, "-7"},
        {"%5d|%-5d|", {42, 42}, "   42|42   |"},
        {"%.3d", {-5}, "-005"},
        {"%d", {int64_t(-9000000000)}, "-9000000000"},
        {"%d", {uint32_t(4000000000u)}, "4000000000"},
        {"%d", {std::numeric_limits<uint64_t>::max()}, "18446744073709551615"},
        {"%u", {-1}, "4294967295"},
        {"%u", {int64_t(-1)}, "18446744073709551615"},
        {"%x", {255}, "FF"},
        {"%.4x", {255}, "00FF"},
        {"%x", {-1}, "FFFFFFFF"},
        {"%s-%s", {"ab", cd}, "ab-cd"},
        {"%s", {'c'}, "c"},
        {"%.2s|%4s", {"été", "é"}, "ét|   é"},
        {"%s", {static_cast<const char*>(nullptr)}, ""},
        {"%f", {3.14159}, "3,14"},
        {"%.0f|%.1f", {2.5, -0.25}, "3|-0,3"},
        {"%.2f", {2.675}, "2,67"},
        {"%.2f", {0.125}, "0,13"},
        {"%.2f", {-0.001}, "0,00"},
        {"%8.3f", {-1.5}, "  -1,500"},
        {"%n", {1234567.891}, "1" + nbsp + "234" + nbsp + "567,89"},
        {"%.0n", {999.5}, "1" + nbsp + "000"},
        {"%m", {-1234.5}, "-1" + nbsp + "234,50" + nbsp + "\u20AC"},
        {"%e", {1234.5}, "1,23450000000000E+003"},
        {"%.3e", {-0.000123456}, "-1,23E-004"},
        {"%e", {0.0}, "0,00000000000000E+000"},
        {"%g", {0.1}, "0,1"},
        {"%g", {100.0}, "100"},
        {"%g", {1e20}, "1E020"},
        {"%g", {0.00001}, "1E-005"},
        {"%g", {0.0001}, "0,0001"},
        {"%.3g", {1234.5}, "1,23E003"},
        {"%G|%D|%S", {1.5, 2, "x"}, "1,5|2|x"},
        {"%*d|%-*d|%.*f", {4, 1, 3, 2, 1, 1.25}, "   1|2  |1,3"},
        {"%1:s %0:s %s", {"a", "b"}, "b a b"},
        {"%g", {std::numeric_limits<double>::infinity()}, "INF"},
    };
    // An index also moves the place from which later directives read: in "%1:s %0:s %s" the last
    // one follows argument 0 and takes argument 1, hence "b a b".
    for (const auto& c : cases)
        EXPECT_EQ(Apply(c), c.expected) << c.format;
}

TEST(Format, PointerIsAllHexDigitsOfAnAddress)
{
    EXPECT_EQ(Format("%p", {nullptr}), std::string(sizeof(void*) * 2, '0'));
    int x = 0;
    // The address changes from run to run, so only the number of digits is compared: 16 with
    // eight-byte pointers.
    EXPECT_EQ(Format("%p", {static_cast<const void*>(&x)}).size(), sizeof(void*) * 2);
}

TEST(Format, RefusesBadTextsAndMismatchedArguments)
{
    // Types are not converted: an integer is refused by "%f" and 1.5 by "%d". The minus must come
    // before the width, an index must name an argument that is present, and excessive widths are
    // refused whether written in the format or passed through '*'.
    const std::vector<FormatCase> cases = {
        {"%", {}, ""},
        {"%d", {}, ""},
        {"%d %d", {1}, ""},
        {"%d", {1.5}, ""},
        {"%f", {1}, ""},
        {"%s", {1}, ""},
        {"%d", {"1"}, ""},
        {"%p", {1}, ""},
        {"%q", {1}, ""},
        {"%5-d", {1}, ""},
        {"%5", {1}, ""},
        {"%3:d", {1, 2}, ""},
        {"%*d", {1.0, 1}, ""},
        {"%*d", {100000000, 1}, ""},
        {"%99999999d", {1}, ""},
        {"%*:d", {-1, 1}, ""},
    };
    for (const auto& c : cases)
        EXPECT_THROW(Apply(c), EConvertError) << c.format;
    try {
        Format("%d + %s", {1, 2});
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Le format '%d + %s' est incorrect ou ne correspond pas à ses arguments");
    }
}

TEST(Format, ReadsWholeNumbers)
{
    int32_t v = 0;
    // Spaces around the number are accepted, though not inside it, as "1 2" shows below. The
    // smallest value matters because its magnitude, 2147483648, does not fit in an int32_t.
    EXPECT_TRUE(TryStrToInt(" -2147483648 ", v));
    EXPECT_EQ(v, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(StrToInt("+42"), 42);
    for (const char* bad : {"", "-", "2147483648", "1 2", "0x10", "1.5", "99999999999999999999"})
        EXPECT_FALSE(TryStrToInt(bad, v)) << bad;
    EXPECT_THROW(StrToInt("abc"), EConvertError);
}

TEST(Format, FollowsTheDecimalSeparatorOfTheSettings)
{
    FormatSettings().DecimalSeparator = '.';
    EXPECT_EQ(Format("%.1f %g", {1.25, 0.5}), "1.3 0.5");
    RestoreFrenchFormatSettings();
    EXPECT_EQ(FloatToStr(0.5), "0,5");
    // The exponent is not padded here, whereas "%g" writes at least three digits: 1E20 against
    // 1E020.
    EXPECT_EQ(FloatToStr(-1e20), "-1E20");
    EXPECT_EQ(FloatToStr(1.5e-7), "1,5E-7");
    // Fifteen significant digits are kept.
    EXPECT_EQ(FloatToStr(1.0 / 3), "0,333333333333333");
}

} // namespace
