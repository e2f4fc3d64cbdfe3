#pragma once

#include "framework/containers/ArrayTemplate.h"

class TArticle;

// Article objects. Criterion 0 orders them as TArticle::Comparer does, 1 by creation number (the
// same object being equal). Arrays of articles are neither copied element by element nor stored.
struct TMethodesArticle {
    static int32_t Comparer(TArticle* a, TArticle* b, int32_t critere, int32_t);
    static void Copier(TArticle*, TArticle*& destination, TContexteAssignation*) { destination = nullptr; }
    static std::string Tracer(TArticle* element, uint8_t detail, TCustomTraceur& t);
    static void Ecrire(TArticle*, IFormatter&, TClassRef) {}
    static TArticle* Lire(IFormatter&, TClassRef) { return nullptr; }
    static _CUSTOM_ARRAY_CLASS_<TArticle*, TMethodesArticle>* CreerTableau(int32_t elementsParPage, bool dynamique,
                                                                          bool libererElements);
};

class TArrayOfArticle : public _ARRAY_CLASS_<TArticle*, TMethodesArticle> {
public:
    using ParenteClasse = TParente<TArrayOfArticle, _ARRAY_CLASS_>;
    explicit TArrayOfArticle(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : _ARRAY_CLASS_(elementsParPage, dynamique, libererElements)
    {
    }
};

// Instantiated once, in ArrayOfArticle.cpp.
extern template class _CUSTOM_ARRAY_CLASS_<TArticle*, TMethodesArticle>;
extern template class _ARRAY_CLASS_<TArticle*, TMethodesArticle>;
