/*
 * Provides an article model built from plain text tables, so that code working through the model's
 * hooks can run in tests. Crochets fills a hook set with functions that turn an opaque table or
 * base pointer back into a fixture structure and read it. Those pointers are casts and not real
 * kernel objects, so they may be passed around and compared, but not used as TCustomTable or
 * TBase. The tables must outlive every reference made from them.
 */
#pragma once

#include "framework/base/ObjetInterfacable.h"
#include "framework/containers/ArrayTemplate.h"
#include "framework/containers/ArticleModelHooks.h"

#include <string>
#include <vector>

// A small stand-in for the article model: tables of text values, one row per article, reached
// through the hooks the model installs.
namespace fixture {

struct Table {
    std::string Nom;
    TClassRef Classe = nullptr;
    bool TracageActif = true;
    // Indexed by article first, then by field. TracerArticle reads field 0, so a row it reaches
    // needs at least one value.
    std::vector<std::vector<std::string>> Articles; // values per field
};

struct Base {
    std::vector<Table*> Tables;
};

// A copy context carrying a destination base, as the kernel's field-assignment parameter does.
struct ContexteAssignation : TContexteAssignation {
    explicit ContexteAssignation(Base* base) : Destination(base) {}
    Base* Destination;
};

inline TCustomTable* Ref(Table& t) { return reinterpret_cast<TCustomTable*>(&t); }
inline Table* De(TCustomTable* t) { return reinterpret_cast<Table*>(t); }

// Returns the table, not the row, once the index is known to be valid. A null table, an index out
// of range or tracing switched off gives null, which the text hooks turn into an empty string.
inline const Table* Article(TCustomTable* t, int32_t i)
{
    const Table* table = De(t);
    return table != nullptr && table->TracageActif && i >= 0 && static_cast<size_t>(i) < table->Articles.size()
               ? table
               : nullptr;
}

inline CrochetsModeleArticles Crochets(TClassRef classeArticle)
{
    CrochetsModeleArticles h;
    h.ClasseArticle = classeArticle;
    h.TracerTable = [](TCustomTable* t, uint8_t, TCustomTraceur*) { return "table " + De(t)->Nom; };
    h.TracerArticle = [](TCustomTable* t, int32_t i, uint8_t, TCustomTraceur*) -> std::string {
        const Table* table = Article(t, i);
        return table != nullptr ? "article " + table->Articles[static_cast<size_t>(i)][0] : std::string();
    };
    h.TexteArticle = [](TCustomTable* t, int32_t i) -> std::string {
        const Table* table = Article(t, i);
        if (table == nullptr)
            return std::string();
        std::string texte;
        // The separator depends on the text built so far: values a and b give "a | b", while an
        // empty first value leaves no leading separator.
        for (const std::string& v : table->Articles[static_cast<size_t>(i)])
            texte += (texte.empty() ? "" : " | ") + v;
        return texte;
    };
    h.ComparerArticles = [](TCustomTable* a, int32_t ia, TCustomTable* b, int32_t ib, uint32_t champ) -> int32_t {
        // Nothing is checked here, so both tables, both rows and the field must exist.
        const std::string& va = De(a)->Articles[static_cast<size_t>(ia)][champ];
        const std::string& vb = De(b)->Articles[static_cast<size_t>(ib)][champ];
        return va < vb ? -1 : (vb < va ? 1 : 0);
    };
    h.BaseDestinationDeContexte = [](TObject* c, TBase*& base) {
        // A null context or one of another type returns false and leaves the caller's base
        // untouched.
        auto* p = dynamic_cast<ContexteAssignation*>(c);
        if (p != nullptr)
            base = reinterpret_cast<TBase*>(p->Destination);
        return p != nullptr;
    };
    h.ClasseArticlesDeTable = [](TCustomTable* t) { return De(t)->Classe; };
    h.TableDeClasse = [](TBase* b, TClassRef classe) -> TCustomTable* {
        Table* trouvee = nullptr;
        for (Table* t : reinterpret_cast<Base*>(b)->Tables)
            if (t->Classe == classe) {
                // Two tables of the same class make the answer ambiguous, so the result is null,
                // as when none matches.
                if (trouvee != nullptr)
                    return nullptr;
                trouvee = t;
            }
        return trouvee != nullptr ? Ref(*trouvee) : nullptr;
    };
    return h;
}

// Installs the stand-in for one test and takes it away afterwards.
class ModeleInstalle {
public:
    explicit ModeleInstalle(TClassRef classeArticle) : FInstallation(CrochetsDuModeleArticles(), Crochets(classeArticle)) {}

private:
    TInstallationCrochet<CrochetsModeleArticles> FInstallation;
};

} // namespace fixture
