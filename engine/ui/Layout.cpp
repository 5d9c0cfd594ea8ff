/*
 * Queues the rectangles whose layout or fitter must run again and rebuilds them in batches. A mark
 * climbs through the parents that lay out their children and queues the topmost, so one rebuild
 * covers the whole chain. A rebuild walks down once for widths and once for heights; at each
 * rectangle the fitter sets the size before the layout places the children within it. Layouts and
 * fitters get the sizes they need from `Measure`. The queue and the rebuild under way are state
 * shared by all callers.
 */
#include "engine/ui/Layout.h"

#include "engine/content/Register.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {
namespace {

/// Layouts that keep resizing each other go on in the next frame.
constexpr int MostRounds = 8;

std::vector<Ref<RectTransform>> s_Waiting;
const RectTransform* s_Rebuilding = nullptr;
int s_RebuildCount = 0;

RectTransform* ParentOf(const RectTransform& rect) { return dynamic_cast<RectTransform*>(rect.Parent().Get()); }

// Parents go first, so a child's fitter and layout see the size that it has just been given. The
// walk ends at a rectangle without a layout; layouts further down are queued as tops of their own.
void Apply(RectTransform& rect, Axis axis)
{
    if (const Fitter* fitter = rect.Attached.fitter)
        if (const std::optional<float> size = fitter->FittedSize(axis))
            rect.SetSize(axis, *size);
    if (!rect.Attached.layout)
        return;
    rect.Attached.layout->Arrange(axis);
    for (Transform* child : rect.ChildSpan())
        if (auto* childRect = dynamic_cast<RectTransform*>(child))
            Apply(*childRect, axis);
}

// Widths settle in the whole tree before heights, because a height may follow from a width, as
// with `WidthSetsHeight`. The outer rebuild is restored at the end since rebuilds can nest.
void Rebuild(RectTransform& rect)
{
    ++s_RebuildCount;
    const RectTransform* outer = std::exchange(s_Rebuilding, &rect);
    Loop::Guarded(&rect, [&] {
        Apply(rect, Axis::Horizontal);
        Apply(rect, Axis::Vertical);
    });
    s_Rebuilding = outer;
}

/// Whether the rebuild under way gets to it anyway.
bool IsBeingRebuilt(const RectTransform* rect)
{
    while (rect != s_Rebuilding) {
        rect = ParentOf(*rect);
        if (!rect || !rect->Attached.layout)
            return false;
    }
    return true;
}

void RebuildBelow(Transform& transform, bool parentLaysOut)
{
    // A child of a layout is skipped here, as the rebuild of its parent has already reached it.
    auto* rect = dynamic_cast<RectTransform*>(&transform);
    if (rect && !parentLaysOut && (rect->Attached.layout || rect->Attached.fitter))
        Rebuild(*rect);
    for (Transform* child : transform.ChildSpan())
        RebuildBelow(*child, rect && rect->Attached.layout);
}

} // namespace

REGISTER(LayoutElement, m_Ignore, m_MinWidth, m_PreferredWidth, m_FlexibleWidth, m_MinHeight, m_PreferredHeight,
         m_FlexibleHeight);
REGISTER(Fitter);
REGISTER(SizeFitter, Width, Height);
REGISTER(AspectFitter, Ratio, Mode);
LOOP_SYSTEM(Layout, Layout::Flush);

void Layout::MarkForRebuild(Ref<RectTransform> rect)
{
    // A mark from within the running rebuild is dropped; otherwise a layout that resizes its
    // children could queue itself again without end.
    RectTransform* top = rect.Get();
    if (!top || (s_Rebuilding && IsBeingRebuilt(top)))
        return;
    for (RectTransform* parent = ParentOf(*top); parent && parent->Attached.layout; parent = ParentOf(*top))
        top = parent;
    // The flag keeps a rectangle from being queued twice. One with neither a layout nor a fitter
    // has nothing to run.
    if ((top->Attached.layout || top->Attached.fitter) && !std::exchange(top->AwaitsLayout, true))
        s_Waiting.push_back(top);
}

void Layout::RebuildNow(Ref<RectTransform> rect)
{
    if (!rect)
        return;
    // A new size may move its siblings, so the layouts above are queued for the next flush.
    const Vec2 size = rect->Size();
    RebuildBelow(*rect, false);
    if (rect->Size() != size)
        MarkForRebuild(rect);
}

void Layout::Flush()
{
    for (int round = 0; round < MostRounds && !s_Waiting.empty(); ++round) {
        // Taking the batch out first sends marks made during these rebuilds to the next round.
        // What is left after the last round stays queued.
        const std::vector<Ref<RectTransform>> batch = std::exchange(s_Waiting, {});
        // All flags are cleared before the first rebuild, so that any of these rectangles can be
        // queued again by it.
        for (const Ref<RectTransform>& rect : batch)
            if (rect)
                rect->AwaitsLayout = false;
        for (const Ref<RectTransform>& rect : batch)
            if (rect)
                Rebuild(*rect);
    }
}

LayoutSize Layout::Measure(const RectTransform& rect, Axis axis)
{
    // Negative stands for "not given" throughout. The graphic is asked only if the element gives
    // no preferred size.
    const Ref<LayoutElement> element = rect.GetComponent<LayoutElement>();
    const LayoutSize given = element && element->IsEnabled() ? element->Sizes(axis) : LayoutSize{-1, -1, -1};

    LayoutSize size{0, -1, 0};
    if (rect.Attached.layout)
        size = rect.Attached.layout->Measure(axis);
    else if (Graphic* graphic = rect.Attached.graphic; graphic && given.preferred < 0)
        size.preferred = axis == Axis::Horizontal ? graphic->PreferredWidth() : graphic->PreferredHeight();
    // The authored size is used and not the current one, which an earlier layout may have changed.
    if (size.preferred < 0)
        size.preferred = rect.AuthoredSize()[static_cast<int>(axis)];

    size.min = given.min >= 0 ? given.min : size.min;
    // The preferred size is never below the minimum: a minimum of 50 with a preferred 30 gives 50.
    size.preferred = std::max(size.min, given.preferred >= 0 ? given.preferred : size.preferred);
    size.flexible = given.flexible >= 0 ? given.flexible : size.flexible;
    return size;
}

int Layout::RebuildCount() { return s_RebuildCount; }

void LayoutElement::SetIgnoreLayout(bool ignore)
{
    m_Ignore = ignore;
    MarkDirty();
}

LayoutSize LayoutElement::Sizes(Axis axis) const
{
    if (axis == Axis::Horizontal)
        return {m_MinWidth, m_PreferredWidth, m_FlexibleWidth};
    return {m_MinHeight, m_PreferredHeight, m_FlexibleHeight};
}

void LayoutElement::SetMin(Axis axis, float size)
{
    (axis == Axis::Horizontal ? m_MinWidth : m_MinHeight) = size;
    MarkDirty();
}

void LayoutElement::SetPreferred(Axis axis, float size)
{
    (axis == Axis::Horizontal ? m_PreferredWidth : m_PreferredHeight) = size;
    MarkDirty();
}

void LayoutElement::SetFlexible(Axis axis, float share)
{
    (axis == Axis::Horizontal ? m_FlexibleWidth : m_FlexibleHeight) = share;
    MarkDirty();
}

void Fitter::OnEnable()
{
    GetRectTransform().Attached.fitter = this;
    MarkDirty();
}

void Fitter::OnDisable() { GetRectTransform().Attached.fitter = nullptr; }

std::optional<float> SizeFitter::FittedSize(Axis axis) const
{
    if (!(axis == Axis::Horizontal ? Width : Height))
        return std::nullopt;
    return Layout::Measure(GetRectTransform(), axis).preferred;
}

std::optional<float> AspectFitter::FittedSize(Axis axis) const
{
    const bool horizontal = axis == Axis::Horizontal;
    if (Mode == AspectMode::WidthSetsHeight)
        return horizontal ? std::nullopt : std::optional(GetRect().width / Ratio);
    if (Mode == AspectMode::HeightSetsWidth)
        return horizontal ? std::optional(GetRect().height * Ratio) : std::nullopt;

    const RectTransform* parent = ParentOf(GetRectTransform());
    if (!parent)
        return std::nullopt;
    // In a parent of 400 by 200 with a `Ratio` of 1 the candidates are 400 and 200: `Fit` takes
    // 200 by 200, and `Cover` 400 by 400.
    const auto [narrow, wide] = std::ranges::minmax({parent->Width(), parent->Height() * Ratio});
    const float width = Mode == AspectMode::Fit ? narrow : wide;
    return horizontal ? width : width / Ratio;
}

} // namespace Engine
