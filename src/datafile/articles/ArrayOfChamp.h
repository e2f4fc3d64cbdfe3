#pragma once

#include "datafile/articles/CustomChamp.h"
#include "framework/containers/ArrayTemplate.h"

// Fields of a table. Criterion 0 orders them by name (case ignored), 1 by address; a copy remakes
// each field for the table being built, through the field-copy parameter of the context.
struct TMethodesChamp {
    static int32_t Comparer(TCustomChamp* a, TCustomChamp* b, int32_t critere, int32_t);
    static void Copier(TCustomChamp* source, TCustomChamp*& destination, TContexteAssignation* contexte);
    static std::string Tracer(TCustomChamp* element, uint8_t detail, TCustomTraceur& t);
    // Fields are not stored element by element.
    static void Ecrire(TCustomChamp*, IFormatter&, TClassRef) {}
    static TCustomChamp* Lire(IFormatter&, TClassRef) { return nullptr; }
    static _CUSTOM_ARRAY_CLASS_<TCustomChamp*, TMethodesChamp>* CreerTableau(int32_t elementsParPage, bool dynamique,
                                                                             bool libererElements);
};

// The owning one frees a field that leaves it for good.
class TArrayOfChamp : public _ARRAY_CLASS_<TCustomChamp*, TMethodesChamp> {
public:
    using ParenteClasse = TParente<TArrayOfChamp, _ARRAY_CLASS_>;
    explicit TArrayOfChamp(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
    ~TArrayOfChamp() override
    {
        if (LibererElements())
            Vider();
    }

    void LibererElement(TCustomChamp*& element) override
    {
        delete element;
        element = nullptr;
    }
};

// Instantiated once, in ArrayOfChamp.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<TCustomChamp*, TMethodesChamp>;
extern template class _ARRAY_CLASS_<TCustomChamp*, TMethodesChamp>;
