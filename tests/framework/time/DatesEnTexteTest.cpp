/*
 * Checks how sets of school weeks become French text, either as a span of dates or as a single
 * day. Each case combines a week set, day offsets counted from Monday as 0, a format string and
 * the first Monday of the year F, and compares the whole resulting string. Week 1 is the week of
 * F, so every expected date can be worked out from it.
 */
#include "framework/base/DateUtils.h"
#include "framework/time/Semaines.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using D = TypeDomaineHebdomadaire;
using TMD = TMethodesDomaine;

// Builds the set from an empty one, so no week is present besides those listed.
D Semaines(std::initializer_list<int> elements)
{
    D d{};
    for (int e : elements)
        d.Inclure(e);
    return d;
}

// Monday 3 September 2007, the first date of the school year.
const double F = EncodeDate(2007, 9, 3);

TEST(DatesEnTexte, SpansOfWeeks)
{
    struct Case {
        D d;
        int debut, fin;
        const char* format;
        const char* attendu;
    };
    // The span runs from day debut of the first week to day fin of the last. For weeks 17 and 18,
    // F plus 16 weeks is 24 December 2007, and the Friday of the week after is 4 January 2008.
    // With the month in letters, a shared month or year is written once, while numeric dates are
    // written out in full. Week 53 adds nothing: beside week 1 it changes nothing, and alone it
    // gives "?" like the empty set.
    const Case cases[] = {
        {Semaines({1}), 0, 4, "duau d mmmm yyyy", "du 3 au 7 septembre 2007"},
        {Semaines({1}), 0, 4, "tiret dd mm", "03/09 - 07/09"},
        {Semaines({1}), 0, 0, "duau d mmmm yyyy", "le 3 septembre 2007"},
        {Semaines({1}), 0, 0, "tiret dd mm", "03/09"},
        {Semaines({1}), 0, 4, "  DuAu d MMMM yyyy ", "du 3 au 7 septembre 2007"},
        {Semaines({1, 2}), 0, 4, "duau dd mm yyyy", "du 03/09/2007 au 14/09/2007"},
        {Semaines({1}), 0, 4, "duau dd mmm yy", "du 03 au 07 sept. 07"},
        {Semaines({4, 5}), 0, 4, "duau d mmmm yyyy", "du 24 septembre au 5 octobre 2007"},
        {Semaines({17, 18}), 0, 4, "duau d mmmm yyyy", "du 24 décembre 2007 au 4 janvier 2008"},
        {Semaines({17, 18}), 0, 4, "duau d mmmm fyy", "du 24 décembre 07 au 4 janvier 08"},
        {Semaines({1}), 0, 4, "duau d mmmm fyy", "du 3 au 7 septembre"},
        {Semaines({17, 18}), 0, 4, "tiret dd mm yy", "24/12/07 - 04/01/08"},
        {Semaines({1}), 0, 4, "duau jjjj d mmmm yyyy", "du lundi 3 au vendredi 7 septembre 2007"},
        {Semaines({1}), 2, 2, "au d mmmm", "5 septembre"},
        {Semaines({1}), 0, 4, "au d mmmm", "3 au 7 septembre"},
        {Semaines({1, 53}), 0, 0, "duau d mmmm yyyy", "le 3 septembre 2007"},
        {D{}, 0, 4, "duau d mmmm yyyy", "?"},
        {Semaines({53}), 0, 4, "tiret dd mm", "?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TMD::PeriodeEnChaine(c.d, c.debut, c.fin, c.format, F), c.attendu) << c.format;
}

TEST(DatesEnTexte, OneDay)
{
    // With several weeks in the set the first one counts: week 2 starts on 10 September, and
    // offset 2 gives Wednesday 12.
    EXPECT_EQ(TMD::DateEnChaine(Semaines({2, 5}), 2, "le jjjj d mmmm yyyy", F), "le mercredi 12 septembre 2007");
    EXPECT_EQ(TMD::DateEnChaine(Semaines({1}), 0, "dd mm yy", F), "03/09/07");
    EXPECT_EQ(TMD::DateEnChaine(Semaines({1}), 4, "dd mmmm", F), "07 septembre");
    EXPECT_EQ(TMD::DateEnChaine(D{}, 0, "dd mm yy", F), "?");
}

} // namespace
