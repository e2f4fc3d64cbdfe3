/*
 * Compares two property trees entry by entry for the tests and explains the first difference in
 * the gtest result it returns. Nested sets are handled by recursion, with the path so far passed
 * down to label the message.
 */
#pragma once

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "framework/files/Proprietes.h"

namespace vok::test {

// Two property trees hold the same names in the same order with the same values, nested sets compared level by
// level; the failure names the first path that differs.
inline ::testing::AssertionResult ProprietesEgales(const TProprietes& a, const TProprietes& b,
                                                   const std::string& chemin = {})
{
    // Equal counts come first, so that each index used below exists in both trees.
    if (a.Nombre() != b.Nombre())
        return ::testing::AssertionFailure() << "« " << chemin << " » : " << a.Nombre() << " entrées contre "
                                             << b.Nombre();
    for (int32_t i = 0; i < a.Nombre(); ++i) {
        const auto [nom, x] = a.Element(i);
        const auto [autre, y] = b.Element(i);
        // At the root the name stands alone; below it, path A and name B give A.B.
        const std::string ici = chemin.empty() ? nom : chemin + "." + nom;
        // The kinds must match before the switch, which reads the same value field on both sides.
        if (nom != autre || x.Genre != y.Genre)
            return ::testing::AssertionFailure() << "« " << ici << " » contre « " << autre << " » (genres "
                                                 << int(x.Genre) << " et " << int(y.Genre) << ")";
        bool egales = true;
        switch (x.Genre) {
        case tvInteger: egales = x.Entier == y.Entier; break;
        case tvCardinal: egales = x.Cardinal == y.Cardinal; break;
        case tvInt64: egales = x.Int64 == y.Int64; break;
        // NaN differs from itself, so the second half accepts two NaN values as equal.
        case tvExtended: egales = x.Extended == y.Extended || (x.Extended != x.Extended && y.Extended != y.Extended); break;
        case tvString: egales = x.Chaine == y.Chaine; break;
        case tvBoolean: egales = x.Booleen == y.Booleen; break;
        case tvSet: egales = x.Ensemble == y.Ensemble; break;
        case tvBlob:
            // Sizes are compared first, and memcmp is skipped for empty blocks, whose pointers may
            // be null.
            egales = x.TailleBloc == y.TailleBloc
                  && (x.TailleBloc == 0 || std::memcmp(x.Bloc, y.Bloc, size_t(x.TailleBloc)) == 0);
            break;
        case tvProprietes: {
            // Two null sets are equal, one null is a difference, and neither case may reach the
            // dereference below.
            if (x.Proprietes == nullptr || y.Proprietes == nullptr) {
                egales = x.Proprietes == y.Proprietes;
                break;
            }
            ::testing::AssertionResult r = ProprietesEgales(*x.Proprietes, *y.Proprietes, ici);
            // Returned unchanged, as the nested message already carries the full path.
            if (!r)
                return r;
            break;
        }
        }
        if (!egales)
            return ::testing::AssertionFailure() << "« " << ici << " » : valeurs différentes";
    }
    return ::testing::AssertionSuccess();
}

} // namespace vok::test
