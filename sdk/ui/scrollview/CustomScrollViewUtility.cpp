/*
 * Works out where items sit, which ones are in view and how large the content is, for a list, a
 * grid with fixed columns and a grid whose rows hold varying numbers of items. No state is kept
 * between calls: the caller passes the layout config and pointers to its size tables, and many
 * steps fall back on the uniform sizes in the config where a table is missing. Positions start
 * half a viewport into the content, range searches take that half off again, and content sizes add
 * a whole viewport, so these three must change together. The last functions handle loop growth and
 * focus scaling.
 */
#include "sdk/ui/scrollview/CustomScrollViewUtility.h"

#include "engine/core/Numbers.h"

namespace Orvanta::UI::ScrollView {

// Stops at the first failed check, so one message is logged even when several values are bad. The
// column count matters only in grid mode.
bool ScrollLayoutConfig::IsValid() const
{
    if (ScrollAxisItemSize <= 0) {
        Log::Error("[ScrollLayoutConfig] ScrollAxisItemSize는 0보다 커야 합니다.");
        return false;
    }
    if (CrossAxisItemSize <= 0) {
        Log::Error("[ScrollLayoutConfig] CrossAxisItemSize는 0보다 커야 합니다.");
        return false;
    }
    if (IsGridMode && GridColumnCount <= 0) {
        Log::Error("[ScrollLayoutConfig] GridColumnCount는 1 이상이어야 합니다.");
        return false;
    }
    return true;
}

namespace CustomScrollViewUtility {
namespace {

// Treats a null pointer and an empty table alike, so callers may go on to use back() or rbegin()
// once this is true.
bool Has(const auto* table) { return table && !table->empty(); }

// An index without a measured size takes the uniform length, so a partly filled table can still be
// walked.
float Along(const ScrollLayoutConfig& config, const ItemSizes* sizes, int index, EScrollDirection direction)
{
    if (sizes)
        if (const auto found = sizes->find(index); found != sizes->end())
            return direction == EScrollDirection::Vertical ? found->second.y : found->second.x;
    return config.ScrollAxisItemSize;
}

// Has no fallback for an unknown index, so callers test contains first.
float Across(const ItemSizes& sizes, int index, EScrollDirection direction)
{
    const Vec2 size = sizes.at(index);
    return direction == EScrollDirection::Vertical ? size.x : size.y;
}

float RowHeight(const ScrollLayoutConfig& config, const RowHeights* heights, int row)
{
    if (heights)
        if (const auto found = heights->find(row); found != heights->end())
            return found->second;
    return config.ScrollAxisItemSize;
}

int Floor(float value) { return Numbers::FloorToInt(value); }

// Rounds up so that a partly filled row counts as a row: 7 items in 3 columns make 3 rows. The
// divisor must not be 0; callers pass a column count raised to at least 1.
int CeilDiv(int a, int b) { return Numbers::CeilToInt(static_cast<float>(a) / static_cast<float>(b)); }

/// The distance from the first row's centre to `row`'s: half of each neighbouring row plus a gap, row by row.
float RowDistance(int row, const ScrollLayoutConfig& config, const Sums* rowCumulativeHeights,
                  const RowHeights* rowHeights)
{
    // The sums serve only to tell how many rows are known; the distance comes from the heights.
    // Rows of 100 and 60 with a gap of 10 put row 1 at 50 + 10 + 30 = 90.
    if (rowCumulativeHeights && rowHeights && row >= 0 && row < Count(*rowCumulativeHeights)) {
        float distance = 0;
        for (int i = 1; i <= row; ++i)
            distance +=
                RowHeight(config, rowHeights, i - 1) / 2 + config.PrimarySpacing + RowHeight(config, rowHeights, i) / 2;
        return distance;
    }
    // Also serves rows outside the table. A negative row gives a negative distance, such as -110
    // for row -1 with cells of 100 and a gap of 10.
    return static_cast<float>(row) * (config.ScrollAxisItemSize + config.PrimarySpacing);
}

/// Centre of item 0 to centre of item `index`, from the measured lengths.
float ItemDistance(int index, const ScrollLayoutConfig& config, const ItemSizes* itemSizes, EScrollDirection direction)
{
    // Lengths of 100, 50 and 80 with a gap of 10 put item 2 at (50 + 10 + 25) + (25 + 10 + 40) =
    // 160. Item 0 is at 0.
    float distance = 0;
    for (int i = 1; i <= index; ++i)
        distance += Along(config, itemSizes, i - 1, direction) / 2 + config.PrimarySpacing +
                    Along(config, itemSizes, i, direction) / 2;
    return distance;
}

// With no items the end becomes -1 or less while the start is at least 0, so the range is empty.
// When the content expands, the range is left as it is and may reach below 0 or past the last
// item, so its indices can't be used on the model directly.
VisibleRange Clamp(VisibleRange range, const ScrollLayoutConfig& config, int totalCount)
{
    if (!config.EnableDynamicContentExpansion) {
        range.Start = std::max(range.Start, 0);
        range.End = std::min(range.End, totalCount - 1);
    }
    return range;
}

} // namespace

Vec2 CalculateItemPosition(int index, const ScrollLayoutConfig& config, const Sums* cumulativeSizes,
                           const Sums* rowCumulativeHeights, const RowHeights* rowHeights, const ItemSizes* itemSizes,
                           EScrollDirection direction)
{
    if (config.IsGridMode)
        return CalculateGridItemPosition(index, config, rowCumulativeHeights, rowHeights, itemSizes, direction);
    return CalculateListItemPosition(index, config, cumulativeSizes, itemSizes, direction);
}

// Returns x across and y along the scroll axis for both directions, with y negative because
// content runs downwards. Half a viewport is added so that the first item can reach the middle of
// the view.
Vec2 CalculateListItemPosition(int index, const ScrollLayoutConfig& config, const Sums* cumulativeSizes,
                               const ItemSizes* itemSizes, EScrollDirection direction)
{
    const float S = config.ScrollAxisItemSize, P = config.PrimarySpacing;
    float distance = S / 2 + (S + P) * static_cast<float>(index);
    // Measured distances run from centre to centre and start at 0, while the uniform ones start at
    // the leading edge, so item 0 has its centre at S / 2. CalculateListContentSize follows the
    // same two conventions, so change both together.
    if (cumulativeSizes && itemSizes && index >= 0 && index < Count(*cumulativeSizes))
        distance = ItemDistance(index, config, itemSizes, direction);
    // The direction is read only when sizes are passed, so the fixed Vertical has no effect here.
    return {CalculateCrossAxisOffset(config, nullptr, EScrollDirection::Vertical),
            -(distance + config.ViewportScrollAxisSize / 2)};
}

// Places a cell by row along the scroll axis and by column across it. The whole row is first
// centred on 0, then shifted by the alignment offset.
Vec2 CalculateGridItemPosition(int index, const ScrollLayoutConfig& config, const Sums* rowCumulativeHeights,
                               const RowHeights* rowHeights, const ItemSizes* itemSizes, EScrollDirection direction)
{
    const int N = std::max(config.GridColumnCount, 1);
    const int row = index / N, col = index - row * N;
    float x = CalculateGridCrossAxisPosition(row, col, config, itemSizes, direction);
    // Without measured widths the columns spread evenly around 0: two columns of 100 with a gap of
    // 10 land at -55 and 55. The test uses ==, so NoPosition has to be a value that equals itself,
    // which NaN does not.
    if (x == NoPosition)
        x = (config.CrossAxisItemSize + config.SecondarySpacing) *
            (static_cast<float>(col) - (static_cast<float>(N) / 2 - 0.5f));
    const float along = RowDistance(row, config, rowCumulativeHeights, rowHeights);
    return {x + CalculateCrossAxisOffset(config, itemSizes, direction), -(along + config.ViewportScrollAxisSize / 2)};
}

// Differs from the fixed grid in taking row and column from the row counts, so each row is centred
// by its own number of items. Without counts it falls back on the fixed grid.
Vec2 CalculateDynamicGridItemPosition(int index, const ScrollLayoutConfig& config, const Sums* rowCumulativeHeights,
                                      const RowHeights* rowHeights, const ItemSizes* itemSizes,
                                      EScrollDirection direction, const RowCounts* rowColumnCounts)
{
    if (!Has(rowColumnCounts))
        return CalculateGridItemPosition(index, config, rowCumulativeHeights, rowHeights, itemSizes, direction);
    const auto [row, col] = CalculateRowAndColumnForDynamicMode(index, rowColumnCounts);
    float x = CalculateDynamicGridCrossAxisPosition(row, col, config, itemSizes, direction, rowColumnCounts);
    if (x == NoPosition) {
        const auto found = rowColumnCounts->find(row);
        const int count = found != rowColumnCounts->end() ? found->second : config.GridColumnCount;
        x = (config.CrossAxisItemSize + config.SecondarySpacing) *
            (static_cast<float>(col) - (static_cast<float>(count) / 2 - 0.5f));
    }
    const float along = RowDistance(row, config, rowCumulativeHeights, rowHeights);
    return {x + CalculateCrossAxisOffset(config, itemSizes, direction), -(along + config.ViewportScrollAxisSize / 2)};
}

// Finds the first and last index whose views may touch the viewport. Item positions are centres,
// so the searched span is widened by half an average length at both ends.
VisibleRange CalculateVisibleRange(float scrollPosition, float viewportSize, const ScrollLayoutConfig& config,
                                   int totalCount, const Sums* cumulativeSizes, const Sums* rowCumulativeHeights)
{
    const float S = config.ScrollAxisItemSize, P = config.PrimarySpacing;
    float average = S;
    // The shared tables may be shorter than the model the caller has grown: average over what they hold.
    if (cumulativeSizes && totalCount >= 1 && !cumulativeSizes->empty()) {
        const int known = std::min(totalCount, Count(*cumulativeSizes));
        average = (*cumulativeSizes)[known - 1] / static_cast<float>(known);
    } else if (Has(rowCumulativeHeights)) {
        average = rowCumulativeHeights->back() / static_cast<float>(rowCumulativeHeights->size());
    }

    // Removes the half viewport that the position functions put before the first item. With a
    // viewport of 400, a scroll position of 200 becomes 0.
    const float s = scrollPosition - config.ViewportScrollAxisSize / 2;
    // With S 100, P 10, a viewport of 400 and s at 0, the span is -50.1 to 450.1. Dividing by 110
    // and flooring gives -1 to 4, which Clamp turns into 0 to 4 unless the content expands.
    const float from = s - average / 2 - 0.1f;
    const float to = s + viewportSize + average / 2 + 0.1f;
    VisibleRange range;
    if (config.IsGridMode) {
        const int N = std::max(config.GridColumnCount, 1);
        if (Has(rowCumulativeHeights)) {
            // The search returns rows here, and the range covers whole rows. With 3 columns, rows
            // 2 to 4 give items 6 to 14.
            range.Start = BinarySearchCumulativeSize(from, rowCumulativeHeights, P) * N;
            range.End = (BinarySearchCumulativeSize(to, rowCumulativeHeights, P) + 1) * N - 1;
        } else {
            const float step = S + P;
            // Flooring matters before the start: truncation would turn -0.5 into row 0, while the
            // floor gives row -1.
            range.Start = N * Floor(from / step);
            range.End = N * (Floor(to / step) + 1) - 1;
        }
    } else if (Has(cumulativeSizes)) {
        range.Start = BinarySearchCumulativeSize(from, cumulativeSizes, P);
        range.End = BinarySearchCumulativeSize(to, cumulativeSizes, P);
    } else {
        range.Start = Floor(from / (S + P));
        range.End = Floor(to / (S + P));
    }
    return Clamp(range, config, totalCount);
}

// Searches by row and turns the rows into item indices through the row counts. If either table is
// missing, CalculateVisibleRange takes over without item sums.
VisibleRange CalculateDynamicGridVisibleRange(float scrollPosition, float viewportSize,
                                              const ScrollLayoutConfig& config, int totalCount,
                                              const Sums* rowCumulativeHeights, const RowCounts* rowColumnCounts,
                                              const RowHeights* rowHeights)
{
    if (!Has(rowCumulativeHeights) || !Has(rowColumnCounts))
        return CalculateVisibleRange(scrollPosition, viewportSize, config, totalCount, nullptr, rowCumulativeHeights);
    const float average = rowCumulativeHeights->back() / static_cast<float>(rowCumulativeHeights->size());
    const float s = scrollPosition - config.ViewportScrollAxisSize / 2;
    const float P = config.PrimarySpacing;
    const int r0 =
        BinarySearchRowCumulativeSizeForDynamicGrid(s - average / 2 - 0.1f, rowCumulativeHeights, rowHeights, P);
    const int r1 = BinarySearchRowCumulativeSizeForDynamicGrid(s + viewportSize + average / 2 + 0.1f,
                                                               rowCumulativeHeights, rowHeights, P);
    // One row more before, since the search compares row centres.
    VisibleRange range;
    range.Start = CalculateRowStartIndexForDynamicMode(std::max(r0 - 1, 0), rowColumnCounts);
    const auto last = rowColumnCounts->find(r1);
    // With rows of 3, 2 and 4 items, row 2 starts at 5 and ends at 5 + 4 - 1 = 8. A row without a
    // count is taken to hold one item.
    range.End = CalculateRowStartIndexForDynamicMode(r1, rowColumnCounts) +
                (last != rowColumnCounts->end() ? last->second : 1) - 1;
    return Clamp(range, config, totalCount);
}

// An empty model has no size at all, not even the viewport's padding.
Vec2 CalculateTotalContentSize(int totalCount, const ScrollLayoutConfig& config, const Sums* cumulativeSizes,
                               const Sums* rowCumulativeHeights, const ItemSizes* itemSizes,
                               const RowHeights* rowHeights, EScrollDirection direction)
{
    if (totalCount <= 0)
        return {0, 0};
    if (config.IsGridMode)
        return CalculateGridContentSize(totalCount, config, rowCumulativeHeights, rowHeights, itemSizes, direction);
    return CalculateListContentSize(totalCount, config, cumulativeSizes, itemSizes, direction);
}

// Adds a full viewport to the run of items, half for each end. This lets the last item reach the
// middle of the view just as the first does.
Vec2 CalculateListContentSize(int totalCount, const ScrollLayoutConfig& config, const Sums* cumulativeSizes,
                              const ItemSizes* itemSizes, EScrollDirection direction)
{
    if (totalCount <= 0)
        return {0, 0};
    const float S = config.ScrollAxisItemSize, P = config.PrimarySpacing;
    const float count = static_cast<float>(totalCount);
    // Three items of 100 with gaps of 10 make 320 from edge to edge. Measured lengths replace this
    // only when the table covers every item.
    float length = S * count + P * std::max(count - 1, 0.0f);
    // Centre of the first item to the centre of the last.
    if (cumulativeSizes && itemSizes && Count(*cumulativeSizes) >= totalCount)
        length = ItemDistance(totalCount - 1, config, itemSizes, direction);
    return {config.ViewportCrossAxisSize, length + config.ViewportScrollAxisSize};
}

Vec2 CalculateGridContentSize(int totalCount, const ScrollLayoutConfig& config, const Sums* rowCumulativeHeights,
                              const RowHeights* rowHeights, const ItemSizes* itemSizes, EScrollDirection direction)
{
    (void)rowHeights;
    if (totalCount <= 0)
        return {0, 0};
    const int N = std::max(config.GridColumnCount, 1);
    const int rows = CeilDiv(totalCount, N);
    const float P = config.PrimarySpacing;
    float length = static_cast<float>(rows - 1) * (config.ScrollAxisItemSize + P);
    if (rowCumulativeHeights && rows >= 1 && Count(*rowCumulativeHeights) >= rows) {
        const Sums& sums = *rowCumulativeHeights;
        // Takes row heights back out of the running totals: sums of 100 and 160 mean rows of 100
        // and 60. The first row has no predecessor to subtract.
        const auto height = [&sums](int k) { return k == 0 ? sums[0] : sums[k] - sums[k - 1]; };
        length = 0;
        for (int k = 0; k <= rows - 2; ++k)
            length += height(k) / 2 + P + height(k + 1) / 2;
    }
    return {CalculateGridRowWidthMaxSize(config, itemSizes, totalCount, direction),
            length + config.ViewportScrollAxisSize};
}

Vec2 CalculateDynamicGridContentSize(int totalCount, const ScrollLayoutConfig& config, const Sums* rowCumulativeHeights,
                                     const RowHeights* rowHeights, const ItemSizes* itemSizes,
                                     EScrollDirection direction, const RowCounts* rowColumnCounts)
{
    if (totalCount <= 0)
        return {0, 0};
    if (!Has(rowColumnCounts))
        return CalculateGridContentSize(totalCount, config, rowCumulativeHeights, rowHeights, itemSizes, direction);
    // Needs the rows in ascending order, so that the last entry is the lowest row on screen.
    const int lastRow = rowColumnCounts->rbegin()->first;
    return {config.ViewportCrossAxisSize,
            CalculateRowCenterPositionForDynamicGrid(lastRow, rowCumulativeHeights, rowHeights, config.PrimarySpacing) +
                config.ViewportScrollAxisSize};
}

// Gives one sideways shift for the whole grid, taken from the first row, so all rows move by the
// same amount. Lists get 0.
float CalculateCrossAxisOffset(const ScrollLayoutConfig& config, const ItemSizes* itemSizes, EScrollDirection direction)
{
    if (!config.IsGridMode)
        return 0;
    const int N = std::max(config.GridColumnCount, 1);
    const float Q = config.SecondarySpacing;
    float half = (config.CrossAxisItemSize * static_cast<float>(N) + Q * static_cast<float>(std::max(N - 1, 0))) / 2;
    // Measured widths replace the uniform estimate; only the first N items are looked at.
    if (Has(itemSizes)) {
        float sum = 0;
        int found = 0;
        for (int i = 0; i < std::min(N, Count(*itemSizes)); ++i)
            if (itemSizes->contains(i)) {
                sum += Across(*itemSizes, i, direction);
                ++found;
            }
        // The gap term is left out when nothing was found, since found - 1 would then take half a
        // gap off the width.
        half = found >= 2 ? sum / 2 + static_cast<float>(found - 1) * Q / 2 : sum / 2;
    }
    const float free = config.ViewportCrossAxisSize / 2 - half;
    switch (config.CrossAxisAlignment) {
    // A viewport of 500 and two columns of 100 with a gap of 10 leave 250 - 105 = 145. The first
    // centre moves from -55 to -200, which puts its outer edge on the viewport's edge at -250. A
    // row wider than the viewport makes the value negative, and its leading edge still meets that
    // edge.
    case ECrossAxisAlignment::Start: return -free;
    case ECrossAxisAlignment::End: return free;
    default: return 0;
    }
}

// Shifts by the full amount given, so the caller must pass the free space on one side of a centred
// row, not the total.
float CalculateCrossAxisOffsetByAlignment(const ScrollLayoutConfig& config, float availableSpace)
{
    if (!config.IsGridMode)
        return 0;
    switch (config.CrossAxisAlignment) {
    case ECrossAxisAlignment::Start: return -availableSpace;
    case ECrossAxisAlignment::End: return availableSpace;
    default: return 0;
    }
}

namespace {

// NoPosition tells the caller to use uniform columns instead; it covers a row without measured
// widths and a column outside the row.
float PickCentre(const std::vector<float>& widths, int col, float spacing)
{
    const std::vector<float> centres = GetCenteredPositions(widths, spacing);
    if (col < 0 || col >= Count(centres))
        return NoPosition;
    return centres[col];
}

} // namespace

float CalculateGridCrossAxisPosition(int row, int col, const ScrollLayoutConfig& config, const ItemSizes* itemSizes,
                                     EScrollDirection direction)
{
    if (!Has(itemSizes))
        return NoPosition;
    const int N = std::max(config.GridColumnCount, 1);
    const int first = row * N;
    // The count is rounded up to whole rows, and the contains test below skips the cells that
    // don't exist. With 7 sizes and 3 columns, row 2 finds only item 6, which is centred alone. A
    // row past the table yields no widths.
    const int limit = std::min(first + N, N * CeilDiv(Count(*itemSizes), N));
    std::vector<float> widths;
    for (int i = first; i < limit; ++i)
        if (itemSizes->contains(i))
            widths.push_back(Across(*itemSizes, i, direction));
    return PickCentre(widths, col, config.SecondarySpacing);
}

float CalculateDynamicGridCrossAxisPosition(int row, int col, const ScrollLayoutConfig& config,
                                            const ItemSizes* itemSizes, EScrollDirection direction,
                                            const RowCounts* rowColumnCounts)
{
    if (!Has(itemSizes))
        return NoPosition;
    int count = config.GridColumnCount;
    if (rowColumnCounts)
        if (const auto found = rowColumnCounts->find(row); found != rowColumnCounts->end())
            count = found->second;
    const int first = CalculateRowStartIndexForDynamicMode(row, rowColumnCounts);
    // Uses the number of sizes as the end of the index range, which holds only while the keys run
    // from 0 without holes.
    const int limit = std::min(first + count, Count(*itemSizes));
    std::vector<float> widths;
    for (int i = first; i < limit; ++i)
        if (itemSizes->contains(i))
            widths.push_back(Across(*itemSizes, i, direction));
    return PickCentre(widths, col, config.SecondarySpacing);
}

// The result is at least the viewport's width once sizes are known. A short last row is still
// charged for all N - 1 gaps.
float CalculateGridRowWidthMaxSize(const ScrollLayoutConfig& config, const ItemSizes* itemSizes, int totalCount,
                                   EScrollDirection direction)
{
    if (!Has(itemSizes))
        return config.CrossAxisItemSize;
    const int N = std::max(config.GridColumnCount, 1);
    const int rows = CeilDiv(totalCount, N);
    float widest = config.ViewportCrossAxisSize;
    for (int r = 0; r < rows; ++r) {
        float width = config.SecondarySpacing * static_cast<float>(N - 1);
        for (int i = r * N; i < std::min(r * N + N, totalCount); ++i)
            if (itemSizes->contains(i))
                width += Across(*itemSizes, i, direction);
        widest = std::max(widest, width);
    }
    return widest;
}

// Lays the widths side by side with the whole row centred on 0. Widths of 100 and 50 with a gap of
// 10 total 160, so the row starts at -80 and the centres are -30 and 55.
std::vector<float> GetCenteredPositions(const std::vector<float>& widths, float spacing)
{
    std::vector<float> centres;
    // Must come before the subtraction below: the size is unsigned, so an empty vector would wrap
    // to a huge count of gaps.
    if (widths.empty())
        return centres;
    float total = static_cast<float>(widths.size() - 1) * spacing;
    for (const float width : widths)
        total += width;
    float left = -total / 2;
    for (const float width : widths) {
        centres.push_back(left + width / 2);
        left += width + spacing;
    }
    return centres;
}

// Finds the first entry whose far edge is at or beyond the target, so a target inside a gap
// belongs to the entry after it. A target past the end gives the last entry, and one before the
// start gives 0. Edges must not decrease from one entry to the next.
int BinarySearchCumulativeSize(float targetPosition, const Sums* cumulativeSizes, float spacing)
{
    if (!Has(cumulativeSizes))
        return 0;
    const Sums& sums = *cumulativeSizes;
    int lo = 0, hi = Count(sums) - 1, result = hi;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        // The sums hold no gaps, so one is added for each entry before this one. Sums of 100, 150
        // and 230 with a gap of 10 give edges of 100, 160 and 250; a target of 120 finds entry 1.
        const float edge = static_cast<float>(mid) * spacing + sums[mid];
        if (targetPosition <= edge) {
            result = mid;
            hi = mid - 1;
        } else {
            lo = mid + 1;
        }
    }
    return std::max(result, 0);
}

// Compares with row centres, not far edges, so the row found may start beyond the target. Each
// probe adds up the rows from the top again, which makes the cost grow with the number of rows.
int BinarySearchRowCumulativeSizeForDynamicGrid(float targetPosition, const Sums* rowCumulativeHeights,
                                                const RowHeights* rowHeights, float rowSpacing)
{
    if (!Has(rowCumulativeHeights))
        return 0;
    int lo = 0, hi = Count(*rowCumulativeHeights) - 1, result = hi;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (targetPosition <=
            CalculateRowCenterPositionForDynamicGrid(mid, rowCumulativeHeights, rowHeights, rowSpacing)) {
            result = mid;
            hi = mid - 1;
        } else {
            lo = mid + 1;
        }
    }
    return std::max(result, 0);
}

// Measures from the first row's centre to this row's. Heights of 100, 60 and 80 with a gap of 10
// put row 2 at (50 + 10 + 30) + (30 + 10 + 40) = 170.
float CalculateRowCenterPositionForDynamicGrid(int row, const Sums* rowCumulativeHeights, const RowHeights* rowHeights,
                                               float rowSpacing)
{
    if (row == 0 || !rowCumulativeHeights)
        return 0;
    const Sums& sums = *rowCumulativeHeights;
    const int n = Count(sums);
    // A row past the table is treated as the last known one. An empty table gives -1, so the loop
    // below does not run and the distance is 0.
    const int last = std::min(row, n - 1);
    const auto height = [&](int k) -> float {
        // A stored height wins over the difference between neighbouring sums, so a change to one
        // table alone makes this result disagree with the sums.
        if (rowHeights)
            if (const auto found = rowHeights->find(k); found != rowHeights->end())
                return found->second;
        if (k == 0)
            return n > 0 ? sums[0] : 0;
        if (k < n)
            return sums[k] - sums[k - 1];
        return n >= 2 ? sums[n - 1] - sums[n - 2] : n == 1 ? sums[0] : 0;
    };
    float distance = 0;
    for (int k = 0; k < last; ++k)
        distance += height(k) / 2 + rowSpacing + height(k + 1) / 2;
    return distance;
}

// Walks the rows and adds up their counts until the index falls inside one. With rows of 3, 2 and
// 4 items, index 4 is row 1, column 1.
std::pair<int, int> CalculateRowAndColumnForDynamicMode(int index, const RowCounts* rowColumnCounts)
{
    if (!Has(rowColumnCounts))
        return {0, 0};
    int start = 0;
    for (const auto& [row, count] : *rowColumnCounts) {
        if (index < start + count)
            return {row, index - start};
        start += count;
    }
    const auto& [lastRow, lastCount] = *rowColumnCounts->rbegin();
    // An index past the last item stays in the last row, and its column never exceeds that row's
    // last one.
    return {lastRow, std::min(index - start, lastCount - 1)};
}

// Adds the counts of all rows before this one: with rows of 3, 2 and 4 items, row 2 starts at 5. A
// row past the end gives the total. The early break relies on ascending keys.
int CalculateRowStartIndexForDynamicMode(int row, const RowCounts* rowColumnCounts)
{
    if (!Has(rowColumnCounts))
        return 0;
    int start = 0;
    for (const auto& [key, count] : *rowColumnCounts) {
        if (key >= row)
            break;
        start += count;
    }
    return start;
}

// Tells how far the viewport's far edge has come through the content: position 600 plus a viewport
// of 400 in a content of 2000 is 0.5. Content without length gives 0, which avoids the division.
float CalculateLoopScrollRatio(float scrollPosition, float viewportSize, float contentSize)
{
    return contentSize <= 0 ? 0 : (scrollPosition + viewportSize) / contentSize;
}

bool ShouldExpandLoopContent(float scrollRatio, bool isScrollingDown, float expandThreshold)
{
    return isScrollingDown && scrollRatio > expandThreshold;
}

// Growth needs downward scrolling and shrinking needs the opposite, so one movement can't ask for
// both. At the minimum multiplier no shrink is asked for.
bool ShouldShrinkLoopContent(float scrollRatio, bool isScrollingDown, int currentMultiplier, float shrinkThreshold,
                             int minMultiplier)
{
    return !isScrollingDown && scrollRatio < shrinkThreshold && currentMultiplier > minMultiplier;
}

// Growth wins if both flags are set and has no upper limit here. Shrinking stops at the minimum:
// from 3 with a step of 2 and a minimum of 2, the result is 2, not 1.
int CalculateNewLoopMultiplier(int currentMultiplier, bool shouldExpand, bool shouldShrink, int step, int minMultiplier)
{
    if (shouldExpand)
        return currentMultiplier + step;
    if (shouldShrink)
        return std::max(currentMultiplier - step, minMultiplier);
    return currentMultiplier;
}

void CalculateFocusScales(const std::unordered_map<int, float>* itemCenters, float viewportCenter, float viewportSize,
                          const ScrollLayoutConfig& config, std::unordered_map<int, float>& resultScales)
{
    // Cleared before the early return, so switching the scaling off or passing no centres leaves
    // no old scales behind. The result must not be the same map as the centres.
    resultScales.clear();
    if (!Has(itemCenters) || !config.EnableFocusScaling)
        return;
    for (const auto& [index, centre] : *itemCenters) {
        // Grows from 0 at the viewport's centre to 1 at its edge and stays there. With scales of
        // 1.2 and 0.9 and a viewport of 400, an item 100 away gets 1.05 and one 200 or more away
        // gets 0.9. Both centres must be in the same coordinates.
        const float t = Math::Clamp01(std::abs(centre - viewportCenter) / (viewportSize / 2));
        resultScales[index] = config.FocusScale + (config.UnfocusScale - config.FocusScale) * t;
    }
}

} // namespace CustomScrollViewUtility
} // namespace Orvanta::UI::ScrollView
