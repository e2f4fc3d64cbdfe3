/*
 * Answers the hooks of the AHE types from two containers, Types and Durees, which a test may also
 * fill or read directly. The constructor installs one closure per hook and keeps the
 * installations; the destructor undoes them in reverse. Since the closures hold this object's
 * address, they must not outlive it.
 */
#include "support/TypesAHEEnMemoire.h"

#include "framework/base/Crochets.h"

#include <algorithm>
#include <string>

namespace vok::test {

namespace {
// The void pointer lets hooks of different types share one list; the shared pointer still
// remembers how to destroy the real installation.
template <class T, class V>
std::shared_ptr<void> Poser(T& crochet, V&& valeur)
{
    return std::make_shared<TInstallationCrochet<T>>(crochet, T(std::forward<V>(valeur)));
}
} // namespace

TypesAHEEnMemoire::TypesAHEEnMemoire()
{
    CrochetsTypesAHE& c = CrochetsDesTypesAHE();
    auto trouver = [this](uint32_t article) -> TypeAHE* {
        // Article n sits at index n - 1. The second test refuses an emptied slot, whose number no
        // longer matches, and the first keeps 0 from indexing before the start.
        return article >= 1 && article <= Types.size() && Types[article - 1].Article == article ? &Types[article - 1]
                                                                                                : nullptr;
    };
    // The pair (code, short label) is unique, as in the forecast's index.
    auto doublon = [this](const TypeAHE& t, uint32_t sauf, uint8_t& genre) {
        // `sauf` is the row being changed, which must not clash with itself; 0 excludes none.
        // `genre` is written only on a clash, with the kind of the row already there.
        for (const TypeAHE& e : Types)
            if (e.Article != 0 && e.Article != sauf && e.Code == t.Code && e.Libelle == t.Libelle) {
                genre = e.Genre;
                return true;
            }
        return false;
    };
    FInstallations.push_back(Poser(c.Types, [this](uint8_t genre) {
        std::vector<TypeAHE> v;
        for (const TypeAHE& t : Types)
            if (t.Article != 0 && t.Genre == genre)
                v.push_back(t);
        // Order by code, then by short label; creation order doesn't show.
        std::sort(v.begin(), v.end(), [](const TypeAHE& a, const TypeAHE& b) {
            return std::pair(a.Code, a.Libelle) < std::pair(b.Code, b.Libelle);
        });
        return v;
    }));
    FInstallations.push_back(Poser(c.Creer, [this, doublon](const TypeAHE& t, uint32_t& article, uint8_t& genre) {
        if (doublon(t, 0, genre))
            return false;
        Types.push_back(t);
        // The number is the size after the push, so the first type gets 1. Emptied slots still
        // count, so a number isn't given twice.
        Types.back().Article = article = static_cast<uint32_t>(Types.size());
        return true;
    }));
    FInstallations.push_back(
        Poser(c.Modifier, [trouver, doublon](uint32_t article, int32_t champ, const std::string& texte, uint8_t& genre) {
            TypeAHE* t = trouver(article);
            if (t == nullptr)
                return false;
            // The change is made on a copy, so a refused duplicate leaves the row as it was. Field
            // 0 is the code, 1 the short label, any other the long label.
            TypeAHE nouveau = *t;
            (champ == 0 ? nouveau.Code : champ == 1 ? nouveau.Libelle : nouveau.LibelleLong) = texte;
            if (doublon(nouveau, article, genre))
                return false;
            *t = nouveau;
            return true;
        }));
    FInstallations.push_back(Poser(c.Supprimer, [this, trouver](uint32_t article) {
        TypeAHE* t = trouver(article);
        if (t == nullptr)
            return false;
        *t = TypeAHE{};
        // The type is the second half of the key: the hours of every teacher on it go too.
        std::erase_if(Durees, [article](const auto& d) { return d.first.second == article; });
        return true;
    }));
    FInstallations.push_back(Poser(c.RendreCourant, [this, trouver](uint32_t article) {
        if (trouver(article) == nullptr)
            return false;
        Courant = article;
        return true;
    }));
    // Without an entry the answer is false and `d` is left untouched.
    FInstallations.push_back(Poser(c.Duree, [this](uint32_t p, uint32_t a, double& d) {
        auto i = Durees.find({p, a});
        if (i == Durees.end())
            return false;
        d = i->second;
        return true;
    }));
    FInstallations.push_back(Poser(c.AffecterDuree, [this, trouver](uint32_t p, uint32_t a, double d) {
        if (p == 0 || trouver(a) == nullptr)
            return false;
        // Zero hours are stored as no entry, so setting a teacher's hours to 0 also stops that
        // entry from counting in AUnProfesseur.
        if (d == 0)
            Durees.erase({p, a});
        else
            Durees[{p, a}] = d;
        return true;
    }));
    FInstallations.push_back(Poser(c.AUnProfesseur, [this](uint32_t a) {
        return std::any_of(Durees.begin(), Durees.end(), [a](const auto& d) { return d.first.second == a; });
    }));
}

TypesAHEEnMemoire::~TypesAHEEnMemoire()
{
    // The last installed put back first.
    while (!FInstallations.empty())
        FInstallations.pop_back();
    FiltreAHECompatiblesSCONET() = false;
}

} // namespace vok::test
