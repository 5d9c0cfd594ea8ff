#include "engine/render/ContactSheet.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(ContactSheet, HalvingAveragesEachSquareOfFourAndDropsAnOddEdge)
{
    // Three by two: the last column has no partner and goes.
    const Snapshot picture{
        {3, 2}, {0, 0, 0, 255, 100, 40, 0, 255, 9, 9, 9, 9, 200, 100, 255, 255, 100, 100, 255, 255, 9, 9, 9, 9}};
    const Snapshot half = ContactSheet::Halved(picture);
    ASSERT_EQ(half.size, Vec2i(1, 1));
    EXPECT_EQ(half.pixels, (std::vector<uint8_t>{100, 60, 128, 255}));
}
