/*
 * Tests colour arithmetic: the named sets, conversions between a colour and hue-based models, and
 * small helpers on bytes and pixels. Two scales are in use: U works in degrees and percentages
 * held in doubles, while TTLS holds integers from 0 to 240. Lightening, darkening and placing a
 * colour on a background are checked by converting the result back and reading its luminance. A
 * TColor has red in its low byte, whereas CouleurHexa takes the usual red-first notation.
 */
#include <gtest/gtest.h>

#include "framework/services/QxConstantes.h"
#include "framework/services/UtilitairesCouleur.h"

#include <set>
#include <vector>

namespace {

using U = TUtilitairesCouleur;

TEST(ColourSets, TwentyNamedSetsFromLightToDark)
{
    const auto& jeux = JeuxCouleursPredefinis();
    const std::vector<std::string> noms{"Souris", "Ardoise", "Tomette", "Olive", "Caramel", "Iris", "Menthe",
                                        "Givré", "Violette", "Chocolat", "Noisette", "Amande", "Bonbon", "Mauve",
                                        "Bleuet", "Mandarine", "Prairie", "Fraise", "Chamois", "Banquise"};
    ASSERT_EQ(jeux.size(), noms.size());
    for (size_t i = 0; i < jeux.size(); ++i) {
        EXPECT_EQ(jeux[i].Nom, noms[i]);
        EXPECT_FALSE(jeux[i].EstVide());
    }
    // Colours are stored red low: the triple D6D98D is red D6, green D9, blue 8D.
    EXPECT_EQ(jeux[3].Couleurs[2], 0x8DD9D6);
    EXPECT_EQ(jeux[19].Couleurs[6], 0xB07902);
    // The default border colour has to stay equal to the fourth colour of the default set.
    EXPECT_EQ(JeuCouleursParDefaut().Couleurs[3], CouleurBordureParDefaut);
    EXPECT_EQ(CouleurBordureParDefaut, 0xB3B3B3);
    EXPECT_TRUE(TJeuxCouleurs{}.EstVide());
}

TEST(ColourConversions, HslAndHsvBothWays)
{
    // The fields follow h, s, l, v, sv, but the conversions return h, l, s and h, v, s: mind the
    // order in the calls below.
    struct Cas {
        TColor couleur;
        double h, s, l, v, sv;
    };
    // Results are rounded to whole numbers, so exact comparison works. C9CC66 has a highest part
    // of 204 (80 %) and a lowest of 102 (40 %): lightness 60, value 80, both saturations 50, and a
    // hue of 61.8 that becomes 62. Greys have hue 0.
    const std::vector<Cas> cas{
        {clWhite, 0, 0, 100, 100, 0},
        {clRed, 0, 100, 50, 100, 100},
        {clBlack, 0, 0, 0, 0, 0},
        {CouleurHexa(0x00FF00), 120, 100, 50, 100, 100},
        {CouleurHexa(0x0000FF), 240, 100, 50, 100, 100},
        {CouleurHexa(0x808000), 60, 100, 25, 50, 100},
        {CouleurHexa(0xC9CC66), 62, 50, 60, 80, 50},
    };
    for (const Cas& c : cas) {
        double h, s, l;
        U::CouleurVersTSL(c.couleur, h, l, s);
        EXPECT_EQ(h, c.h) << std::hex << c.couleur;
        EXPECT_EQ(s, c.s) << std::hex << c.couleur;
        EXPECT_EQ(l, c.l) << std::hex << c.couleur;
        double v, sv;
        U::CouleurVersTSV(c.couleur, h, v, sv);
        EXPECT_EQ(h, c.h) << std::hex << c.couleur;
        EXPECT_EQ(v, c.v) << std::hex << c.couleur;
        EXPECT_EQ(sv, c.sv) << std::hex << c.couleur;
    }
    // Back to colours: primaries and greys exactly; ties (127.5) go to the even byte.
    EXPECT_EQ(U::TSLVersCouleur(100, 0, 0), clWhite);
    // The way back takes lightness or value first, then saturation, then hue.
    EXPECT_EQ(U::TSLVersCouleur(50, 100, 0), clRed);
    EXPECT_EQ(U::TSLVersCouleur(50, 100, 240), CouleurHexa(0x0000FF));
    EXPECT_EQ(U::TSVVersCouleur(100, 100, 120), CouleurHexa(0x00FF00));
    EXPECT_EQ(U::TSVVersCouleur(100, 100, 300), CouleurHexa(0xFF00FF));
    EXPECT_EQ(U::TSVVersCouleur(50, 0, 0), CouleurHexa(0x808080));
    EXPECT_EQ(U::TSLVersCouleur(50, 0, 0), CouleurHexa(0x808080));
}

TEST(ColourConversions, IntegerHls)
{
    // Greys get hue 160, the same as blue, with saturation 0. For 128 the luminance is (256 * 240
    // + 255) / 510, cut to 120.
    EXPECT_EQ(CouleurVersTLS(CouleurRGB(128, 128, 128)), (TTLS{160, 120, 0}));
    EXPECT_EQ(CouleurVersTLS(clWhite), (TTLS{160, 240, 0}));
    EXPECT_EQ(CouleurVersTLS(clRed), (TTLS{0, 120, 240}));
    EXPECT_EQ(CouleurVersTLS(CouleurHexa(0x0000FF)), (TTLS{160, 120, 240}));
    for (TColor c : {clRed, clWhite, clBlack, CouleurHexa(0x0000FF), CouleurHexa(0x00FF00)})
        EXPECT_EQ(TLSVersCouleur(CouleurVersTLS(c)), c) << std::hex << c;

    // Lighten raises luminance halfway to 240, darken takes 7/12 of it.
    const TColor l100 = TLSVersCouleur({0, 100, 200});
    // Checked first, because a rounding loss on the way through bytes would shift the 170 expected
    // next.
    ASSERT_EQ(CouleurVersTLS(l100).Luminance, 100);
    // 100 + (240 - 100) / 2 = 170.
    EXPECT_EQ(CouleurVersTLS(Eclaircir(true, l100)).Luminance, 170);
    EXPECT_EQ(Eclaircir(false, l100), l100);
    // Red has luminance 120, and 120 * 7 / 12 = 70 is what remains.
    EXPECT_EQ(CouleurVersTLS(Assombrir(true, clRed)).Luminance, 70);
    EXPECT_EQ(Assombrir(false, clRed), clRed);

    EXPECT_EQ(CouleurTexteContrastee(clBlack), clYellow);
    EXPECT_EQ(CouleurTexteContrastee(clWhite), clBlack);
    // Blue and red both have luminance 120 on this scale yet get different text colours, so that
    // figure alone cannot decide.
    EXPECT_EQ(CouleurTexteContrastee(CouleurHexa(0x0000FF)), clYellow);
    EXPECT_EQ(CouleurTexteContrastee(clRed), clBlack);
}

TEST(ColourConversions, ColourOnBackgroundNeverGoesBelowBlack)
{
    // Red starts at 120: it goes up to 210 on black and down to 90 on white.
    EXPECT_EQ(CouleurVersTLS(CouleurSurFond(clRed, clBlack)).Luminance, 210);
    EXPECT_EQ(CouleurVersTLS(CouleurSurFond(clRed, clWhite)).Luminance, 90);
    // Luminance 20 on a light background: 0, not a wrapped value.
    const TColor sombre = TLSVersCouleur({0, 20, 240});
    // At luminance 0 the colour is black whatever its hue and saturation.
    EXPECT_EQ(CouleurSurFond(sombre, clWhite), clBlack);
}

TEST(ColourConversions, ByteOrderGreysAndEquality)
{
    // The outer bytes change places and the high byte is dropped.
    EXPECT_EQ(U::InverserRougeBleu(static_cast<TColor>(0x7F112233)), 0x332211);
    EXPECT_EQ(U::RVB(1, 2, 3), 0x030201);
    // The high byte is ignored; 404041 fails because one part differs by 1.
    EXPECT_TRUE(U::EstGrisRVB(0xFF404040));
    EXPECT_FALSE(U::EstGrisRVB(0x00404041));
    EXPECT_TRUE(U::EstGris(0x808080));
    EXPECT_FALSE(U::EstGris(0x808081));
    // Equality here looks at the low three bytes only.
    EXPECT_TRUE(U::CouleursEgales(0x01123456, 0x7F123456));
    EXPECT_FALSE(U::CouleursEgales(0x123456, 0x123457));
}

TEST(ColourConversions, MostFrequentColourKeepsTheFirstToReachTheBestCount)
{
    // Pixels hold blue low: 0x0000FF is blue, the colour value 0xFF0000.
    const std::vector<uint32_t> pixels{0x0000FF, 0xFF0000, 0xFF0000, 0x0000FF, 0x00FF00};
    // Red and blue both occur twice, but red reaches 2 at the third pixel and blue at the fourth.
    EXPECT_EQ(U::CouleurLaPlusFrequente(pixels.data(), pixels.size()), 0x0000FF);
    const std::vector<uint32_t> autre{0x00FF00, 0x0000FF, 0x0000FF, 0x00FF00, 0x0000FF};
    // Blue wins with 3 against 2, although green comes first.
    EXPECT_EQ(U::CouleurLaPlusFrequente(autre.data(), autre.size()), 0xFF0000);
    // No pixels at all gives 0.
    EXPECT_EQ(U::CouleurLaPlusFrequente(nullptr, 0), 0);
}

} // namespace
