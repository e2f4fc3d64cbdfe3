#pragma once

#include "framework/containers/ScalairesTableaux.h"

template <class T, class M>
class _CUSTOM_ARRAY_CLASS_;

struct TMethodesDouble : TMethodesScalaireDouble {
    static _CUSTOM_ARRAY_CLASS_<double, TMethodesDouble>* CreerTableau(int32_t elementsParPage, bool dynamique,
                                                               bool libererElements);
};

class TArrayOfDouble : public _ARRAY_CLASS_<double, TMethodesDouble> {
public:
    using ParenteClasse = TParente<TArrayOfDouble, _ARRAY_CLASS_>;
    explicit TArrayOfDouble(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

class TPagedArrayOfDouble : public _PAGED_ARRAY_CLASS_<double, TMethodesDouble> {
public:
    using ParenteClasse = TParente<TPagedArrayOfDouble, _PAGED_ARRAY_CLASS_>;
    explicit TPagedArrayOfDouble(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _PAGED_ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

class TFixedArrayOfDouble : public _FIXED_ARRAY_CLASS_<double, TMethodesDouble> {
public:
    using ParenteClasse = TParente<TFixedArrayOfDouble, _FIXED_ARRAY_CLASS_>;
    explicit TFixedArrayOfDouble(int32_t n = 0, bool libererElements = false) : _FIXED_ARRAY_CLASS_(n, libererElements) {}
};

inline _CUSTOM_ARRAY_CLASS_<double, TMethodesDouble>* TMethodesDouble::CreerTableau(int32_t elementsParPage, bool dynamique,
                                                                         bool libererElements)
{
    return new TArrayOfDouble(elementsParPage, dynamique, libererElements);
}

// Instantiated once, in ArraysReels.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<double, TMethodesDouble>;
extern template class _ARRAY_CLASS_<double, TMethodesDouble>;
extern template class _PAGED_ARRAY_CLASS_<double, TMethodesDouble>;
extern template class _FIXED_ARRAY_CLASS_<double, TMethodesDouble>;
