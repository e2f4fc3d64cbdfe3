/*
 * Binds the array templates to std::string in contiguous, paged and fixed storage, with
 * TMethodesString as their common element functions and as the maker of the pages of the paged
 * form.
 */
#pragma once

#include "framework/containers/ScalairesTableaux.h"

template <class T, class M>
class _CUSTOM_ARRAY_CLASS_;

struct TMethodesString : TMethodesScalaireString {
    static _CUSTOM_ARRAY_CLASS_<std::string, TMethodesString>* CreerTableau(int32_t elementsParPage, bool dynamique,
                                                               bool libererElements);
};

class TArrayOfString : public _ARRAY_CLASS_<std::string, TMethodesString> {
public:
    using ParenteClasse = TParente<TArrayOfString, _ARRAY_CLASS_>;
    explicit TArrayOfString(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

// With 32 places per page, place 40 is place 8 of page 1. Growing adds pages, so stored strings do
// not move; an empty place reads as an empty string.
class TPagedArrayOfString : public _PAGED_ARRAY_CLASS_<std::string, TMethodesString> {
public:
    using ParenteClasse = TParente<TPagedArrayOfString, _PAGED_ARRAY_CLASS_>;
    explicit TPagedArrayOfString(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _PAGED_ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

class TFixedArrayOfString : public _FIXED_ARRAY_CLASS_<std::string, TMethodesString> {
public:
    using ParenteClasse = TParente<TFixedArrayOfString, _FIXED_ARRAY_CLASS_>;
    explicit TFixedArrayOfString(int32_t n = 0, bool libererElements = false) : _FIXED_ARRAY_CLASS_(n, libererElements) {}
};

// Inline because the body stands in a header that several units may include; it follows
// TArrayOfString because it constructs one.
inline _CUSTOM_ARRAY_CLASS_<std::string, TMethodesString>* TMethodesString::CreerTableau(int32_t elementsParPage, bool dynamique,
                                                                         bool libererElements)
{
    // The caller owns the new array; a paged array keeps it in a unique_ptr.
    return new TArrayOfString(elementsParPage, dynamique, libererElements);
}

// Instantiated once, in ArraysTextes.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<std::string, TMethodesString>;
extern template class _ARRAY_CLASS_<std::string, TMethodesString>;
extern template class _PAGED_ARRAY_CLASS_<std::string, TMethodesString>;
extern template class _FIXED_ARRAY_CLASS_<std::string, TMethodesString>;
