#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/services/ClasseNonInstanciable.h"

// One word of bits: member n is bit n. Longer sets are arrays of words, bit b being bit (b mod 32)
// of word (b div 32).
using BitSet = uint32_t;
using TypeBitSetInterval = uint8_t;

// Words needed for a size in bits.
constexpr int32_t NombreMotsBitSet(int32_t tailleBits)
{
    return tailleBits <= 0 ? 0 : static_cast<int32_t>((static_cast<int64_t>(tailleBits) + 31) / 32);
}

class TMethodesBitSet : public TClasseNonInstanciable {
public:
    static void Vider(BitSet* set, int32_t tailleBits);
    static void Inclure(uint16_t bit, BitSet* set) { set[bit / 32] |= BitSet{1} << (bit % 32); }
    static void Exclure(uint16_t bit, BitSet* set) { set[bit / 32] &= ~(BitSet{1} << (bit % 32)); }
    static bool Contient(uint16_t bit, const BitSet* set) { return (set[bit / 32] >> (bit % 32)) & 1u; }
    static void Union(const BitSet* a, const BitSet* b, BitSet* resultat, int32_t tailleBits);
    // Set bits of the words covering the size, all 32 bits of the last word counted.
    static int32_t Compter(const BitSet* set, int32_t tailleBits);
    // "[0..2,5]": runs of two or more members as first..last.
    static std::string Texte(BitSet set);
};

// Growable array of bits; the occupancy map of typed arrays.
class TArrayOfBit : public TObject {
public:
    explicit TArrayOfBit(int32_t taille = 0) { SetTaille(taille); }
    ~TArrayOfBit() override { SetTaille(0); }

    int32_t Taille() const { return FTaille; }
    int32_t NombreMots() const { return static_cast<int32_t>(FBits.size()); }
    // New words are clear; words kept stay as they are, even bits beyond a smaller size.
    void SetTaille(int32_t taille);
    BitSet* Bits() { return FBits.data(); }
    const BitSet* Bits() const { return FBits.data(); }

    // Single bits; positions outside the words are ignored (read as clear).
    bool Contient(int32_t position) const;
    void Inclure(int32_t position);
    void Exclure(int32_t position);

    void Vider();
    // First clear position, Taille when all of 0 .. Taille-1 are set.
    int32_t PremierLibre() const;
    // Highest set position over all words, -1 when none.
    int32_t DernierOccupe() const;
    // Position of the n-th set bit (from 1); Taille when fewer are set, -1 when n < 1.
    int32_t NiemeOccupe(int32_t n) const;
    // Position of the n-th clear bit strictly after the position (-1: from the start), below Taille;
    // -1 when n < 1, when the start is outside, or when there are fewer.
    int32_t NiemeLibreApres(int32_t n, int32_t position) const;
    // Set bits from .. to, both included; INT32_MIN stands for 0 (from) and Taille-1 (to).
    int32_t Compter(int32_t de, int32_t a) const;
    // Removes the bit at the position: the bits above move down, the top bit of the last word clears.
    void Supprimer(int32_t position);
    // Opens a clear bit at the position: the bits from it move up, the top bit of the last word is lost.
    void Inserer(int32_t position);

private:
    std::vector<BitSet> FBits;
    int32_t FTaille = 0;
};
