#pragma once

// The ranks of the steps of a record's deletion, which the units built on a table register under them
// (cadre::InscrireEtapeSuppression): declared once in the order the steps run.

#include "framework/base/Crochets.h"

#include <cstdint>

// `VOK_RANGS_SUPPRESSION(RangSuppressionX, A, B);` makes `RangSuppressionX::A` 1 and `B` 2, each an int32_t
// constant; with VOK_RANGS_SUPPRESSION_PAS the ranks run `pas` apart from `pas`, so that a later unit may put a
// step between two of them.
#define VOK_RANG_SUPPRESSION_(nom) inline constexpr int32_t nom = int32_t(RangsDansLOrdre_::nom) * PasDesRangs_;
#define VOK_RANGS_SUPPRESSION_PAS(espace, pas, ...)                                                              \
    namespace espace {                                                                                          \
    enum class RangsDansLOrdre_ : int32_t { Aucun_, __VA_ARGS__ };                                              \
    inline constexpr int32_t PasDesRangs_ = pas;                                                                \
    VOK_CROCHETS_POUR_CHAQUE(VOK_RANG_SUPPRESSION_, __VA_ARGS__)                                                \
    }                                                                                                           \
    static_assert(true)
#define VOK_RANGS_SUPPRESSION(espace, ...) VOK_RANGS_SUPPRESSION_PAS(espace, 1, __VA_ARGS__)
