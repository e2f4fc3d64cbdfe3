/*
 * Converts colours between packed RGB and hue-based scales, and derives lighter, darker and
 * contrasting colours. Two families stand side by side: the class methods work in floating point
 * with degrees and percentages, the free functions in integers from 0 to 240. Both take a colour
 * apart into hue, luminance and saturation and rebuild each channel from two levels, m1 and m2,
 * the channels being a third of a turn apart. Rounding makes a round trip approximate, so the
 * results should not be expected to return the exact input.
 */
#include "framework/services/UtilitairesCouleur.h"

#include "framework/services/AssociationCardinalCardinal.h"

#include <algorithm>
#include <cmath>

namespace {

// Red, green and blue as fractions from 0 to 1.
struct RVBReels {
    float r, g, b;
};

RVBReels Composantes(TColor couleur)
{
    return {static_cast<float>(couleur & 0xFF) / 255.0f, static_cast<float>((couleur >> 8) & 0xFF) / 255.0f,
            static_cast<float>((couleur >> 16) & 0xFF) / 255.0f};
}

// Nearest whole number, ties to even (the default rounding mode).
double Arrondi(float x)
{
    return static_cast<double>(std::nearbyint(x));
}

uint8_t Octet(float x)
{
    // Clamped before the cast, because converting an out-of-range float to a byte is undefined. A
    // half gives 127.5, which rounds to the even 128.
    return static_cast<uint8_t>(std::clamp(std::nearbyint(x * 255.0f), 0.0f, 255.0f));
}

// Hue (0..1) of the colour; delta is not 0.
float Teinte(const RVBReels& c, float max, float delta)
{
    // Each term measures how far a channel lies below the maximum, in sixths of a turn; the added
    // half cancels out in the differences below. Pure green gives dR = dB = 2/3, so the hue is
    // 1/3, or 120 degrees.
    const float dR = ((max - c.r) / 6.0f + delta / 2.0f) / delta;
    const float dG = ((max - c.g) / 6.0f + delta / 2.0f) / delta;
    const float dB = ((max - c.b) / 6.0f + delta / 2.0f) / delta;
    float h;
    // Exact comparison works here because max is a copy of one of the three channels.
    if (c.r == max)
        h = dB - dG;
    else if (c.g == max)
        h = 1.0f / 3.0f + dR - dB;
    else
        h = 2.0f / 3.0f + dG - dR;
    // Reds with more blue than green come out negative: (1, 0, 0.5) gives about -0.083, which
    // wraps to 0.917, or 330 degrees.
    if (h < 0)
        h += 1;
    if (h > 1)
        h -= 1;
    return h;
}

// One channel's level at position x of the colour circle: it climbs from m1 to m2 over the first
// sixth, stays at m2 up to one half, falls back until two thirds, then rests at m1. A single wrap
// is enough for a hue within 0..1 shifted by a third.
float CanalTSL(float m1, float m2, float x)
{
    if (x < 0)
        x += 1;
    if (x > 1)
        x -= 1;
    if (6 * x < 1)
        return m1 + (m2 - m1) * 6 * x;
    if (2 * x < 1)
        return m2;
    if (3 * x < 2)
        return m1 + (m2 - m1) * (2.0f / 3.0f - x) * 6;
    return m1;
}

// Integer twin of CanalTSL with 240 units to the turn, so a sixth is 40. The added 20 rounds the
// division by 40.
int32_t CanalTLS(int32_t m1, int32_t m2, int32_t x)
{
    // The remainder of a negative number is negative in C++, hence the second step: -80 becomes
    // 160.
    x = ((x % 240) + 240) % 240;
    if (x < 40)
        return m1 + ((m2 - m1) * x + 20) / 40;
    if (x < 120)
        return m2;
    if (x < 160)
        return m1 + ((m2 - m1) * (160 - x) + 20) / 40;
    return m1;
}

} // namespace

// Swapping twice gives back the three colour bytes: 0xAABBCC becomes 0xCCBBAA and back.
TColor TUtilitairesCouleur::InverserRougeBleu(TColor couleur)
{
    const uint32_t c = static_cast<uint32_t>(couleur);
    return static_cast<TColor>(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
}

void TUtilitairesCouleur::CouleurVersTSL(TColor couleur, double& teinte, double& luminance, double& saturation)
{
    const RVBReels c = Composantes(couleur);
    const float max = std::max({c.r, c.g, c.b}), min = std::min({c.r, c.g, c.b}), delta = max - min;
    const float l = (max + min) / 2;
    float h = 0, s = 0;
    // A grey has no hue and keeps 0 for hue and saturation. With delta above 0, neither divisor
    // below can be 0. Pure red gives hue 0, saturation 100, luminance 50.
    if (delta != 0) {
        s = l < 0.5f ? delta / (max + min) : delta / (2 - max - min);
        h = Teinte(c, max, delta);
    }
    teinte = Arrondi(h * 360);
    saturation = Arrondi(s * 100);
    luminance = Arrondi(l * 100);
}

void TUtilitairesCouleur::CouleurVersTSV(TColor couleur, double& teinte, double& valeur, double& saturation)
{
    const RVBReels c = Composantes(couleur);
    const float max = std::max({c.r, c.g, c.b}), min = std::min({c.r, c.g, c.b}), delta = max - min;
    float h = 0, s = 0;
    // Black has delta 0, so max is above 0 when it divides.
    if (delta != 0) {
        s = delta / max;
        h = Teinte(c, max, delta);
    }
    teinte = Arrondi(h * 360);
    saturation = Arrondi(s * 100);
    valeur = Arrondi(max * 100);
}

// The arguments come in another order than in CouleurVersTSL: luminance, saturation, then hue.
TColor TUtilitairesCouleur::TSLVersCouleur(double luminance, double saturation, double teinte)
{
    const float l = static_cast<float>(luminance / 100), s = static_cast<float>(saturation / 100);
    const float h = static_cast<float>(teinte / 360);
    if (s == 0)
        return CouleurRGB(Octet(l), Octet(l), Octet(l));
    // m2 is the highest channel level and m1 the lowest, with l halfway between. Luminance 50 and
    // saturation 100 give m2 = 1 and m1 = 0.
    const float m2 = l < 0.5f ? l * (1 + s) : l + s - l * s;
    const float m1 = 2 * l - m2;
    return CouleurRGB(Octet(CanalTSL(m1, m2, h + 1.0f / 3.0f)), Octet(CanalTSL(m1, m2, h)),
                      Octet(CanalTSL(m1, m2, h - 1.0f / 3.0f)));
}

TColor TUtilitairesCouleur::TSVVersCouleur(double valeur, double saturation, double teinte)
{
    const float v = static_cast<float>(valeur / 100), s = static_cast<float>(saturation / 100);
    const float h = static_cast<float>(teinte / 360);
    if (s == 0)
        return CouleurRGB(Octet(v), Octet(v), Octet(v));
    // i is the sixth of the circle and f the position within it; p is the lowest level, q falls
    // and t rises along the sixth. Hue 90 at full value and saturation gives i = 1, f = 0.5, q =
    // 0.5, hence the channels 128, 255, 0.
    const float h6 = h * 6;
    const float i = std::floor(h6);
    const float f = h6 - i;
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    float r, g, b;
    switch (static_cast<int>(i)) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
    }
    return CouleurRGB(Octet(r), Octet(g), Octet(b));
}

bool TUtilitairesCouleur::EstGrisRVB(uint32_t pixel)
{
    const uint32_t b = pixel & 0xFF, g = (pixel >> 8) & 0xFF, r = (pixel >> 16) & 0xFF;
    return r == g && g == b;
}

bool TUtilitairesCouleur::EstGris(TColor couleur)
{
    const uint32_t c = static_cast<uint32_t>(couleur);
    return (c & 0xFF) == ((c >> 8) & 0xFF) && (c & 0xFF) == ((c >> 16) & 0xFF);
}

// The XOR leaves the differing bits and the mask drops the top byte, so clWindow and 0x000005
// compare equal: system colours must be resolved beforehand.
bool TUtilitairesCouleur::CouleursEgales(TColor a, TColor b)
{
    return ((static_cast<uint32_t>(a) ^ static_cast<uint32_t>(b)) & 0xFFFFFF) == 0;
}

TColor TUtilitairesCouleur::CouleurLaPlusFrequente(const uint32_t* pixels, size_t nombre)
{
    TAssociationCardinalCardinal comptes(0, false);
    TColor meilleure = 0;
    uint32_t meilleurCompte = 0;
    for (size_t i = 0; i < nombre; ++i) {
        // The swap also clears the pixel's top byte, so pixels that differ only there are counted
        // together.
        const uint32_t couleur = static_cast<uint32_t>(InverserRougeBleu(static_cast<TColor>(pixels[i])));
        const uint32_t compte = comptes.Valeur(couleur) + 1;
        comptes.Affecter(couleur, compte);
        // Strictly greater, so a tie keeps the earlier winner: for the pixels A B B A, B reaches 2
        // first and stays.
        if (compte > meilleurCompte) {
            meilleurCompte = compte;
            meilleure = static_cast<TColor>(couleur);
        }
    }
    return meilleure;
}

TTLS CouleurVersTLS(TColor couleur)
{
    const int32_t r = couleur & 0xFF, g = (couleur >> 8) & 0xFF, b = (couleur >> 16) & 0xFF;
    const int32_t cMax = std::max({r, g, b}), cMin = std::min({r, g, b});
    TTLS tls;
    // Half the divisor is added before dividing, to round; the result stays within 0..240.
    const int32_t l = ((cMax + cMin) * 240 + 255) / 510;
    tls.Luminance = static_cast<uint16_t>(l);
    if (cMax == cMin) {
        // A grey has no hue of its own; 160 is its fixed value here and saturation stays 0.
        // CouleurTexteContrastee sees this hue for mid greys. Returning now also avoids dividing
        // by a zero ecart.
        tls.Teinte = 160;
        return tls;
    }
    const int32_t somme = cMax + cMin, ecart = cMax - cMin;
    tls.Saturation = static_cast<uint16_t>(l <= 120 ? (ecart * 240 + somme / 2) / somme
                                                    : (ecart * 240 + (510 - somme) / 2) / (510 - somme));
    // Distances below the maximum, in units of 40 to a sixth of the circle. Pure green gives rd =
    // bd = 40, hence hue 80, with luminance 120 and saturation 240.
    const int32_t rd = ((cMax - r) * 40 + ecart / 2) / ecart;
    const int32_t gd = ((cMax - g) * 40 + ecart / 2) / ecart;
    const int32_t bd = ((cMax - b) * 40 + ecart / 2) / ecart;
    int32_t h;
    if (r == cMax)
        h = bd - gd;
    else if (g == cMax)
        h = 80 + rd - bd;
    else
        h = 160 + gd - rd;
    if (h < 0)
        h += 240;
    if (h > 240)
        h -= 240;
    tls.Teinte = static_cast<uint16_t>(h);
    return tls;
}

TColor TLSVersCouleur(const TTLS& tls)
{
    const int32_t h = tls.Teinte, l = tls.Luminance, s = tls.Saturation;
    auto octet = [](int32_t v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); };
    if (s == 0) {
        const uint8_t v = octet(l * 255 / 240);
        return CouleurRGB(v, v, v);
    }
    // Levels on the 0..240 scale, turned into bytes by canal. Hue 80, luminance 120, saturation
    // 240 give m2 = 240 and m1 = 0, so the channels are 0, 255, 0.
    const int32_t m2 = l <= 120 ? (l * (240 + s) + 120) / 240 : l + s - (l * s + 120) / 240;
    const int32_t m1 = 2 * l - m2;
    auto canal = [&](int32_t x) { return octet((CanalTLS(m1, m2, x) * 255 + 120) / 240); };
    return CouleurRGB(canal(h + 80), canal(h), canal(h - 80));
}

TColor Eclaircir(bool actif, TColor couleur)
{
    if (!actif)
        return couleur;
    TTLS tls = CouleurVersTLS(couleur);
    // Hue and saturation are kept. Black goes from 0 to 120 and comes back as 0x7F7F7F; 240 stays
    // 240.
    tls.Luminance = static_cast<uint16_t>(tls.Luminance + (240 - tls.Luminance) / 2);
    return TLSVersCouleur(tls);
}

TColor Assombrir(bool actif, TColor couleur)
{
    if (!actif)
        return couleur;
    TTLS tls = CouleurVersTLS(couleur);
    // White goes from 240 to 140 and comes back as 0x949494.
    tls.Luminance = static_cast<uint16_t>(tls.Luminance * 7 / 12);
    return TLSVersCouleur(tls);
}

TColor CouleurSurFond(TColor couleur, TColor fond)
{
    TTLS tls = CouleurVersTLS(couleur);
    if (CouleurVersTLS(fond).Luminance <= 75)
        tls.Luminance = 210;
    else
        tls.Luminance = static_cast<uint16_t>(std::max(tls.Luminance - 30, 0));
    return TLSVersCouleur(tls);
}

TColor CouleurTexteContrastee(TColor fond)
{
    const TTLS tls = CouleurVersTLS(fond);
    if (tls.Luminance <= 90)
        return clYellow;
    if (tls.Luminance > 160)
        return clBlack;
    // Between 91 and 160 the hue decides: pure blue (160) gets yellow, pure green (80) gets black,
    // and mid greys, with their fixed hue of 160, get yellow.
    return tls.Teinte > 120 ? clYellow : clBlack;
}
