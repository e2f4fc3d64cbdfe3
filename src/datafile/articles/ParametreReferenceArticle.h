#pragma once

#include "datafile/articles/ParametresTypes.h"
#include "framework/containers/DataKernelTypes.h"

// References are never stored: nothing is written for the value and reading gives the null reference.
struct TMethodesParametreReferenceArticle {
    static void Ecrire(const TypeReferenceArticle&, IFormatter&) {}
    static TypeReferenceArticle Lire(IFormatter&) { return ReferenceArticleNulle; }
    static const char* TypeTrace() { return "TypeReferenceArticle"; }
    // "Table" with the designated table's whole trace under it, then "IndiceArticle".
    static std::string TracerValeur(const TypeReferenceArticle& v, TCustomTraceur& t);
};

// The parameter of one article reference; its trace is empty unless it designates an article.
class TParametreReferenceArticle
    : public _PARAMETRE_CLASS_<TypeReferenceArticle, TMethodesParametreReferenceArticle> {
public:
    using _PARAMETRE_CLASS_::_PARAMETRE_CLASS_;
    std::string TracerProprietes(TCustomTraceur* traceur) override;
};

// Instantiated once, in ParametreReferenceArticle.cpp.
extern template class _PARAMETRE_CLASS_<TypeReferenceArticle, TMethodesParametreReferenceArticle>;
