/*
 * Measures and places children in a line, a grid or a honeycomb, one axis at a time. `Measure`
 * reports what the children need together with the padding; `Arrange` works out a start and a size
 * for each child in the room there really is, and `Put` turns these into anchors, size and
 * position. A line divides its room by the children's minimum, preferred and flexible sizes. Grids
 * use fixed cells placed by `Cells`, the step that the honeycomb replaces.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/content/Register.h"

namespace Engine {
namespace {

float Along(Vec2 vector, Axis axis) { return vector[static_cast<int>(axis)]; }

} // namespace

REGISTER(LayoutGroup, Padding, Align);
REGISTER(LineLayout, Spacing, ControlWidth, ControlHeight, ExpandWidth, ExpandHeight, Reverse);
REGISTER(HorizontalLayout);
REGISTER(VerticalLayout);
REGISTER(GridLayout, CellSize, Spacing, Columns, Rows, AlignLastRow);
REGISTER(HexLayout);

void LayoutGroup::OnEnable()
{
    GetRectTransform().Attached.layout = this;
    MarkDirty();
}

void LayoutGroup::OnDisable()
{
    GetRectTransform().Attached.layout = nullptr;
    MarkDirty();
}

std::vector<RectTransform*> LayoutGroup::Members() const
{
    std::vector<RectTransform*> members;
    for (Transform* child : GetTransform()->ChildSpan()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        // Only the child's own active flag counts, so an inactive parent does not empty the list.
        // Children being destroyed give up their place at once.
        if (!rect || !rect->GetSceneObject()->IsActiveSelf() || rect->IsBeingDestroyed())
            continue;
        const Ref<LayoutElement> element = rect->GetComponent<LayoutElement>();
        // A disabled element cannot take its child out of the layout.
        if (!element || !element->IsEnabled() || !element->IgnoresLayout())
            members.push_back(rect);
    }
    return members;
}

float LayoutGroup::Room(Axis axis) const { return Along(GetRect().Size() - Padding.Total(), axis); }

// Starts run downwards from the top while anchor points run upwards, hence the flip: a y of 1
// leaves no room before the children.
float LayoutGroup::Leading(Axis axis) const
{
    return axis == Axis::Horizontal ? PointOf(Align).x : 1 - PointOf(Align).y;
}

void LayoutGroup::Put(RectTransform& child, Axis axis, float start, float size) const
{
    const Vec2 topLeft(0, 1);
    // Read before the anchors move, since the size of a stretched child depends on them. The other
    // axis keeps its values.
    Vec2 newSize = child.Size();
    Vec2 position = child.AnchoredPosition();
    if (axis == Axis::Horizontal) {
        newSize.x = size;
        // The position is that of the pivot: padding 10, start 20 and size 100 with a pivot of 0.5
        // give 80. Downwards the same sum is negated.
        position.x = Padding.left + start + size * child.Pivot().x;
    } else {
        newSize.y = size;
        position.y = -(Padding.top + start + size * (1 - child.Pivot().y));
    }
    if (child.AnchorMin() != topLeft || child.AnchorMax() != topLeft)
        child.SetAnchors(topLeft, topLeft);
    child.SetSizeDelta(newSize);
    child.SetAnchoredPosition(position);
}

// A fitter that sizes this axis wins, so that layout and fitter do not overwrite each other.
bool LineLayout::Controls(const RectTransform& child, Axis axis) const
{
    const bool controls = axis == Axis::Horizontal ? ControlWidth : ControlHeight;
    return controls && !(child.Attached.fitter && child.Attached.fitter->FittedSize(axis));
}

LayoutSize LineLayout::MeasureChild(const RectTransform& child, Axis axis) const
{
    LayoutSize size;
    if (Controls(child, axis)) {
        size = Layout::Measure(child, axis);
    } else {
        // The fitter is asked directly because a rebuild reaches the parent first, when the child
        // may still have its old size.
        const std::optional<float> fitted =
            child.Attached.fitter ? child.Attached.fitter->FittedSize(axis) : std::nullopt;
        size.min = size.preferred = fitted.value_or(Along(child.Size(), axis));
    }
    // This widens the cell even of a child whose size is not controlled; the child is then aligned
    // inside it.
    if (axis == Axis::Horizontal ? ExpandWidth : ExpandHeight)
        size.flexible = std::max(size.flexible, 1.0f);
    return size;
}

LayoutSize LineLayout::Sum(std::span<const LayoutSize> sizes, Axis axis) const
{
    // Along the line sizes add up, and across it the largest counts. Three children with a spacing
    // of 10 add 20. The check for an empty list matters because the unsigned size minus one would
    // wrap round.
    const bool inLine = axis == Direction();
    const float gaps = inLine && !sizes.empty() ? Spacing * (sizes.size() - 1) : 0;
    const auto join = [&](float& total, float part) { total = inLine ? total + part : std::max(total, part); };
    LayoutSize total{gaps, gaps, 0};
    for (const LayoutSize& size : sizes) {
        join(total.min, size.min);
        join(total.preferred, size.preferred);
        join(total.flexible, size.flexible);
    }
    return total;
}

LayoutSize LineLayout::Measure(Axis axis) const
{
    std::vector<LayoutSize> sizes;
    for (const RectTransform* child : Members())
        sizes.push_back(MeasureChild(*child, axis));
    const LayoutSize total = Sum(sizes, axis);
    const float padding = Along(Padding.Total(), axis);
    return {total.min + padding, total.preferred + padding, total.flexible};
}

void LineLayout::Arrange(Axis axis)
{
    std::vector<RectTransform*> members = Members();
    if (Reverse)
        std::ranges::reverse(members);
    std::vector<LayoutSize> sizes;
    for (const RectTransform* child : members)
        sizes.push_back(MeasureChild(*child, axis));
    const float room = Room(axis);

    if (axis != Direction()) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            // Across the line each child has the room to itself. In a room of 100, a child
            // preferring 60 gets a cell of 60, or of 100 if it is flexible.
            const float cell = Math::Clamp(room, sizes[i].min, sizes[i].flexible > 0 ? room : sizes[i].preferred);
            PutInCell(*members[i], axis, (room - cell) * Leading(axis), cell, sizes[i].preferred);
        }
        return;
    }

    const LayoutSize total = Sum(sizes, axis);
    // Short of room, each child moves equally far from its minimum to its preferred size. Two with
    // minimum 50 and preferred 100, without spacing, in a room of 150 give a growth of 0.5 and 75
    // each.
    const float growth = Math::InverseLerp(total.min, total.preferred, room);
    // Room beyond the preferred total is split by shares: 60 left over for shares of 1 and 2 gives
    // 20 and 40. With no shares it goes to the alignment instead.
    const float perShare = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;
    const float length = Math::Lerp(total.min, total.preferred, growth) + perShare * total.flexible;
    float start = (room - length) * Leading(axis);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const float cell = Math::Lerp(sizes[i].min, sizes[i].preferred, growth) + sizes[i].flexible * perShare;
        PutInCell(*members[i], axis, start, cell, sizes[i].preferred);
        start += cell + Spacing;
    }
}

void LineLayout::PutInCell(RectTransform& child, Axis axis, float start, float cell, float ownSize) const
{
    const float size = Controls(child, axis) ? cell : ownSize;
    Put(child, axis, start + (cell - size) * Leading(axis), size);
}

// `Columns` wins over `Rows`. Seven children in 3 rows round up to 3 columns.
int GridLayout::ColumnCount(int count) const
{
    if (Columns > 0)
        return Columns;
    if (Rows > 0)
        return std::max((count + Rows - 1) / Rows, 1);
    // The last column needs no gap after it, so one spacing is added to the room: 320 with cells
    // of 100 and gaps of 10 holds 330 / 110 = 3. The small extra keeps rounding errors from losing
    // a column that fits exactly.
    const float fitting = (Room(Axis::Horizontal) + Spacing.x + 0.01f) / std::max(CellSize.x + Spacing.x, 1.0f);
    return std::max(static_cast<int>(fitting), 1);
}

std::vector<Vec2> GridLayout::Cells(int count, int columns) const
{
    std::vector<Vec2> cells;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Five children in 3 columns leave 1 cell empty in the second row, so centring shifts that
        // row by half a column. A single row is left to `Arrange`, which aligns the block as a
        // whole.
        const int empty = AlignLastRow && row > 0 ? std::max((row + 1) * columns - count, 0) : 0;
        cells.emplace_back(i % columns + empty * Leading(Axis::Horizontal), row);
    }
    return cells;
}

float GridLayout::Extent(std::span<const Vec2> cells, Axis axis) const
{
    float extent = 0;
    for (const Vec2 cell : cells)
        extent = std::max(extent, Along(cell * (CellSize + Spacing) + CellSize, axis));
    return extent;
}

LayoutSize GridLayout::Measure(Axis axis) const
{
    const int count = static_cast<int>(Members().size());
    const float padding = Along(Padding.Total(), axis);
    const float size = Extent(Cells(count, ColumnCount(count)), axis) + padding;
    // A wrapping grid can shrink to one column and takes spare width. Its height depends on the
    // columns that fit the current width, so widths must be settled first.
    const bool wraps = axis == Axis::Horizontal && Columns <= 0 && Rows <= 0;
    return wraps ? LayoutSize{CellSize.x + padding, size, 1} : LayoutSize{size, size, 0};
}

void GridLayout::Arrange(Axis axis)
{
    const std::vector<RectTransform*> members = Members();
    const int count = static_cast<int>(members.size());
    const std::vector<Vec2> cells = Cells(count, ColumnCount(count));
    const float start = (Room(axis) - Extent(cells, axis)) * Leading(axis);
    for (int i = 0; i < count; ++i)
        Put(*members[i], axis, start + Along(cells[i] * (CellSize + Spacing), axis), Along(CellSize, axis));
}

std::vector<Vec2> HexLayout::Cells(int count, int columns) const
{
    std::vector<Vec2> cells;
    for (int row = 0; std::ssize(cells) < count; ++row) {
        // With 3 columns, the second row holds two cells, at 0.5 and 1.5. A single column gets no
        // inset, as its odd rows would be empty.
        const int inset = columns > 1 ? row % 2 : 0;
        for (int column = 0; column < columns - inset && std::ssize(cells) < count; ++column)
            cells.emplace_back(column + inset / 2.0f, row);
    }
    return cells;
}

} // namespace Engine
