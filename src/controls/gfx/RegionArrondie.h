#pragma once

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtGui/QRegion>

#include <cstdint>

// Which corners of an outline are rounded.
enum class TCoinsArrondisKind : uint8_t { akHautGauche, akBasGauche, akHautDroit, akBasDroit };

struct TCoinsArrondis {
    uint8_t Bits = 0;

    constexpr TCoinsArrondis() = default;
    constexpr explicit TCoinsArrondis(uint8_t bits) : Bits(static_cast<uint8_t>(bits & 0x0F)) {}
    constexpr TCoinsArrondis(std::initializer_list<TCoinsArrondisKind> coins)
    {
        for (TCoinsArrondisKind c : coins)
            Bits = static_cast<uint8_t>(Bits | (1u << static_cast<uint8_t>(c)));
    }
    constexpr bool Contient(TCoinsArrondisKind c) const { return (Bits >> static_cast<uint8_t>(c)) & 1u; }
    friend constexpr bool operator==(TCoinsArrondis, TCoinsArrondis) = default;
};

// {akBasGauche, akHautDroit, akBasDroit}: the top-left corner stays square.
constexpr TCoinsArrondis CoinsArrondisParDefaut{14};

// The rectangle with its corners rounded by `rayon` pixels; a radius too large for the rectangle becomes the
// smaller of its sides, the corner then bounded by the rectangle. Corners not in `coins` are squared.
QRegion CreerRegion(const QRect& rect, int32_t rayon, TCoinsArrondis coins);
// The band of `largeur` pixels along the region's edges, inside it.
QRegion CadreRegion(const QRegion& region, int32_t largeur);

// The outline given to the entry fields, lists, panels and bars of the skin, for a control of `taille`:
// kind 0 rounds every corner as a 5 × 5 ellipse (the outer row loses 2 pixels, the next 1); kind 1 cuts the
// left corners by 2 and 1 pixels and the right ones by 3, 2 and 1; any other kind is the plain rectangle.
QRegion RegionCoinsCoupes(QSize taille, int32_t kind);
