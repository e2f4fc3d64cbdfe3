#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TQxSkinListe;

// Widening of chosen columns so that a list fills its panel: the free width is shared by weight, each
// column capped by its limit, the pixels lost to rounding handed out one at a time.

// One column that may grow.
struct TElargissementColonne {
    std::string NomColonne;
    uint32_t Coefficient = 0;
    uint32_t Maximum = 0; // 0: no limit
    uint32_t Valeur = 0;  // width gained, computed by Elargir
    uint32_t Priorite = 0; // remainder of the column's last division: the leftover pixels go to the smallest
};

class TTableElargissementsColonnes {
public:
    TTableElargissementsColonnes() = default;

    // Columns are taken in the order they are added, which decides ties.
    void AjouterColonne(const std::string& nom, uint32_t coefficient, uint32_t maximum);
    // Widens the registered columns of the list to use up to `disponible` pixels and returns the pixels added
    // to the list's width. A negative width counts as none.
    int32_t Elargir(TQxSkinListe& liste, int32_t disponible);
    // The computation alone, over whether each column is shown; Elargir applies its result.
    int32_t Repartir(const std::vector<bool>& affichees, int64_t disponible);

    const std::vector<TElargissementColonne>& Colonnes() const { return FColonnes; }

private:
    std::vector<TElargissementColonne> FColonnes;
};
