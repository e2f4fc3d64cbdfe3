#pragma once

#include <memory>

#include "framework/containers/ArrayTemplate.h"
#include "framework/time/ListeCardinaux.h"

template <class T, class M>
class _CUSTOM_ARRAY_CLASS_;

// Unsigned 32-bit values in unsigned order.
struct TMethodesCardinal {
    static int32_t Comparer(uint32_t a, uint32_t b, int32_t, int32_t) { return a < b ? -1 : (a > b ? 1 : 0); }
    static void Copier(uint32_t source, uint32_t& destination, TContexteAssignation*) { destination = source; }
    static std::string Tracer(uint32_t element, uint8_t, TCustomTraceur& t)
    {
        return TracerElementSimple("CARDINAL", std::to_string(element), t);
    }
    static void Ecrire(uint32_t element, IFormatter& formatter, TClassRef) { formatter.EcrireCardinal(element); }
    static uint32_t Lire(IFormatter& formatter, TClassRef)
    {
        uint32_t element = 0;
        ExigerLecture(formatter.LireCardinal(element) == 4);
        return element;
    }
    static _CUSTOM_ARRAY_CLASS_<uint32_t, TMethodesCardinal>* CreerTableau(int32_t elementsParPage, bool dynamique,
                                                                          bool libererElements);
};

class TArrayOfCardinal : public _ARRAY_CLASS_<uint32_t, TMethodesCardinal> {
public:
    using ParenteClasse = TParente<TArrayOfCardinal, _ARRAY_CLASS_>;
    explicit TArrayOfCardinal(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

class TPagedArrayOfCardinal : public _PAGED_ARRAY_CLASS_<uint32_t, TMethodesCardinal> {
public:
    using ParenteClasse = TParente<TPagedArrayOfCardinal, _PAGED_ARRAY_CLASS_>;
    explicit TPagedArrayOfCardinal(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _PAGED_ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

class TFixedArrayOfCardinal : public _FIXED_ARRAY_CLASS_<uint32_t, TMethodesCardinal> {
public:
    using ParenteClasse = TParente<TFixedArrayOfCardinal, _FIXED_ARRAY_CLASS_>;
    explicit TFixedArrayOfCardinal(int32_t n = 0, bool libererElements = false)
        : _FIXED_ARRAY_CLASS_(n, libererElements)
    {
    }
};

inline _CUSTOM_ARRAY_CLASS_<uint32_t, TMethodesCardinal>* TMethodesCardinal::CreerTableau(int32_t elementsParPage,
                                                                                         bool dynamique,
                                                                                         bool libererElements)
{
    return new TArrayOfCardinal(elementsParPage, dynamique, libererElements);
}

// Instantiated once, in ArraysEntiers.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<uint32_t, TMethodesCardinal>;
extern template class _ARRAY_CLASS_<uint32_t, TMethodesCardinal>;
extern template class _PAGED_ARRAY_CLASS_<uint32_t, TMethodesCardinal>;
extern template class _FIXED_ARRAY_CLASS_<uint32_t, TMethodesCardinal>;

// A new array (32 per page, dynamic, not freeing) holding the elements of the list in order.
inline std::unique_ptr<TArrayOfCardinal> ListeEnTableau(const TListeCardinaux& liste)
{
    auto tableau = std::make_unique<TArrayOfCardinal>(32, true, false);
    tableau->SetNombreTotalElements(static_cast<int32_t>(liste.Nombre));
    for (uint32_t i = 0; i < liste.Nombre; ++i)
        tableau->EcrireElement(liste.Elements[i], static_cast<int32_t>(i));
    return tableau;
}
