#pragma once

// The state a table unit keeps for each base object (its handle, record buffer, identifier counter...):
// one map per unit type, and the lookups that answer only while the base's table is live.

#include "datafile/NetBase.h"
#include "framework/base/Octets.h"

#include <cstdint>
#include <map>
#include <memory>

template <class U>
std::map<TNetBase*, std::unique_ptr<U>>& Unites()
{
    static std::map<TNetBase*, std::unique_ptr<U>> unites;
    return unites;
}

// Renewed whenever a unit is put in another's place, so that a lookup may keep the unit it last found.
inline uint64_t& GenerationDesUnites()
{
    static uint64_t generation = 0;
    return generation;
}

// The current table of a unit is asked for at every visit of the placement's walks: the unit last found
// is kept, and found again in the map only for another base or once a unit was replaced.
template <class U>
U* UniteDe(TNetBase* b)
{
    if (!b)
        return nullptr;
    static TNetBase* derniereBase = nullptr;
    static U* derniereUnite = nullptr;
    static uint64_t derniereGeneration = 0;
    U* u = nullptr;
    if (b == derniereBase && derniereGeneration == GenerationDesUnites()) {
        u = derniereUnite;
    } else {
        auto& unites = Unites<U>();
        auto i = unites.find(b);
        if (i == unites.end() || !i->second)
            return nullptr;
        u = i->second.get();
        derniereBase = b;
        derniereUnite = u;
        derniereGeneration = GenerationDesUnites();
    }
    return !u->h ? nullptr : u;
}

template <class U>
U* UniteCourante()
{
    return UniteDe<U>(BaseCourante());
}

// The unit of an open base's slot; null outside the slots or without a live table.
template <class U>
U* UniteDeBase(int32_t numero)
{
    if (numero < 0 || numero >= NombreBasesOuvertes)
        return nullptr;
    return UniteDe<U>(BasesOuvertes()[size_t(numero)].get());
}

// One table of one base: its handle, the buffer of its file record and its identifier counter.
template <class T, uint32_t TailleFichier, class Compteur = uint32_t>
struct UniteTable {
    T* h = nullptr;
    uint8_t tampon[TailleFichier] = {};
    Compteur dernierIdent = 0;
};

// The unit of a base whose table is being declared. Declared again while its records live (a save
// in the current layout), the unit keeps them.
template <class U>
U* UniteADeclarer(TNetBase& base)
{
    auto& place = Unites<U>()[&base];
    if (!place || place->h == nullptr) {
        place = std::make_unique<U>();
        ++GenerationDesUnites();
    }
    return place.get();
}

// The identifier counter lives in the table's data block.
template <class U>
void GarderCompteurIdent(TNetXi* t, U* u)
{
    using Compteur = decltype(u->dernierIdent);
    t->SurEcrireDonnees = [u](uint8_t* d) { octets::PutU32(d, static_cast<uint32_t>(u->dernierIdent)); };
    t->SurLireDonnees = [u](const uint8_t* d) {
        u->dernierIdent = static_cast<Compteur>(octets::GetU32(d));
        return true;
    };
}
