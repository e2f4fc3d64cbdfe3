/*
 * Starts from natural widths measured on the font, then grows them when the page is wider than
 * their total and shrinks them otherwise. When shrinking, the date is set aside and gets back
 * whatever the other columns leave, so their rounding ends up in it.
 */
#include "absences/LargeursAbsencesProfesseurs.h"

#include <algorithm>
#include <cmath>

int32_t LargeurTotaleAbsencesProfesseurs(const TLargeursAbsencesProfesseurs& l, bool grille)
{
    return l.Nom * (grille ? 3 : 2) + l.Date + l.Motif + l.Statut + l.Couleur + l.Heures * (grille ? 1 : 3);
}

TLargeursAbsencesProfesseurs LargeursAbsencesProfesseurs(double largeurImprimableMm, int32_t largeurW,
                                                         int32_t largeur9, int32_t longueurDate, bool grille,
                                                         bool restreint)
{
    const double f = std::max(largeurW, 1), e = std::max(largeur9, 1);
    TLargeursAbsencesProfesseurs l;
    l.Nom = int32_t(std::floor(f * 18 * 0.7));
    l.Date = int32_t(std::floor((longueurDate - 9) * f * 0.7));
    if (!restreint) {
        l.Motif = int32_t(std::floor(f * 18 * 0.7));
        l.Statut = int32_t(std::floor(e * 4));
        l.Couleur = int32_t(std::floor(e * 3));
    }
    l.Heures = int32_t(std::floor(e * 7));
    const double largeur = largeurImprimableMm * 10;
    const int32_t total = LargeurTotaleAbsencesProfesseurs(l, grille);
    // With reasons, k counts the columns sharing the spare width: three names, the reason and the
    // date make 5 in the grid. A page of 1000 for a total of 900 gives each 20.
    const int32_t k = (grille ? 9 : 8) - (restreint ? 0 : 4);
    if (largeur > total) {
        const int32_t u = int32_t(std::floor((largeur - total) / k));
        l.Date += u;
        if (!restreint)
            l.Motif += u;
        l.Nom += u;
        return l;
    }
    // With reasons, rounding up takes at least the whole excess from the names and the reason; the
    // date is left out of k - 1 since it is recomputed below.
    const int32_t v = int32_t(std::ceil((total - largeur) / (k - 1)));
    if (!restreint)
        l.Motif -= v;
    l.Nom -= v;
    const int32_t n = (grille ? 4 : 5) + (restreint ? 0 : 4);
    const int32_t w = int32_t(std::floor(largeur / n));
    // Names cut below w give way to fixed shares of the page: a grid with reasons on 1900 has w =
    // 237, and the date is left 657.
    if (l.Nom < w) {
        if (grille)
            l.Heures = l.Nom = w;
        else {
            l.Heures = restreint ? w / 2 : w / 3;
            l.Nom = w * 2 / 3;
        }
        l.Statut = l.Couleur = restreint ? 0 : w / 4;
        l.Motif = restreint ? 0 : w * 3 / 4;
    }
    // The date takes what is left; on a page too narrow for the others, nothing, and no print.
    l.Date = 0;
    const double reste = std::trunc(largeur - LargeurTotaleAbsencesProfesseurs(l, grille));
    l.Place = reste >= 0;
    l.Date = int32_t(std::max(reste, 0.0));
    return l;
}
