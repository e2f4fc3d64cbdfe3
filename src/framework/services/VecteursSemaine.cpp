/*
 * Does arithmetic on vectors of 52 weekly numbers, restricted to sets of weeks, and on lists of
 * such vectors. The signed vector passes its bulk changes through Appliquer and Operer and stops
 * at the 32-bit limits, while the unsigned one visits weeks through PourChaqueSemaineDe and wraps
 * around. Their storage differs too: the signed vector is indexed by the week itself, the unsigned
 * one by week minus 1. Week sets travel as bits, bit w standing for week w, and the 256-member
 * sets use the same byte and bit layout.
 */
#include "framework/services/VecteursSemaine.h"

#include "framework/base/Exception.h"
#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace {

constexpr int32_t Derniere = 52;

// Marked noreturn, so the range checks that call it need no return of their own.
[[noreturn]] void HorsLimites(int32_t i)
{
    throw EListError(Format(TraduireCle("RS_IndexDeListeHorsLimites_D"), {i}));
}

// Limits a 64-bit result to the int32_t range: 2147483647 + 1 stays 2147483647. Operer widens a
// value before computing, and even the product of two int32_t values fits in 64 bits.
int32_t BornerEntier(int64_t v)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t Operer(int32_t operation, int32_t valeur, int32_t operande)
{
    switch (operation) {
    case TVecteurSemaineInteger::OpAjouter:
        return BornerEntier(int64_t(valeur) + operande);
    case TVecteurSemaineInteger::OpRetrancher:
        return BornerEntier(int64_t(valeur) - operande);
    case TVecteurSemaineInteger::OpMultiplier:
        return BornerEntier(int64_t(valeur) * operande);
    case TVecteurSemaineInteger::OpMinimum:
        return std::min(valeur, operande);
    case TVecteurSemaineInteger::OpMaximum:
        return std::max(valeur, operande);
    // An unknown operation leaves the value as it was.
    default:
        return valeur;
    }
}

} // namespace

void TVecteurSemaineInteger::Vider()
{
    Valeurs.fill(0);
}

int32_t TVecteurSemaineInteger::Valeur(int32_t semaine) const
{
    if (semaine < 1 || semaine > Derniere)
        HorsLimites(semaine);
    return Valeurs[static_cast<size_t>(semaine)];
}

void TVecteurSemaineInteger::Incrementer(int32_t semaine, int32_t montant)
{
    if (semaine < 1 || semaine > Derniere)
        HorsLimites(semaine);
    Valeurs[static_cast<size_t>(semaine)] = Operer(OpAjouter, Valeurs[static_cast<size_t>(semaine)], montant);
}

void TVecteurSemaineInteger::Ajouter(const TVecteurSemaineInteger& autre)
{
    // The operand array starts at the first week treated, hence + 1 to skip slot 0, which belongs
    // to no week.
    Appliquer(OpAjouter, 1, TypeDomaineHebdomadaire::Toutes(), autre.Valeurs.data() + 1);
}

void TVecteurSemaineInteger::AjouterDomaine(const TypeDomaineHebdomadaire& domaine, int32_t montant)
{
    Appliquer(OpAjouter, 1, domaine, montant);
}

void TVecteurSemaineInteger::RetirerDomaine(const TypeDomaineHebdomadaire& domaine, int32_t montant)
{
    Appliquer(OpRetrancher, 1, domaine, montant);
}

void TVecteurSemaineInteger::Multiplier(int32_t facteur)
{
    Appliquer(OpMultiplier, 1, TypeDomaineHebdomadaire::Toutes(), facteur);
}

int32_t TVecteurSemaineInteger::Maximum(const TypeDomaineHebdomadaire& domaine) const
{
    // This starting value is also the answer for a set without weeks, so callers must be ready for
    // the lowest int32_t.
    int32_t m = std::numeric_limits<int32_t>::min();
    for (int32_t w = 1; w <= Derniere; ++w)
        if (domaine.Contient(w))
            m = std::max(m, Valeurs[static_cast<size_t>(w)]);
    return m;
}

// Strict comparison, as in DomaineInferieurA: a week exactly at the threshold is in neither set.
TypeDomaineHebdomadaire TVecteurSemaineInteger::DomaineSuperieurA(int32_t seuil) const
{
    TypeDomaineHebdomadaire d{};
    for (int32_t w = 1; w <= Derniere; ++w)
        if (Valeurs[static_cast<size_t>(w)] > seuil)
            d.Inclure(w);
    return d;
}

TypeDomaineHebdomadaire TVecteurSemaineInteger::DomaineInferieurA(int32_t seuil) const
{
    TypeDomaineHebdomadaire d{};
    for (int32_t w = 1; w <= Derniere; ++w)
        if (Valeurs[static_cast<size_t>(w)] < seuil)
            d.Inclure(w);
    return d;
}

TypeDomaineHebdomadaire TVecteurSemaineInteger::DomaineSuperieurAVecteur(const TVecteurSemaineInteger& autre) const
{
    TypeDomaineHebdomadaire d{};
    for (int32_t w = 1; w <= Derniere; ++w)
        if (Valeurs[static_cast<size_t>(w)] > autre.Valeurs[static_cast<size_t>(w)])
            d.Inclure(w);
    return d;
}

void TVecteurSemaineInteger::Appliquer(int32_t operation, int32_t debut, const TypeDomaineHebdomadaire& domaine,
                                       int32_t operande)
{
    // A start below 1 is raised to 1 to keep slot 0 out; a start above 52 does nothing.
    for (int32_t w = std::max(debut, 1); w <= Derniere; ++w)
        if (domaine.Contient(w))
            Valeurs[static_cast<size_t>(w)] = Operer(operation, Valeurs[static_cast<size_t>(w)], operande);
}

void TVecteurSemaineInteger::Appliquer(int32_t operation, int32_t debut, const TypeDomaineHebdomadaire& domaine,
                                       const int32_t* operandes)
{
    // Raised before the loop because it also anchors the operands: operandes[0] belongs to the
    // corrected start. From week 10, week 12 takes operandes[2]. Weeks outside the set still use
    // up their position, so the array must reach the last week of the set.
    debut = std::max(debut, 1);
    for (int32_t w = debut; w <= Derniere; ++w)
        if (domaine.Contient(w))
            Valeurs[static_cast<size_t>(w)] = Operer(operation, Valeurs[static_cast<size_t>(w)], operandes[w - debut]);
}

// ---------------------------------------------------------------------------------------------------

TListeVecteursSemaineInteger::TListeVecteursSemaineInteger(int32_t nombre)
{
    // A negative count would become a huge size_t, so it is brought to 0; the loop then adds
    // nothing.
    Vecteurs.reserve(static_cast<size_t>(std::max(nombre, 0)));
    for (int32_t i = 0; i < nombre; ++i)
        Vecteurs.push_back(std::make_unique<TVecteurSemaineInteger>());
}

// The list may be const while the vector handed out can be modified. The list keeps ownership, so
// the reference must not outlive it.
TVecteurSemaineInteger& TListeVecteursSemaineInteger::Vecteur(int32_t i) const
{
    if (i < 0 || i >= Nombre())
        HorsLimites(i);
    return *Vecteurs[static_cast<size_t>(i)];
}

void TListeVecteursSemaineInteger::Ajouter(const TListeVecteursSemaineInteger& autre)
{
    // Runs over this list's length: extra vectors in autre are ignored, and a shorter autre throws
    // once its end is passed, after the earlier vectors have already been added.
    for (int32_t i = 0; i < Nombre(); ++i)
        Vecteur(i).Ajouter(autre.Vecteur(i));
}

void TListeVecteursSemaineInteger::Vider()
{
    // Zeroes the numbers; the list keeps its vectors and its length.
    for (auto& v : Vecteurs)
        v->Vider();
}

void TListeVecteursSemaineInteger::RetirerDomaine(const TypeDomaineHebdomadaire& domaine, int32_t montant)
{
    for (auto& v : Vecteurs)
        v->RetirerDomaine(domaine, montant);
}

void TListeVecteursSemaineInteger::Multiplier(int32_t facteur)
{
    for (auto& v : Vecteurs)
        v->Multiplier(facteur);
}

// ---------------------------------------------------------------------------------------------------

void UnionEnsemble(TypeEnsemble256& a, const TypeEnsemble256& b)
{
    for (size_t i = 0; i < 32; ++i)
        a.Octets[i] |= b.Octets[i];
}

void DifferenceEnsemble(TypeEnsemble256& a, const TypeEnsemble256& b)
{
    // The complement is computed as an int, so the cast brings it back to one byte.
    for (size_t i = 0; i < 32; ++i)
        a.Octets[i] &= static_cast<uint8_t>(~b.Octets[i]);
}

// Member n is bit n & 7 of byte n >> 3: member 10 is bit 2 of byte 1. Numbers outside 0..255 are
// silently ignored, here and in ExclureMembre.
void InclureMembre(TypeEnsemble256& a, int32_t membre)
{
    if (membre >= 0 && membre < 256)
        a.Octets[membre >> 3] |= static_cast<uint8_t>(1u << (membre & 7));
}

void ExclureMembre(TypeEnsemble256& a, int32_t membre)
{
    if (membre >= 0 && membre < 256)
        a.Octets[membre >> 3] &= static_cast<uint8_t>(~(1u << (membre & 7)));
}

int32_t CompterMembres(const TypeEnsemble256& a)
{
    int32_t n = 0;
    // Each turn clears the lowest set bit, so the turns equal the members: 0x2C goes to 0x28,
    // 0x20, then 0, which counts 3.
    for (uint8_t o : a.Octets)
        for (; o != 0; o &= static_cast<uint8_t>(o - 1))
            ++n;
    return n;
}

// ---- Unsigned week vectors ------------------------------------------------------------------------------

namespace {

// Calls f(w) for every week w from 1 to 52 of the set, in order.
template <class F>
void PourChaqueSemaineDe(const TypeDomaineHebdomadaire& semaines, F&& f)
{
    // The mask removes bits that are no week from 1 to 52, which keeps the callers' index w - 1 in
    // range. The lowest bit is served, then cleared: bits 2 and 4 give week 2, then week 4.
    for (uint64_t m = MotDeSemaines(semaines.Octets) & MasqueSemainesAnnee; m != 0; m &= m - 1)
        f(int32_t(std::countr_zero(m)));
}

// Writes the word out low byte first; seven bytes hold bits 0 to 55, enough for week 52. Week 10
// lands in bit 2 of byte 1.
TypeDomaineHebdomadaire DomaineDuMot(uint64_t mot)
{
    TypeDomaineHebdomadaire d;
    for (int i = 0; i < 7; ++i)
        d.Octets[i] = uint8_t(mot >> (8 * i));
    return d;
}

// Unsigned arithmetic wraps modulo 2^32 instead of stopping at a limit: 3 - 5 gives 4294967294.
void OpererCardinal(int32_t code, uint32_t& v, uint32_t a)
{
    switch (code) {
    case TVecteurSemaineCardinal::Addition: v += a; break;
    case TVecteurSemaineCardinal::Soustraction: v -= a; break;
    case TVecteurSemaineCardinal::Multiplication: v *= a; break;
    case TVecteurSemaineCardinal::Minimum: v = std::min(v, a); break;
    case TVecteurSemaineCardinal::Maximum: v = std::max(v, a); break;
    default: break;
    }
}

} // namespace

void TVecteurSemaineCardinal::AffecterSemaines(const TypeDomaineHebdomadaire& semaines, uint32_t v)
{
    PourChaqueSemaineDe(semaines, [&](int32_t w) { FValeurs[w - 1] = v; });
}

void TVecteurSemaineCardinal::CopierSemaines(const TVecteurSemaineCardinal& autre, const TypeDomaineHebdomadaire& semaines)
{
    PourChaqueSemaineDe(semaines, [&](int32_t w) { FValeurs[w - 1] = autre.FValeurs[w - 1]; });
}

void TVecteurSemaineCardinal::Operer(int32_t code, uint32_t operande, const TypeDomaineHebdomadaire& semaines)
{
    // The check relies on Addition being the lowest code and Maximum the highest; a new code
    // outside that range would be ignored here.
    if (code < Addition || code > Maximum)
        return;
    PourChaqueSemaineDe(semaines, [&](int32_t w) { OpererCardinal(code, FValeurs[w - 1], operande); });
}

void TVecteurSemaineCardinal::Operer(int32_t code, const uint32_t (&operandes)[52],
                                     const TypeDomaineHebdomadaire& semaines)
{
    if (code < Addition || code > Maximum)
        return;
    // Operands are tied to the week itself, not to a start as in Appliquer: week 12 takes
    // operandes[11] whatever the set holds.
    PourChaqueSemaineDe(semaines, [&](int32_t w) { OpererCardinal(code, FValeurs[w - 1], operandes[w - 1]); });
}

// True when the chosen weeks share one value, which is then in valeur. On disagreement the result
// is false and valeur holds the first week's number.
bool TVecteurSemaineCardinal::ValeurCommune(const TypeDomaineHebdomadaire& semaines, uint32_t& valeur) const
{
    valeur = 0;
    // A wholly empty set counts as agreeing on 0. A set whose bits all lie outside weeks 1 to 52
    // passes this test but visits no week, so it ends in false.
    if (MotDeSemaines(semaines.Octets) == 0)
        return true;
    bool premiere = true, commune = true;
    PourChaqueSemaineDe(semaines, [&](int32_t w) {
        if (premiere) {
            valeur = FValeurs[w - 1];
            premiere = false;
        } else if (FValeurs[w - 1] != valeur) {
            commune = false;
        }
    });
    return !premiere && commune;
}

TypeDomaineHebdomadaire TVecteurSemaineCardinal::SemainesAuDessus(uint32_t seuil) const
{
    uint64_t mot = 0;
    for (int32_t w = 1; w <= 52; ++w)
        if (FValeurs[w - 1] > seuil)
            mot |= uint64_t{1} << w;
    return DomaineDuMot(mot);
}

TypeDomaineHebdomadaire TVecteurSemaineCardinal::SemainesEgales(uint32_t v) const
{
    uint64_t mot = 0;
    for (int32_t w = 1; w <= 52; ++w)
        if (FValeurs[w - 1] == v)
            mot |= uint64_t{1} << w;
    return DomaineDuMot(mot);
}
