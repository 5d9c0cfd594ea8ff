#pragma once

#include "engine/ui/Layout.h"

namespace Engine {

/// Places its active children, anchoring them at its top left. Disabled, it leaves them where they are. Call
/// `MarkDirty` after changing a field of one that is enabled.
class LayoutGroup : public UIComponent {
    ENGINE_TYPE(LayoutGroup, UIComponent)

public:
    virtual LayoutSize Measure(Axis axis) const = 0;
    virtual void Arrange(Axis axis) = 0;
    void MarkDirty() { Layout::MarkForRebuild(RectOf(this)); }

    Insets Padding;
    Anchor Align = Anchor::TopLeft;

    void OnEnable() override;
    void OnDisable() override;
    void OnChildrenChanged() override { MarkDirty(); }

protected:
    std::vector<RectTransform*> Members() const;
    /// The space inside the padding.
    float Room(Axis axis) const;
    /// How much of the spare room goes before the children.
    float Leading(Axis axis) const;
    /// `start` is measured rightwards or downwards from the padding.
    void Put(RectTransform& child, Axis axis, float start, float size) const;
};

/// One row or one column.
class LineLayout : public LayoutGroup {
    ENGINE_TYPE(LineLayout, LayoutGroup)

public:
    LayoutSize Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

    float Spacing = 0;
    /// Children get the size that they ask for, and not the one that they have.
    bool ControlWidth = false, ControlHeight = false;
    /// Children share the spare room.
    bool ExpandWidth = false, ExpandHeight = false;
    bool Reverse = false;

protected:
    virtual Axis Direction() const = 0;

private:
    bool Controls(const RectTransform& child, Axis axis) const;
    LayoutSize MeasureChild(const RectTransform& child, Axis axis) const;
    LayoutSize Sum(std::span<const LayoutSize> sizes, Axis axis) const;
    void PutInCell(RectTransform& child, Axis axis, float start, float cell, float ownSize) const;
};

class HorizontalLayout final : public LineLayout {
    ENGINE_TYPE(HorizontalLayout, LineLayout)

    Axis Direction() const override { return Axis::Horizontal; }
};

class VerticalLayout final : public LineLayout {
    ENGINE_TYPE(VerticalLayout, LineLayout)

    Axis Direction() const override { return Axis::Vertical; }
};

/// Equal cells, row by row. With neither count set, it takes as many columns as fit.
class GridLayout : public LayoutGroup {
    ENGINE_TYPE(GridLayout, LayoutGroup)

public:
    LayoutSize Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

    Vec2 CellSize{100};
    Vec2 Spacing{0};
    int Columns = 0;
    int Rows = 0;
    /// Aligns a short last row by itself, as a centred list of rewards wants.
    bool AlignLastRow = false;

protected:
    /// Column and row of each of `count` children.
    virtual std::vector<Vec2> Cells(int count, int columns) const;

private:
    int ColumnCount(int count) const;
    float Extent(std::span<const Vec2> cells, Axis axis) const;
};

/// A honeycomb: every second row is one cell shorter and sits in the gaps. A negative spacing interlocks the rows.
class HexLayout final : public GridLayout {
    ENGINE_TYPE(HexLayout, GridLayout)

    std::vector<Vec2> Cells(int count, int columns) const override;
};

} // namespace Engine
