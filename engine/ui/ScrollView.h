#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UIComponent.h"

namespace Engine {

class Scrollbar;

ENGINE_ENUM(ScrollMovement, Elastic, Clamped);

/// Moves its content within the content's parent, the viewport, in unscaled time. A drag across its own direction goes
/// to the scroll view around it.
class ScrollView : public UIComponent, public IDragHandler, public IWheelHandler {
    ENGINE_TYPE(ScrollView, UIComponent)

public:
    Ref<RectTransform> Viewport() const;

    /// From (0, 0) at the bottom left to (1, 1) at the top right. Content that fits is at its top left.
    Vec2 NormalizedPosition() const;
    /// These first run any layout that is due, and end a glide.
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(Axis axis, float position);
    float HorizontalPosition() const { return NormalizedPosition().x; }
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetHorizontalPosition(float position) { SetNormalizedPosition(Axis::Horizontal, position); }
    void SetVerticalPosition(float position) { SetNormalizedPosition(Axis::Vertical, position); }

    bool IsDragging() const { return m_Dragging; }
    void StopMovement() { Velocity = {}; }

    Ref<RectTransform> Content;
    bool Horizontal = false;
    bool Vertical = true;
    ScrollMovement Movement = ScrollMovement::Elastic;
    bool Inertia = true;
    /// The share of its speed that a glide keeps after a second.
    float DecelerationRate = 0.135f;
    /// Canvas units that one notch of a wheel moves.
    float ScrollSensitivity = 120;
    /// Follows its own axis.
    OptionalRef<Engine::Scrollbar> Scrollbar;
    /// In viewport units a second.
    Vec2 Velocity{0};
    /// With the normalized position, late in any frame in which the content moved or changed size, whoever did it.
    Event<Vec2> OnValueChanged;
    /// When a drag of this view begins and when it ends, for those that react to the gesture itself.
    Event<const PointerEvent&> OnDragBegan, OnDragEnded;

    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool AcceptsWheel(const PointerEvent& event) const override;
    void OnWheel(const PointerEvent& event) override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    Vec2 Axes() const { return {Horizontal, Vertical}; }
    Ref<ScrollView> Outer() const;
    Rect ContentBounds() const;
    /// How far past its limits the content would be after that move.
    Vec2 Overshoot(Vec2 move = {}) const;
    void MoveBy(Vec2 move);
    void Glide(float seconds);
    void Announce();

    bool m_Dragging = false;
    Vec2 m_PointerStart, m_ContentStart, m_LastPosition;
    Rect m_AnnouncedContent, m_AnnouncedView;
};

} // namespace Engine
