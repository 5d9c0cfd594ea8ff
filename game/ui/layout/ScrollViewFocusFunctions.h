#pragma once

#include "game/Prelude.h"

namespace Engine {
class RectTransform;
class ScrollView;
} // namespace Engine

namespace Pelanor {

/// Brings a point or an item of a scroll view's content to the middle. Points count from the content's lower left.
namespace Utilities::ScrollViewFocusFunctions {

/// An axis that does not scroll keeps its value.
Vec2 CalculateFocusedScrollPosition(Ref<ScrollView> scrollView, Vec2 focusPoint);
Vec2 CalculateFocusedScrollPosition(Ref<ScrollView> scrollView, Ref<RectTransform> item);

void FocusAtPoint(Ref<ScrollView> scrollView, Vec2 focusPoint);
void FocusOnItem(Ref<ScrollView> scrollView, Ref<RectTransform> item);

// A glide lasts 1 / `speed` real seconds; without a speed it jumps.

Routine FocusAtPointRoutine(Ref<ScrollView> scrollView, Vec2 focusPoint, float speed);
Routine FocusOnItemRoutine(Ref<ScrollView> scrollView, Ref<RectTransform> item, float speed);
Routine LerpToScrollPositionRoutine(Ref<ScrollView> scrollView, Vec2 target, float speed);

} // namespace Utilities::ScrollViewFocusFunctions

namespace ScrollViewFocusFunctions = Utilities::ScrollViewFocusFunctions;

} // namespace Pelanor
