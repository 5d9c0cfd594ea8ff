/*
 * Pins down the arithmetic behind list and grid scrolling, and the digit codes behind picture
 * numbers, without building a scene. The layout functions take a config plus optional tables of
 * measured sizes and running totals. A null table makes them fall back to the uniform item size,
 * so several tests run both ways. The number tests turn encoded glyph codes back into text through
 * Spelled and compare that.
 */
#include "sdk/ui/imagetext/PrintImageText.h"
#include "sdk/ui/scrollview/CustomScrollViewUtility.h"

#include <gtest/gtest.h>

using namespace Orvanta::UI;
using namespace Orvanta::UI::ScrollView;
namespace U = CustomScrollViewUtility;

namespace {

// The shared base for the layout tests: uniform items advance by 100 + 10 = 110, and half the
// viewport is 300. Most expected numbers below come from these two values, so changing a field
// here shifts them.
ScrollLayoutConfig List()
{
    ScrollLayoutConfig config;
    config.ScrollAxisItemSize = 100;
    config.CrossAxisItemSize = 100;
    config.PrimarySpacing = 10;
    config.ViewportScrollAxisSize = 600;
    config.ViewportCrossAxisSize = 600;
    return config;
}

TEST(ScrollLayout, ListPositionsAndLengthsFromMeasuredAndUniformSizes)
{
    // With measured sizes the first centre sits at half the viewport, 300; the next follows at 300
    // + 50 + 10 + 25 = 385 and the last at 385 + 25 + 10 + 40 = 460. Uniform items start half an
    // item further, at 350, and step by 110. Positions run downwards, hence the minus signs.
    const ItemSizes sizes{{0, {100, 100}}, {1, {100, 50}}, {2, {100, 80}}};
    const Sums sums{100, 150, 230};
    const float measured[] = {-300, -385, -460}, uniform[] = {-350, -460, -570};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(U::CalculateListItemPosition(i, List(), &sums, &sizes, EScrollDirection::Vertical).y,
                        measured[i]);
        EXPECT_FLOAT_EQ(U::CalculateListItemPosition(i, List(), nullptr, nullptr, EScrollDirection::Vertical).y,
                        uniform[i]);
    }
    // Measured length is the 160 between first and last centre plus the viewport: 160 + 600 = 760.
    // The uniform one counts whole items: 3 * 100 + 2 * 10 + 600 = 920.
    EXPECT_FLOAT_EQ(U::CalculateListContentSize(3, List(), &sums, &sizes, EScrollDirection::Vertical).y, 760);
    EXPECT_FLOAT_EQ(U::CalculateListContentSize(3, List(), nullptr, nullptr, EScrollDirection::Vertical).y, 920);
    // A count of zero wins over tables that still hold three entries, in list and grid mode alike.
    for (const bool grid : {false, true}) {
        ScrollLayoutConfig config = List();
        config.IsGridMode = grid;
        config.GridColumnCount = 2;
        EXPECT_EQ(U::CalculateTotalContentSize(0, config, &sums, &sums, &sizes, nullptr, EScrollDirection::Vertical),
                  Engine::Vec2(0));
    }
}

TEST(ScrollLayout, BinarySearchFindsTheFirstItemReachingTheTarget)
{
    // The running totals leave out spacing, so the search adds 10 per gap: the items end at 100,
    // 150 + 10 = 160 and 230 + 20 = 250. A target exactly on an end still belongs to that item,
    // and targets off either side settle on the first or last index.
    const Sums sums{100, 150, 230};
    const std::pair<float, int> cases[] = {{-5, 0},  {0, 0},   {100, 0}, {101, 1},
                                           {160, 1}, {161, 2}, {250, 2}, {1000, 2}};
    for (const auto& [target, index] : cases)
        EXPECT_EQ(U::BinarySearchCumulativeSize(target, &sums, 10), index) << target;
    EXPECT_EQ(U::BinarySearchCumulativeSize(50, nullptr, 10), 0);
}

TEST(ScrollLayout, VisibleRangeIsClampedUnlessLooping)
{
    // The range fits half a viewport either side of the scroll position with one item to spare at
    // both ends: 700 / 110 gives 6 and 1300 / 110 gives 11, so 5 to 12.
    EXPECT_EQ(U::CalculateVisibleRange(1000, 600, List(), 20, nullptr, nullptr), (VisibleRange{5, 12}));
    EXPECT_EQ(U::CalculateVisibleRange(0, 600, List(), 20, nullptr, nullptr), (VisibleRange{0, 3}));
    ScrollLayoutConfig loop = List();
    loop.EnableDynamicContentExpansion = true;
    // Looping keeps the indices unclamped: -300 / 110 rounds down to -3, and the spare item makes
    // it -4.
    EXPECT_EQ(U::CalculateVisibleRange(0, 600, loop, 20, nullptr, nullptr).Start, -4);
    EXPECT_GT(U::CalculateVisibleRange(3000, 600, loop, 20, nullptr, nullptr).End, 19);

    // A model grown past its table averages over what the table holds instead of reading past its end.
    const Sums short3{100, 200, 300};
    const VisibleRange grown = U::CalculateVisibleRange(0, 600, List(), 50, &short3, nullptr);
    EXPECT_EQ(grown.Start, 0);
    EXPECT_LE(grown.End, 2);
}

TEST(ScrollLayout, GridColumnsCentreAndAlignByTheFirstRow)
{
    ScrollLayoutConfig grid = List();
    grid.IsGridMode = true;
    grid.GridColumnCount = 3;
    grid.SecondarySpacing = 20;
    grid.CrossAxisAlignment = ECrossAxisAlignment::Center;
    // Column centres lie 100 + 20 = 120 apart, around zero.
    const float centres[] = {-120, 0, 120};
    for (int col = 0; col < 3; ++col)
        EXPECT_FLOAT_EQ(
            U::CalculateGridItemPosition(col, grid, nullptr, nullptr, nullptr, EScrollDirection::Vertical).x,
            centres[col]);

    const ItemSizes row{{0, {100, 100}}, {1, {100, 100}}, {2, {100, 100}}};
    // Three columns take 3 * 100 + 2 * 20 = 340 of the 600 across, which leaves (600 - 340) / 2 =
    // 130 to shift towards either side.
    const std::pair<ECrossAxisAlignment, float> alignments[] = {
        {ECrossAxisAlignment::Start, -130}, {ECrossAxisAlignment::End, 130}, {ECrossAxisAlignment::Center, 0}};
    for (const auto& [alignment, offset] : alignments) {
        grid.CrossAxisAlignment = alignment;
        EXPECT_FLOAT_EQ(U::CalculateCrossAxisOffset(grid, &row, EScrollDirection::Vertical), offset);
    }
    // Outside grid mode the alignment is ignored and the offset stays zero.
    ScrollLayoutConfig list = List();
    list.CrossAxisAlignment = ECrossAxisAlignment::Start;
    EXPECT_FLOAT_EQ(U::CalculateCrossAxisOffset(list, &row, EScrollDirection::Vertical), 0);
    // The pair spans 100 + 10 + 50 = 160, so it starts at -80 and the centres fall at -80 + 50 =
    // -30 and -80 + 110 + 25 = 55.
    EXPECT_EQ(U::GetCenteredPositions({100, 50}, 10), (std::vector<float>{-30, 55}));

    // No columns at all outside grid mode: counted as one, never divided by.
    ScrollLayoutConfig none = List();
    none.GridColumnCount = 0;
    EXPECT_FLOAT_EQ(U::CalculateGridContentSize(5, none, nullptr, nullptr, nullptr, EScrollDirection::Vertical).y,
                    4 * 110 + 600);
}

TEST(ScrollLayout, DynamicRowsAndFocusScales)
{
    const RowCounts rows{{0, 3}, {1, 2}, {2, 4}};
    // Rows of 3, 2 and 4 hold indices 0 to 8, so 4 is the second cell of row 1. Past the table the
    // row stays the last one: 9 gives its first column and 15 is held at its last column, 3.
    const std::pair<int, std::pair<int, int>> cases[] = {{4, {1, 1}}, {8, {2, 3}}, {9, {2, 0}}, {15, {2, 3}}};
    for (const auto& [index, cell] : cases)
        EXPECT_EQ(U::CalculateRowAndColumnForDynamicMode(index, &rows), cell) << index;
    EXPECT_EQ(U::CalculateRowStartIndexForDynamicMode(2, &rows), 5);
    const RowCounts empty;
    EXPECT_EQ(U::CalculateRowAndColumnForDynamicMode(3, &empty), (std::pair<int, int>{0, 0}));

    ScrollLayoutConfig focus = List();
    focus.EnableFocusScaling = true;
    focus.FocusScale = 1.2f;
    focus.UnfocusScale = 0.8f;
    // The scale blends over half the 400 container: distance 100 is halfway to 200 and gives 1.0,
    // while 300 is beyond it and stays at the unfocused 0.8.
    const std::unordered_map<int, float> centres{{0, 0}, {1, 100}, {2, 300}};
    std::unordered_map<int, float> scales;
    U::CalculateFocusScales(&centres, 0, 400, focus, scales);
    EXPECT_FLOAT_EQ(scales[0], 1.2f);
    EXPECT_FLOAT_EQ(scales[1], 1.0f);
    EXPECT_FLOAT_EQ(scales[2], 0.8f);
    focus.EnableFocusScaling = false;
    // The map still holds the three scales from above; switching the feature off has to empty it,
    // or stale scales would remain.
    U::CalculateFocusScales(&centres, 0, 400, focus, scales);
    EXPECT_TRUE(scales.empty());
}

// Codes 0 to 9 are digits, 10 is the comma, and anything else is spelled as the decimal point.
std::string Spelled(const std::vector<int>& characters)
{
    std::string text;
    for (const int c : characters)
        text += c < 10 ? char('0' + c) : c == 10 ? ',' : '.';
    return text;
}

TEST(PictureNumbers, SpellIntegersAndHundredthsTheUsualWay)
{
    // The sign is not encoded, so -45 spells 45. The smallest int has no positive counterpart in
    // 32 bits, which is why its digits need the wider type.
    const std::tuple<int64_t, bool, std::string> integers[] = {
        {1234567, true, "1,234,567"},
        {1234567, false, "1234567"},
        {0, true, "0"},
        {9999999, true, "9,999,999"},
        {-45, false, "45"},
        {std::numeric_limits<int>::min(), true, "2,147,483,648"}};
    for (const auto& [value, comma, text] : integers)
        EXPECT_EQ(Spelled(PrintImageText::EncodeInteger(value, comma)), text) << value;
    // Two decimals are written even when they are zeros, and rounding carries into the whole part:
    // 1.999 becomes 2.00.
    const std::tuple<double, std::string> decimals[] = {{12.34, "12.34"}, {1234.5, "1,234.50"}, {0.5, "0.50"},
                                                        {1.05, "1.05"},   {1.999, "2.00"},      {-3.5, "3.50"}};
    for (const auto& [value, text] : decimals)
        EXPECT_EQ(Spelled(PrintImageText::EncodeDecimal(value, true)), text) << value;
}

} // namespace
