/*
 * Binds the array templates to date-time values held as double, in contiguous, paged and fixed
 * storage. TMethodesTDateTime is part of the array type, so an array of double built on other
 * element functions is an unrelated class and is rejected as a source by the cast in Meme.
 */
#pragma once

#include "framework/containers/ScalairesTableaux.h"

template <class T, class M>
class _CUSTOM_ARRAY_CLASS_;

struct TMethodesTDateTime : TMethodesScalaireTDateTime {
    static _CUSTOM_ARRAY_CLASS_<double, TMethodesTDateTime>* CreerTableau(int32_t elementsParPage, bool dynamique,
                                                               bool libererElements);
};

class TArrayOfTDateTime : public _ARRAY_CLASS_<double, TMethodesTDateTime> {
public:
    using ParenteClasse = TParente<TArrayOfTDateTime, _ARRAY_CLASS_>;
    // A page size below 1 becomes 1. With dynamique, erasing an element also trims the capacity to
    // the pages still needed: a last element at place 32 keeps 64 places with pages of 32.
    explicit TArrayOfTDateTime(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

class TPagedArrayOfTDateTime : public _PAGED_ARRAY_CLASS_<double, TMethodesTDateTime> {
public:
    using ParenteClasse = TParente<TPagedArrayOfTDateTime, _PAGED_ARRAY_CLASS_>;
    explicit TPagedArrayOfTDateTime(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _PAGED_ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

class TFixedArrayOfTDateTime : public _FIXED_ARRAY_CLASS_<double, TMethodesTDateTime> {
public:
    using ParenteClasse = TParente<TFixedArrayOfTDateTime, _FIXED_ARRAY_CLASS_>;
    explicit TFixedArrayOfTDateTime(int32_t n = 0, bool libererElements = false) : _FIXED_ARRAY_CLASS_(n, libererElements) {}
};

inline _CUSTOM_ARRAY_CLASS_<double, TMethodesTDateTime>* TMethodesTDateTime::CreerTableau(int32_t elementsParPage, bool dynamique,
                                                                         bool libererElements)
{
    // Reached from NouvellePage with dynamique true and libererElements false, whatever the
    // options of the paged array.
    return new TArrayOfTDateTime(elementsParPage, dynamique, libererElements);
}

// Instantiated once, in ArraysReels.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<double, TMethodesTDateTime>;
extern template class _ARRAY_CLASS_<double, TMethodesTDateTime>;
extern template class _PAGED_ARRAY_CLASS_<double, TMethodesTDateTime>;
extern template class _FIXED_ARRAY_CLASS_<double, TMethodesTDateTime>;
