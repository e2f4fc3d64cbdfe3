/*
 * Binds the array templates to float in three storages: contiguous, paged and fixed. All three
 * share the element functions of TMethodesSingle, so one can serve as the source when another is
 * assigned, extended or compared.
 */
#pragma once

#include "framework/containers/ScalairesTableaux.h"

template <class T, class M>
class _CUSTOM_ARRAY_CLASS_;

struct TMethodesSingle : TMethodesScalaireSingle {
    // Only declared here: the body needs TArrayOfSingle complete, and that class needs this struct
    // first.
    static _CUSTOM_ARRAY_CLASS_<float, TMethodesSingle>* CreerTableau(int32_t elementsParPage, bool dynamique,
                                                               bool libererElements);
};

class TArrayOfSingle : public _ARRAY_CLASS_<float, TMethodesSingle> {
public:
    using ParenteClasse = TParente<TArrayOfSingle, _ARRAY_CLASS_>;
    explicit TArrayOfSingle(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

class TPagedArrayOfSingle : public _PAGED_ARRAY_CLASS_<float, TMethodesSingle> {
public:
    using ParenteClasse = TParente<TPagedArrayOfSingle, _PAGED_ARRAY_CLASS_>;
    explicit TPagedArrayOfSingle(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _PAGED_ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

// Every place is occupied from the start, so Ajouter on an array of 3 places writes at place 3 and
// leaves 4 places.
class TFixedArrayOfSingle : public _FIXED_ARRAY_CLASS_<float, TMethodesSingle> {
public:
    using ParenteClasse = TParente<TFixedArrayOfSingle, _FIXED_ARRAY_CLASS_>;
    explicit TFixedArrayOfSingle(int32_t n = 0, bool libererElements = false) : _FIXED_ARRAY_CLASS_(n, libererElements) {}
};

// Must return a contiguous array: the paged storage casts the result to its page type without a
// check.
inline _CUSTOM_ARRAY_CLASS_<float, TMethodesSingle>* TMethodesSingle::CreerTableau(int32_t elementsParPage, bool dynamique,
                                                                         bool libererElements)
{
    return new TArrayOfSingle(elementsParPage, dynamique, libererElements);
}

// Instantiated once, in ArraysReels.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<float, TMethodesSingle>;
extern template class _ARRAY_CLASS_<float, TMethodesSingle>;
extern template class _PAGED_ARRAY_CLASS_<float, TMethodesSingle>;
extern template class _FIXED_ARRAY_CLASS_<float, TMethodesSingle>;
