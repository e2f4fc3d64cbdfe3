/*
 * Checks sets of bits at two levels: static operations on raw 32-bit words, and an array that has
 * a size in places. Raw operations and storage work on whole words, while searches for a free
 * place stop at the array's size, and several tests sit on that difference. Ranks start at 1 and
 * places at 0. The two small helpers build an array from a list of places and read it back as a
 * set.
 */
#include "framework/services/BitSet.h"

#include <limits>
#include <set>

namespace {

// Stands for an open bound in Compter: as first argument it counts from the start, as second up to
// the end.
constexpr int32_t Absent = std::numeric_limits<int32_t>::min();

TArrayOfBit Tableau(int32_t taille, std::initializer_list<int32_t> positions)
{
    TArrayOfBit t(taille);
    for (int32_t p : positions)
        t.Inclure(p);
    return t;
}

std::set<int32_t> Positions(const TArrayOfBit& t)
{
    std::set<int32_t> s;
    // Scans whole words rather than Taille() places, so bits left beyond the size show up too.
    for (int32_t p = 0; p < t.NombreMots() * 32; ++p)
        if (t.Contient(p))
            s.insert(p);
    return s;
}

} // namespace

TEST(BitSet, TextOfOneWord)
{
    const std::vector<std::pair<BitSet, std::string>> cas = {
        {0b100111, "[0..2,5]"}, {0b11000, "[3..4]"}, {0, "[]"}, {0xFFFFFFFFu, "[0..31]"},
        {0x80000000u, "[31]"},  {0b101, "[0,2]"},    {0xC0000001u, "[0,30..31]"},
    };
    for (const auto& [mot, texte] : cas)
        EXPECT_EQ(TMethodesBitSet::Texte(mot), texte) << mot;
}

TEST(BitSet, LongSetsCoverWholeWords)
{
    BitSet a[2] = {0xFFFFFFFFu, 0xFFFFFFFFu};
    BitSet b[2] = {0, 0};
    TMethodesBitSet::Inclure(33, b);
    TMethodesBitSet::Inclure(63, b);
    EXPECT_TRUE(TMethodesBitSet::Contient(63, b));
    // Size 34 covers two words, and every bit of the last one counts.
    EXPECT_EQ(TMethodesBitSet::Compter(b, 34), 2);
    BitSet r[2] = {0, 0};
    // Size 33 needs two words, so both are cleared, not just bit 32 of the second.
    TMethodesBitSet::Vider(a, 33);
    EXPECT_EQ(a[1], 0u);
    TMethodesBitSet::Union(a, b, r, 40);
    EXPECT_EQ(r[1], b[1]);
    TMethodesBitSet::Exclure(33, b);
    EXPECT_FALSE(TMethodesBitSet::Contient(33, b));
}

TEST(ArrayOfBit, FullArrayAnswersItsSize)
{
    TArrayOfBit t(40);
    for (int32_t p = 0; p < 40; ++p)
        t.Inclure(p);
    EXPECT_EQ(t.NombreMots(), 2);
    // A search without result has two forms: PremierLibre and NiemeOccupe answer the size,
    // NiemeLibreApres answers -1.
    EXPECT_EQ(t.PremierLibre(), 40);
    EXPECT_EQ(t.NiemeOccupe(41), 40);
    EXPECT_EQ(t.NiemeOccupe(33), 32);
    EXPECT_EQ(t.NiemeOccupe(0), -1);
    EXPECT_EQ(t.NiemeLibreApres(1, -1), -1);
    EXPECT_EQ(t.DernierOccupe(), 39);
    EXPECT_EQ(t.Compter(Absent, Absent), 40);
}

TEST(ArrayOfBit, RankAndPlaceQueriesAcrossWords)
{
    // 70 places, all occupied but 33 and 68.
    TArrayOfBit t(70);
    for (int32_t p = 0; p < 70; ++p)
        if (p != 33 && p != 68)
            t.Inclure(p);
    EXPECT_EQ(t.PremierLibre(), 33);
    EXPECT_EQ(t.NiemeOccupe(34), 34);
    EXPECT_EQ(t.NiemeOccupe(67), 67);
    // Places 0 to 67 without 33 hold 67 occupied ones; 68 is free, so the 68th is at 69. There is
    // no 69th, hence the size, 70, on the next line.
    EXPECT_EQ(t.NiemeOccupe(68), 69);
    EXPECT_EQ(t.NiemeOccupe(69), 70);
    EXPECT_EQ(t.NiemeLibreApres(1, -1), 33);
    EXPECT_EQ(t.NiemeLibreApres(2, 0), 68);
    EXPECT_EQ(t.NiemeLibreApres(1, 33), 68);
    EXPECT_EQ(t.NiemeLibreApres(3, 0), -1);
    EXPECT_EQ(t.NiemeLibreApres(1, 69), -1);
    EXPECT_EQ(t.NiemeLibreApres(0, 0), -1);
    EXPECT_EQ(t.NiemeLibreApres(1, -2), -1);

    EXPECT_EQ(t.Compter(0, 9), 10);
    // Both bounds are included: 31 to 64 makes 34 places, less the free 33.
    EXPECT_EQ(t.Compter(31, 64), 33);
    EXPECT_EQ(t.Compter(33, 33), 0);
    EXPECT_EQ(t.Compter(64, 10), 0);
    EXPECT_EQ(t.Compter(Absent, 31), 32);
    EXPECT_EQ(t.Compter(60, Absent), 9);
    EXPECT_EQ(TArrayOfBit(0).Compter(Absent, Absent), 0);

    // Places beyond the size are never free.
    TArrayOfBit court(3);
    court.Inclure(0);
    EXPECT_EQ(court.NiemeLibreApres(2, -1), 2);
    EXPECT_EQ(court.NiemeLibreApres(3, -1), -1);
}

TEST(ArrayOfBit, RemoveAndInsertShiftAcrossWords)
{
    auto un = Tableau(32, {0, 5});
    un.Supprimer(0);
    EXPECT_EQ(Positions(un), (std::set<int32_t>{4}));
    auto deux = Tableau(32, {0, 5});
    deux.Inserer(0);
    EXPECT_EQ(Positions(deux), (std::set<int32_t>{1, 6}));

    auto t = Tableau(96, {0, 31, 32, 64, 95});
    t.Supprimer(1);
    // Place 0 is before the removed one and stays; the others drop by one, so 32 crosses into the
    // first word as 31.
    EXPECT_EQ(Positions(t), (std::set<int32_t>{0, 30, 31, 63, 94}));
    EXPECT_EQ(t.Taille(), 96);

    auto i = Tableau(96, {0, 31, 32, 64, 95});
    i.Inserer(1);
    // 95 would move to 96, outside the array, and is lost; the size does not grow.
    EXPECT_EQ(Positions(i), (std::set<int32_t>{0, 32, 33, 65}));

    auto bord = Tableau(64, {30, 31, 63});
    bord.Supprimer(31);
    EXPECT_EQ(Positions(bord), (std::set<int32_t>{30, 62}));
    auto bord2 = Tableau(64, {30, 31, 62});
    bord2.Inserer(31);
    EXPECT_EQ(Positions(bord2), (std::set<int32_t>{30, 32, 63}));

    TArrayOfBit vide;
    vide.Supprimer(0);
    vide.Inserer(0);
    EXPECT_EQ(vide.NombreMots(), 0);
}

TEST(ArrayOfBit, ShrinkingKeepsTheBitsOfKeptWords)
{
    auto t = Tableau(64, {39, 40, 63});
    t.SetTaille(33);
    // 33 places still need two words, so bits 39, 40 and 63 survive. DernierOccupe sees them,
    // while NiemeOccupe is capped at the size.
    EXPECT_EQ(t.NombreMots(), 2);
    EXPECT_EQ(t.Taille(), 33);
    EXPECT_EQ(t.DernierOccupe(), 63);
    EXPECT_EQ(t.NiemeOccupe(1), 33);
    t.SetTaille(32);
    EXPECT_EQ(t.NombreMots(), 1);
    t.SetTaille(64);
    // Going down to 32 dropped the second word, and growing again brings it back empty.
    EXPECT_EQ(t.DernierOccupe(), -1);
}
