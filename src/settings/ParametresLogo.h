#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

// The settings of the heading that printed documents can carry: the establishment's logo with its size, and
// five lines of text with their fonts, sizes and styles, to the right of the logo or under it. Kept in the
// parameters record of each base as a 424-byte image whose layout is the file's.

constexpr size_t TailleImageParametresLogo = 424;
constexpr int32_t NombreLignesEntete = 5;
constexpr size_t LongueurLigneEntete = 50; // each line and each font name, in characters

// The heading is laid out on a logical area 252 units wide and 84 high.
constexpr int32_t LargeurEntete = 252;
constexpr int32_t HauteurEntete = 84;
constexpr int32_t CoteMinimalLogo = 28;

struct TParametresLogo {
    bool AfficherLogo = true;
    int32_t LargeurLogo = 84; // heading units
    int32_t HauteurLogo = 84;
    bool AfficherTexte = true;
    bool GarderProportions = true;
    bool TexteADroite = true; // false: under the logo
    bool AfficherCadre = true;
    std::array<std::string, NombreLignesEntete> LignesTexte; // UTF-8
    std::array<bool, NombreLignesEntete> LignesVisibles{true, true, true, true, true};
    std::string Police1; // line 1; empty: none chosen yet
    std::string Police2; // lines 2 to 5
    std::array<int16_t, NombreLignesEntete> TaillesLignes{9, 9, 8, 8, 8}; // 6 to 14
    // 0 normal, 1 italic, 2 bold, 3 bold italic
    std::array<int16_t, NombreLignesEntete> StylesLignes{2, 2, 0, 1, 0};
    uint8_t AlignementTexte = 0; // 0 left, 1 centred, 2 right

    bool operator==(const TParametresLogo&) const = default;
};

// The block read from its byte image; texts longer than 50 characters in the image are cut there.
TParametresLogo LireParametresLogo(std::span<const uint8_t, TailleImageParametresLogo> image);
// The byte image of the block; texts cut to 50 characters, free bytes written as zeros.
void EcrireParametresLogo(const TParametresLogo& parametres, std::span<uint8_t, TailleImageParametresLogo> image);

// The block of the current base, and its change (which does not mark the base modified).
TParametresLogo ParametresLogoCourants();
void FixerParametresLogoCourants(const TParametresLogo& parametres);
// The defaults of the block of the current base.
void InitialiserParametresLogo();

// The bounds of the logo's size for a picture of the given size. With the proportions kept the limiting
// side takes its whole length and the other follows the picture's ratio; else any width of 28 to 252 and
// height of 28 to 84. False, bounds untouched, for a picture without width or height.
struct TLimitesLogo {
    int32_t LargeurMin = CoteMinimalLogo, LargeurMax = LargeurEntete;
    int32_t HauteurMin = CoteMinimalLogo, HauteurMax = HauteurEntete;
    bool operator==(const TLimitesLogo&) const = default;
};
bool LimitesLogo(int32_t largeurImage, int32_t hauteurImage, bool garderProportions, TLimitesLogo& limites);

// The block's defaults enter every reset of a base's parameters.
void InscrireParametresLogo();
