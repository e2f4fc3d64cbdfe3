#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <vector>

// The labels of the time axis of a planning grid, in its three forms: the hour texts of the grid, the
// sequence names, or the first and last hours only. Each form is laid out first (texts placed, measured on
// the printer canvas, and lines), then drawn in page coordinates inside the margins. `origine` is the grid's
// OrigineX when the hours run across, its OrigineY when they run down.

struct TTexteAxe {
    QString Texte;
    int32_t X = 0, Y = 0;
    int32_t Hauteur = 0; // font height
    bool Gras = false, Souligne = false;
};
struct TTraitAxe {
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int32_t Epaisseur = 1;
    bool operator==(const TTraitAxe&) const = default;
};
struct TAxeHeures {
    std::vector<TTexteAxe> Textes;
    std::vector<TTraitAxe> Traits;
};

TAxeHeures AxeHeuresSurLaGrille(bool heuresEnTravers, int32_t origine);
TAxeHeures AxeHeuresParSequence(bool heuresEnTravers, int32_t origine);
TAxeHeures AxeHeuresExtremes(bool heuresEnTravers, int32_t origine);

void DessinerAxeHeures(const TAxeHeures& axe);
void DessinerHeuresSurLaGrille(bool heuresEnTravers, int32_t origine);
void DessinerHeuresParSequence(bool heuresEnTravers, int32_t origine);
void DessinerHeuresExtremes(bool heuresEnTravers, int32_t origine);
