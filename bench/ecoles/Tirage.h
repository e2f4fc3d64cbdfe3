#pragma once

#include <cstdint>

namespace ecoles {

// A seeded draw of its own (splitmix64), so that the same seed gives the same drawing everywhere.
class TTirage {
public:
    explicit TTirage(uint64_t graine) : FEtat(graine) { }
    uint64_t Suivant()
    {
        uint64_t z = (FEtat += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint32_t Jusqua(uint32_t n) { return uint32_t(Suivant() % n); }
    bool Chance(uint32_t pourcent) { return Jusqua(100) < pourcent; }

private:
    uint64_t FEtat;
};

} // namespace ecoles
