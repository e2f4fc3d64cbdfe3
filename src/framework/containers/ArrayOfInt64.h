#pragma once

#include "framework/containers/ScalairesTableaux.h"

template <class T, class M>
class _CUSTOM_ARRAY_CLASS_;

struct TMethodesInt64 : TMethodesScalaireInt64 {
    static _CUSTOM_ARRAY_CLASS_<int64_t, TMethodesInt64>* CreerTableau(int32_t elementsParPage, bool dynamique,
                                                               bool libererElements);
};

class TArrayOfInt64 : public _ARRAY_CLASS_<int64_t, TMethodesInt64> {
public:
    using ParenteClasse = TParente<TArrayOfInt64, _ARRAY_CLASS_>;
    explicit TArrayOfInt64(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

class TPagedArrayOfInt64 : public _PAGED_ARRAY_CLASS_<int64_t, TMethodesInt64> {
public:
    using ParenteClasse = TParente<TPagedArrayOfInt64, _PAGED_ARRAY_CLASS_>;
    explicit TPagedArrayOfInt64(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _PAGED_ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

class TFixedArrayOfInt64 : public _FIXED_ARRAY_CLASS_<int64_t, TMethodesInt64> {
public:
    using ParenteClasse = TParente<TFixedArrayOfInt64, _FIXED_ARRAY_CLASS_>;
    explicit TFixedArrayOfInt64(int32_t n = 0, bool libererElements = false) : _FIXED_ARRAY_CLASS_(n, libererElements) {}
};

inline _CUSTOM_ARRAY_CLASS_<int64_t, TMethodesInt64>* TMethodesInt64::CreerTableau(int32_t elementsParPage, bool dynamique,
                                                                         bool libererElements)
{
    return new TArrayOfInt64(elementsParPage, dynamique, libererElements);
}

// Instantiated once, in ArraysEntiers.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<int64_t, TMethodesInt64>;
extern template class _ARRAY_CLASS_<int64_t, TMethodesInt64>;
extern template class _PAGED_ARRAY_CLASS_<int64_t, TMethodesInt64>;
extern template class _FIXED_ARRAY_CLASS_<int64_t, TMethodesInt64>;
