/*
 * Checks the memory and file streams: positions, partial reads, copies and in-place writes. Read
 * returns what is available, while ReadBuffer throws when it cannot fill the request.
 */
#include "framework/base/Streams.h"

#include <unistd.h>

#include <cstdio>

TEST(Streams, MemoryStreamReadsWritesAndClampsItsPosition)
{
    TMemoryStream m;
    EXPECT_EQ(m.Write("abcdef", 6), 6);
    m.SetPosition(2);
    EXPECT_EQ(m.Write("XY", 2), 2);
    // Moving before the start stops at 0 instead of failing.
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
    // A count of 0 copies the whole source from its beginning, although its position was 3.
    EXPECT_EQ(cible.CopyFrom(source, 0), 4);
    EXPECT_EQ(cible.Octets(), (std::vector<uint8_t>{1, 2, 3, 4}));
    source.SetPosition(2);
    // Only two bytes remain after position 2, and the refusal comes before anything is written to
    // the target.
    EXPECT_THROW(cible.CopyFrom(source, 3), EReadError);
    EXPECT_EQ(cible.Size(), 4);
}

TEST(Streams, FileStreamMixesReadsAndWritesInPlace)
{
    const std::string chemin = ::testing::TempDir() + "vok_flux_" + std::to_string(::getpid()) + ".bin";
    {
        TFileStream f(chemin, TFileStream::TMode::fmCreate);
        f.WriteBuffer("abcdef", 6);
        f.SetPosition(1);
        char deux[2];
        f.ReadBuffer(deux, 2);
        EXPECT_EQ(std::string(deux, 2), "bc");
        // A write right after a read lands at the position.
        f.WriteBuffer("XY", 2);
        EXPECT_EQ(f.Position(), 5);
        EXPECT_EQ(f.Seek(-100, TSeekOrigin::soEnd), 0);
        f.SetSize(4);
        EXPECT_EQ(f.Size(), 4);
    }
    {
        // The first stream was closed by its scope, so this reads what really reached the file.
        TFileStream f(chemin, TFileStream::TMode::fmOpenRead);
        char tout[8] = {};
        EXPECT_EQ(f.Read(tout, 8), 4);
        EXPECT_EQ(std::string(tout), "abcX");
    }
    std::remove(chemin.c_str());
    EXPECT_THROW(TFileStream(chemin, TFileStream::TMode::fmOpenRead), EFOpenError);
}
