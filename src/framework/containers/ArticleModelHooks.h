#pragma once

#include "framework/base/Classe.h"

#include <cstdint>
#include <string>

class TObject;
class TCustomTable;
class TBase;
class TCustomTraceur;

// What the arrays of article references and of field access information ask of the article model,
// which is built above the framework. The model installs these when it starts; until then each
// routine answers as though there were no table: empty texts, no table, no field comparison.
struct ArticleModelHooks {
    // The class of TArticle, named by the empty field access element.
    TClassRef ClasseArticle = nullptr;
    // The table's own trace (its virtual Tracer).
    std::string (*TracerTable)(TCustomTable* table, uint8_t detail, TCustomTraceur* traceur) = nullptr;
    // The trace of one article: a "classe" block with one line per field; empty when tracing is off
    // for the table or the table does not hold the article.
    std::string (*TracerArticle)(TCustomTable* table, int32_t indice, uint8_t detail, TCustomTraceur* traceur) = nullptr;
    // The texts of the article's field values joined by " | ", under the same conditions.
    std::string (*TexteArticle)(TCustomTable* table, int32_t indice) = nullptr;
    // Field n of table a compares article ia with article ib of table b (same-numbered field): -1, 0, +1.
    int32_t (*ComparerArticles)(TCustomTable* a, int32_t ia, TCustomTable* b, int32_t ib, uint32_t champ) = nullptr;
    // The destination base of a copy context (the kernel's field-assignment context); false for any
    // other context. The base may be null.
    bool (*BaseDestinationDeContexte)(TObject* contexte, TBase*& base) = nullptr;
    // The article class of a table.
    TClassRef (*ClasseArticlesDeTable)(TCustomTable* table) = nullptr;
    // The base's only table holding articles of the class; null when it has none or several.
    TCustomTable* (*TableDeClasse)(TBase* base, TClassRef classe) = nullptr;
};

void SetArticleModelHooks(const ArticleModelHooks& hooks);
const ArticleModelHooks& GetArticleModelHooks();
