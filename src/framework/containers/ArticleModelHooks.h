#pragma once

#include <functional>

#include "framework/base/Classe.h"
#include "framework/base/Crochets.h"

#include <cstdint>
#include <string>

class TObject;
class TCustomTable;
class TBase;
class TCustomTraceur;

// What the arrays of article references and of field access information ask of the article model,
// which is built above the framework. The model installs these when it starts; until then each
// routine answers as though there were no table: empty texts, no table, no field comparison.
struct CrochetsModeleArticles {
    // The class of TArticle, named by the empty field access element.
    TClassRef ClasseArticle = nullptr;
    // The table's own trace (its virtual Tracer).
    std::function<std::string(TCustomTable* table, uint8_t detail, TCustomTraceur* traceur)> TracerTable;
    // The trace of one article: a "classe" block with one line per field; empty when tracing is off
    // for the table or the table does not hold the article.
    std::function<std::string(TCustomTable* table, int32_t indice, uint8_t detail, TCustomTraceur* traceur)> TracerArticle;
    // The texts of the article's field values joined by " | ", under the same conditions.
    std::function<std::string(TCustomTable* table, int32_t indice)> TexteArticle;
    // Field n of table a compares article ia with article ib of table b (same-numbered field): -1, 0, +1.
    std::function<int32_t(TCustomTable* a, int32_t ia, TCustomTable* b, int32_t ib, uint32_t champ)> ComparerArticles;
    // The destination base of a copy context (the kernel's field-assignment context); false for any
    // other context. The base may be null.
    std::function<bool(TObject* contexte, TBase*& base)> BaseDestinationDeContexte;
    // The article class of a table.
    std::function<TClassRef(TCustomTable* table)> ClasseArticlesDeTable;
    // The base's only table holding articles of the class; null when it has none or several.
    std::function<TCustomTable*(TBase* base, TClassRef classe)> TableDeClasse;
};
VOK_CROCHETS(CrochetsModeleArticles, ClasseArticle, TracerTable, TracerArticle, TexteArticle, ComparerArticles,
             BaseDestinationDeContexte, ClasseArticlesDeTable, TableDeClasse);

CrochetsModeleArticles& CrochetsDuModeleArticles();
