#pragma once

#include <cstdint>

#include "framework/base/ObjetInterfacable.h"

// A pair of the heap: the key orders, the element is what the caller gets back.
struct TCoupleTas {
    int32_t Cle;
    uint32_t Element;
};
static_assert(sizeof(TCoupleTas) == 8);

// Binary heap of (signed key, unsigned element) pairs, best first. The array grows and shrinks by
// one block of 64 pairs each time the count crosses a multiple of 64, so a heap that stays small
// allocates nothing after its first push. Among equal keys the smaller element comes out first in
// both orders, so the sequence of pops does not depend on the order of the pushes.
class TTas : public TObject {
public:
    static constexpr uint32_t CouplesParBloc = 64;
    static constexpr uint32_t TailleBloc = CouplesParBloc * sizeof(TCoupleTas);

    // Decroissant: the largest key comes out first; otherwise the smallest.
    explicit TTas(bool decroissant);
    ~TTas() override;
    TTas(const TTas&) = delete;
    TTas& operator=(const TTas&) = delete;

    void Vider();
    void Empiler(int32_t cle, uint32_t element);
    bool EstNonVide() const { return Nombre > 0; }
    // 0 when empty (callers for whom 0 is an element test EstNonVide first).
    uint32_t ElementSommet() const { return Nombre > 0 ? Elements[0].Element : 0; }
    int32_t CleSommet() const { return Nombre > 0 ? Elements[0].Cle : 0; }
    // Removes the top pair and answers its element; 0 and no change when empty.
    uint32_t Depiler();

    bool EstDecroissant() const { return Decroissant; }
    uint32_t NombreCouples() const { return Nombre; }
    int32_t NombreDeBlocs() const { return NombreBlocs; }
    bool TableauAlloue() const { return Elements != nullptr; }

private:
    // Whether a must be nearer the top than b: the key in the heap's direction, then the smaller
    // element. Both go into one unsigned rank, so a comparison is a single test.
    uint64_t Rang(const TCoupleTas& c) const
    {
        return uint64_t(uint32_t(c.Cle) ^ MasqueCle) << 32 | c.Element;
    }
    bool Precede(const TCoupleTas& a, const TCoupleTas& b) const { return Rang(a) < Rang(b); }
    // Positions count from 1; the pair at position p is stored at index p - 1.
    TCoupleTas& A(uint32_t position) { return Elements[position - 1]; }
    void Tamiser(uint32_t position);
    void Redimensionner(int32_t blocs);

    const bool Decroissant;
    // Flips the sign bit (smallest first) or every other bit (largest first) of the key.
    const uint32_t MasqueCle;
    uint32_t Nombre = 0;
    int32_t NombreBlocs = 0;
    TCoupleTas* Elements = nullptr;
};
