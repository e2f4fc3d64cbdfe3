/*
 * Binds the array templates to std::u16string in contiguous, paged and fixed storage, sharing the
 * element functions of TMethodesWideString. The contiguous class doubles as the page of the paged
 * one.
 */
#pragma once

#include "framework/containers/ScalairesTableaux.h"

template <class T, class M>
class _CUSTOM_ARRAY_CLASS_;

struct TMethodesWideString : TMethodesScalaireWideString {
    static _CUSTOM_ARRAY_CLASS_<std::u16string, TMethodesWideString>* CreerTableau(int32_t elementsParPage, bool dynamique,
                                                               bool libererElements);
};

// Capacity grows by whole pages: with 32 places per page, a 33rd string brings it to 64, and the
// strings are moved to the larger block.
class TArrayOfWideString : public _ARRAY_CLASS_<std::u16string, TMethodesWideString> {
public:
    using ParenteClasse = TParente<TArrayOfWideString, _ARRAY_CLASS_>;
    explicit TArrayOfWideString(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

class TPagedArrayOfWideString : public _PAGED_ARRAY_CLASS_<std::u16string, TMethodesWideString> {
public:
    using ParenteClasse = TParente<TPagedArrayOfWideString, _PAGED_ARRAY_CLASS_>;
    explicit TPagedArrayOfWideString(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _PAGED_ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

// Without libererElements, Vider puts an empty string in each of the n places and keeps them; with
// it, no place is left.
class TFixedArrayOfWideString : public _FIXED_ARRAY_CLASS_<std::u16string, TMethodesWideString> {
public:
    using ParenteClasse = TParente<TFixedArrayOfWideString, _FIXED_ARRAY_CLASS_>;
    explicit TFixedArrayOfWideString(int32_t n = 0, bool libererElements = false) : _FIXED_ARRAY_CLASS_(n, libererElements) {}
};

// Another storage returned here would break the paged array, which treats the result as a
// contiguous page.
inline _CUSTOM_ARRAY_CLASS_<std::u16string, TMethodesWideString>* TMethodesWideString::CreerTableau(int32_t elementsParPage, bool dynamique,
                                                                         bool libererElements)
{
    return new TArrayOfWideString(elementsParPage, dynamique, libererElements);
}

// Instantiated once, in ArraysTextes.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<std::u16string, TMethodesWideString>;
extern template class _ARRAY_CLASS_<std::u16string, TMethodesWideString>;
extern template class _PAGED_ARRAY_CLASS_<std::u16string, TMethodesWideString>;
extern template class _FIXED_ARRAY_CLASS_<std::u16string, TMethodesWideString>;
