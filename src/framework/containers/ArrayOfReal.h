#pragma once

#include "framework/containers/ScalairesTableaux.h"

template <class T, class M>
class _CUSTOM_ARRAY_CLASS_;

struct TMethodesReal : TMethodesScalaireReal {
    static _CUSTOM_ARRAY_CLASS_<double, TMethodesReal>* CreerTableau(int32_t elementsParPage, bool dynamique,
                                                               bool libererElements);
};

class TArrayOfReal : public _ARRAY_CLASS_<double, TMethodesReal> {
public:
    using ParenteClasse = TParente<TArrayOfReal, _ARRAY_CLASS_>;
    explicit TArrayOfReal(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

class TPagedArrayOfReal : public _PAGED_ARRAY_CLASS_<double, TMethodesReal> {
public:
    using ParenteClasse = TParente<TPagedArrayOfReal, _PAGED_ARRAY_CLASS_>;
    explicit TPagedArrayOfReal(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _PAGED_ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

class TFixedArrayOfReal : public _FIXED_ARRAY_CLASS_<double, TMethodesReal> {
public:
    using ParenteClasse = TParente<TFixedArrayOfReal, _FIXED_ARRAY_CLASS_>;
    explicit TFixedArrayOfReal(int32_t n = 0, bool libererElements = false) : _FIXED_ARRAY_CLASS_(n, libererElements) {}
};

inline _CUSTOM_ARRAY_CLASS_<double, TMethodesReal>* TMethodesReal::CreerTableau(int32_t elementsParPage, bool dynamique,
                                                                         bool libererElements)
{
    return new TArrayOfReal(elementsParPage, dynamique, libererElements);
}

// Instantiated once, in ArraysReels.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<double, TMethodesReal>;
extern template class _ARRAY_CLASS_<double, TMethodesReal>;
extern template class _PAGED_ARRAY_CLASS_<double, TMethodesReal>;
extern template class _FIXED_ARRAY_CLASS_<double, TMethodesReal>;
