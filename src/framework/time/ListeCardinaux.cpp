/*
 * Runs a growable block of unsigned 32-bit values on malloc, realloc and free. Growth goes through
 * Reserver and shrinking through Retrecir, and both end in Redimensionner, which changes pointer
 * and capacity together. A sorted insertion is a bisection followed by InsererDansListe; a removal
 * is a search followed by SupprimerDeListeALaPosition. The bisecting routines rely on the order
 * they find, so a list filled out of order must go through TrierListeCardinaux before they are
 * used.
 */
#include "framework/time/ListeCardinaux.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "framework/time/ComparaisonCles.h"

namespace {

constexpr uint32_t Pas = 5;

// The block resized to the capacity, the part gained cleared.
void Redimensionner(TListeCardinaux& liste, uint32_t capacite)
{
    if (capacite == 0) {
        std::free(liste.Elements);
        liste.Elements = nullptr;
        liste.Capacite = 0;
        return;
    }
    // The new address stays in a local until it is tested: when realloc fails the old block is
    // still valid, and the list keeps it unchanged while bad_alloc leaves.
    auto* bloc = static_cast<uint32_t*>(std::realloc(liste.Elements, static_cast<size_t>(capacite) * 4));
    if (bloc == nullptr)
        throw std::bad_alloc();
    // Capacite is still the old capacity here, so this must come before the two assignments below.
    if (capacite > liste.Capacite)
        std::memset(bloc + liste.Capacite, 0, static_cast<size_t>(capacite - liste.Capacite) * 4);
    liste.Elements = bloc;
    liste.Capacite = capacite;
}

// Grows by steps of five until the list holds n elements.
void Reserver(TListeCardinaux& liste, uint64_t n)
{
    // Counted in 64 bits so that the sum of two list counts cannot wrap before the limit below,
    // which keeps the block's size in bytes within 32 bits.
    uint64_t capacite = liste.Capacite;
    while (capacite < n)
        capacite += Pas;
    if (capacite > 0xFFFFFFFFu / 4)
        throw std::bad_alloc();
    if (capacite != liste.Capacite || liste.Elements == nullptr)
        Redimensionner(liste, static_cast<uint32_t>(capacite));
}

// After removals that took the count down from `avant`: one step down each time the count reached
// capacity - 5 on its way; no block at capacity 0.
void Retrecir(TListeCardinaux& liste, uint32_t avant)
{
    uint32_t capacite = liste.Capacite;
    // Going from 6 to 5 elements at capacity 10 crosses the boundary 5 and leaves capacity 5.
    // Going from 8 to 7 at capacity 15 crosses nothing, so the spare room stays. Going from 1 to 0
    // at capacity 5 reaches capacity 0 and frees the block.
    while (capacite >= Pas && capacite - Pas >= liste.Nombre && capacite - Pas < avant)
        capacite -= Pas;
    if (capacite != liste.Capacite)
        Redimensionner(liste, capacite);
}

} // namespace

void InitialiserListeCardinaux(TListeCardinaux& liste)
{
    // The pointer must be null or a block from this allocator, since it is freed before the fields
    // are reset.
    std::free(liste.Elements);
    liste = TListeCardinaux{};
    Redimensionner(liste, Pas);
}

void LibererListeCardinaux(TListeCardinaux& liste)
{
    std::free(liste.Elements);
    liste = TListeCardinaux{};
}

void ReinitialiserListeCardinaux(TListeCardinaux& liste)
{
    LibererListeCardinaux(liste);
    InitialiserListeCardinaux(liste);
}

void ViderListeCardinaux(TListeCardinaux& liste)
{
    if (liste.Elements == nullptr) {
        InitialiserListeCardinaux(liste);
        return;
    }
    std::memset(liste.Elements, 0, static_cast<size_t>(liste.Capacite) * 4);
    liste.Nombre = 0;
}

void CopierListeCardinaux(const TListeCardinaux& source, TListeCardinaux& cible)
{
    if (&source == &cible)
        return;
    // The copy is complete before the target's block is freed, so a failed allocation leaves the
    // target as it was.
    uint32_t* bloc = nullptr;
    if (source.Elements != nullptr && source.Capacite > 0) {
        bloc = static_cast<uint32_t*>(std::malloc(static_cast<size_t>(source.Capacite) * 4));
        if (bloc == nullptr)
            throw std::bad_alloc();
        std::memcpy(bloc, source.Elements, static_cast<size_t>(source.Capacite) * 4);
    }
    std::free(cible.Elements);
    cible.Elements = bloc;
    cible.Capacite = bloc != nullptr ? source.Capacite : 0;
    cible.Nombre = bloc != nullptr ? source.Nombre : 0;
}

uint32_t PositionDansListeTriee(uint32_t valeur, const TListeCardinaux& liste)
{
    // Both bounds are 1-based and lie outside the list at first. On equality both move to the
    // middle, which ends the loop on the match. In {10, 20, 30}, 20 gives 2 at once, while 25
    // raises bas to 2, lowers haut to 3 and gives 3. Among duplicates the position is the one the
    // bisection meets, not necessarily the first.
    uint32_t bas = 0;
    uint32_t haut = liste.Nombre + 1;
    while (haut > bas + 1) {
        const uint32_t milieu = (bas + haut) >> 1;
        const uint32_t e = liste.Elements[milieu - 1];
        if (valeur <= e)
            haut = milieu;
        if (e <= valeur)
            bas = milieu;
    }
    return haut;
}

bool ChercherDansListeTriee(uint32_t valeur, const TListeCardinaux& liste, uint32_t& position)
{
    if (liste.Nombre == 0) {
        position = 1;
        return false;
    }
    position = PositionDansListeTriee(valeur, liste);
    return position <= liste.Nombre && liste.Elements[position - 1] == valeur;
}

bool ChercherDansListe(uint32_t valeur, const TListeCardinaux& liste, uint32_t& position)
{
    for (uint32_t i = 0; i < liste.Nombre; ++i) {
        if (liste.Elements[i] == valeur) {
            position = i + 1;
            return true;
        }
    }
    return false;
}

bool ParcourirListe(const TListeCardinaux& liste, TRoutineListeCardinaux routine, void* contexte, uint32_t& position)
{
    // An empty list leaves position at 0, which tells it apart from a walk that visited something.
    position = 0;
    bool resultat = false;
    for (uint32_t i = 0; i < liste.Nombre && !resultat; ++i) {
        position = i + 1;
        resultat = routine(liste.Elements[i], contexte);
    }
    return resultat;
}

bool InsererDansListe(uint32_t valeur, uint32_t position, TListeCardinaux& liste)
{
    if (position == 0)
        return false;
    // The loop adds at least one step: a full list of 5 goes to 10, and position 12 at capacity 5
    // goes to 15. A list without a block starts from capacity 0 and gets its first five places
    // here.
    if (position > liste.Capacite || liste.Nombre == liste.Capacite || liste.Elements == nullptr) {
        uint64_t besoin = std::max<uint64_t>(position, static_cast<uint64_t>(liste.Nombre) + 1);
        uint64_t capacite = liste.Capacite;
        do
            capacite += Pas;
        while (capacite < besoin);
        Reserver(liste, capacite);
    }
    if (position <= liste.Nombre) {
        std::memmove(liste.Elements + position, liste.Elements + position - 1,
                     static_cast<size_t>(liste.Nombre - position + 1) * 4);
        ++liste.Nombre;
    } else {
        // Position 8 in a list of 3 clears places 4 to 7 and makes the count 8. The clearing is
        // needed because places beyond the count may hold old values.
        std::memset(liste.Elements + liste.Nombre, 0, static_cast<size_t>(position - 1 - liste.Nombre) * 4);
        liste.Nombre = position;
    }
    liste.Elements[position - 1] = valeur;
    return true;
}

bool AjouterDansListeTrieeSansDoublon(uint32_t valeur, TListeCardinaux& liste)
{
    uint32_t position = 0;
    if (ChercherDansListeTriee(valeur, liste, position))
        return false;
    return InsererDansListe(valeur, position, liste);
}

bool AjouterDansListeTriee(uint32_t valeur, TListeCardinaux& liste)
{
    return InsererDansListe(valeur, PositionDansListeTriee(valeur, liste), liste);
}

bool AjouterEnFinDeListe(uint32_t valeur, TListeCardinaux& liste)
{
    return InsererDansListe(valeur, liste.Nombre + 1, liste);
}

bool SupprimerDeListeALaPosition(uint32_t position, TListeCardinaux& liste)
{
    if (position == 0 || position > liste.Nombre)
        return false;
    std::memmove(liste.Elements + position - 1, liste.Elements + position,
                 static_cast<size_t>(liste.Nombre - position) * 4);
    liste.Elements[liste.Nombre - 1] = 0;
    --liste.Nombre;
    // The count is already lowered, so the count before the removal is one more. The block may
    // move or disappear here; a pointer into Elements must not be kept across a removal.
    Retrecir(liste, liste.Nombre + 1);
    return true;
}

bool RetirerDeListeTriee(uint32_t valeur, TListeCardinaux& liste)
{
    uint32_t position = 0;
    return ChercherDansListeTriee(valeur, liste, position) && SupprimerDeListeALaPosition(position, liste);
}

bool RetirerDeListe(uint32_t valeur, TListeCardinaux& liste)
{
    uint32_t position = 0;
    return ChercherDansListe(valeur, liste, position) && SupprimerDeListeALaPosition(position, liste);
}

void FusionnerListesTriees(const TListeCardinaux& source, TListeCardinaux& cible)
{
    if (cible.Elements == nullptr) {
        CopierListeCardinaux(source, cible);
        return;
    }
    Reserver(cible, static_cast<uint64_t>(source.Nombre) + cible.Nombre);
    // One walk over both; a source value equal to the current target value is skipped.
    std::vector<uint32_t> resultat;
    // The result is built apart because writing into the target during the walk would overwrite
    // elements not yet read.
    resultat.reserve(static_cast<size_t>(source.Nombre) + cible.Nombre);
    uint32_t i = 0;
    for (uint32_t j = 0; j < source.Nombre; ++j) {
        const uint32_t s = source.Elements[j];
        while (i < cible.Nombre && cible.Elements[i] < s)
            resultat.push_back(cible.Elements[i++]);
        // The target index stays on the equal element, so repeated source values are all skipped:
        // {2, 4, 4} into {1, 4} gives {1, 2, 4}. Duplicates within the source that the target
        // lacks are all added.
        if (i < cible.Nombre && cible.Elements[i] == s)
            continue;
        resultat.push_back(s);
    }
    while (i < cible.Nombre)
        resultat.push_back(cible.Elements[i++]);
    if (!resultat.empty())
        std::memcpy(cible.Elements, resultat.data(), resultat.size() * 4);
    cible.Nombre = static_cast<uint32_t>(resultat.size());
}

void AjouterListeALaFin(const TListeCardinaux& source, TListeCardinaux& cible)
{
    if (cible.Elements == nullptr) {
        CopierListeCardinaux(source, cible);
        return;
    }
    if (source.Nombre == 0)
        return;
    const uint32_t nombre = source.Nombre; // the source may be the target
    // If both are one list, source.Elements is read after this call and so already names the
    // resized block.
    Reserver(cible, static_cast<uint64_t>(nombre) + cible.Nombre);
    std::memmove(cible.Elements + cible.Nombre, source.Elements, static_cast<size_t>(nombre) * 4);
    cible.Nombre += nombre;
}

void RetirerListeDeListeTriee(const TListeCardinaux& source, TListeCardinaux& cible)
{
    if (cible.Elements == nullptr) {
        InitialiserListeCardinaux(cible);
        return;
    }
    // Removing a list from itself is settled at once, because the loop below would read the source
    // while its elements shift and its block shrinks.
    if (&source == &cible) {
        const uint32_t avant = cible.Nombre;
        cible.Nombre = 0;
        Retrecir(cible, avant);
        return;
    }
    // Each source value takes away one occurrence, so a value held twice by the target needs to be
    // in the source twice to vanish.
    for (uint32_t j = 0; j < source.Nombre; ++j)
        RetirerDeListeTriee(source.Elements[j], cible);
}

bool IntersecterListesTriees(TListeCardinaux& cible, const TListeCardinaux& autre)
{
    // Compacts in place: garde never passes i, so no element is overwritten before it is read. j
    // stays on a match, so a target {4, 4} against {4} keeps both.
    uint32_t garde = 0;
    uint32_t j = 0;
    for (uint32_t i = 0; i < cible.Nombre; ++i) {
        const uint32_t e = cible.Elements[i];
        while (j < autre.Nombre && autre.Elements[j] < e)
            ++j;
        if (j < autre.Nombre && autre.Elements[j] == e)
            cible.Elements[garde++] = e;
    }
    for (uint32_t i = garde; i < cible.Nombre; ++i)
        cible.Elements[i] = 0;
    const uint32_t avant = cible.Nombre;
    cible.Nombre = garde;
    Retrecir(cible, avant);
    return cible.Nombre > 0;
}

void RetirerElementsCommuns(TListeCardinaux& premiere, TListeCardinaux& seconde)
{
    // The walk needs a copy because premiere shrinks during it. Occurrences go in pairs: {3, 3}
    // and {3} become {3} and an empty list.
    TListeCardinaux copie;
    CopierListeCardinaux(premiere, copie);
    for (uint32_t i = 0; i < copie.Nombre; ++i) {
        uint32_t position = 0;
        const uint32_t e = copie.Elements[i];
        if (ChercherDansListeTriee(e, seconde, position)) {
            RetirerDeListeTriee(e, premiere);
            RetirerDeListeTriee(e, seconde);
        }
    }
    LibererListeCardinaux(copie);
}

bool ListeIncluseDansListeTriee(const TListeCardinaux& premiere, const TListeCardinaux& seconde)
{
    // The first list may be in any order, and an empty one is included in everything. Occurrences
    // are not counted: {3, 3} is included in {3}.
    for (uint32_t i = 0; i < premiere.Nombre; ++i) {
        uint32_t position = 0;
        if (!ChercherDansListeTriee(premiere.Elements[i], seconde, position))
            return false;
    }
    return true;
}

int32_t ComparerListesCardinaux(const TListeCardinaux& a, const TListeCardinaux& b)
{
    // The count outranks the values: {9} comes before {1, 2}.
    if (a.Nombre != b.Nombre)
        return a.Nombre < b.Nombre ? -1 : 1;
    if (a.Nombre == 0)
        return 0;
    int32_t r = ComparerSuitesDeCardinaux(a.Elements, b.Elements, a.Nombre * 4);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

void TrierListeCardinaux(TListeCardinaux& liste)
{
    if (liste.Nombre > 1)
        std::sort(liste.Elements, liste.Elements + liste.Nombre);
}

void* AllouerZoneRemplieDeZeros(uint32_t taille)
{
    if (taille == 0)
        return nullptr;
    void* bloc = std::calloc(taille, 1);
    if (bloc == nullptr)
        throw std::bad_alloc();
    return bloc;
}

void* RedimensionnerZone(void*& bloc, uint32_t ancienneTaille, uint32_t nouvelleTaille)
{
    // Equal sizes return before any allocation, with the block as it is.
    if (ancienneTaille == nouvelleTaille)
        return bloc;
    if (nouvelleTaille == 0) {
        std::free(bloc);
        bloc = nullptr;
        return bloc;
    }
    // Grown in place where the allocator can: blocks that grow a step at a time stay cheap.
    void* nouveau = std::realloc(bloc, nouvelleTaille);
    // On failure the caller's pointer still holds the old block, since bloc is assigned last.
    if (nouveau == nullptr)
        throw std::bad_alloc();
    // Without an earlier block there is nothing to preserve, so the whole new block is cleared
    // whatever old size was given.
    if (bloc == nullptr)
        ancienneTaille = 0;
    if (nouvelleTaille > ancienneTaille)
        std::memset(static_cast<uint8_t*>(nouveau) + ancienneTaille, 0, nouvelleTaille - ancienneTaille);
    bloc = nouveau;
    return bloc;
}

void LibererZone(void*& bloc, uint32_t taille)
{
    (void)taille;
    std::free(bloc);
    bloc = nullptr;
}
