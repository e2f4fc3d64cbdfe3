#pragma once

#include "framework/containers/ArrayTemplate.h"
#include "framework/containers/DataKernelTypes.h"

#include <cstdint>
#include <string>

// The sort context of an array of references that orders them by the values of field `champ` of
// their tables. 0 (no context) orders them by table, then by index.
constexpr int32_t ContexteTriChamp(uint32_t champ)
{
    return static_cast<int32_t>(champ + 1);
}

// Per-type functions of the arrays of article references.
struct TMethodesReferenceArticle {
    // Index and table; with a field-assignment context the table becomes the destination base's table
    // of the same article class. The interface reference is never copied.
    static void Copier(const TypeReferenceArticle& source, TypeReferenceArticle& destination,
                       TContexteAssignation* contexte);
    // With a context naming a field (ContexteTriChamp), by that field's values; else by table
    // identity, then index.
    static int32_t Comparer(const TypeReferenceArticle& a, const TypeReferenceArticle& b, int32_t critere,
                            int32_t contexte);
    // Empty for a null reference.
    static std::string Tracer(const TypeReferenceArticle& element, uint8_t detail, TCustomTraceur& traceur);
    // References are never stored: nothing is written, and an element read back is the null reference.
    static void Ecrire(const TypeReferenceArticle&, IFormatter&, TClassRef) {}
    static TypeReferenceArticle Lire(IFormatter&, TClassRef) { return ReferenceArticleNulle; }
    // The texts of the article's field values joined by " | "; empty when the reference has no table.
    static std::string TexteElement(const TypeReferenceArticle& element);
    static _CUSTOM_ARRAY_CLASS_<TypeReferenceArticle, TMethodesReferenceArticle>*
    CreerTableau(int32_t elementsParPage, bool dynamique, bool libererElements);
};

class TArrayOfReferenceArticle : public _ARRAY_CLASS_<TypeReferenceArticle, TMethodesReferenceArticle> {
public:
    using ParenteClasse = TParente<TArrayOfReferenceArticle, _ARRAY_CLASS_>;
    explicit TArrayOfReferenceArticle(int32_t elementsParPage = 32, bool dynamique = true,
                                      bool libererElements = false)
        : _ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

// Instantiated once, in ArrayOfReferenceArticle.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<TypeReferenceArticle, TMethodesReferenceArticle>;
extern template class _ARRAY_CLASS_<TypeReferenceArticle, TMethodesReferenceArticle>;
