/*
 * Holds one state per base slot in a static array and resets a slot when its base is released.
 */
#include "datafile/EtatBase.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {
std::array<EtatBase, NombreEtatsBase>& Etats()
{
    static std::array<EtatBase, NombreEtatsBase> etats{};
    return etats;
}
} // namespace

EtatBase& EtatDeLaBase(int32_t numeroBase)
{
    const int32_t n = numeroBase >= 0 && numeroBase < NombreEtatsBase ? numeroBase : 0;
    return Etats()[size_t(n)];
}

EtatBase& EtatBaseCourante()
{
    return EtatDeLaBase(NumeroBaseCourante);
}

void LibererEtatBase(int32_t numeroBase)
{
    // Unlike EtatDeLaBase, a number out of range is ignored, not sent to slot 0, whose state would
    // be wiped.
    if (numeroBase < 0 || numeroBase >= NombreEtatsBase)
        return;
    EtatBase& etat = Etats()[size_t(numeroBase)];
    EtatBase neuf;
    neuf.Nom = std::move(etat.Nom);
    neuf.Verrou = etat.Verrou;
    neuf.NomVerrou = std::move(etat.NomVerrou);
    etat = std::move(neuf);
}
