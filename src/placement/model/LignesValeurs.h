#pragma once

// The routines over one row of a values table (52 signed 32-bit values, week w at w - 1) and a word of
// weeks (week w in bit w, the bits beyond week 52 dropped). Two bodies give the same results bit for bit:
// the base x86-64 one, four values a vector, and, where the processor has AVX2, one of eight values a
// vector. The body is chosen once, by the processor's features, the first time a table asks for it.

#include <cstdint>

// The special values.
constexpr int32_t Interdit = int32_t(0x80000001);      // the week is forbidden at the place
constexpr int32_t PlafondValeurs = 0x7FFFFFFF;          // ceiling of additions
constexpr int32_t PlancherValeurs = int32_t(0x80000002); // lowest value still allowed
constexpr int32_t ValeurMinimale = int32_t(0x80000000); // the maximum over no week

struct TCorpsLignes {
    // AjouterValeur at the word's weeks: Interdit kept, the sum saturated (delta not 0).
    void (*Ajouter)(int32_t* ligne, uint64_t semaines, int32_t delta);
    // The value at the word's weeks, the others kept.
    void (*Fixer)(int32_t* ligne, uint64_t semaines, int32_t valeur);
    // The first value not above Interdit in week order, else the smallest; the ceiling over no week.
    int32_t (*Minimum)(const int32_t* ligne, uint64_t semaines);
    // The largest value; ValeurMinimale over no week.
    int32_t (*Maximum)(const int32_t* ligne, uint64_t semaines);
    // The amount added at the word's weeks, without saturation.
    void (*Compter)(int32_t* ligne, uint64_t semaines, int32_t montant);
    // Rows end to end (52 values each) set to the value in every week.
    void (*Remplir)(int32_t* lignes, uint32_t nombre, int32_t valeur);
};

const TCorpsLignes& CorpsLignesDeBase();
// None where the processor lacks AVX2 or the build does not target x86-64.
const TCorpsLignes* CorpsLignesAvx2();
const TCorpsLignes& ChoisirCorpsLignes();
// The body the tables use.
inline const TCorpsLignes& CorpsLignes()
{
    static const TCorpsLignes& corps = ChoisirCorpsLignes();
    return corps;
}
