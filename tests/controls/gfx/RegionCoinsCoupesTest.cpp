/*
 * Checks pixel by pixel the shape that RegionCoinsCoupes gives a control. Each case builds the
 * region for a 10 by 7 control, turns it into text with PlanRegion and compares it with a drawn
 * plan, so a failure shows the shape itself.
 */
#include "controls/gfx/RegionArrondie.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The region as rows of '#' (inside) and '.' (outside), one row per line.
std::string PlanRegion(const QRegion& region, int w, int h)
{
    std::string plan;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            plan += region.contains(QPoint(x, y)) ? '#' : '.';
        plan += '\n';
    }
    return plan;
}

TEST(RegionCoinsCoupes, CornersPixelByPixel)
{
    struct Cas {
        int32_t kind;
        const char* plan;
    };
    // Kind 0 cuts the four corners alike, by 2 pixels then 1. Kind 1 is lopsided: its first row
    // leaves out 2 pixels on the left and 3 on the right, and only its middle row is full. Kinds 2
    // and -1 keep the whole rectangle.
    const Cas cas[] = {
        {0, "..######..\n"
            ".########.\n"
            "##########\n"
            "##########\n"
            "##########\n"
            ".########.\n"
            "..######..\n"},
        {1, "..#####...\n"
            ".#######..\n"
            "#########.\n"
            "##########\n"
            "#########.\n"
            ".#######..\n"
            "..#####...\n"},
        {2, "##########\n"
            "##########\n"
            "##########\n"
            "##########\n"
            "##########\n"
            "##########\n"
            "##########\n"},
        {-1, "##########\n"
             "##########\n"
             "##########\n"
             "##########\n"
             "##########\n"
             "##########\n"
             "##########\n"},
    };
    for (const Cas& c : cas) {
        const QRegion region = RegionCoinsCoupes(QSize(10, 7), c.kind);
        // Nothing outside the control's rectangle.
        EXPECT_EQ(region.boundingRect() & QRect(0, 0, 10, 7), region.boundingRect()) << "kind " << c.kind;
        EXPECT_EQ(PlanRegion(region, 10, 7), c.plan) << "kind " << c.kind;
    }
}

TEST(RegionCoinsCoupes, EmptyControlHasNoRegion)
{
    // One zero dimension is enough for an empty region.
    EXPECT_TRUE(RegionCoinsCoupes(QSize(0, 17), 0).isEmpty());
    EXPECT_TRUE(RegionCoinsCoupes(QSize(40, 0), 1).isEmpty());
}

} // namespace
