#pragma once

#include "framework/base/Association.h"
#include "framework/time/Semaines.h"

// Sets of 256: equal sets compare 0; otherwise the lowest member that one set holds alone decides,
// and the set that holds it comes first.
struct OrdreEnsemble256 {
    static int Comparer(const TypeEnsemble256& a, const TypeEnsemble256& b);
};

// A set of up to 256 members by record number. The absent value is the empty set unless the full
// constructor says otherwise: assigning it removes the key.
class TAssociationCardinalSet
    : public _TEMPLATE_ASSOC<uint32_t, TypeEnsemble256, OrdreNaturel<uint32_t>, OrdreEnsemble256> {
public:
    using Base = _TEMPLATE_ASSOC<uint32_t, TypeEnsemble256, OrdreNaturel<uint32_t>, OrdreEnsemble256>;

    TAssociationCardinalSet();
    TAssociationCardinalSet(const TypeEnsemble256& absente, bool indexValeurs, bool proprietaire, bool clesUniques);

    // The key's set (or the empty set when it has none) united with the given one.
    void AjouterAuxValeurs(uint32_t cle, const TypeEnsemble256& ensemble);
};

extern template class _TEMPLATE_ASSOC<uint32_t, TypeEnsemble256, OrdreNaturel<uint32_t>, OrdreEnsemble256>;
