/*
 * Checks reads, writes and copies between memory streams, above all where the position or the
 * count passes the end.
 */
#include "platform/Streams.h"

TEST(Streams, MemoryStreamReadsWritesAndClampsItsPosition)
{
    TMemoryStream m;
    EXPECT_EQ(m.Write("abcdef", 6), 6);
    m.SetPosition(2);
    EXPECT_EQ(m.Write("XY", 2), 2);
    EXPECT_EQ(m.Seek(-100, TSeekOrigin::soCurrent), 0);
    char tampon[10] = {};
    EXPECT_EQ(m.Read(tampon, 10), 6);
    EXPECT_EQ(std::string(tampon, 6), "abXYef");
    EXPECT_EQ(m.Read(tampon, 1), 0);
    EXPECT_EQ(m.Restant(), 0);
    m.SetPosition(4);
    EXPECT_THROW(m.ReadBuffer(tampon, 3), EReadError);
}

TEST(Streams, CopyFromTakesTheWholeSourceOrRefusesMoreThanItHas)
{
    TMemoryStream source(std::vector<uint8_t>{1, 2, 3, 4});
    source.SetPosition(3);
    TMemoryStream cible;
    // A count of 0 copies from the start, whatever the source's position; other counts start at
    // it, so 3 octets from position 2 of 4 are refused.
    EXPECT_EQ(cible.CopyFrom(source, 0), 4);
    EXPECT_EQ(cible.Octets(), (std::vector<uint8_t>{1, 2, 3, 4}));
    source.SetPosition(2);
    EXPECT_THROW(cible.CopyFrom(source, 3), EReadError);
    EXPECT_EQ(cible.Size(), 4);
}
