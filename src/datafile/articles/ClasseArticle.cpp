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
    for (const TClasseArticle* c = this; c != nullptr; c = c->Ancetre)
        if (c == autre || (autre != nullptr && c->Classe == autre->Classe))
            return true;
    return false;
}

TClassArticle ClasseArticleDe(TClassRef classe)
{
    auto it = Classes().find(classe);
    return it == Classes().end() ? nullptr : it->second.get();
}

TClassArticle EnregistrerClasseArticle(const TClasseArticle& classe)
{
    auto& entree = Classes()[classe.Classe];
    if (entree)
        *entree = classe;
    else
        entree = std::make_unique<TClasseArticle>(classe);
    return entree.get();
}
