/*
 * Turns a point or item of the content into the normalized scroll position that centres it, then
 * jumps or glides there. An item is first reduced to a point, so both go through one calculation.
 * The routines compute their target once at the start and do not follow content that moves during
 * the glide.
 */
#include "game/ui/layout/ScrollViewFocusFunctions.h"

#include "engine/ui/ScrollView.h"

namespace Pelanor {

namespace Utilities::ScrollViewFocusFunctions {

Vec2 CalculateFocusedScrollPosition(Ref<ScrollView> scrollView, Vec2 focusPoint)
{
    const Vec2 scale(scrollView->Content->LocalScale());
    const Vec2 content = scrollView->Content->Size() * scale;
    const Vec2 view = scrollView->Viewport()->Size();
    const bool scrolls[] = {scrollView->Horizontal, scrollView->Vertical};

    Vec2 position = scrollView->NormalizedPosition();
    // For content of 1000, a view of 400 and a point at 500 this gives (500 - 200) / 600 = 0.5. A
    // point at 100 would give less than 0 and is clamped to the edge. Requiring content larger
    // than the view keeps the divisor above 0.
    for (const int axis : {0, 1})
        if (scrolls[axis] && content[axis] > view[axis])
            position[axis] =
                Math::Clamp01((focusPoint[axis] * scale[axis] - 0.5f * view[axis]) / (content[axis] - view[axis]));
    return position;
}

Vec2 CalculateFocusedScrollPosition(Ref<ScrollView> scrollView, Ref<RectTransform> item)
{
    const Ref<RectTransform> content = scrollView->Content;
    const Vec2 center(content->InverseTransformPoint(item->WorldCenter()));
    // The local centre counts from the pivot; adding size times pivot moves the origin to the
    // lower left. With height 1000 and pivot 1, a centre at -200 becomes 800.
    return CalculateFocusedScrollPosition(scrollView, center + content->Size() * content->Pivot());
}

void FocusAtPoint(Ref<ScrollView> scrollView, Vec2 focusPoint)
{
    scrollView->SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void FocusOnItem(Ref<ScrollView> scrollView, Ref<RectTransform> item)
{
    scrollView->SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

Routine FocusAtPointRoutine(Ref<ScrollView> scrollView, Vec2 focusPoint, float speed)
{
    co_await LerpToScrollPositionRoutine(scrollView, CalculateFocusedScrollPosition(scrollView, focusPoint), speed);
}

Routine FocusOnItemRoutine(Ref<ScrollView> scrollView, Ref<RectTransform> item, float speed)
{
    co_await LerpToScrollPositionRoutine(scrollView, CalculateFocusedScrollPosition(scrollView, item), speed);
}

Routine LerpToScrollPositionRoutine(Ref<ScrollView> scrollView, Vec2 target, float speed)
{
    const Vec2 start = scrollView->NormalizedPosition();
    for (float t = 0; t < 1 && speed > 0; t += speed * Time::UnscaledDelta()) {
        // Eases out: halfway through the time, 0.75 of the way is done.
        scrollView->SetNormalizedPosition(start + (target - start) * (1 - (1 - t) * (1 - t)));
        co_await NextFrame();
    }
    // The loop ends before it draws t = 1, so this step lands exactly on the target.
    scrollView->SetNormalizedPosition(target);
}

} // namespace Utilities::ScrollViewFocusFunctions

} // namespace Pelanor
