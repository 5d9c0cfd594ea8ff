#include "sdk/ui/widgets/SnapScrollView.h"

#include "engine/content/Register.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"

namespace Orvanta::UI {

REGISTER(SnapScrollView, HLG_Contents, RTF_Item, _curve, _snapLimitVelocity, _snapLimitDuration, _snapThreshold,
         DragLock, Init, ResetItemNormals);

void SnapScrollView::Init()
{
    if (m_IsInited)
        return;
    m_IsInited = true;
    _itemWidth = RTF_Item ? RTF_Item->SizeDelta().x : 0;
    _padding = (Viewport()->Width() - _itemWidth) * 0.5f;
    _spacing = HLG_Contents ? HLG_Contents->Spacing : 0;
    OnValueChanged.Subscribe(this, &SnapScrollView::OnValueChangedHandler);
}

void SnapScrollView::ResetItemNormals()
{
    Layout::RebuildNow(Content);
    const float content = Content->Width(), view = Viewport()->Width();
    _itemNormlas.clear();
    const float step = _itemWidth + _spacing;
    // Before `Init`, or with no width, the walk would never end.
    if (content - _padding <= 0 || step <= 0)
        return;
    const float hidden = content - view;
    // Content as wide as its viewport cannot scroll; dividing by nothing would give positions that are not numbers.
    if (hidden == 0) {
        _itemNormlas.push_back(0);
        return;
    }
    for (float s = 0; s < content - _padding; s += step)
        _itemNormlas.push_back(s / hidden);
}

void SnapScrollView::OnValueChangedHandler(Vec2)
{
    // A move to an item is a snap of its own; a rival one would pull towards the nearest item.
    if (_coSnap.IsRunning() || m_Move.IsRunning() || _isOnDrag)
        return;
    if (Velocity.x >= -_snapLimitVelocity && Velocity.x <= _snapLimitVelocity)
        StartSnap();
}

void SnapScrollView::OnBeginDrag(const PointerEvent& event)
{
    if (DragLock)
        return;
    OnBeginScrollEvent.Raise();
    _isOnDrag = true;
    _coSnap.Stop();
    _coSnap = {};
    ScrollView::OnBeginDrag(event);
}

void SnapScrollView::OnEndDrag(const PointerEvent& event)
{
    if (DragLock)
        return;
    _isOnDrag = false;
    ScrollView::OnEndDrag(event);
    if (Velocity.x >= -_snapThreshold && Velocity.x < _snapThreshold)
        StartSnap();
}

void SnapScrollView::StartSnap()
{
    if (_itemNormlas.empty())
        return;
    _coSnap = StartRoutine(Snap());
}

Routine SnapScrollView::Snap()
{
    const float from = HorizontalPosition();
    int nearest = 0;
    for (int i = 1; i < Count(_itemNormlas); ++i)
        if (std::abs(_itemNormlas[i] - from) < std::abs(_itemNormlas[nearest] - from))
            nearest = i;
    SetItemIndex(nearest);
    const float goal = _itemNormlas[nearest], distance = goal - from;
    for (float t = 0; t < _snapLimitDuration;) {
        SetHorizontalPosition(from + Ease(t / _snapLimitDuration) * distance);
        t += Time::Delta();
        co_await NextFrame();
    }
    SetHorizontalPosition(goal);
    _coSnap = {};
    OnEndedScrollEvent.Raise();
}

void SnapScrollView::GoItemPos(int itemIndex, bool immediate)
{
    if (itemIndex < 0 || itemIndex >= Count(_itemNormlas))
        return;
    if (immediate) {
        _isOnDrag = true;
        SetHorizontalPosition(_itemNormlas[itemIndex]);
        _isOnDrag = false;
        SetItemIndex(itemIndex);
        return;
    }
    // The list may have shrunk since the index was set.
    const float begin = _itemNormlas[std::clamp(m_ItemIndex, 0, Count(_itemNormlas) - 1)];
    const float target = _itemNormlas[itemIndex];
    // Only the latest move counts: an earlier one ends first, while the latest still runs. Ending with the object's
    // deactivation, the handle cannot leave the view believing it moves.
    m_Move = StartRoutine([this, begin, target, itemIndex]() -> Routine {
        constexpr float Duration = 0.25f;
        for (float t = 0; t < Duration;) {
            SetHorizontalPosition(begin + Ease(t / Duration) * (target - begin));
            t += Time::Delta();
            co_await NextFrame();
        }
        SetHorizontalPosition(target);
        SetItemIndex(itemIndex);
        // The move's last change is announced late in this frame; it must not start a snap either.
        co_await EndOfFrame();
    });
}

void SnapScrollView::SetItemIndex(int index)
{
    if (index == m_ItemIndex)
        return;
    m_ItemIndex = index;
    OnChangeItemIndexEvent.Raise(index);
}

} // namespace Orvanta::UI
