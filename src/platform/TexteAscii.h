#pragma once

#include <string>
#include <string_view>

// Case folding of plain ASCII names (table names, extensions, registry keys, unit letters): A-Z become a-z
// (a-z become A-Z), every other byte, UTF-8 ones included, stays as it is.

constexpr char MinusculeAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string MinusculesAscii(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        c = MinusculeAscii(c);
    return r;
}

constexpr char MajusculeAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string MajusculesAscii(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        c = MajusculeAscii(c);
    return r;
}

inline bool EgauxSansCasseAscii(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (MinusculeAscii(a[i]) != MinusculeAscii(b[i]))
            return false;
    return true;
}

// The text without the blanks and control bytes (up to the space) at either end.
constexpr std::string_view RognerAscii(std::string_view s)
{
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ')
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ')
        s.remove_suffix(1);
    return s;
}
