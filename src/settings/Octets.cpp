/*
 * Converts text between UTF-8 and Windows-1252 bytes, and stores strings in fixed-size slots of
 * one length byte plus n bytes on top of that. Both directions share one table for bytes 0x80 to
 * 0x9F, so a change to it affects reading and writing alike.
 */
#include "settings/Octets.h"

namespace settings_bytes {

namespace {

// Code points of bytes 0x80 to 0x9F in Windows-1252; 0 where the code page has no character.
constexpr char32_t Cp1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at `i`, moving `i` past it; a malformed byte counts as one character U+FFFD.
char32_t NextUtf8(std::string_view s, size_t& i)
{
    auto b = uint8_t(s[i]);
    // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot start a
    // character.
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (extra == 0) {
        ++i;
        return b;
    }
    // A sequence cut off by the end of the text consumes one byte, so callers' loops still advance
    // and nothing past the view is read.
    if (extra < 0 || i + size_t(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload: E2 82 AC has extra = 2 and mask 0x0F, giving 2, then
    // 0x82, then 0x20AC.
    char32_t c = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        auto n = uint8_t(s[i + size_t(k)]);
        if ((n & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = c << 6 | (n & 0x3F);
    }
    i += size_t(extra) + 1;
    return c;
}

} // namespace

std::string FromWindows1252(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        auto b = uint8_t(ch);
        char32_t c = b;
        // A byte without a character keeps its own value, 0x81 becoming U+0081, which
        // ToWindows1252 turns back into 0x81.
        if (b >= 0x80 && b < 0xA0)
            c = Cp1252High[b - 0x80] ? Cp1252High[b - 0x80] : b;
        AppendUtf8(out, c);
    }
    return out;
}

std::string ToWindows1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = NextUtf8(utf8, i);
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += char(c);
            continue;
        }
        // Stays '?' for a character the code page lacks, U+FFFD included, so each character yields
        // exactly one byte.
        char b = '?';
        for (int k = 0; k < 32; ++k)
            if (Cp1252High[k] == c || (Cp1252High[k] == 0 && c == char32_t(0x80 + k)))
                b = char(0x80 + k);
        out += b;
    }
    return out;
}

std::string Utf8Prefix(std::string_view utf8, size_t count)
{
    size_t i = 0;
    for (size_t n = 0; n < count && i < utf8.size(); ++n)
        NextUtf8(utf8, i);
    return std::string(utf8.substr(0, i));
}

void ByteWriter::ShortString(std::string_view utf8, size_t n)
{
    // Converting before cutting makes n a count of characters; n must stay within 255 to fit the
    // length byte.
    std::string bytes = ToWindows1252(utf8);
    if (bytes.size() > n)
        bytes.resize(n);
    U8(uint8_t(bytes.size()));
    Bytes(bytes.data(), bytes.size());
    Zeros(n - bytes.size());
}

bool ByteReader::ShortString(std::string& utf8, size_t n)
{
    if (!Fits(n + 1))
        return false;
    // A stored length above n is cut to n, which keeps the read inside the slot.
    size_t len = std::min<size_t>(In[Pos], n);
    utf8 = FromWindows1252(std::string_view(reinterpret_cast<const char*>(In.data() + Pos + 1), len));
    Pos += n + 1;
    return true;
}

} // namespace settings_bytes
