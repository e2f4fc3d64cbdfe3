#pragma once

#include "framework/containers/ArrayTemplate.h"
#include "framework/services/Parametre.h"
#include "framework/time/Semaines.h"

// Copy context of week-set arrays: the copy keeps only the members of Ensemble (0 to 55).
class TParametreEnsemble : public TCustomParametre {
public:
    TypeEnsemble256 Ensemble;
};

template <class T, class M>
class _CUSTOM_ARRAY_CLASS_;

// Week sets: ordered by the latest week where they differ, stored as a count then the weeks.
struct TMethodesDomaineHebdomadaire {
    static int32_t Comparer(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b, int32_t, int32_t)
    {
        return TMethodesDomaine::ComparerDomainesParLaFin(a, b);
    }
    static void Copier(const TypeDomaineHebdomadaire& source, TypeDomaineHebdomadaire& destination,
                       TContexteAssignation* contexte);
    static std::string Tracer(const TypeDomaineHebdomadaire& element, uint8_t, TCustomTraceur& t)
    {
        return t.EcrireLigne(TMethodesDomaine::DomaineEnChaine(element, 52));
    }
    static void Ecrire(const TypeDomaineHebdomadaire& element, IFormatter& formatter, TClassRef);
    static TypeDomaineHebdomadaire Lire(IFormatter& formatter, TClassRef);
    static _CUSTOM_ARRAY_CLASS_<TypeDomaineHebdomadaire, TMethodesDomaineHebdomadaire>*
    CreerTableau(int32_t elementsParPage, bool dynamique, bool libererElements);
};

class TArrayOfDomaine : public _ARRAY_CLASS_<TypeDomaineHebdomadaire, TMethodesDomaineHebdomadaire> {
public:
    using ParenteClasse = TParente<TArrayOfDomaine, _ARRAY_CLASS_>;
    explicit TArrayOfDomaine(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
    // One element per run of consecutive weeks of the set, in increasing order.
    void AjouterPlages(const TypeDomaineHebdomadaire& domaine);
};

class TPagedArrayOfTypeDomaine : public _PAGED_ARRAY_CLASS_<TypeDomaineHebdomadaire, TMethodesDomaineHebdomadaire> {
public:
    using ParenteClasse = TParente<TPagedArrayOfTypeDomaine, _PAGED_ARRAY_CLASS_>;
    explicit TPagedArrayOfTypeDomaine(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _PAGED_ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

class TFixedArrayOfTypeDomaine : public _FIXED_ARRAY_CLASS_<TypeDomaineHebdomadaire, TMethodesDomaineHebdomadaire> {
public:
    using ParenteClasse = TParente<TFixedArrayOfTypeDomaine, _FIXED_ARRAY_CLASS_>;
    explicit TFixedArrayOfTypeDomaine(int32_t n = 0, bool libererElements = false)
        : _FIXED_ARRAY_CLASS_(n, libererElements)
    {
    }
};

// Instantiated once, in ArrayOfDomaine.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<TypeDomaineHebdomadaire, TMethodesDomaineHebdomadaire>;
extern template class _ARRAY_CLASS_<TypeDomaineHebdomadaire, TMethodesDomaineHebdomadaire>;
extern template class _PAGED_ARRAY_CLASS_<TypeDomaineHebdomadaire, TMethodesDomaineHebdomadaire>;
extern template class _FIXED_ARRAY_CLASS_<TypeDomaineHebdomadaire, TMethodesDomaineHebdomadaire>;
