#pragma once

#include "framework/base/Classe.h"

#include <cstdint>
#include <string>

class TObject;
class TCustomTraceur;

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
    static void Copier(const TypeItemInfoAcces& source, TypeItemInfoAcces& destination, TObject* contexte);
    // By class name (ASCII letters without case), then by field number (unsigned); the object plays
    // no part.
    static int32_t Comparer(const TypeItemInfoAcces& a, const TypeItemInfoAcces& b, int32_t critere, TObject* contexte);
    static std::string Tracer(const TypeItemInfoAcces& element, uint8_t detail, TCustomTraceur* traceur);
};
