#pragma once

#include "framework/containers/ArrayTemplate.h"

template <class T, class M>
class _CUSTOM_ARRAY_CLASS_;

// Signed 32-bit values in signed order.
struct TMethodesInteger {
    static int32_t Comparer(int32_t a, int32_t b, int32_t, int32_t) { return a < b ? -1 : (a > b ? 1 : 0); }
    static void Copier(int32_t source, int32_t& destination, TContexteAssignation*) { destination = source; }
    static std::string Tracer(int32_t element, uint8_t, TCustomTraceur& t)
    {
        return TracerElementSimple("INTEGER", std::to_string(element), t);
    }
    static void Ecrire(int32_t element, IFormatter& formatter, TClassRef) { formatter.EcrireEntier(element); }
    static int32_t Lire(IFormatter& formatter, TClassRef)
    {
        int32_t element = 0;
        ExigerLecture(formatter.LireEntier(element) == 4);
        return element;
    }
    static _CUSTOM_ARRAY_CLASS_<int32_t, TMethodesInteger>* CreerTableau(int32_t elementsParPage, bool dynamique,
                                                                          bool libererElements);
};

class TArrayOfInteger : public _ARRAY_CLASS_<int32_t, TMethodesInteger> {
public:
    using ParenteClasse = TParente<TArrayOfInteger, _ARRAY_CLASS_>;
    explicit TArrayOfInteger(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

class TPagedArrayOfInteger : public _PAGED_ARRAY_CLASS_<int32_t, TMethodesInteger> {
public:
    using ParenteClasse = TParente<TPagedArrayOfInteger, _PAGED_ARRAY_CLASS_>;
    explicit TPagedArrayOfInteger(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _PAGED_ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

class TFixedArrayOfInteger : public _FIXED_ARRAY_CLASS_<int32_t, TMethodesInteger> {
public:
    using ParenteClasse = TParente<TFixedArrayOfInteger, _FIXED_ARRAY_CLASS_>;
    explicit TFixedArrayOfInteger(int32_t n = 0, bool libererElements = false)
        : _FIXED_ARRAY_CLASS_(n, libererElements)
    {
    }
};

inline _CUSTOM_ARRAY_CLASS_<int32_t, TMethodesInteger>* TMethodesInteger::CreerTableau(int32_t elementsParPage,
                                                                                         bool dynamique,
                                                                                         bool libererElements)
{
    return new TArrayOfInteger(elementsParPage, dynamique, libererElements);
}

// Instantiated once, in ArraysEntiers.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<int32_t, TMethodesInteger>;
extern template class _ARRAY_CLASS_<int32_t, TMethodesInteger>;
extern template class _PAGED_ARRAY_CLASS_<int32_t, TMethodesInteger>;
extern template class _FIXED_ARRAY_CLASS_<int32_t, TMethodesInteger>;
