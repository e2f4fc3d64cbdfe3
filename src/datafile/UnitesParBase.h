#pragma once

// The state a table unit keeps for each base object (its handle, record buffer, identifier counter...):
// one map per unit type, and the lookups that answer only while the base's table is live.

#include "datafile/NetBase.h"

#include <cstdint>
#include <map>
#include <memory>

template <class U>
std::map<TNetBase*, std::unique_ptr<U>>& Unites()
{
    static std::map<TNetBase*, std::unique_ptr<U>> unites;
    return unites;
}

template <class U>
U* UniteDe(TNetBase* b)
{
    if (!b)
        return nullptr;
    auto& unites = Unites<U>();
    auto i = unites.find(b);
    return i == unites.end() || !i->second->h ? nullptr : i->second.get();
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
