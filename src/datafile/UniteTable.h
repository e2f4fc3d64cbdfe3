#pragma once

// What a table unit's header declares alike: the head of its packed record, its typed table with the
// registration routine the start-up calls, and the ranks of the steps of a record's deletion
// (RangsSuppression.h).

#include "datafile/AccesTable.h"
#include "datafile/CadreTables.h"
#include "datafile/RangsSuppression.h"

#include <cstddef>
#include <cstdint>

// The table's description, its access and its registration routine `Inscrire<table>()`:
// `VOK_UNITE_TABLE(TSalleGEP, TableSalleGEP, AccesSalleGEP);` also declares `void InscrireTableSalleGEP();`. The
// record must open as the frame reads every record (VOK_MEMBRES_TETE).
#define VOK_UNITE_TABLE(T, table, acces)                                                                        \
    static_assert(offsetof(T, Position) == cadre::MembrePosition && offsetof(T, Ident) == cadre::MembreIdent);  \
    VOK_TABLE_TYPEE(T, table, acces);                                                                           \
    void Inscrire##table()

// The head every record of the frame starts with: its position (MembrePosition) and its Ident; the static_assert
// takes the semicolon that follows the macro.
#define VOK_MEMBRES_TETE                                                                                        \
    int32_t Position;                                                                                           \
    uint32_t Ident;                                                                                             \
    static_assert(true)
// A link of the frame's tables of links (CadreTablesLiens.h) that names its two ends right after the Ident, where
// their layout (ChampsIdentLien) places them.
#define VOK_MEMBRES_LIEN(premier, second)                                                                       \
    VOK_MEMBRES_TETE;                                                                                           \
    uint32_t premier;                                                                                           \
    uint32_t second
// The record of a link that holds nothing else, 16 bytes in memory as in the layout its access gives it
// (AccesLiens::DecrirePaire): `VOK_ARTICLE_LIEN(TRelationGroupeEleveGEP, EleveGEP, GroupeGEP);`.
#define VOK_ARTICLE_LIEN(T, premier, second)                                                                    \
    struct T {                                                                                                  \
        VOK_MEMBRES_LIEN(premier, second);                                                                      \
    };                                                                                                          \
    static_assert(sizeof(T) == 16)
