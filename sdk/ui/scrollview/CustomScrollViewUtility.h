/*
 * Declares the arithmetic behind a recycling scroll view as free functions that take a config, the
 * measured tables and a direction, and hand back positions, index ranges, sizes and scales. The
 * general position and content size calls sit beside one variant per layout, and the smaller
 * offset, search and row helpers deal with single parts of the same sums. The caller owns the
 * tables: they arrive as pointers to const, so the functions read them without filling them. Loop
 * scrolling and focus scaling work from plain numbers and need none of the tables.
 */
#pragma once

#include "sdk/Prelude.h"

#include <map>
#include <unordered_map>

namespace Orvanta::UI::ScrollView {

// The values are written out, so reordering the names does not change the number behind each one.
ENGINE_ENUM(EScrollDirection, Vertical = 0, Horizontal = 1);
ENGINE_ENUM(ECrossAxisAlignment, Start = 0, Center = 1, End = 2);
ENGINE_ENUM(ECrossAxisScrollMode, Disabled = 0, Auto = 1, Enabled = 2);

/// The recycling view's layout, as the calculations below read it. "Along" is the scroll axis, "across" the other.
struct ScrollLayoutConfig {
    float ScrollAxisItemSize = 0;
    float CrossAxisItemSize = 0;
    float PrimarySpacing = 0;
    float SecondarySpacing = 0;
    bool IsGridMode = false;
    // Starts at 0, so switching on `IsGridMode` alone gives a grid no columns; set both together.
    int GridColumnCount = 0;
    ECrossAxisAlignment CrossAxisAlignment = ECrossAxisAlignment::Start;
    float ViewportCrossAxisSize = 0;
    bool EnableFocusScaling = false;
    // With both scales at 1, any blend between them is 1 too, so focus scaling shows nothing until
    // one of them is changed.
    float FocusScale = 1;
    float UnfocusScale = 1;
    bool EnableDynamicContentExpansion = false;
    float ViewportScrollAxisSize = 0;

    /// Logs the first thing that is wrong.
    bool IsValid() const;
};

/// Both ends included.
struct VisibleRange {
    // Loops over a range must run to `End` itself: {3, 6} covers four items. A default range names
    // item 0; it does not mean "nothing visible".
    int Start = 0;
    int End = 0;
    bool operator==(const VisibleRange&) const = default;
};

using ItemSizes = std::unordered_map<int, Vec2>;
using RowHeights = std::unordered_map<int, float>;
using RowCounts = std::map<int, int>;
using Sums = std::vector<float>;

/// Where items lie, which are visible and how large the content is, for lists, grids and grids whose rows hold as
/// many items as fit. Positions are item centres: x across from the centre line, y minus the distance along from the
/// leading edge. Absent tables (null) fall back on the uniform item size.
namespace CustomScrollViewUtility {

/// The lowest finite float: "measurements cannot place this item".
inline constexpr float NoPosition = std::numeric_limits<float>::lowest();

// There is no parameter for row counts here, so a grid whose rows differ in length needs
// `CalculateDynamicGridItemPosition` instead.
Vec2 CalculateItemPosition(int index, const ScrollLayoutConfig& config, const Sums* cumulativeSizes,
                           const Sums* rowCumulativeHeights, const RowHeights* rowHeights, const ItemSizes* itemSizes,
                           EScrollDirection direction);
Vec2 CalculateListItemPosition(int index, const ScrollLayoutConfig& config, const Sums* cumulativeSizes,
                               const ItemSizes* itemSizes, EScrollDirection direction);
Vec2 CalculateGridItemPosition(int index, const ScrollLayoutConfig& config, const Sums* rowCumulativeHeights,
                               const RowHeights* rowHeights, const ItemSizes* itemSizes, EScrollDirection direction);
// `RowCounts` is an ordered map, unlike the size tables: walking it visits rows in rising order
// however they were inserted, which a running total of items depends on.
Vec2 CalculateDynamicGridItemPosition(int index, const ScrollLayoutConfig& config, const Sums* rowCumulativeHeights,
                                      const RowHeights* rowHeights, const ItemSizes* itemSizes,
                                      EScrollDirection direction, const RowCounts* rowColumnCounts);

// Takes no direction: scroll position, viewport size and the sums must all be measured along the
// scroll axis.
VisibleRange CalculateVisibleRange(float scrollPosition, float viewportSize, const ScrollLayoutConfig& config,
                                   int totalCount, const Sums* cumulativeSizes, const Sums* rowCumulativeHeights);
VisibleRange CalculateDynamicGridVisibleRange(float scrollPosition, float viewportSize,
                                              const ScrollLayoutConfig& config, int totalCount,
                                              const Sums* rowCumulativeHeights, const RowCounts* rowColumnCounts,
                                              const RowHeights* rowHeights);

/// (across, along).
Vec2 CalculateTotalContentSize(int totalCount, const ScrollLayoutConfig& config, const Sums* cumulativeSizes,
                               const Sums* rowCumulativeHeights, const ItemSizes* itemSizes,
                               const RowHeights* rowHeights, EScrollDirection direction);
Vec2 CalculateListContentSize(int totalCount, const ScrollLayoutConfig& config, const Sums* cumulativeSizes,
                              const ItemSizes* itemSizes, EScrollDirection direction);
Vec2 CalculateGridContentSize(int totalCount, const ScrollLayoutConfig& config, const Sums* rowCumulativeHeights,
                              const RowHeights* rowHeights, const ItemSizes* itemSizes, EScrollDirection direction);
// As with positions, `CalculateTotalContentSize` cannot receive row counts, so callers with rows
// of varying length come here directly.
Vec2 CalculateDynamicGridContentSize(int totalCount, const ScrollLayoutConfig& config, const Sums* rowCumulativeHeights,
                                     const RowHeights* rowHeights, const ItemSizes* itemSizes,
                                     EScrollDirection direction, const RowCounts* rowColumnCounts);

// No item index enters, so the result cannot differ from one item to another within the same
// layout.
float CalculateCrossAxisOffset(const ScrollLayoutConfig& config, const ItemSizes* itemSizes,
                               EScrollDirection direction);
// The free space is worked out by the caller, which is why neither sizes nor a direction are
// needed.
float CalculateCrossAxisOffsetByAlignment(const ScrollLayoutConfig& config, float availableSpace);
float CalculateGridCrossAxisPosition(int row, int col, const ScrollLayoutConfig& config, const ItemSizes* itemSizes,
                                     EScrollDirection direction);
// How far a column lies from the centre line depends on how many items share its row, hence the
// row counts.
float CalculateDynamicGridCrossAxisPosition(int row, int col, const ScrollLayoutConfig& config,
                                            const ItemSizes* itemSizes, EScrollDirection direction,
                                            const RowCounts* rowColumnCounts);
float CalculateGridRowWidthMaxSize(const ScrollLayoutConfig& config, const ItemSizes* itemSizes, int totalCount,
                                   EScrollDirection direction);
// With centres measured from the middle, widths of 100 and 50 and a spacing of 10 span 160, from
// -80 to 80, which puts the centres at -30 and 55.
std::vector<float> GetCenteredPositions(const std::vector<float>& widths, float spacing);

// Binary search needs sums that never decrease; a negative size in the table would break that
// order.
int BinarySearchCumulativeSize(float targetPosition, const Sums* cumulativeSizes, float spacing);
int BinarySearchRowCumulativeSizeForDynamicGrid(float targetPosition, const Sums* rowCumulativeHeights,
                                                const RowHeights* rowHeights, float rowSpacing);
// `NoPosition` is a finite number, so a caller guarding against it has to compare with it; a check
// for infinity or NaN lets it through.
float CalculateRowCenterPositionForDynamicGrid(int row, const Sums* rowCumulativeHeights, const RowHeights* rowHeights,
                                               float rowSpacing);
/// (row, column).
std::pair<int, int> CalculateRowAndColumnForDynamicMode(int index, const RowCounts* rowColumnCounts);
// Counting from 0, rows of 3, 2 and 4 items put the start of row 2 at index 5.
int CalculateRowStartIndexForDynamicMode(int row, const RowCounts* rowColumnCounts);

float CalculateLoopScrollRatio(float scrollPosition, float viewportSize, float contentSize);
bool ShouldExpandLoopContent(float scrollRatio, bool isScrollingDown, float expandThreshold);
bool ShouldShrinkLoopContent(float scrollRatio, bool isScrollingDown, int currentMultiplier, float shrinkThreshold,
                             int minMultiplier);
// Last of the loop steps: the ratio feeds the expand and shrink tests, and their answers come in
// here. There is a lower bound but no upper one, so a ceiling is up to the caller.
int CalculateNewLoopMultiplier(int currentMultiplier, bool shouldExpand, bool shouldShrink, int step,
                               int minMultiplier);

// Writes into a map the caller owns, so one map can serve call after call.
void CalculateFocusScales(const std::unordered_map<int, float>* itemCenters, float viewportCenter, float viewportSize,
                          const ScrollLayoutConfig& config, std::unordered_map<int, float>& resultScales);

} // namespace CustomScrollViewUtility
} // namespace Orvanta::UI::ScrollView
