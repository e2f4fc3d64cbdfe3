#pragma once

// A page length that gives a list report exactly so many lines, measured as the print measures them.

#include "printing/lists/VclQrReport.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vok::test {

// The shortest page length (mm) holding n lines with the report's font, margins and line height; the
// report keeps it. Fails the test when no length gives exactly n.
inline double LongueurPagePourLignes(TQRVCLReport& rapport, uint32_t n)
{
    for (double longueur = 20; longueur <= 600; longueur += 0.5) {
        rapport.PageLongueur = longueur;
        rapport.CalculerCapacitePageSansControle();
        if (rapport.LignesParPage >= n) {
            EXPECT_EQ(rapport.LignesParPage, n) << longueur;
            return longueur;
        }
    }
    ADD_FAILURE() << "no page length gives " << n << " lines";
    return rapport.PageLongueur;
}

} // namespace vok::test
