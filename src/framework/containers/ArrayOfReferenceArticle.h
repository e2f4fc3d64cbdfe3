#pragma once

#include "framework/containers/DataKernelTypes.h"

#include <cstdint>
#include <string>

class TObject;
class TCustomTraceur;

// Per-type functions of the arrays of article references.
struct TMethodesReferenceArticle {
    // Index and table; with a field-assignment context the table becomes the destination base's table
    // of the same article class. The interface reference is never copied.
    static void Copier(const TypeReferenceArticle& source, TypeReferenceArticle& destination, TObject* contexte);
    // With a context naming a field, by that field's values; else by table identity, then index.
    static int32_t Comparer(const TypeReferenceArticle& a, const TypeReferenceArticle& b, int32_t critere,
                            TObject* contexte);
    // Empty for a null reference.
    static std::string Tracer(const TypeReferenceArticle& element, uint8_t detail, TCustomTraceur* traceur);
    // The texts of the article's field values joined by " | "; empty when the reference has no table.
    static std::string TexteElement(const TypeReferenceArticle& element);
};
