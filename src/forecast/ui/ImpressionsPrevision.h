#pragma once

// The settings the forecast's prints share: forms laying out their lines with no choice of period or options, and
// of resources but the list's selection.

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

// The same for a form that prints the list's selection or, without one, its extraction ("all" disabled).
inline TParametresFicheImpListe ParametresImpPrevisionSelection(std::string cleFenetre, std::string clePage,
                                                                int32_t hauteur, uint32_t lignesMinimum)
{
    TParametresFicheImpListe p = ParametresImpPrevision(std::move(cleFenetre), std::move(clePage), hauteur, lignesMinimum);
    p.AvecRessources = true;
    p.SansChoixTout = true;
    return p;
}
