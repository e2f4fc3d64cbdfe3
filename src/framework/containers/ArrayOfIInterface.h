#pragma once

#include "framework/base/InterfacePtr.h"
#include "framework/containers/ArrayTemplate.h"

#include <cstdint>
#include <string>

// Per-type functions of the arrays of counted interface references.
struct TMethodesIInterface {
    static void Copier(const InterfacePtr<>& source, InterfacePtr<>& destination, TContexteAssignation*);
    // By identity: the same reference compares equal, others in address order, so that searching,
    // removing and refusing duplicates concern the very reference asked.
    static int32_t Comparer(const InterfacePtr<>& a, const InterfacePtr<>& b, int32_t critere, int32_t contexte);
    static std::string Tracer(const InterfacePtr<>& element, uint8_t detail, TCustomTraceur& traceur);
    // Interfaces are never stored: nothing is written, and an element read back is an empty reference.
    static void Ecrire(const InterfacePtr<>&, IFormatter&, TClassRef) {}
    static InterfacePtr<> Lire(IFormatter&, TClassRef) { return nullptr; }
    static _CUSTOM_ARRAY_CLASS_<InterfacePtr<>, TMethodesIInterface>*
    CreerTableau(int32_t elementsParPage, bool dynamique, bool libererElements);
};

// Holds a reference on each element; a reference is let go as soon as it leaves its place (replaced,
// removed, its place emptied) and with the array.
class TArrayOfIInterface : public _ARRAY_CLASS_<InterfacePtr<>, TMethodesIInterface> {
public:
    using ParenteClasse = TParente<TArrayOfIInterface, _ARRAY_CLASS_>;
    explicit TArrayOfIInterface(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }

    void ViderPlace(int32_t place) override
    {
        // An emptied place would otherwise keep its object alive until it is written over.
        if (!PlaceVide(place))
            FElements[static_cast<size_t>(place)] = nullptr;
        _ARRAY_CLASS_::ViderPlace(place);
    }
};

// Instantiated once, in ArrayOfIInterface.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<InterfacePtr<>, TMethodesIInterface>;
extern template class _ARRAY_CLASS_<InterfacePtr<>, TMethodesIInterface>;
