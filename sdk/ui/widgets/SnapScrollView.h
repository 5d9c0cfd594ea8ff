#pragma once

#include "engine/core/Curve.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "sdk/Prelude.h"

namespace Orvanta::UI {

/// A horizontal scroll view that comes to rest on one item of equal-width items: after a drag slows down, or when asked
/// for an item, it eases to it and reports its index.
class SnapScrollView : public Engine::ScrollView {
    ENGINE_TYPE(SnapScrollView, Engine::ScrollView)

public:
    void Init();
    void ResetItemNormals();
    void GoItemPos(int itemIndex, bool immediate);
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    OptionalRef<HorizontalLayout> HLG_Contents;
    OptionalRef<RectTransform> RTF_Item;
    /// No keys: linear.
    Curve _curve;
    float _snapLimitVelocity = 0;
    float _snapLimitDuration = 0;
    float _snapThreshold = 10;

private:
    float _itemWidth = 0, _spacing = 0, _padding = 0;
    std::vector<float> _itemNormlas;
    bool _isOnDrag = false;
    RoutineHandle _coSnap;
    bool m_IsInited = false;
    int m_ItemIndex = 0;

public:
    bool IsInited() const { return m_IsInited; }
    int ItemIndex() const { return m_ItemIndex; }
    int TotalItemCount() const { return Count(_itemNormlas); }
    bool DragLock = false;
    Event<> OnBeginScrollEvent;
    Event<> OnEndedScrollEvent;
    Event<int> OnChangeItemIndexEvent;

    const std::vector<float>& ItemNormals() const { return _itemNormlas; }
    bool IsSnapping() const { return _coSnap.IsRunning() || m_Move.IsRunning(); }

private:
    void OnValueChangedHandler(Vec2 position);
    void StartSnap();
    Routine Snap();
    void SetItemIndex(int index);
    float Ease(float t) const { return _curve.keys.empty() ? t : _curve.Evaluate(t); }

    RoutineHandle m_Move;
};

} // namespace Orvanta::UI
