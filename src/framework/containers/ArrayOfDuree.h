#pragma once

#include "framework/containers/ArrayTemplate.h"
#include "framework/time/DureeStockee.h"
#include "framework/time/OutilDuree.h"

template <class T, class M>
class _CUSTOM_ARRAY_CLASS_;

// Stored durations ordered by value, equal within the duration tolerance. Only the number of days is
// written out; the interface field is never carried by a copy (see TypeDureeStockee).
struct TMethodesDuree {
    static int32_t Comparer(const TypeDureeStockee& a, const TypeDureeStockee& b, int32_t, int32_t)
    {
        return ComparerDurees(DureeDepuisDureeStockee(a), DureeDepuisDureeStockee(b));
    }
    static void Copier(const TypeDureeStockee& source, TypeDureeStockee& destination, TContexteAssignation*)
    {
        CopierDureeStockee(source, destination);
    }
    // The debugging text of one element, from a formatter made for the call.
    static std::string TexteElement(const TypeDureeStockee& element)
    {
        const TFormateurDureePourDebogage formateur;
        return formateur.DureeEnChaine(DureeDepuisDureeStockee(element));
    }
    static std::string Tracer(const TypeDureeStockee& element, uint8_t, TCustomTraceur& t)
    {
        return TracerElementSimple("TypeDureeStockee", TexteElement(element), t);
    }
    static void Ecrire(const TypeDureeStockee& element, IFormatter& formatter, TClassRef)
    {
        formatter.EcrireDouble(element.Valeur);
    }
    static TypeDureeStockee Lire(IFormatter& formatter, TClassRef)
    {
        TypeDureeStockee element;
        ExigerLecture(formatter.LireDouble(element.Valeur) == 8);
        return element;
    }
    static _CUSTOM_ARRAY_CLASS_<TypeDureeStockee, TMethodesDuree>* CreerTableau(int32_t elementsParPage,
                                                                               bool dynamique,
                                                                               bool libererElements);
};

class TArrayOfDuree : public _ARRAY_CLASS_<TypeDureeStockee, TMethodesDuree> {
public:
    using ParenteClasse = TParente<TArrayOfDuree, _ARRAY_CLASS_>;
    explicit TArrayOfDuree(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

class TPagedArrayOfDuree : public _PAGED_ARRAY_CLASS_<TypeDureeStockee, TMethodesDuree> {
public:
    using ParenteClasse = TParente<TPagedArrayOfDuree, _PAGED_ARRAY_CLASS_>;
    explicit TPagedArrayOfDuree(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _PAGED_ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

class TFixedArrayOfDuree : public _FIXED_ARRAY_CLASS_<TypeDureeStockee, TMethodesDuree> {
public:
    using ParenteClasse = TParente<TFixedArrayOfDuree, _FIXED_ARRAY_CLASS_>;
    explicit TFixedArrayOfDuree(int32_t n = 0, bool libererElements = false) : _FIXED_ARRAY_CLASS_(n, libererElements)
    {
    }
};

inline _CUSTOM_ARRAY_CLASS_<TypeDureeStockee, TMethodesDuree>* TMethodesDuree::CreerTableau(int32_t elementsParPage,
                                                                                           bool dynamique,
                                                                                           bool libererElements)
{
    return new TArrayOfDuree(elementsParPage, dynamique, libererElements);
}

// Instantiated once, in ArraysOf.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<TypeDureeStockee, TMethodesDuree>;
extern template class _ARRAY_CLASS_<TypeDureeStockee, TMethodesDuree>;
extern template class _PAGED_ARRAY_CLASS_<TypeDureeStockee, TMethodesDuree>;
extern template class _FIXED_ARRAY_CLASS_<TypeDureeStockee, TMethodesDuree>;
