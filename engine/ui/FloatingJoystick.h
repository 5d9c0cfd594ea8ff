#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/UIComponent.h"

namespace Engine {

/// A stick that appears under the thumb, anywhere on its own graphic. WASD and the arrows move it too, but only while a
/// touch could.
class FloatingJoystick final : public UIComponent, public IPointerPressHandler, public IDragHandler {
    ENGINE_TYPE(FloatingJoystick, UIComponent)

public:
    /// No longer than 1; up the screen is positive y.
    Vec2 Direction() const { return m_Direction; }
    float Horizontal() const { return m_Direction.x; }
    float Vertical() const { return m_Direction.y; }
    bool IsHeld() const { return m_Held; }
    /// Lets go; the same touch no longer steers.
    void Release();

    /// A screen point at which a touch would reach it.
    std::optional<Vec2> FreeSpot() const;
    /// The pixels from the touch to full tilt.
    float ScreenRadius() const;

    /// The ring, whose place in content is where it shows for the keys, and the knob inside it.
    Ref<RectTransform> Background, Handle;
    float DeadZone = 0.05f;

    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void OnDrag(const PointerEvent& event) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Tilt(Vec2 direction);

    Vec2 m_Direction{0};
    std::optional<Vec2> m_RestPosition;
    bool m_Held = false;
};

} // namespace Engine
