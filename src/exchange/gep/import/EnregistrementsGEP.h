#pragma once

// What the passes of the GEP import read alike from the mirror and the base: a record copied by its number and
// the record a table stands on.

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"

#include <cstdint>

// Record `n` of the table, copied; a value-initialized record when there is none.
template <class T>
T CopieGEP(const cadre::Table& t, uint32_t n)
{
    return cadre::SurArticle(t, n, T{}, [](void* h) { return *static_cast<const T*>(h); });
}

// The record the table stands on.
inline uint32_t CourantGEP(const cadre::Table& t)
{
    return XiNumeroCourant(cadre::Handle(t));
}
