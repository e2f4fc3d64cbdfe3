#pragma once

// The row tables of the list contents (one record a row, an index in display order): what every kind reads
// of them the same way.

#include "datafile/Xi.h"

#include <cstdint>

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
