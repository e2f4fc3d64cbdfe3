#include "framework/base/Octets.h"

#include "framework/base/ChaineUnicode.h"

namespace octets {

namespace {

// Decodes one UTF-8 character at `i`, moving `i` past it; a malformed byte counts as one character U+FFFD.
char32_t NextUtf8(std::string_view s, size_t& i)
{
    auto b = uint8_t(s[i]);
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (extra == 0) {
        ++i;
        return b;
    }
    if (extra < 0 || i + size_t(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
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

std::string Utf8Prefix(std::string_view utf8, size_t count)
{
    size_t i = 0;
    for (size_t n = 0; n < count && i < utf8.size(); ++n)
        NextUtf8(utf8, i);
    return std::string(utf8.substr(0, i));
}

void ByteWriter::ShortString(std::string_view utf8, size_t n)
{
    std::string bytes = Utf8VersWindows1252(utf8);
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
    size_t len = std::min<size_t>(In[Pos], n);
    utf8 = Windows1252VersUtf8(std::string_view(reinterpret_cast<const char*>(In.data() + Pos + 1), len));
    Pos += n + 1;
    return true;
}

} // namespace octets
