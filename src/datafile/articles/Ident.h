#pragma once

#include <cstdint>

#include "datafile/articles/ChampsTypes.h"
#include "datafile/articles/ParametresTypes.h"
#include "framework/containers/ArrayTemplate.h"

// The 32-bit identifier of an article across stations.
using TypeIdent = uint32_t;

struct TMethodesParametreIdent {
    static void Ecrire(TypeIdent v, IFormatter& f) { f.EcrireCardinal(v); }
    static TypeIdent Lire(IFormatter& f) { return TMethodesParametreCardinal::Lire(f); }
    static const char* TypeTrace() { return "Ident"; }
    static std::string TracerValeur(TypeIdent v, TCustomTraceur& t)
    {
        return TracerValeurParametre(std::to_string(v), t);
    }
};

class TParametreIdent : public _PARAMETRE_CLASS_<TypeIdent, TMethodesParametreIdent> {
public:
    using _PARAMETRE_CLASS_::_PARAMETRE_CLASS_;
};

template <class T, class M>
class _CUSTOM_ARRAY_CLASS_;

// Identifiers in unsigned order, stored in 4 bytes.
struct TMethodesIdent {
    static int32_t Comparer(TypeIdent a, TypeIdent b, int32_t, int32_t) { return a < b ? -1 : (a > b ? 1 : 0); }
    static void Copier(TypeIdent source, TypeIdent& destination, TContexteAssignation*) { destination = source; }
    static std::string Texte(TypeIdent element) { return std::to_string(element); }
    static std::string Tracer(TypeIdent element, uint8_t, TCustomTraceur& t)
    {
        return TracerElementSimple("Ident", Texte(element), t);
    }
    static void Ecrire(TypeIdent element, IFormatter& formatter, TClassRef) { formatter.EcrireCardinal(element); }
    static TypeIdent Lire(IFormatter& formatter, TClassRef) { return TMethodesParametreCardinal::Lire(formatter); }
    static _CUSTOM_ARRAY_CLASS_<TypeIdent, TMethodesIdent>* CreerTableau(int32_t elementsParPage, bool dynamique,
                                                                        bool libererElements);
};

class TArrayOfIdent : public _ARRAY_CLASS_<TypeIdent, TMethodesIdent> {
public:
    using ParenteClasse = TParente<TArrayOfIdent, _ARRAY_CLASS_>;
    explicit TArrayOfIdent(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

inline _CUSTOM_ARRAY_CLASS_<TypeIdent, TMethodesIdent>* TMethodesIdent::CreerTableau(int32_t elementsParPage,
                                                                                   bool dynamique,
                                                                                   bool libererElements)
{
    return new TArrayOfIdent(elementsParPage, dynamique, libererElements);
}

struct TTypeChampIdent {
    using Tableau = TArrayOfIdent;
    using Methodes = TMethodesIdent;
    using Parametre = TParametreIdent;
    static TypeIdent Defaut() { return 0; }
    static std::string Texte(TypeIdent v) { return std::to_string(v); }
    static std::vector<std::string> Types() { return {"TypeIdent"}; }
};

// The field of article identifiers: unsigned order, default 0.
class TChampIdent : public _CHAMP_CLASS_<TypeIdent, TTypeChampIdent> {
public:
    using _CHAMP_CLASS_::_CHAMP_CLASS_;
};

// Instantiated once, in Ident.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<TypeIdent, TMethodesIdent>;
extern template class _ARRAY_CLASS_<TypeIdent, TMethodesIdent>;

// Instantiated once, in Ident.cpp.
extern template class _PARAMETRE_CLASS_<TypeIdent, TMethodesParametreIdent>;
extern template class _CHAMP_CLASS_<TypeIdent, TTypeChampIdent>;
