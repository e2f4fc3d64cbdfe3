#pragma once

#include "framework/base/Association.h"

#include <cstdint>

// Unsigned 32-bit keys to unsigned 32-bit values (record numbers, identifiers, counters), compared as
// unsigned numbers; nothing is owned. The absent value is the caller's (0 or 0xFFFFFFFF mostly).
extern template class _TEMPLATE_ASSOC<uint32_t, uint32_t>;

// One value per key.
class TAssociationCardinalCardinal : public _TEMPLATE_ASSOC<uint32_t, uint32_t> {
public:
    explicit TAssociationCardinalCardinal(uint32_t absente, bool indexInverse = false)
        : _TEMPLATE_ASSOC<uint32_t, uint32_t>(absente, true, false, indexInverse)
    {
    }
};

// Any number of values per key, sorted by key then value, never twice the same pair.
class TMultiAssociationCardinalCardinal : public _TEMPLATE_ASSOC<uint32_t, uint32_t> {
public:
    explicit TMultiAssociationCardinalCardinal(uint32_t absente, bool indexInverse = false)
        : _TEMPLATE_ASSOC<uint32_t, uint32_t>(absente, false, false, indexInverse)
    {
    }
};
