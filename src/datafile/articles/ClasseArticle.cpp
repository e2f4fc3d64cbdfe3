/*
 * Keeps one descriptor per article class in a map keyed by class reference, which registration
 * fills, lookup reads and ancestry tests bypass by asking the class references directly.
 */
#include "datafile/articles/ClasseArticle.h"

#include <map>
#include <memory>

namespace {

std::map<TClassRef, std::unique_ptr<TClasseArticle>>& Classes()
{
    static std::map<TClassRef, std::unique_ptr<TClasseArticle>> classes;
    return classes;
}

} // namespace

bool TClasseArticle::DeriveDe(const TClasseArticle* autre) const
{
    // One ancestry: the class references carry it, from the same declaration as Ancetre.
    return autre != nullptr && Classe != nullptr && Classe->InheritsFrom(autre->Classe);
}

TClassArticle ClasseArticleDe(TClassRef classe)
{
    auto it = Classes().find(classe);
    return it == Classes().end() ? nullptr : it->second.get();
}

TClassArticle EnregistrerClasseArticle(const TClasseArticle& classe)
{
    auto& entree = Classes()[classe.Classe];
    // Overwriting in place keeps the address, so descriptor pointers handed out earlier, such as a
    // child's Ancetre, stay valid.
    if (entree)
        *entree = classe;
    else
        entree = std::make_unique<TClasseArticle>(classe);
    return entree.get();
}
