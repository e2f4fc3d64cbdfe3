#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/ObjetInterfacable.h"
#include "framework/time/Semaines.h"

// A plain array of week sets, one per slot, its length set at creation or by Redimensionner. An index
// outside the array reads as the empty set and writes nothing.
class TTableauDomaine : public TObject {
public:
    explicit TTableauDomaine(int32_t n = 0);

    int32_t Nombre() const { return static_cast<int32_t>(FDomaines.size()); }
    TypeDomaineHebdomadaire LireDomaine(int32_t indice) const;
    void EcrireDomaine(int32_t indice, const TypeDomaineHebdomadaire& domaine);
    void Vider();
    // Every entry emptied at the new length; the room is kept, so an array reused at its length
    // allocates nothing.
    void Redimensionner(int32_t n);
    void Remplir(const TypeDomaineHebdomadaire& domaine);
    // Entries below the smaller of the two lengths.
    void CopierTableau(const TTableauDomaine& autre);
    void IntersecterTableau(const TTableauDomaine& autre);
    // A week above 55 is ignored.
    void AjouterSemaine(uint8_t semaine, int32_t indice);
    void UnirDomaine(const TypeDomaineHebdomadaire& domaine, int32_t indice);
    bool ContientSemaine(int32_t indice, uint8_t semaine) const;

private:
    bool Valide(int32_t indice) const { return indice >= 0 && indice < Nombre(); }
    std::vector<TypeDomaineHebdomadaire> FDomaines;
};
