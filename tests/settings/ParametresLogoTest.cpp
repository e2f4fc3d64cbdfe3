#include "settings/ParametresLogo.h"

#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using vok::test::GardeEmplacementBase;
using Image = std::array<uint8_t, TailleImageParametresLogo>;

// The layout of the block, worked out from its table: positions of each field, little-endian integers,
// string[50] as a length byte and 50 character bytes.
Image ImageAttendue(const std::vector<std::pair<size_t, std::vector<uint8_t>>>& champs)
{
    Image image{};
    for (const auto& [position, octets] : champs)
        std::copy(octets.begin(), octets.end(), image.begin() + std::ptrdiff_t(position));
    return image;
}

const std::vector<std::pair<size_t, std::vector<uint8_t>>> ChampsParDefaut = {
    {0, {1}},                                   // AfficherLogo
    {4, {84, 0, 0, 0}},                         // LargeurLogo
    {8, {84, 0, 0, 0}},                         // HauteurLogo
    {12, {1, 1, 1, 1}},                         // texte, proportions, à droite, cadre
    {271, {1, 1, 1, 1, 1}},                     // LignesVisibles
    {378, {9, 0, 9, 0, 8, 0, 8, 0, 8, 0}},      // TaillesLignes
    {388, {2, 0, 2, 0, 0, 0, 1, 0, 0, 0}},      // StylesLignes
};

TEST(ParametresLogo, DefaultsAreWrittenByteForByteAsTheTableLaysThemOut)
{
    Image image;
    image.fill(0xAA); // free bytes come back as zeros
    EcrireParametresLogo(TParametresLogo{}, image);
    EXPECT_EQ(image, ImageAttendue(ChampsParDefaut));
    EXPECT_EQ(LireParametresLogo(image), TParametresLogo{});
}

TEST(ParametresLogo, EveryFieldHasItsPlace)
{
    TParametresLogo p;
    p.AfficherLogo = false;
    p.LargeurLogo = 252;
    p.HauteurLogo = 0x1234;
    p.AfficherCadre = false;
    p.LignesTexte[1] = "Collège";
    p.LignesTexte[4] = std::string(60, 'x'); // cut at 50
    p.LignesVisibles[2] = false;
    p.Police1 = "Arial";
    p.Police2 = "Times";
    p.TaillesLignes[4] = 14;
    p.StylesLignes[0] = 3;
    p.AlignementTexte = 2;
    Image image{};
    EcrireParametresLogo(p, image);

    auto champs = ChampsParDefaut;
    champs[0] = {0, {0}};
    champs[1] = {4, {252, 0, 0, 0}};
    champs[2] = {8, {0x34, 0x12, 0, 0}};
    champs[3] = {12, {1, 1, 1, 0}};
    champs[4] = {271, {1, 1, 0, 1, 1}};
    champs[5] = {378, {9, 0, 9, 0, 8, 0, 8, 0, 14, 0}};
    champs[6] = {388, {3, 0, 2, 0, 0, 0, 1, 0, 0, 0}};
    champs.push_back({16 + 51, {7, 'C', 'o', 'l', 'l', 0xE8, 'g', 'e'}}); // Windows-1252
    std::vector<uint8_t> longue(51, 'x');
    longue[0] = 50;
    champs.push_back({16 + 4 * 51, longue});
    champs.push_back({276, {5, 'A', 'r', 'i', 'a', 'l'}});
    champs.push_back({327, {5, 'T', 'i', 'm', 'e', 's'}});
    champs.push_back({420, {2}});
    EXPECT_EQ(image, ImageAttendue(champs));

    TParametresLogo relu = LireParametresLogo(image);
    EXPECT_EQ(relu.LignesTexte[4], std::string(50, 'x'));
    relu.LignesTexte[4] = p.LignesTexte[4];
    EXPECT_EQ(relu, p);

    // A length byte beyond 50 in a stored block reads 50 characters, never past the field.
    image[16] = 200;
    EXPECT_EQ(LireParametresLogo(image).LignesTexte[0].size(), 50u);
}

TEST(ParametresLogo, EveryResetOfABaseGivesTheDefaults)
{
    GardeEmplacementBase emplacement(3);
    InfosBase().ParametresLogo.fill(0x55);
    InitialiserInfosBase(NumeroBaseCouranteDemande);
    EXPECT_EQ(ParametresLogoCourants(), TParametresLogo{});
    TParametresLogo p;
    p.LignesTexte[0] = "Lycée";
    FixerParametresLogoCourants(p);
    EXPECT_EQ(ParametresLogoCourants(), p);
    InitialiserParametresLogo();
    EXPECT_EQ(ParametresLogoCourants(), TParametresLogo{});
}

TEST(ParametresLogo, SizeBoundsFollowThePicture)
{
    struct Cas {
        int32_t Largeur, Hauteur;
        bool Garder;
        TLimitesLogo Attendu; // width min, max, height min, max
    };
    const Cas cas[] = {
        // Trunc(4 x 84) = 336 reaches 253: the width limits the size.
        {400, 100, true, {112, 252, 28, 63}},
        {100, 100, true, {28, 84, 28, 84}},
        // 3 x 84 = 252: still the height, whose minimum follows the width of 28.
        {300, 100, true, {28, 252, 9, 84}},
        {100, 200, true, {28, 42, 56, 84}},
        {400, 100, false, {28, 252, 28, 84}},
        {1, 1, false, {28, 252, 28, 84}},
    };
    for (const Cas& c : cas) {
        TLimitesLogo l;
        ASSERT_TRUE(LimitesLogo(c.Largeur, c.Hauteur, c.Garder, l)) << c.Largeur << "x" << c.Hauteur;
        EXPECT_EQ(l, c.Attendu) << c.Largeur << "x" << c.Hauteur << (c.Garder ? " gardées" : "");
    }
    // A picture without width or height is refused, never divided by.
    TLimitesLogo l{1, 2, 3, 4};
    for (auto [w, h] : {std::pair{0, 100}, std::pair{100, 0}, std::pair{0, 0}, std::pair{-3, 10}})
        for (bool garder : {true, false}) {
            EXPECT_FALSE(LimitesLogo(w, h, garder, l));
            EXPECT_EQ(l, (TLimitesLogo{1, 2, 3, 4}));
        }
}

} // namespace
