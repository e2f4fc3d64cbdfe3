/*
 * Checks how an array of two date lists, mornings and afternoons, is written to a stream and read
 * back. Each list is stored as a 32-bit count followed by its dates as 8-byte doubles, mornings
 * first.
 */
#include "framework/containers/ArrayDemiJourOfTDateTime.h"

#include "framework/base/Exception.h"
#include "framework/containers/ArrayOfTDateTime.h"
#include "framework/containers/ArrayTemplate.h"
#include "framework/base/Streams.h"

#include <gtest/gtest.h>

#include <vector>

namespace vok::test {
namespace {

std::vector<double> Dates(const TArrayOfTDateTime& a)
{
    std::vector<double> v;
    for (int32_t k = 0; k < a.NombreElements(); ++k)
        v.push_back(a.Element(k));
    return v;
}

TEST(ArrayDemiJourOfTDateTime, StreamsEachHalfDayAsACountThenItsDates)
{
    TArrayDemiJourOfTDateTime dates;
    dates.DemiJournee(0).Ajouter(1.5);
    dates.DemiJournee(1).Ajouter(2.0);
    // The top bit does not change the half-day chosen: 0x80000001 reaches the same list as 1, so
    // 3.25 follows 2.0 in the afternoons.
    dates.DemiJournee(0x80000001u).Ajouter(3.25);
    TMemoryStream flux;
    ASSERT_TRUE(dates.EnregistrerDansFlux(flux));
    const std::vector<uint8_t> attendu{
        0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F, // mornings: 1.5
        0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, // afternoons: 2.0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x40,                         // 3.25
    };
    EXPECT_EQ(flux.Octets(), attendu);

    // Reading empties the arrays first and keeps the order.
    TArrayDemiJourOfTDateTime lues;
    // This 9 must be gone after the reading.
    lues.DemiJournee(1).Ajouter(9);
    flux.SetPosition(0);
    ASSERT_TRUE(lues.ChargerDepuisFlux(flux));
    EXPECT_EQ(Dates(lues.DemiJournee(0)), std::vector<double>{1.5});
    EXPECT_EQ(Dates(lues.DemiJournee(1)), (std::vector<double>{2.0, 3.25}));

    // The copy owns its dates: emptying the source leaves 1.5 in it.
    TArrayDemiJourOfTDateTime copie(lues);
    lues.DemiJournee(0).Vider();
    EXPECT_EQ(Dates(copie.DemiJournee(0)), std::vector<double>{1.5});
}

TEST(ArrayDemiJourOfTDateTime, ACountBeyondTheStreamIsRefused)
{
    // The counts are 0x7FFFFFFF with two bytes behind it, then 0xFFFFFFFF with none; the last
    // stream stops halfway through the count itself.
    for (const std::vector<uint8_t>& octets : {std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0x7F, 0, 0},
                                               std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF},
                                               std::vector<uint8_t>{0x00, 0x00}}) {
        TMemoryStream flux(octets);
        TArrayDemiJourOfTDateTime dates;
        EXPECT_THROW(dates.ChargerDepuisFlux(flux), Exception);
    }
}

} // namespace
} // namespace vok::test
