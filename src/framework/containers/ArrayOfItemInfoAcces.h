#pragma once

#include "framework/base/Classe.h"
#include "framework/containers/ArrayTemplate.h"

#include <cstdint>
#include <memory>
#include <string>

class IFormatter;

// Access information of a table field: a class of article, a field number of its tables, and an
// object attached to the pair. The array carries the object but never compares, traces, stores or
// frees it: whoever fills the array owns it.
struct TypeItemInfoAcces {
    TClassRef ClasseArticle = nullptr;
    uint32_t NumeroChamp = 0;
    TObject* Objet = nullptr;
};

// Per-type functions of the arrays of field access information.
struct TMethodesItemInfoAcces {
    // TArticle's class, field 2147483647, no object: what an enumerator gives before its first step.
    static TypeItemInfoAcces ElementVide();
    static void Copier(const TypeItemInfoAcces& source, TypeItemInfoAcces& destination, TContexteAssignation*);
    // By class name (ASCII letters without case), then by field number (unsigned); the object plays
    // no part.
    static int32_t Comparer(const TypeItemInfoAcces& a, const TypeItemInfoAcces& b, int32_t critere, int32_t contexte);
    static std::string Tracer(const TypeItemInfoAcces& element, uint8_t detail, TCustomTraceur& traceur);
    // The class name, then the field number.
    static void Ecrire(const TypeItemInfoAcces& element, IFormatter& formatter, TClassRef format = nullptr);
    // The class registered under the name read (none when unknown) and the number; no object.
    static TypeItemInfoAcces Lire(IFormatter& formatter, TClassRef format = nullptr);
};

// Enumerator over an array, by rank: create it, then take Courant while Suivant answers true.
// Elements added or removed during a walk are seen or missed by rank.
template <class T, class M>
class _ARRAY_ITERATOR_ : public TObject {
public:
    explicit _ARRAY_ITERATOR_(const _CUSTOM_ARRAY_CLASS_<T, M>& tableau) : Tableau(&tableau) {}

    bool Suivant() { return ++Position < Tableau->NombreElements(); }
    // Before the first step, the unit's empty element; asked only after Suivant answered true.
    T Courant() const { return Position < 0 ? M::ElementVide() : Tableau->Element(Position); }

    int32_t Position = -1;
    const _CUSTOM_ARRAY_CLASS_<T, M>* Tableau;
};

class TArrayOfItemInfoAcces : public _ARRAY_CLASS_<TypeItemInfoAcces, TMethodesItemInfoAcces> {
public:
    using ParenteClasse = TParente<TArrayOfItemInfoAcces, _ARRAY_CLASS_>;
    using TIterateur = _ARRAY_ITERATOR_<TypeItemInfoAcces, TMethodesItemInfoAcces>;

    explicit TArrayOfItemInfoAcces(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }

    // A new enumerator over this array; it does not own the array.
    std::unique_ptr<TIterateur> Iterateur() const { return std::make_unique<TIterateur>(*this); }
};

// Instantiated once, in ArrayOfItemInfoAcces.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<TypeItemInfoAcces, TMethodesItemInfoAcces>;
extern template class _ARRAY_CLASS_<TypeItemInfoAcces, TMethodesItemInfoAcces>;
