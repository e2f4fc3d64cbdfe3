/*
 * Checks the texts and row tables built to show a calendar's periods. The date functions turn a
 * week domain and the Monday that opens the year into first and last days. The listing functions
 * fill a temporary table, owned through the caller's pointer, whose rows depend on the mode asked
 * for; the tests copy these rows into plain values to compare them. The same pointer is passed
 * from one listing to the next and freed once at the end.
 */
#include "model/calendar/TextesPeriodes.h"

#include "BaseCalendrier.h"

namespace {

using TextesPeriodesTest = vok::test::BaseCalendrier;

// Union of blocks of weeks, each given by its first and last week, both included.
TypeDomaineHebdomadaire Semaines(std::initializer_list<std::pair<int32_t, int32_t>> blocs)
{
    TypeDomaineHebdomadaire d{};
    for (auto [premiere, derniere] : blocs)
        d = d | TypeDomaineHebdomadaire::DeA(premiere, derniere);
    return d;
}

// Copy of a table row that can be compared as a whole. The expected rows are written as bare
// lists, so the order of the fields matters.
struct Ligne {
    std::string libelle, abreviation;
    TypeDomaineHebdomadaire semaines;
    uint32_t alternance, nombre, cle, periode;
    bool operator==(const Ligne&) const = default;
};

std::vector<Ligne> Lignes(TLignePeriode* table)
{
    std::vector<Ligne> lignes;
    // The answer 0 asks the walk to go on; another value would stop it and cut the copy short.
    PourChaqueLigne(table, [&](TLignePeriode& l) {
        lignes.push_back({LibelleLigne(l), AbreviationLigne(l), l.Semaines, l.Alternance, l.NombreSemaines, l.CleTri,
                          l.Periode});
        return 0;
    });
    return lignes;
}

TEST(TextesPeriodesDates, FirstAndLastDaysOfWeeks)
{
    const double lundi = EncodeDate(2008, 9, 1);
    EXPECT_EQ(TexteDateDebutSemaines(Semaines({{1, 3}}), 0, lundi), "1er septembre 08");
    EXPECT_EQ(TexteDateDebutSemaines(Semaines({{2, 3}}), 0, lundi), "8 septembre 08");
    EXPECT_EQ(TexteDateFinSemaines(Semaines({{2, 3}}), 0, lundi), "21 septembre 08");
    // The second argument is a number of days added to the result: week 3 ends on Sunday 21, and
    // -2 gives Friday 19.
    EXPECT_EQ(TexteDateFinSemaines(Semaines({{2, 3}}), -2, lundi), "19 septembre 08");
    EXPECT_EQ(TexteDateDebutSemaines(Semaines({{10, 10}}), 0, lundi), "3 novembre 08");
    // Gaps do not matter, as only the last week counts: week 18 ends 125 days after 1 September,
    // on 4 January.
    EXPECT_EQ(TexteDateFinSemaines(Semaines({{1, 1}, {18, 18}}), 0, lundi), "4 janvier 09");
    EXPECT_EQ(TexteDateDebutSemaines({}, 0, lundi), "");
    // An empty domain gives an empty text, but the date function still returns a date: the year's
    // first day, without the offset.
    EXPECT_EQ(DateDebutSemaines({}, 3, lundi), lundi);
    EXPECT_EQ(DateFinSemaines(Semaines({{1, 1}}), 0, lundi), lundi + 6);
}

TEST_F(TextesPeriodesTest, RowsOfACalendarsPeriods)
{
    const uint32_t c = AjouterCalendrier("Trimestres", 0);
    AjouterCalendrier("Semestres", 1);
    // T1 is cut in two by weeks it does not hold; week 10 is a holiday week.
    ASSERT_TRUE(CreerPeriode("T1", Semaines({{1, 7}, {10, 14}}), c));
    const uint32_t t1 = PeriodeCourante();
    ASSERT_TRUE(ModifierAbreviationPeriodeCourante("1"));
    const uint32_t t2 = Periode("T2", 15, 30, c);
    ASSERT_TRUE(ModifierAbreviationPeriodeCourante("2"));
    Periode("S1", 1, 20, 2);
    SemainesFeriees() = Semaines({{10, 10}});
    const uint32_t defaut = AlternanceDePeriode(t1, c);

    TLignePeriode* table = nullptr;
    ListerPeriodesDuCalendrierDeRang(1, table, ModeLignesCompletes);
    ASSERT_NE(table, nullptr);
    // A period is cut into one row per block of consecutive weeks. Both T1 rows carry the count
    // for the whole period: 7 + 5 weeks less the holiday week 10, that is 11. In these rows the
    // sort key is the first week times 100 plus that count: 111, 1011 and 1516.
    EXPECT_EQ(Lignes(table), (std::vector<Ligne>{
                                 {"T1", "1", Semaines({{1, 7}}), defaut, 11, 111, t1},
                                 {"T1", "1", Semaines({{10, 14}}), defaut, 11, 1011, t1},
                                 {"T2", "2", Semaines({{15, 30}}), AlternanceDePeriode(t2, c), 16, 1516, t2}}));

    // The table from the previous call is passed again and ends up with the new rows alone, three
    // and not six.
    ListerPeriodesDuCalendrierDeRang(1, table, ModeLignesNumerotees);
    const std::vector<Ligne> numerotees = Lignes(table);
    ASSERT_EQ(numerotees.size(), 3u);
    // The number in brackets is the block's rank in its period; T2, in one block, gets none.
    EXPECT_EQ(numerotees[0].libelle, "T1 (1)");
    EXPECT_EQ(numerotees[1].libelle, "T1 (2)");
    EXPECT_EQ(numerotees[2].libelle, "T2");
    EXPECT_EQ(numerotees[0].alternance, 1u) << "not computed";
    EXPECT_EQ(numerotees[0].abreviation, "");

    ListerPeriodesDuCalendrierDeRang(1, table, ModeLignesPeriodes);
    // One row per period here, with the blocks left together, and the count and sort key stay at
    // 0.
    EXPECT_EQ(Lignes(table), (std::vector<Ligne>{{"T1", "1", Semaines({{1, 7}, {10, 14}}), 1, 0, 0, t1},
                                                 {"T2", "2", Semaines({{15, 30}}), 1, 0, 0, t2}}));

    // Weeks only: rows equal on label and weeks are kept once.
    Periode("T2bis", 15, 30, c);
    ListerPeriodesDuCalendrierDeRang(1, table, ModeLignesSemaines);
    // T2bis has the same weeks as T2, so the count is still three: T1's two blocks and a single
    // row for weeks 15 to 30. Such a row stands for no particular period, hence number 0.
    EXPECT_EQ(NombreLignes(table), 3u);
    EXPECT_EQ(Lignes(table)[0].periode, 0u);

    // A walk stops at the first non-zero answer.
    int32_t vues = 0;
    // The second row answers 7, which ends the walk and becomes its result. A null table has no
    // rows to visit and gives 0.
    EXPECT_EQ(PourChaqueLigne(table, [&](TLignePeriode&) { return ++vues == 2 ? 7 : 0; }), 7);
    EXPECT_EQ(PourChaqueLigne(nullptr, [](TLignePeriode&) { return 1; }), 0);

    // The other calendar holds S1 only; a rank out of 1 and 2 leaves the table alone.
    ListerPeriodesDuCalendrierDeRang(2, table, ModeLignesLibelles);
    ASSERT_EQ(NombreLignes(table), 1u);
    TLignePeriode* gardee = table;
    ListerPeriodesDuCalendrierDeRang(3, table, ModeLignesLibelles);
    EXPECT_EQ(table, gardee);
    // Freeing also resets the caller's pointer, and counting the rows of a null table gives 0.
    LibererTableTemporaire(table);
    EXPECT_EQ(table, nullptr);
    EXPECT_EQ(NombreLignes(table), 0u);
}

TEST_F(TextesPeriodesTest, ACalendarWithTheFullYearOnlyGivesNoTable)
{
    const uint32_t c = AjouterCalendrier("Annuel", 2);
    ASSERT_TRUE(CreerRelation(IdentAlternanceParDefaut(), IdentPeriodeAnneeComplete(), c));
    TLignePeriode* table = nullptr;
    // The listing starts from a table that has been created, and must still hand back null when
    // the full-year period is all there is to show.
    CreerTablePeriodesCalendrier(table);
    ListerPeriodesDuCalendrierDeRang(1, table, ModeLignesCompletes);
    EXPECT_EQ(table, nullptr);
    ListerPeriodesDuCalendrierDeRang(2, table, ModeLignesCompletes);
    EXPECT_EQ(table, nullptr) << "no calendar of rank 2";
}

TEST_F(TextesPeriodesTest, AlternationTexts)
{
    TLignePeriode ligne{};
    ligne.Alternance = Alternance("H");
    // Numerator over the number of weeks in the year, 36 for this fixture.
    EXPECT_EQ(TexteAlternanceLigne(ligne), "H  ( 36/36 )");
    ligne.Alternance = Alternance("Q1");
    EXPECT_EQ(TexteAlternanceLigne(ligne), "Q1  ( 18/36 )");
    ligne.Alternance = IdentAlternanceParDefaut();
    EXPECT_EQ(TexteAlternanceLigne(ligne), "?") << "numerator 0";
    // An alternation number without a row gives the same question mark as a zero numerator.
    ligne.Alternance = 999;
    EXPECT_EQ(TexteAlternanceLigne(ligne), "?");

    ligne.NombreSemaines = 12;
    EXPECT_EQ(NombreSemainesLigne(ligne), "12");
}

} // namespace
