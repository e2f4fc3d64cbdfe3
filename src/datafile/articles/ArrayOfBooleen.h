/*
 * Gives the array templates what they need to hold Booleans: ordering, copying, text, storage and
 * creation of a new array. TMethodesBooleen is passed to the templates as their policy, and the
 * three classes at the end bind it to the plain, paged and fixed forms. Ecrire and Lire mirror
 * each other, so a value written by one is read back by the other.
 */
#pragma once

#include "framework/containers/ArrayTemplate.h"

template <class T, class M>
class _CUSTOM_ARRAY_CLASS_;

// Booleans, one byte each, false before true.
struct TMethodesBooleen {
    // The criterion and context are ignored: (true, false) gives 1, (false, true) gives -1 and
    // equal values give 0.
    static int32_t Comparer(bool a, bool b, int32_t, int32_t) { return a == b ? 0 : (a ? 1 : -1); }
    static void Copier(bool source, bool& destination, TContexteAssignation*) { destination = source; }
    static std::string Texte(bool element) { return TexteBooleen(element); }
    static std::string Tracer(bool element, uint8_t, TCustomTraceur& t)
    {
        return TracerElementSimple("Booleen", Texte(element), t);
    }
    static void Ecrire(bool element, IFormatter& formatter, TClassRef) { formatter.EcrireBooleen(element); }
    static bool Lire(IFormatter& formatter, TClassRef)
    {
        bool element = false;
        // Only an answer of exactly 1 counts as one Boolean read; the result is handed to
        // ExigerLecture before the element is returned.
        ExigerLecture(formatter.LireBooleen(element) == 1);
        return element;
    }
    static _CUSTOM_ARRAY_CLASS_<bool, TMethodesBooleen>* CreerTableau(int32_t elementsParPage, bool dynamique,
                                                                      bool libererElements);
};

class TArrayOfBooleen : public _ARRAY_CLASS_<bool, TMethodesBooleen> {
public:
    using ParenteClasse = TParente<TArrayOfBooleen, _ARRAY_CLASS_>;
    explicit TArrayOfBooleen(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

class TPagedArrayOfBooleen : public _PAGED_ARRAY_CLASS_<bool, TMethodesBooleen> {
public:
    using ParenteClasse = TParente<TPagedArrayOfBooleen, _PAGED_ARRAY_CLASS_>;
    explicit TPagedArrayOfBooleen(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _PAGED_ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

class TFixedArrayOfBooleen : public _FIXED_ARRAY_CLASS_<bool, TMethodesBooleen> {
public:
    using ParenteClasse = TParente<TFixedArrayOfBooleen, _FIXED_ARRAY_CLASS_>;
    // Takes a number of elements where the other two take a page size, and has no dynamic option.
    explicit TFixedArrayOfBooleen(int32_t n = 0, bool libererElements = false)
        : _FIXED_ARRAY_CLASS_(n, libererElements)
    {
    }
};

// Defined after TArrayOfBooleen because creating one needs the complete class, and inline because
// the header may be included by several units. Whatever form asks for it, the new array is the
// plain one.
inline _CUSTOM_ARRAY_CLASS_<bool, TMethodesBooleen>* TMethodesBooleen::CreerTableau(int32_t elementsParPage,
                                                                                   bool dynamique,
                                                                                   bool libererElements)
{
    return new TArrayOfBooleen(elementsParPage, dynamique, libererElements);
}

// Instantiated once, in ArrayOfBooleen.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<bool, TMethodesBooleen>;
extern template class _ARRAY_CLASS_<bool, TMethodesBooleen>;
extern template class _PAGED_ARRAY_CLASS_<bool, TMethodesBooleen>;
extern template class _FIXED_ARRAY_CLASS_<bool, TMethodesBooleen>;
