#pragma once

#include <cstddef>
#include <cstdint>

// Colours as the program stores them: red in the low byte, then green, then blue; a value with the high bit
// set names a colour of the system (its low byte is the system's colour number). The conversions below work
// on RGB values: the drawing layer turns a system colour into RGB first.
using TColor = int32_t;

constexpr TColor CouleurRGB(uint8_t r, uint8_t g, uint8_t b)
{
    return static_cast<TColor>(r | (g << 8) | (b << 16));
}

// A colour written as the usual 0xRRGGBB triple.
constexpr TColor CouleurHexa(uint32_t rrggbb)
{
    return CouleurRGB(static_cast<uint8_t>(rrggbb >> 16), static_cast<uint8_t>(rrggbb >> 8),
                      static_cast<uint8_t>(rrggbb));
}

constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000);
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clOlive = 0x008080;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clSilver = 0xC0C0C0;

// Hue, luminance and saturation on the 0..240 scale of the system's colour dialog.
struct TTLS {
    uint16_t Teinte = 0;
    uint16_t Luminance = 0;
    uint16_t Saturation = 0;
    friend bool operator==(const TTLS&, const TTLS&) = default;
};

class TUtilitairesCouleur {
public:
    TUtilitairesCouleur() = delete;

    // Colour value to the byte order of 32-bit pixels (blue low) and back; the top byte becomes 0.
    static TColor InverserRougeBleu(TColor couleur);
    static TColor RVB(uint8_t rouge, uint8_t vert, uint8_t bleu) { return CouleurRGB(rouge, vert, bleu); }

    // Hue in degrees (0..360), saturation, luminance and value in percent, each a rounded whole number.
    static TColor TSLVersCouleur(double luminance, double saturation, double teinte);
    static void CouleurVersTSL(TColor couleur, double& teinte, double& luminance, double& saturation);
    static TColor TSVVersCouleur(double valeur, double saturation, double teinte);
    static void CouleurVersTSV(TColor couleur, double& teinte, double& valeur, double& saturation);

    // A 32-bit pixel whose three colour bytes are equal.
    static bool EstGrisRVB(uint32_t pixel);
    static bool EstGris(TColor couleur);
    // The three colour bytes only.
    static bool CouleursEgales(TColor a, TColor b);

    // The most frequent colour of 32-bit pixels in memory order; among equally frequent colours, the first
    // to reach that count. 0 for no pixel.
    static TColor CouleurLaPlusFrequente(const uint32_t* pixels, size_t nombre);
};

TTLS CouleurVersTLS(TColor couleur);
TColor TLSVersCouleur(const TTLS& tls);
// Luminance raised halfway to 240 when actif.
TColor Eclaircir(bool actif, TColor couleur);
// Luminance × 7 / 12 when actif.
TColor Assombrir(bool actif, TColor couleur);
// Luminance 210 on a dark background (75 or less), else 30 lower, never below 0.
TColor CouleurSurFond(TColor couleur, TColor fond);
// Yellow or black, whichever reads on the background.
TColor CouleurTexteContrastee(TColor fond);
