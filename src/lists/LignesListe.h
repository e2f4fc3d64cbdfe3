#pragma once

// The row tables of the list contents (one record a row, an index in display order): what every kind reads
// of them the same way.

#include "datafile/Xi.h"

#include <cstdint>
#include <initializer_list>
#include <iterator>

// The row at a display position, copied, the table's cursor put back; false without such a row.
template <class Ligne>
bool CopierLigneALaPosition(Ligne* table, uint32_t position, int32_t indexAffichage, Ligne& copie)
{
    if (table == nullptr || position == 0)
        return false;
    const uint32_t numero = XiArticleALaPosition(table, position, indexAffichage);
    if (numero == 0)
        return false;
    XiPositionGuard garde(table);
    if (!XiLireArticle(table, numero))
        return false;
    copie = *table;
    return true;
}

// A table's current record (0: none, or no table); a record made current by number (false, and none current,
// without such a record, 0 included).
inline uint32_t NumeroCourantDe(void* table) { return table != nullptr ? XiNumeroCourant(table) : 0; }
inline bool RendreCourantDe(void* table, uint32_t numero) { return table != nullptr && XiLireArticle(table, numero); }

// The cursors of the tables a list walks kept in turn, and given back in the reverse order; missing tables
// (null) are passed over.
inline void EmpilerPositions(std::initializer_list<void*> tables)
{
    for (void* t : tables)
        if (t != nullptr)
            XiEmpiler(t);
}
inline void DepilerPositions(std::initializer_list<void*> tables)
{
    for (auto t = std::rbegin(tables); t != std::rend(tables); ++t)
        if (*t != nullptr)
            XiDepiler(*t);
}

// The rows of a row table in record order, each made current for `f` (a false answer ends the walk); the
// table's cursor put back.
template <class Ligne, class F>
void PourChaqueLigneParArticle(Ligne* table, F f)
{
    if (table == nullptr)
        return;
    XiPositionGuard garde(table);
    for (bool encore = XiPremier(table, 0); encore && f(*table); encore = XiSuivant(table, 0)) {
    }
}

// `lire` run on a table's record of a number made current, the table's cursor put back; `sinon` when the
// record cannot be read.
template <class Article, class Valeur, class Lire>
Valeur SurArticleLu(Article* table, uint32_t numero, Valeur sinon, Lire lire)
{
    if (table == nullptr || numero == 0)
        return sinon;
    XiPositionGuard garde(table);
    return XiLireArticle(table, numero) ? lire() : sinon;
}
