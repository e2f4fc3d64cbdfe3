#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Little-endian byte helpers of the program's binary records: the writer appends byte by byte, the reader checks
// every read against what remains of its span and never reads past it.

namespace octets {

inline void PutU16(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline uint16_t GetU16(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}
inline void PutU32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}
inline uint32_t GetU32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
// An unsigned value of its first `n` bytes, 1 to 4 (a narrower file field).
inline uint32_t GetUN(const uint8_t* p, size_t n)
{
    uint32_t v = 0;
    for (size_t i = n; i-- > 0;)
        v = v << 8 | p[i];
    return v;
}
inline void PutUN(uint8_t* p, size_t n, uint32_t v)
{
    for (size_t i = 0; i < n; ++i, v >>= 8)
        p[i] = uint8_t(v);
}
inline void PutDouble(uint8_t* p, double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i)
        p[i] = uint8_t(bits >> (8 * i));
}
inline double GetDouble(const uint8_t* p)
{
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= uint64_t(p[i]) << (8 * i);
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

// The first `count` characters of a UTF-8 text.
std::string Utf8Prefix(std::string_view utf8, size_t count);

class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : Out(out) {}
    void Bytes(const void* data, size_t n)
    {
        auto p = static_cast<const uint8_t*>(data);
        Out.insert(Out.end(), p, p + n);
    }
    void Zeros(size_t n) { Out.insert(Out.end(), n, 0); }
    void U8(uint8_t v) { Out.push_back(v); }
    void Bool(bool v) { Out.push_back(v ? 1 : 0); }
    void I16(int16_t v)
    {
        Out.push_back(uint8_t(v));
        Out.push_back(uint8_t(uint16_t(v) >> 8));
    }
    void I32(int32_t v) { U32(uint32_t(v)); }
    void U32(uint32_t v)
    {
        uint8_t b[4];
        PutU32(b, v);
        Bytes(b, 4);
    }
    void F64(double v)
    {
        uint8_t b[8];
        PutDouble(b, v);
        Bytes(b, 8);
    }
    // string[n]: the length byte and all n character bytes (zeros past the text); `utf8` is converted.
    void ShortString(std::string_view utf8, size_t n);

private:
    std::vector<uint8_t>& Out;
};

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> in) : In(in) {}
    size_t Remaining() const { return In.size() - Pos; }
    size_t Position() const { return Pos; }
    bool Fits(size_t n) const { return n <= Remaining(); }
    // Each read gives false, reading nothing, when the bytes are not all there.
    bool Bytes(void* data, size_t n)
    {
        if (!Fits(n))
            return false;
        if (n)
            std::memcpy(data, In.data() + Pos, n);
        Pos += n;
        return true;
    }
    bool Skip(size_t n)
    {
        if (!Fits(n))
            return false;
        Pos += n;
        return true;
    }
    bool U8(uint8_t& v) { return Bytes(&v, 1); }
    bool Bool(bool& v)
    {
        uint8_t b;
        if (!U8(b))
            return false;
        v = b != 0;
        return true;
    }
    bool I16(int16_t& v)
    {
        uint8_t b[2];
        if (!Bytes(b, 2))
            return false;
        v = int16_t(GetU16(b));
        return true;
    }
    bool U32(uint32_t& v)
    {
        uint8_t b[4];
        if (!Bytes(b, 4))
            return false;
        v = GetU32(b);
        return true;
    }
    bool I32(int32_t& v)
    {
        uint32_t u;
        if (!U32(u))
            return false;
        v = int32_t(u);
        return true;
    }
    bool F64(double& v)
    {
        uint8_t b[8];
        if (!Bytes(b, 8))
            return false;
        v = GetDouble(b);
        return true;
    }
    // string[n]; a length byte above n is taken as n.
    bool ShortString(std::string& utf8, size_t n);
    // The next n bytes without moving on; only those that remain when fewer do.
    std::span<const uint8_t> Peek(size_t n) const { return In.subspan(Pos, n < Remaining() ? n : Remaining()); }

private:
    std::span<const uint8_t> In;
    size_t Pos = 0;
};

} // namespace octets
