/*
 * Checks sets of school-year weeks, stored as 56 bits in seven bytes, and the calendar functions
 * that link those weeks to dates and months. Dates are day counts and week 1 starts at Rentree, so
 * most cases are written as Rentree plus a number of days. The set operators keep the elements 0
 * and 53 to 55, while week searches, texts and ordering ignore them. Months are given by rank from
 * the first month of the school year, and a week astride two months is treated in two ways: by the
 * days it holds, or by attribution to a single month. Nearly all the tests are tables run through
 * one loop, with the failing case added to the message.
 */
#include "framework/base/DateUtils.h"
#include "framework/time/Semaines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using D = TypeDomaineHebdomadaire;
using TMD = TMethodesDomaine;
using TMC = TMethodesCalendrier;

// Elements go to Inclure as they are, so a test can also pass values outside 1 to 52.
D DomaineDe(std::initializer_list<int> elements)
{
    D d{};
    for (int e : elements)
        d.Inclure(e);
    return d;
}

// Monday 3 September 2007, the first date of the school year in every case below.
const double Rentree = EncodeDate(2007, 9, 3);

// Compares dates as text, which leaves out any time of day held in the fraction.
std::string Jour(double date)
{
    return FormatDateTime("dd/mm/yyyy", date);
}

TEST(DomaineHebdomadaire, LayoutIsSevenBytesWeekByBit)
{
    const D parDefaut;
    EXPECT_TRUE(parDefaut.EstVide());
    // Element e is bit e % 8 of byte e / 8: week 8 is bit 0 of byte 1, week 52 is bit 4 of byte 6,
    // hence 0x10.
    EXPECT_EQ(DomaineDe({1}).Octets[0], 0x02);
    EXPECT_EQ(DomaineDe({8}).Octets[1], 0x01);
    EXPECT_EQ(DomaineDe({52}).Octets[6], 0x10);
    const D toutes = D::Toutes();
    // Element 0 is clear, which makes the first byte 0xFE. The last byte holds weeks 48 to 52 in
    // its low five bits and leaves 53 to 55 clear.
    const uint8_t attendu[7] = {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F};
    EXPECT_EQ(0, std::memcmp(toutes.Octets, attendu, 7));
    EXPECT_EQ(toutes, D::DeA(-3, 60));
    // Byte 0 of the set is the lowest byte of the integer, so the 0xFE of the first byte comes out
    // at the right-hand end.
    EXPECT_EQ(TMD::DomaineEnEntier(toutes), 0x001FFFFFFFFFFFFELL);
    // The high byte is not part of the set.
    EXPECT_EQ(TMD::DomaineDepuisEntier(static_cast<int64_t>(0xAB1FFFFFFFFFFFFEULL)), toutes);
    // 0 and 55 are the ends of the 56-bit storage and are kept although they aren't weeks of the
    // year. 56 would fall in an eighth byte and must be dropped.
    D d = DomaineDe({0, 55, 56, -1});
    EXPECT_TRUE(d.Contient(0));
    EXPECT_TRUE(d.Contient(55));
    EXPECT_FALSE(d.Contient(56));
    EXPECT_EQ(DomaineDe({1, 2, 3}) - DomaineDe({2}), DomaineDe({1, 3}));
    EXPECT_EQ(DomaineDe({1, 2}) & DomaineDe({2, 9}), DomaineDe({2}));
}

// The set operations work on the seven bytes as two overlapping words: each is checked byte by byte, with
// members in every byte, the shared byte 3 (weeks 24 to 31) and the elements outside the year included.
TEST(DomaineHebdomadaire, OperationsActOnEverySevenBytesAlike)
{
    const D ensembles[] = {D{},
                           D::Toutes(),
                           DomaineDe({0}),
                           DomaineDe({55}),
                           DomaineDe({24, 31}),
                           DomaineDe({0, 7, 23, 24, 27, 31, 32, 53, 54, 55}),
                           DomaineDe({1, 8, 16, 25, 30, 39, 47, 52}),
                           DomaineDe({3, 26, 28, 29, 40})};
    for (const D& a : ensembles)
        for (const D& b : ensembles) {
            D et{}, ou{}, sauf{};
            bool vide = true;
            // The expected sets are computed one byte at a time, independently of the operators
            // under test. The casts are there because & and ~ work on int.
            for (int i = 0; i < 7; ++i) {
                et.Octets[i] = uint8_t(a.Octets[i] & b.Octets[i]);
                ou.Octets[i] = uint8_t(a.Octets[i] | b.Octets[i]);
                sauf.Octets[i] = uint8_t(a.Octets[i] & ~b.Octets[i]);
                vide = vide && et.Octets[i] == 0;
            }
            EXPECT_EQ(0, std::memcmp((a & b).Octets, et.Octets, 7));
            EXPECT_EQ(0, std::memcmp((a | b).Octets, ou.Octets, 7));
            EXPECT_EQ(0, std::memcmp((a - b).Octets, sauf.Octets, 7));
            EXPECT_EQ((a & b).EstVide(), vide);
        }
    // EstVide looks at the stored bits, not just at the weeks: a set holding 0 alone is not empty.
    // 27 lies in the shared byte 3.
    EXPECT_FALSE(DomaineDe({0}).EstVide());
    EXPECT_FALSE(DomaineDe({55}).EstVide());
    EXPECT_FALSE(DomaineDe({27}).EstVide());
    // Weeks first to last, bounded to 1..52, against one week at a time.
    for (int premiere = -1; premiere <= 54; ++premiere)
        for (int derniere = premiere - 1; derniere <= 54; ++derniere) {
            // derniere starts one below premiere, so reversed ranges are tried too and must give
            // an empty set.
            D attendu{};
            for (int w = std::max(premiere, 1); w <= std::min(derniere, 52); ++w)
                attendu.Inclure(w);
            // ASSERT stops at the first mismatch; the loops go through some 1,650 pairs, and one
            // fault could fail hundreds of them.
            ASSERT_EQ(D::DeA(premiere, derniere), attendu) << premiere << ".." << derniere;
        }
}

TEST(DomaineHebdomadaire, SearchesLookAtWeeksOneToFiftyTwoOnly)
{
    // premiere also serves as the expected start of the first block, and blocFin as its end.
    struct Case {
        D d;
        int premiere, derniere, nombre;
        bool unSeulBloc;
        int blocFin;
        D enveloppe;
        const char* texte;
    };
    // {1, 2, 3, 5, 9, 10} has six weeks, a first block 1..3 and an envelope 1..10 that fills the
    // gaps. An element outside the year makes EstUnSeulBloc false even when the weeks touch, as in
    // {0, 5, 6}, though the other searches ignore it. With no week at all the numbers are 0.
    const Case cases[] = {
        {D{}, 0, 0, 0, false, 0, D{}, "[]"},
        {D::Toutes(), 1, 52, 52, true, 52, D::Toutes(), "[1..52]"},
        {DomaineDe({1, 2, 3, 5, 9, 10}), 1, 10, 6, false, 3, D::DeA(1, 10), "[1..3,5,9..10]"},
        {DomaineDe({0, 5, 6}), 5, 6, 2, false, 6, D::DeA(5, 6), "[5..6]"},
        {DomaineDe({53, 54, 55}), 0, 0, 0, false, 0, D{}, "[]"},
        {DomaineDe({10, 53}), 10, 10, 1, false, 10, DomaineDe({10}), "[10]"},
        {DomaineDe({52}), 52, 52, 1, true, 52, DomaineDe({52}), "[52]"},
        {D::DeA(40, 52) | DomaineDe({53}), 40, 52, 13, false, 52, D::DeA(40, 52), "[40..52]"},
    };
    for (const auto& c : cases) {
        const std::string nom = TMD::DomaineEnChaine(c.d, 52);
        EXPECT_EQ(nom, c.texte);
        EXPECT_EQ(TMD::PremiereSemaine(c.d), c.premiere) << nom;
        EXPECT_EQ(TMD::DerniereSemaine(c.d), c.derniere) << nom;
        EXPECT_EQ(TMD::NombreDeSemaines(c.d), c.nombre) << nom;
        EXPECT_EQ(TMD::EstUnSeulBloc(c.d), c.unSeulBloc) << nom;
        // Left unset on purpose: PremierBloc has to write both, even for an empty set.
        int p, q;
        TMD::PremierBloc(c.d, p, q);
        EXPECT_EQ(p, c.premiere) << nom;
        EXPECT_EQ(q, c.blocFin) << nom;
        EXPECT_EQ(TMD::Enveloppe(c.d), c.enveloppe) << nom;
    }
    // Ranks start at 1, and NiemeSemaine answers 0 when there is no such week.
    const D d = DomaineDe({3, 7, 9});
    EXPECT_EQ(TMD::NiemeSemaine(d, 2), 7);
    EXPECT_EQ(TMD::NiemeSemaine(d, 4), 0);
    EXPECT_EQ(TMD::NiemeSemaine(d, 0), 0);
    EXPECT_EQ(TMD::RangDeLaSemaine(d, 7), 2);  // second present week
    EXPECT_EQ(TMD::RangDeLaSemaine(d, 5), 4);  // fourth absent week (1, 2, 4, 5)
    // The second argument is the last element shown: 9 cuts the block 9..10 down to a lone 9.
    EXPECT_EQ(TMD::DomaineEnChaine(DomaineDe({1, 2, 3, 5, 9, 10}), 9), "[1..3,5,9]");
}

TEST(DomaineHebdomadaire, SetsOfUpToTwoHundredFiftySixMembersAsText)
{
    // 32 bytes, bits 0 to 255. Byte 31 starts at 248, so its two top bits are 254 and 255. A bound
    // above the capacity must stop at 255, and a negative one gives no member.
    TypeEnsemble256 e{};
    e.Octets[31] = 0xC0; // 254 and 255
    e.Octets[0] = 0x02;
    EXPECT_EQ(TMD::DomaineEnChaine(e, 255), "[1,254..255]");
    EXPECT_EQ(TMD::DomaineEnChaine(e, 1000), "[1,254..255]");
    EXPECT_EQ(TMD::DomaineEnChaine(e, -5), "[]");
}

TEST(Calendrier, WeekNumbersCountFromTheFirstDate)
{
    struct Case {
        double date;
        int semaine;
    };
    // The division by 7 rounds down: the seven days before Rentree are week 0, and the eighth day
    // before is in week -1. Rounding toward zero would put the day before Rentree in week 1.
    // Nothing is bounded at the end of the year, so day 364 is in week 53.
    const Case cases[] = {{Rentree, 1},      {Rentree + 0.99, 1}, {Rentree + 6, 1},  {Rentree + 7, 2},   {Rentree - 1, 0},
                          {Rentree - 7, 0},  {Rentree - 8, -1},   {Rentree - 14, -1}, {Rentree + 7 * 52, 53}};
    for (const auto& c : cases)
        EXPECT_EQ(TMC::NumeroDeSemaine(false, c.date, Rentree), c.semaine) << Jour(c.date);
    // With the flag set, the number is the calendar one: 3 September 2007 is in week 36. School
    // week 18 starts on 31 December 2007, which already belongs to week 1 of 2008.
    EXPECT_EQ(TMC::NumeroDeSemaine(true, Rentree, Rentree), 36);
    EXPECT_EQ(TMC::NumeroDeSemaineEnChaine(3, false, Rentree), "3");
    EXPECT_EQ(TMC::NumeroDeSemaineEnChaine(3, true, Rentree), "38");
    EXPECT_EQ(TMC::NumeroDeSemaineEnChaine(18, true, Rentree), "1");
    // Here the number is the count of weeks to add, so 1 gives the day that opens what
    // NumeroDeSemaine calls week 2.
    EXPECT_EQ(TMC::DateDeLaSemaine(1, Rentree), "10/09/2007");
}

TEST(Calendrier, WeekdaysAndMonths)
{
    // The day before Wednesday of week 2, and before Sunday of week 2.
    EXPECT_EQ(Jour(TMC::VeilleDuJourDeLaSemaine(2, 4, Rentree)), "11/09/2007");
    // Days are numbered from Sunday = 1, yet the week runs from Monday: the Sunday of week 2 is 16
    // September, at its end.
    EXPECT_EQ(Jour(TMC::VeilleDuJourDeLaSemaine(2, 1, Rentree)), "15/09/2007");
    EXPECT_EQ(Jour(TMC::VeilleDuJourDeLaSemaine(1, 2, Rentree)), "02/09/2007");
    // Noon, to show that a time of day doesn't shift the result.
    const double mercredi = EncodeDate(2007, 9, 5) + 0.5;
    struct Proche {
        int jour;
        const char* attendu;
        const char* attenduIso;
    };
    // The nearest such day may be before or after. From Wednesday 5 September, Sunday is 2
    // September, three days back, and not the 9th, four days ahead. The ISO form counts from
    // Monday = 1, so 7 is Saturday 8 in one and Sunday 2 in the other.
    const Proche proches[] = {{1, "02/09/2007", "03/09/2007"}, {2, "03/09/2007", "04/09/2007"},
                              {4, "05/09/2007", "06/09/2007"}, {5, "06/09/2007", "07/09/2007"},
                              {7, "08/09/2007", "02/09/2007"}};
    for (const auto& p : proches) {
        EXPECT_EQ(Jour(TMC::JourLePlusProche(p.jour, mercredi)), p.attendu) << p.jour;
        EXPECT_EQ(Jour(TMC::JourLePlusProcheISO(p.jour, mercredi)), p.attenduIso) << p.jour;
    }
    EXPECT_EQ(TMC::MoisDeRang(1, Rentree), 9);
    EXPECT_EQ(TMC::MoisDeRang(4, Rentree), 12);
    // Ranks wrap round the year: 9 + 4 = 13 becomes January.
    EXPECT_EQ(TMC::MoisDeRang(5, Rentree), 1);
    EXPECT_EQ(TMC::MoisDeRang(13, Rentree), 9);
    EXPECT_EQ(Jour(TMC::PremierJourDuMois(2, false, Rentree)), "01/10/2007");
    // With the flag set, the answer is the Monday of the week that holds the 1st: 1 November 2007
    // is a Thursday, so 29 October.
    EXPECT_EQ(Jour(TMC::PremierJourDuMois(3, true, Rentree)), "29/10/2007");
    EXPECT_EQ(Jour(TMC::PremierJourDuMois(5, false, Rentree)), "01/01/2008");
    EXPECT_EQ(TMC::NomDuMois(8, true, true), "Août");
    EXPECT_EQ(TMC::NomDuMois(2, false, false), "févr.");
    // NomDuMois takes a calendar month, not a rank, and gives an empty text for 13 where
    // MoisDeRang wraps.
    EXPECT_EQ(TMC::NomDuMois(13, true, false), "");
}

TEST(Calendrier, WeeksOfEachMonthOfTheSchoolYear)
{
    struct Mois {
        int rang;
        bool borne;
        int premiere, derniere;
    };
    // A week astride two months counts in both: week 13, from 26 November to 2 December, opens
    // December. Rank 13 is the following September, weeks 53 to 57. Bounded to the year it becomes
    // 53 to 52, a range whose first is above its last, so a loop over it does nothing.
    const Mois mois[] = {{1, false, 1, 4},   {2, false, 5, 9},    {4, false, 13, 18},
                         {12, true, 48, 52}, {13, false, 53, 57}, {13, true, 53, 52}};
    for (const auto& m : mois) {
        int p, q;
        TMC::SemainesDuMois(m.rang, m.borne, Rentree, p, q);
        EXPECT_EQ(p, m.premiere) << m.rang;
        EXPECT_EQ(q, m.derniere) << m.rang;
    }
    // A school year starting mid-week: its first month's earlier days still fall in week 1.
    int p, q;
    TMC::SemainesDuMois(1, true, EncodeDate(2007, 9, 12), p, q);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(q, 3);
}

TEST(Calendrier, MonthOfAWeekGoesWhereMostOfItsDaysAre)
{
    struct Case {
        int semaine;
        int premiere, derniere, mois, rang;
    };
    // A week has seven days, so two months can't tie, and the winner is the month of its Thursday.
    // The ranges therefore follow on without overlap: 1..4, 5..8, 9..13, 14..17, 18..22.
    const Case cases[] = {
        {1, 1, 4, 9, 1},     // September: its last day is a Sunday
        {5, 5, 8, 10, 2},    // October ends on a Wednesday: its last week goes to November
        {9, 9, 13, 11, 3},   // 29 Oct - 4 Nov
        {13, 9, 13, 11, 3},  // 26 Nov - 2 Dec: two December days only
        {14, 14, 17, 12, 4}, // December starts on a Saturday, ends on a Monday
        {18, 18, 22, 1, 5},  // 31 Dec - 6 Jan: the next year
        {48, 44, 48, 7, 11}, // 28 Jul - 3 Aug
        {52, 49, 52, 8, 12}, // August starts on a Friday
    };
    for (const auto& c : cases) {
        int p, q, m, r;
        TMC::MoisDeLaSemaine(c.semaine, Rentree, p, q, m, r);
        // Comparing the four outputs as one vector shows them together when a case fails.
        EXPECT_EQ((std::vector<int>{p, q, m, r}), (std::vector<int>{c.premiere, c.derniere, c.mois, c.rang}))
            << "week " << c.semaine;
    }
}

TEST(DomaineHebdomadaire, SetsFromDates)
{
    struct Case {
        bool jusqua, inclus;
        double date;
        D attendu;
    };
    // Without jusqua the set holds the date's week alone, otherwise the weeks from 1 up to it.
    // With inclus false, the Monday that opens week 3 gives 1..2, and the first day of the year
    // gives nothing. After the year, jusqua keeps all 52 weeks while the single week is empty.
    const Case cases[] = {
        {false, true, Rentree - 1, D{}},          {true, true, Rentree - 1, D{}},
        {false, true, Rentree + 14, DomaineDe({3})}, {true, true, Rentree + 14, D::DeA(1, 3)},
        {true, false, Rentree + 14, D::DeA(1, 2)}, {true, false, Rentree, D{}},
        {true, true, Rentree + 7 * 52, D::Toutes()}, {false, true, Rentree + 7 * 52, D{}},
        {false, true, Rentree + 7 * 51 + 6, DomaineDe({52})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TMD::DomaineDeLaDate(c.jusqua, c.inclus, c.date, Rentree), c.attendu)
            << Jour(c.date) << ' ' << c.jusqua << c.inclus;

    // The two dates can come in either order: day 20 is in week 3, day 3 in week 1. If one of them
    // is outside the year the result is empty, not cut to the year.
    EXPECT_EQ(TMD::DomaineEntreDeuxDates(Rentree + 20, Rentree + 3, Rentree), D::DeA(1, 3));
    EXPECT_EQ(TMD::DomaineEntreDeuxDates(Rentree + 3, Rentree + 20, Rentree), D::DeA(1, 3));
    EXPECT_EQ(TMD::DomaineEntreDeuxDates(Rentree - 1, Rentree + 20, Rentree), D{});
    EXPECT_EQ(TMD::DomaineEntreDeuxDates(Rentree + 3, Rentree + 7 * 52, Rentree), D{});
}

TEST(DomaineHebdomadaire, AlternationsAndOrder)
{
    struct Case {
        D d;
        bool ajouter, debut;
        int cycle, nombre;
        D attendu;
    };
    // Weeks are taken in groups of cycle. In 1..8 by pairs, the second of each pair is removed; in
    // {1, 9} by threes with debut, the first of each is added: 1, 4, 7. From week 2 the pairs are
    // (2, 3) and (4, 5), so 3 and 5 are put in. An empty set has no week to count from and stays
    // empty, and a cycle of 0 changes nothing.
    const Case cases[] = {
        {D::DeA(1, 8), false, false, 2, 1, DomaineDe({1, 3, 5, 7})},
        {DomaineDe({1, 9}), true, true, 3, 2, DomaineDe({1, 4, 7, 9})},
        {D::DeA(1, 6), false, false, 3, 1, DomaineDe({1, 2, 4, 5})},
        {DomaineDe({2, 5, 53}), true, false, 2, 1, DomaineDe({2, 3, 5, 53})}, // counted from week 2
        {D{}, true, false, 2, 1, D{}},
        {D::DeA(1, 4), false, false, 0, 1, D::DeA(1, 4)},
    };
    for (const auto& c : cases) {
        D d = c.d;
        TMD::AlternerSemaines(d, c.ajouter, c.debut, c.cycle, c.nombre);
        EXPECT_EQ(TMD::DomaineEnChaine(d, 52), TMD::DomaineEnChaine(c.attendu, 52));
        // The text stops at 52, so this second check is the one that sees whether 53 was kept.
        EXPECT_EQ(d, c.attendu);
    }
    // Weeks are compared from the last one back, and the set with the later week comes first. Both
    // end at 10 here, then 2 beats 1, so the first set goes after. Elements outside the year don't
    // count, which makes {5, 53} and {0, 5} equal.
    EXPECT_EQ(TMD::ComparerDomainesParLaFin(DomaineDe({1, 10}), DomaineDe({2, 10})), 1);
    EXPECT_EQ(TMD::ComparerDomainesParLaFin(DomaineDe({5}), D{}), -1);
    EXPECT_EQ(TMD::ComparerDomainesParLaFin(DomaineDe({5, 52}), DomaineDe({1, 5})), -1);
    EXPECT_EQ(TMD::ComparerDomainesParLaFin(DomaineDe({5, 53}), DomaineDe({0, 5})), 0);
}

TEST(DomaineHebdomadaire, MonthSets)
{
    auto mois = [](std::initializer_list<int> rangs) {
        TypeEnsembleMois m = 0;
        for (int r : rangs)
            InclureMois(m, r);
        return m;
    };
    // October holds weeks 5 to 8 by attribution, 5 to 9 by its days.
    EXPECT_EQ(TMD::MoisComplets(D::DeA(5, 13), true, Rentree), mois({2, 3}));
    EXPECT_EQ(TMD::MoisComplets(D::DeA(5, 13), false, Rentree), mois({2, 3}));
    EXPECT_EQ(TMD::MoisComplets(D::DeA(5, 8), true, Rentree), mois({2}));
    // Week 9 holds 29 to 31 October, so by days October is incomplete without it.
    EXPECT_EQ(TMD::MoisComplets(D::DeA(5, 8), false, Rentree), mois({}));
    EXPECT_EQ(TMD::MoisComplets(D::Toutes(), false, Rentree), mois({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(TMD::MoisComplets(D::Toutes(), true, Rentree), mois({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(TMD::MoisComplets(D{}, true, Rentree), 0);
    EXPECT_EQ(TMD::DomaineDesMois(mois({2}), Rentree), D::DeA(5, 9));
    // Rank 13 lies beyond week 52 and adds nothing; September alone gives 1..4.
    EXPECT_EQ(TMD::DomaineDesMois(mois({1, 13}), Rentree), D::DeA(1, 4));
    EXPECT_EQ(TMD::PremierMois(mois({3, 7})), 3);
    EXPECT_EQ(TMD::DernierMois(mois({3, 7})), 7);
    EXPECT_EQ(TMD::PremierMois(mois({0, 14})), 0);
    EXPECT_EQ(TMD::DernierMois(mois({0, 14})), 0);
}

TEST(DatesEnTexte, FormatTextsAreReadGroupByGroup)
{
    struct Case {
        const char* format;
        int j, d, m, y;
        bool fyy;
    };
    // The groups are looked for in the order j, d, m, y, and one that comes too late counts as 0:
    // "dd jjjj" has no j, "d yyyy mm" no m. "fyy" sets the flag and leaves y at 0.
    const Case cases[] = {{"jjjj d mmmm yyyy", 4, 1, 4, 4, false}, {"dd mm fyy", 0, 2, 2, 0, true},
                          {"d yyyy mm", 0, 1, 0, 4, false},        {"mm dd", 0, 0, 2, 0, false},
                          {"dd jjjj", 0, 2, 0, 0, false}};
    for (const auto& c : cases) {
        FormatDateAnalyse a = AnalyserFormatDate(c.format);
        EXPECT_EQ((std::vector<int>{a.J, a.D, a.M, a.Y, a.AnneeSiDifferente}),
                  (std::vector<int>{c.j, c.d, c.m, c.y, c.fyy}))
            << c.format;
    }
    EXPECT_EQ(NombreDeRepetitions("dddx", 'd'), 3);
    // Repetitions count only from the start of the text.
    EXPECT_EQ(NombreDeRepetitions("xd", 'd'), 0);
    EXPECT_EQ(FormaterDate(4, 1, 4, 4, Rentree), "lundi 3 septembre 2007");
    EXPECT_EQ(FormaterDate(0, 2, 2, 2, Rentree), "03/09/07");
    // A count of 0 drops the part along with its separator.
    EXPECT_EQ(FormaterDate(0, 2, 2, 0, Rentree), "03/09");
}

} // namespace
