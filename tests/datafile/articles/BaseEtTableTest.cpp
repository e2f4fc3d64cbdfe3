/*
 * Checks that pairs of a base and a table are ordered by the address of the base, whatever the
 * table, and that a trace describes both sides, with NIL for a null pointer.
 */
#include <gtest/gtest.h>

#include "ArticlesFixture.h"
#include "datafile/articles/Base.h"
#include "datafile/articles/BaseEtTable.h"
#include "datafile/articles/Table.h"

TEST(BaseEtTable, PairsCompareByBaseAloneAndTraceBothSides)
{
    PreparerModeleTest();
    TBase base("essai", 0);
    TTable premiere(ClassOf<TArticleTest>(), 1024, true, nullptr);
    TTable seconde(ClassOf<TArticleTest>(), 1024, true, nullptr);
    TBase autre("autre", 0);
    const TypeBaseEtTable a{&base, &premiere};
    const TypeBaseEtTable b{&base, &seconde};
    const TypeBaseEtTable c{&autre, &premiere};
    EXPECT_EQ(TMethodesBaseEtTable::Comparer(a, b, 0, 0), 0);
    // The expected sign is worked out at run time because the placement of the two bases in memory
    // is not fixed.
    const int32_t ordre = reinterpret_cast<uintptr_t>(&base) < reinterpret_cast<uintptr_t>(&autre) ? -1 : 1;
    EXPECT_EQ(TMethodesBaseEtTable::Comparer(a, c, 0, 0), ordre);
    // Swapping the operands flips the sign, and the 5 passed here changes nothing.
    EXPECT_EQ(TMethodesBaseEtTable::Comparer(c, a, 5, 0), -ordre);

    TCustomTraceur t;
    EXPECT_EQ(TMethodesBaseEtTable::Tracer(a, 0, t), "TypeBaseEtTable\r\n  Base = " + base.TexteCourt()
                                                         + "\r\n  Table = TTable de TArticleTest\r\n");
    EXPECT_EQ(TMethodesBaseEtTable::Tracer(TypeBaseEtTable{}, 0, t),
              "TypeBaseEtTable\r\n  Base = NIL\r\n  Table = NIL\r\n");
}
