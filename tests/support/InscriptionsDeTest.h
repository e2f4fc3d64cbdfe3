#pragma once

#include "datafile/articles/Article.h"
#include "framework/base/NomsDeClasse.h"
#include "framework/containers/ProprietesPubliees.h"

#include <utility>
#include <vector>

// A test program's own classes enter the registries when the program starts, with one of these at
// namespace scope beside the class; the core's classes are entered by the start-up
// (InscrireUnitesDuNoyau), never this way.
namespace vok::test {

template <class T>
struct TInscriptionClasse {
    TInscriptionClasse() { InscrireClasse<T>(); }
};

template <class T, class A = typename T::AncetreArticle>
struct TInscriptionClasseArticle {
    TInscriptionClasseArticle() { InscrireClasseArticle<T, A>(); }
};

template <class T, class Ancetre = void>
struct TPublicationProprietes {
    explicit TPublicationProprietes(std::vector<TInfoPropriete> proprietes)
    {
        PublierProprietes<T, Ancetre>(std::move(proprietes));
    }
};

} // namespace vok::test

using vok::test::TInscriptionClasse;
using vok::test::TInscriptionClasseArticle;
using vok::test::TPublicationProprietes;
