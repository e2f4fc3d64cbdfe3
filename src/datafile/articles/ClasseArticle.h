#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/base/Classe.h"

class TArticle;
class TCustomTable;
class TFabriqueArticles;
class TTable;

// How an article stands for its values: a record of a table, a transient copy, or a reflection of
// the article it was assigned from.
enum TModeArticle : uint8_t { MA_Table = 0, MA_Transitoire = 1, MA_Reflet = 2 };

// An article class as the program knows it: its constructor and its class operations, which C++
// classes do not carry. Every article class enters one at start (InscrireClasseArticle).
struct TClasseArticle {
    TClassRef Classe = nullptr;
    // The descriptor of the parent article class (Classe->ClassParent()); null for TArticle itself.
    const TClasseArticle* Ancetre = nullptr;
    TArticle* (*Creer)(TCustomTable* table, TFabriqueArticles* fabrique, int32_t numero, TModeArticle mode) = nullptr;
    // Declares the indexes of a new table of the class.
    void (*DeclarerIndex)(TTable& table) = nullptr;
    // Creates the default articles of a new table of the class.
    void (*CreerArticlesParDefaut)(TTable& table) = nullptr;
    // The default article of a table of the class, or null.
    TArticle* (*ArticleParDefaut)(TCustomTable& table) = nullptr;

    const std::string& ClassName() const { return Classe->ClassName(); }
    // Whether this class is the other one or derives from it.
    bool DeriveDe(const TClasseArticle* autre) const;
};
using TClassArticle = const TClasseArticle*;

// The descriptor of an article class, or null when the class is none.
TClassArticle ClasseArticleDe(TClassRef classe);
// Enters a descriptor (a later one for the same class replaces it); answers the one kept.
TClassArticle EnregistrerClasseArticle(const TClasseArticle& classe);

// The descriptor of T, whose parent article class is A (void for TArticle), made on first use. T has
// the constructor (table, fabrique, numero, mode); the class operations are T's static DeclarerIndex,
// CreerArticlesParDefaut and ArticleParDefaut, inherited when T has none of its own.
template <class T, class A>
TClassArticle ClasseArticle()
{
    static const TClassArticle classe = [] {
        // The class reference reads the same declaration, so both tell one ancestry.
        static_assert(std::is_void_v<A> || std::is_same_v<A, typename T::AncetreArticle>,
                      "the parent article class is the one the class declares");
        TClasseArticle c;
        c.Classe = ClassOf<T>();
        if constexpr (!std::is_void_v<A>)
            c.Ancetre = ClasseArticle<A, typename A::AncetreArticle>();
        if constexpr (!std::is_abstract_v<T>)
            c.Creer = [](TCustomTable* table, TFabriqueArticles* fabrique, int32_t numero,
                         TModeArticle mode) -> TArticle* {
                auto* article = new T(table, fabrique, numero, mode);
                article->Demarrer(ClassOf<T>());
                return article;
            };
        c.DeclarerIndex = &T::DeclarerIndex;
        c.CreerArticlesParDefaut = &T::CreerArticlesParDefaut;
        c.ArticleParDefaut = &T::ArticleParDefaut;
        return EnregistrerClasseArticle(c);
    }();
    return classe;
}
