#include "placement/model/LignesValeurs.h"

#include "framework/time/Semaines.h"

#include <algorithm>
#include <bit>
#include <cstring>

#define VOK_EN_LIGNE inline __attribute__((always_inline))
// The helpers of eight values are always inlined into the AVX2 bodies: no vector crosses a call.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace corps_lignes {

// M values of a row at once (GCC and Clang vectors). Week w lies at w - 1 in the row and in the word the
// bodies work on (the word of weeks shifted right once).
template <int M>
struct TVoies;
template <>
struct TVoies<4> {
    using V = int32_t __attribute__((vector_size(16)));
    using U = uint32_t __attribute__((vector_size(16)));
    static constexpr V Rangs = {1, 2, 4, 8};
};
template <>
struct TVoies<8> {
    using V = int32_t __attribute__((vector_size(32)));
    using U = uint32_t __attribute__((vector_size(32)));
    static constexpr V Rangs = {1, 2, 4, 8, 16, 32, 64, 128};
};
template <int M>
using V = typename TVoies<M>::V;
template <int M>
using U = typename TVoies<M>::U;

template <int M>
VOK_EN_LIGNE V<M> Partout(int32_t x)
{
    return V<M>{} + x;
}
template <int M>
VOK_EN_LIGNE V<M> Lire(const int32_t* p)
{
    V<M> v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <int M>
VOK_EN_LIGNE void Ecrire(int32_t* p, V<M> v)
{
    std::memcpy(p, &v, sizeof v);
}
// The lanes of the weeks i + 1 to i + M of the word all ones.
template <int M>
VOK_EN_LIGNE V<M> VoiesDe(uint64_t decale, int i)
{
    return ((Partout<M>(int32_t((decale >> i) & ((1u << M) - 1))) & TVoies<M>::Rangs) != 0);
}
template <int M>
VOK_EN_LIGNE V<M> Choisir(V<M> voies, V<M> si, V<M> sinon)
{
    return (si & voies) | (sinon & ~voies);
}

// The row by blocks of N values, the last four alone when N does not divide 52: bloc(i) is called as
// bloc.template operator()<M>(i) for the values i to i + M - 1.
template <int N, class Bloc>
VOK_EN_LIGNE void ParBlocs(Bloc&& bloc)
{
    constexpr int pleins = 52 / N * N;
    for (int i = 0; i < pleins; i += N)
        bloc.template operator()<N>(i);
    if constexpr (pleins < 52)
        bloc.template operator()<4>(pleins);
}

template <int N>
VOK_EN_LIGNE void AjouterCorps(int32_t* ligne, uint64_t semaines, int32_t delta)
{
    const uint64_t mot = semaines & MasqueSemainesAnnee;
    const bool tout = mot == MasqueSemainesAnnee;
    const uint64_t decale = mot >> 1;
    // The sum is taken modulo 2^32 and kept only where it neither saturates nor leaves Interdit;
    // v + delta <= Interdit in 64 bits is v <= Interdit - delta, which lies in 32 bits for delta < 0.
    const int32_t borne = delta > 0 ? PlafondValeurs - delta : Interdit - delta;
    const int32_t sature = delta > 0 ? PlafondValeurs : PlancherValeurs;
    ParBlocs<N>([&]<int M>(int i) __attribute__((always_inline)) {
        const V<M> v = Lire<M>(ligne + i);
        const V<M> somme = V<M>(U<M>(v) + uint32_t(delta));
        const V<M> atteint = delta > 0 ? v >= Partout<M>(borne) : v <= Partout<M>(borne);
        const V<M> nouveau = Choisir<M>(atteint, Partout<M>(sature), somme);
        const V<M> prises = v != Partout<M>(Interdit);
        Ecrire<M>(ligne + i, Choisir<M>(tout ? prises : VoiesDe<M>(decale, i) & prises, nouveau, v));
    });
}

template <int N>
VOK_EN_LIGNE void FixerCorps(int32_t* ligne, uint64_t semaines, int32_t valeur)
{
    const uint64_t mot = semaines & MasqueSemainesAnnee;
    if (mot == MasqueSemainesAnnee) {
        ParBlocs<N>([&]<int M>(int i) __attribute__((always_inline)) { Ecrire<M>(ligne + i, Partout<M>(valeur)); });
        return;
    }
    const uint64_t decale = mot >> 1;
    ParBlocs<N>([&]<int M>(int i) __attribute__((always_inline)) {
        Ecrire<M>(ligne + i, Choisir<M>(VoiesDe<M>(decale, i), Partout<M>(valeur), Lire<M>(ligne + i)));
    });
}

// A block's lanes folded into four, each the smaller (or the larger) of a pair.
template <int M>
VOK_EN_LIGNE V<4> EnQuatre(V<M> v, bool minimum)
{
    if constexpr (M == 4) {
        return v;
    } else {
        const V<4> bas = __builtin_shufflevector(v, v, 0, 1, 2, 3), haut = __builtin_shufflevector(v, v, 4, 5, 6, 7);
        return minimum ? Choisir<4>(bas < haut, bas, haut) : Choisir<4>(bas > haut, bas, haut);
    }
}

template <int N>
VOK_EN_LIGNE int32_t MinimumCorps(const int32_t* ligne, uint64_t semaines)
{
    const uint64_t mot = semaines & MasqueSemainesAnnee;
    if ((mot & (mot - 1)) == 0)
        return mot == 0 ? PlafondValeurs : std::min(PlafondValeurs, ligne[std::countr_zero(mot) - 1]);
    // The whole row at once, the weeks outside the word at the ceiling; every week (most courses) with
    // no lane to choose.
    V<N> minimum = Partout<N>(PlafondValeurs);
    V<4> reste = Partout<4>(PlafondValeurs);
    const bool tout = mot == MasqueSemainesAnnee;
    const uint64_t decale = mot >> 1;
    ParBlocs<N>([&]<int M>(int i) __attribute__((always_inline)) {
        V<M> v = Lire<M>(ligne + i);
        if (!tout)
            v = Choisir<M>(VoiesDe<M>(decale, i), v, Partout<M>(PlafondValeurs));
        if constexpr (M == N)
            minimum = Choisir<M>(v < minimum, v, minimum);
        else
            reste = Choisir<4>(v < reste, v, reste);
    });
    const V<4> quatre = EnQuatre<N>(minimum, true);
    const V<4> m = Choisir<4>(quatre < reste, quatre, reste);
    const int32_t resultat = std::min(std::min(m[0], m[1]), std::min(m[2], m[3]));
    // The answer is the first value not above Interdit in week order: Interdit itself unless the row holds
    // ValeurMinimale, which the additions never reach; then the weeks are read in order.
    if (resultat != ValeurMinimale)
        return resultat;
    int32_t premier = PlafondValeurs;
    for (uint64_t s = mot; s != 0; s &= s - 1) {
        premier = std::min(premier, ligne[std::countr_zero(s) - 1]);
        if (premier <= Interdit)
            return premier;
    }
    return premier;
}

template <int N>
VOK_EN_LIGNE int32_t MaximumCorps(const int32_t* ligne, uint64_t semaines)
{
    const uint64_t mot = semaines & MasqueSemainesAnnee;
    if ((mot & (mot - 1)) == 0)
        return mot == 0 ? ValeurMinimale : ligne[std::countr_zero(mot) - 1];
    // The ceiling, where a walk would stop, is the largest value anyway: the whole row at once.
    const uint64_t decale = mot >> 1;
    V<N> maximum = Partout<N>(ValeurMinimale);
    V<4> reste = Partout<4>(ValeurMinimale);
    ParBlocs<N>([&]<int M>(int i) __attribute__((always_inline)) {
        const V<M> v = Choisir<M>(VoiesDe<M>(decale, i), Lire<M>(ligne + i), Partout<M>(ValeurMinimale));
        if constexpr (M == N)
            maximum = Choisir<M>(v > maximum, v, maximum);
        else
            reste = Choisir<4>(v > reste, v, reste);
    });
    const V<4> quatre = EnQuatre<N>(maximum, false);
    const V<4> m = Choisir<4>(quatre > reste, quatre, reste);
    return std::max(std::max(m[0], m[1]), std::max(m[2], m[3]));
}

template <int N>
VOK_EN_LIGNE void CompterCorps(int32_t* ligne, uint64_t semaines, int32_t montant)
{
    const uint64_t decale = (semaines & MasqueSemainesAnnee) >> 1;
    ParBlocs<N>([&]<int M>(int i) __attribute__((always_inline)) {
        const V<M> ajout = VoiesDe<M>(decale, i) & montant;
        Ecrire<M>(ligne + i, V<M>(U<M>(Lire<M>(ligne + i)) + U<M>(ajout)));
    });
}

template <int N>
VOK_EN_LIGNE void RemplirCorps(int32_t* lignes, uint32_t nombre, int32_t valeur)
{
    // The rows' values are a multiple of four: blocks of N, then a last four where N leaves them.
    const size_t total = size_t(nombre) * 52;
    size_t i = 0;
    for (; i + N <= total; i += N)
        Ecrire<N>(lignes + i, Partout<N>(valeur));
    if (i < total)
        Ecrire<4>(lignes + i, Partout<4>(valeur));
}

void AjouterBase(int32_t* ligne, uint64_t semaines, int32_t delta) { AjouterCorps<4>(ligne, semaines, delta); }
void FixerBase(int32_t* ligne, uint64_t semaines, int32_t valeur) { FixerCorps<4>(ligne, semaines, valeur); }
int32_t MinimumBase(const int32_t* ligne, uint64_t semaines) { return MinimumCorps<4>(ligne, semaines); }
int32_t MaximumBase(const int32_t* ligne, uint64_t semaines) { return MaximumCorps<4>(ligne, semaines); }
void CompterBase(int32_t* ligne, uint64_t semaines, int32_t montant) { CompterCorps<4>(ligne, semaines, montant); }
void RemplirBase(int32_t* lignes, uint32_t nombre, int32_t valeur) { RemplirCorps<4>(lignes, nombre, valeur); }

constexpr TCorpsLignes Base{AjouterBase, FixerBase, MinimumBase, MaximumBase, CompterBase, RemplirBase};

#if defined(__x86_64__) && (defined(__clang__) || defined(__GNUC__))
#define VOK_AVX2 __attribute__((target("avx2")))
VOK_AVX2 void AjouterAvx2(int32_t* ligne, uint64_t semaines, int32_t delta) { AjouterCorps<8>(ligne, semaines, delta); }
VOK_AVX2 void FixerAvx2(int32_t* ligne, uint64_t semaines, int32_t valeur) { FixerCorps<8>(ligne, semaines, valeur); }
VOK_AVX2 int32_t MinimumAvx2(const int32_t* ligne, uint64_t semaines) { return MinimumCorps<8>(ligne, semaines); }
VOK_AVX2 int32_t MaximumAvx2(const int32_t* ligne, uint64_t semaines) { return MaximumCorps<8>(ligne, semaines); }
VOK_AVX2 void CompterAvx2(int32_t* ligne, uint64_t semaines, int32_t montant) { CompterCorps<8>(ligne, semaines, montant); }
VOK_AVX2 void RemplirAvx2(int32_t* lignes, uint32_t nombre, int32_t valeur) { RemplirCorps<8>(lignes, nombre, valeur); }

constexpr TCorpsLignes Avx2{AjouterAvx2, FixerAvx2, MinimumAvx2, MaximumAvx2, CompterAvx2, RemplirAvx2};
#endif

} // namespace corps_lignes

using namespace corps_lignes;

const TCorpsLignes& CorpsLignesDeBase() { return Base; }

const TCorpsLignes* CorpsLignesAvx2()
{
#if defined(__x86_64__) && (defined(__clang__) || defined(__GNUC__))
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        return &Avx2;
#endif
    return nullptr;
}

const TCorpsLignes& ChoisirCorpsLignes()
{
    const TCorpsLignes* avx2 = CorpsLignesAvx2();
    return avx2 != nullptr ? *avx2 : Base;
}
