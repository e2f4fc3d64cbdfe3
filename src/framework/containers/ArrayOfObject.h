#pragma once

#include "framework/containers/ArrayTemplate.h"
#include "framework/services/Comparable.h"

// Object references: by their own comparison, given CritereTri, when both are comparable;
// otherwise by address.
struct TMethodesTObject {
    static int32_t Comparer(TObject* a, TObject* b, int32_t critere, int32_t)
    {
        int32_t r = TCustomComparable::ComparerObjets(a, b, reinterpret_cast<void*>(static_cast<intptr_t>(critere)));
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    static void Copier(TObject* source, TObject*& destination, TContexteAssignation*) { destination = source; }
    // The object's own trace inside, nothing when it has none.
    static std::string Tracer(TObject* element, uint8_t detail, TCustomTraceur& t)
    {
        std::string texte = t.OuvrirBloc("Element", "TObject");
        {
            TNiveauTrace niveau(t);
            texte += TCustomTracable::TracerInstance(element, detail, &t);
        }
        texte += t.FermerBloc("Element");
        return texte;
    }
    static void Ecrire(TObject* element, IFormatter& formatter, TClassRef format)
    {
        formatter.EcrireObjet(element, format);
    }
    static TObject* Lire(IFormatter& formatter, TClassRef format) { return formatter.LireObjet(format); }
    static _CUSTOM_ARRAY_CLASS_<TObject*, TMethodesTObject>* CreerTableau(int32_t elementsParPage, bool dynamique,
                                                                         bool libererElements);
};

// The owning one frees an object that leaves it for good and clears the reference.
class TArrayOfTObject : public _ARRAY_CLASS_<TObject*, TMethodesTObject> {
public:
    using ParenteClasse = TParente<TArrayOfTObject, _ARRAY_CLASS_>;
    explicit TArrayOfTObject(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
    ~TArrayOfTObject() override
    {
        if (LibererElements())
            Vider();
    }

    void LibererElement(TObject*& element) override
    {
        delete element;
        element = nullptr;
    }
};

class TPagedArrayOfTObject : public _PAGED_ARRAY_CLASS_<TObject*, TMethodesTObject> {
public:
    using ParenteClasse = TParente<TPagedArrayOfTObject, _PAGED_ARRAY_CLASS_>;
    explicit TPagedArrayOfTObject(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _PAGED_ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

class TFixedArrayOfTObject : public _FIXED_ARRAY_CLASS_<TObject*, TMethodesTObject> {
public:
    using ParenteClasse = TParente<TFixedArrayOfTObject, _FIXED_ARRAY_CLASS_>;
    explicit TFixedArrayOfTObject(int32_t n = 0, bool libererElements = false) : _FIXED_ARRAY_CLASS_(n, libererElements)
    {
    }
};

inline _CUSTOM_ARRAY_CLASS_<TObject*, TMethodesTObject>* TMethodesTObject::CreerTableau(int32_t elementsParPage,
                                                                                       bool dynamique,
                                                                                       bool libererElements)
{
    return new TArrayOfTObject(elementsParPage, dynamique, libererElements);
}

// Instantiated once, in ArraysOf.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<TObject*, TMethodesTObject>;
extern template class _ARRAY_CLASS_<TObject*, TMethodesTObject>;
extern template class _PAGED_ARRAY_CLASS_<TObject*, TMethodesTObject>;
extern template class _FIXED_ARRAY_CLASS_<TObject*, TMethodesTObject>;
