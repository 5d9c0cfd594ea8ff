#pragma once

#include "engine/ui/UIComponent.h"

namespace Engine {

/// What a rectangle asks for along one axis. `flexible` is its share of the space that is left over.
struct LayoutSize {
    float min = 0, preferred = 0, flexible = 0;
};

/// Runs layouts and fitters: at the end of a frame in which something changed, widths first.
namespace Layout {

void MarkForRebuild(Ref<RectTransform> rect);
/// Also runs every layout below it.
void RebuildNow(Ref<RectTransform> rect);
/// Does now all that is waiting for the frame's end.
void Flush();
/// From its layout element, else its layout, else its graphic, else the size that content gave it.
LayoutSize Measure(const RectTransform& rect, Axis axis);
/// How many rebuilds ran since the process began.
int RebuildCount();

} // namespace Layout

/// Overrides what an object asks of the layout above it. Negative sizes override nothing.
class LayoutElement final : public UIComponent {
    ENGINE_TYPE(LayoutElement, UIComponent)

public:
    bool IgnoresLayout() const { return m_Ignore; }
    void SetIgnoreLayout(bool ignore);
    LayoutSize Sizes(Axis axis) const;
    void SetMin(Axis axis, float size);
    void SetPreferred(Axis axis, float size);
    void SetFlexible(Axis axis, float share);

    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

private:
    void MarkDirty() { Layout::MarkForRebuild(RectOf(this)); }

    bool m_Ignore = false;
    float m_MinWidth = -1, m_PreferredWidth = -1, m_FlexibleWidth = -1;
    float m_MinHeight = -1, m_PreferredHeight = -1, m_FlexibleHeight = -1;
};

/// Sizes its own rectangle; one to an object. Call `MarkDirty` after changing a field of one that is enabled.
class Fitter : public UIComponent {
    ENGINE_TYPE(Fitter, UIComponent)

public:
    /// None for an axis that it leaves alone.
    virtual std::optional<float> FittedSize(Axis axis) const = 0;
    void MarkDirty() { Layout::MarkForRebuild(RectOf(this)); }

    void OnEnable() override;
    void OnDisable() override;
};

/// Takes the preferred size of the object's text or layout.
class SizeFitter final : public Fitter {
    ENGINE_TYPE(SizeFitter, Fitter)

public:
    std::optional<float> FittedSize(Axis axis) const override;

    bool Width = false;
    bool Height = false;
};

/// `Fit` and `Cover` are measured against the parent.
ENGINE_ENUM(AspectMode, Fit, Cover, WidthSetsHeight, HeightSetsWidth);

/// Keeps a ratio of width to height.
class AspectFitter final : public Fitter {
    ENGINE_TYPE(AspectFitter, Fitter)

public:
    std::optional<float> FittedSize(Axis axis) const override;

    float Ratio = 1;
    AspectMode Mode = AspectMode::Fit;
};

} // namespace Engine
