/*
 * Builds the pixel regions that give controls their outlines: rectangles with rounded or stepped
 * corners, and the band along a region's edge. Each function works only from its arguments and
 * returns a new region, empty when the size is. The result of CreerRegion can be passed to
 * CadreRegion to get a border that follows the same corners.
 */
#include "controls/gfx/RegionArrondie.h"

#include <algorithm>
#include <cmath>

QRegion CreerRegion(const QRect& rect, int32_t rayon, TCoinsArrondis coins)
{
    const int w = rect.width(), h = rect.height();
    if (w <= 0 || h <= 0)
        return QRegion();
    // For 10 × 6 and rayon 4, 6 is less than 8, so rayon becomes 6 and the half axes below are 5.5
    // and 3.5.
    if (w < 2 * rayon || h < 2 * rayon)
        rayon = std::min(w, h);
    rayon = std::max(rayon, 0);
    // The corner ellipse is 2 × rayon + 1 wide and high, bounded by the rectangle.
    const double ax = std::min(2 * rayon + 1, w + 1) / 2.0, ay = std::min(2 * rayon + 1, h + 1) / 2.0;
    QRegion region;
    for (int y = 0; y < h; ++y) {
        // How far the outline stands in from each side on this row.
        int retrait = 0;
        if (ay > 0) {
            const double centre = y + 0.5;
            double dy = 0;
            if (centre < ay)
                dy = ay - centre;
            else if (centre > h - ay)
                dy = centre - (h - ay);
            if (dy > 0) {
                const double t = std::min(dy / ay, 1.0);
                // The ellipse is sampled at the middle of the row. With rayon 3 on a 20 × 20
                // rectangle, the first three rows stand in by 2, 1 and 0 pixels. Rayon 0 gives no
                // inset on any row, so the plain rectangle comes out.
                retrait = static_cast<int>(std::lround(ax - ax * std::sqrt(1 - t * t)));
            }
        }
        const int gauche = std::min(retrait, w), droite = std::max(w - retrait, gauche);
        if (droite > gauche)
            region += QRect(rect.left() + gauche, rect.top() + y, droite - gauche, 1);
    }
    // Squaring a corner adds back the r × r block that holds its cut pixels; a union does no harm
    // where they were already present. R and B lie one past the last pixel, unlike QRect's right()
    // and bottom().
    const int r = std::min({rayon, w, h});
    const int L = rect.left(), T = rect.top(), R = rect.left() + w, B = rect.top() + h;
    if (!coins.Contient(TCoinsArrondisKind::akHautGauche))
        region += QRect(L, T, r, r);
    if (!coins.Contient(TCoinsArrondisKind::akHautDroit))
        region += QRect(R - r, T, r, r);
    if (!coins.Contient(TCoinsArrondisKind::akBasGauche))
        region += QRect(L, B - r, r, r);
    if (!coins.Contient(TCoinsArrondisKind::akBasDroit))
        region += QRect(R - r, B - r, r, r);
    return region;
}

QRegion CadreRegion(const QRegion& region, int32_t largeur)
{
    if (largeur <= 0)
        return QRegion();
    QRegion interieur = region;
    // A pixel is interior only if its neighbours up to largeur away in the four directions all
    // belong to the region. Testing every distance, not just the last, lets a hole narrower than
    // largeur count as an edge. A 10 × 10 square with largeur 2 keeps a 6 × 6 interior; a part no
    // wider than 4 becomes all band.
    for (int d = 1; d <= largeur; ++d)
        interieur &= region.translated(d, 0) & region.translated(-d, 0) & region.translated(0, d)
                     & region.translated(0, -d);
    return region - interieur;
}

QRegion RegionCoinsCoupes(QSize taille, int32_t kind)
{
    const int W = taille.width(), H = taille.height();
    if (W <= 0 || H <= 0)
        return QRegion();
    QRegion region(0, 0, W, H);
    // Rectangles given as (left, top, right, bottom), right and bottom excluded.
    auto retirer = [&region](int l, int t, int r, int b) {
        if (r > l && b > t)
            region -= QRect(l, t, r - l, b - t);
    };
    if (kind == 0) {
        retirer(0, 0, 2, 1);
        retirer(0, 1, 1, 2);
        retirer(W - 2, 0, W, 1);
        retirer(W - 1, 1, W, 2);
        retirer(0, H - 1, 2, H);
        retirer(0, H - 2, 1, H - 1);
        retirer(W - 2, H - 1, W, H);
        retirer(W - 1, H - 2, W, H - 1);
    } else if (kind == 1) {
        retirer(0, 0, 2, 1);
        retirer(0, 1, 1, 2);
        retirer(0, H - 2, 1, H - 1);
        retirer(0, H - 1, 2, H);
        // The right-hand boxes are nested into a staircase: for W 10, row 0 keeps x 2 to 6, row 1
        // keeps 1 to 7 and row 2 keeps 0 to 8.
        retirer(W - 3, 0, W, 1);
        retirer(W - 2, 0, W, 2);
        retirer(W - 1, 0, W, 3);
        retirer(W - 1, H - 3, W, H - 2);
        retirer(W - 2, H - 2, W, H - 1);
        retirer(W - 3, H - 1, W, H);
    }
    return region;
}
