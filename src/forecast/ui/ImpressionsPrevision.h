#pragma once

// The settings the forecast's prints share: forms laying out their lines with no choice of resources, period or
// options.

#include "printing/ui/FicheImpLignesDisposees.h"

#include <cstdint>
#include <string>
#include <utility>

// The form's window and page title keys, its window's height, and the lines a page must hold together at the least.
inline TParametresFicheImpListe ParametresImpPrevision(std::string cleFenetre, std::string clePage, int32_t hauteur,
                                                       uint32_t lignesMinimum = 1)
{
    TParametresFicheImpListe p = ParametresLignesDisposeesSansChoix(std::move(cleFenetre), std::move(clePage));
    p.LignesMinimum = lignesMinimum;
    p.Hauteur = hauteur;
    return p;
}
