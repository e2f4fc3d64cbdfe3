#include "framework/base/Octets.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// string[n] written in place: length byte, Windows-1252 bytes, zeros up to n, and nothing past the zone.
TEST(Octets, ShortStringInPlace)
{
    struct Cas {
        std::string Texte;
        std::vector<uint8_t> Attendus;
    };
    for (const Cas& c : {Cas{"", {0, 0, 0, 0, 0}}, Cas{"Élé", {3, 0xC9, 'l', 0xE9, 0}},
                         Cas{"abcdef", {4, 'a', 'b', 'c', 'd'}}}) {
        std::array<uint8_t, 6> zone;
        zone.fill(0xAA);
        octets::PutShortString(zone.data(), 4, c.Texte);
        EXPECT_EQ(std::vector<uint8_t>(zone.begin(), zone.begin() + 5), c.Attendus) << c.Texte;
        EXPECT_EQ(zone[5], 0xAA) << c.Texte;
    }
}

} // namespace
