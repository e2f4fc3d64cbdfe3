#include "framework/containers/TableauDomaine.h"

#include <algorithm>

TTableauDomaine::TTableauDomaine(int32_t n) : FDomaines(static_cast<size_t>(std::max(n, 0)))
{
}

TypeDomaineHebdomadaire TTableauDomaine::LireDomaine(int32_t indice) const
{
    return Valide(indice) ? FDomaines[static_cast<size_t>(indice)] : TypeDomaineHebdomadaire{};
}

void TTableauDomaine::EcrireDomaine(int32_t indice, const TypeDomaineHebdomadaire& domaine)
{
    if (Valide(indice))
        FDomaines[static_cast<size_t>(indice)] = domaine;
}

void TTableauDomaine::Vider()
{
    std::fill(FDomaines.begin(), FDomaines.end(), TypeDomaineHebdomadaire{});
}

void TTableauDomaine::Redimensionner(int32_t n)
{
    FDomaines.assign(static_cast<size_t>(std::max(n, 0)), TypeDomaineHebdomadaire{});
}

void TTableauDomaine::Remplir(const TypeDomaineHebdomadaire& domaine)
{
    std::fill(FDomaines.begin(), FDomaines.end(), domaine);
}

void TTableauDomaine::CopierTableau(const TTableauDomaine& autre)
{
    const size_t n = std::min(FDomaines.size(), autre.FDomaines.size());
    std::copy_n(autre.FDomaines.begin(), n, FDomaines.begin());
}

void TTableauDomaine::IntersecterTableau(const TTableauDomaine& autre)
{
    const size_t n = std::min(FDomaines.size(), autre.FDomaines.size());
    for (size_t i = 0; i < n; ++i)
        FDomaines[i] = FDomaines[i] & autre.FDomaines[i];
}

void TTableauDomaine::AjouterSemaine(uint8_t semaine, int32_t indice)
{
    if (Valide(indice) && semaine <= 55)
        FDomaines[static_cast<size_t>(indice)].Inclure(semaine);
}

void TTableauDomaine::UnirDomaine(const TypeDomaineHebdomadaire& domaine, int32_t indice)
{
    if (Valide(indice))
        FDomaines[static_cast<size_t>(indice)] = FDomaines[static_cast<size_t>(indice)] | domaine;
}

bool TTableauDomaine::ContientSemaine(int32_t indice, uint8_t semaine) const
{
    return Valide(indice) && semaine <= 55 && FDomaines[static_cast<size_t>(indice)].Contient(semaine);
}
