#include "datafile/EtatBase.h"

#include "datafile/NetBase.h"

#include <array>
#include <cstddef>

namespace {
std::array<EtatBase, NombreBasesOuvertes>& Etats()
{
    static std::array<EtatBase, NombreBasesOuvertes> etats{};
    return etats;
}
} // namespace

EtatBase& EtatDeLaBase(int32_t numeroBase)
{
    const int32_t n = numeroBase >= 0 && numeroBase < NombreBasesOuvertes ? numeroBase : 0;
    return Etats()[size_t(n)];
}

EtatBase& EtatBaseCourante()
{
    return EtatDeLaBase(NumeroBaseCourante);
}

void ReinitialiserEtatBase(int32_t numeroBase)
{
    if (numeroBase >= 0 && numeroBase < NombreBasesOuvertes)
        Etats()[size_t(numeroBase)] = EtatBase{};
}
