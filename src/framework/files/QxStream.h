#pragma once

#include <cstdint>

#include "framework/base/Serialisation.h"
#include "framework/base/Streams.h"

// Size-prefixed blocks in streams: the byte count n as 4 bytes little-endian, then the n bytes.
class TQxStream {
public:
    TQxStream() = delete;

    // True when the count and the n bytes were written.
    static bool EcrireBloc(TStream& flux, const void* octets, int32_t n);
    // True when the stored count is n and n bytes were read. A block of another size fills what fits
    // and answers false; in every case the stream is left after the block. Nothing is raised.
    static bool LireBloc(TStream& flux, void* tampon, int32_t n);
    // The same, but a longer stored block also answers true with its first n bytes (the planning option
    // records of a later layout keep what they know of it).
    static bool LireBlocAuMoins(TStream& flux, void* tampon, int32_t n);
    // The stored count of the block that follows, the stream left where it was; -1 when it cannot be read.
    static int64_t TailleBlocSuivant(TStream& flux);

private:
    // The stored count (-1 when it cannot be read) and whether the bytes that fit were all read.
    static int64_t Lire(TStream& flux, void* tampon, int32_t n, bool& complet);
};

// A formatter that also reads and writes size-prefixed blocks on its own stream (its EcrireBloc and
// LireBloc answer the bytes written or read; a block of another size reads short).
class TQxStreamInfo : public TBinaryFormatterWithSize {
public:
    using TBinaryFormatterWithSize::TBinaryFormatterWithSize;
};
