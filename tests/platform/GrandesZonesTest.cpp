#include "platform/GrandesZones.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>

namespace {

// Small and large zones alike hold what is written, through growth, and are given back whole (the
// sanitizers see a zone used past its end or not given back).
TEST(GrandesZones, ZonesPetitesEtGrandes)
{
    for (size_t nombre : {size_t{0}, size_t{100}, (size_t{5} << 20) + 3}) {
        GrandVecteur<uint32_t> v(nombre);
        std::iota(v.begin(), v.end(), 7u);
        v.push_back(1);
        v.resize(v.size() * 2 + 1, 9);
        ASSERT_EQ(v.size(), nombre * 2 + 3);
        for (size_t i = 0; i < nombre; ++i)
            ASSERT_EQ(v[i], 7u + i);
        EXPECT_EQ(v[nombre], 1u);
        EXPECT_EQ(v.back(), 9u);
    }
}

} // namespace
