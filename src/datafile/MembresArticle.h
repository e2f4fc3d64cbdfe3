#pragma once

// Where a member of a packed memory record of type T stands and how wide it is, and the member part of a
// layout's field (Champ) made of it, as the table descriptions write them: `{4, 26, VOK_TEXTE(TEleve, Nom)}`.

#include "datafile/CadreTables.h"

#include <cstddef>
#include <cstdint>

#define VOK_MEMBRE(T, champ) uint16_t(offsetof(T, champ))
#define VOK_LARGEUR(T, champ) uint16_t(sizeof(T::champ))
// A stored text of the member's width.
#define VOK_TEXTE(T, champ) VOK_MEMBRE(T, champ), VOK_LARGEUR(T, champ), ::cadre::Conversion::Texte
// A whole number of the member's width.
#define VOK_ENTIER(T, champ) VOK_MEMBRE(T, champ), VOK_LARGEUR(T, champ)
#define VOK_REEL(T, champ) VOK_MEMBRE(T, champ), 8, ::cadre::Conversion::Reel
// A record of `table` named by its Ident on file, resolved by `regle` (RegleReference).
#define VOK_REFERENCE(T, champ, table, regle)                                                                         \
    VOK_MEMBRE(T, champ), 4, ::cadre::Conversion::Reference, &table, ::cadre::RegleReference::regle
