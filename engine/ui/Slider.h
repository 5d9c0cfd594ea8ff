#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Notify.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// A value that is dragged along a track; without `interactable`, a bar that only shows it.
class Slider : public Selectable, public IDragHandler {
    ENGINE_TYPE(Slider, Selectable)

public:
    float Value() const { return m_Value; }
    void SetValue(float value, Notify notify = Notify::Yes);
    float NormalizedValue() const { return Math::InverseLerp(m_Min, m_Max, m_Value); }
    void SetNormalizedValue(float value) { SetValue(Math::Lerp(m_Min, m_Max, value)); }
    float MinValue() const { return m_Min; }
    float MaxValue() const { return m_Max; }
    void SetRange(float min, float max);

    /// Each moves within its parent.
    OptionalRef<RectTransform> Fill, Handle;
    Engine::Axis Axis = Engine::Axis::Horizontal;
    bool WholeNumbers = false;
    Event<float> OnValueChanged;

    bool DragsAtOnce() const override { return true; }
    bool AcceptsDrag(const PointerEvent&) const override { return IsInteractable(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEnable() override;

protected:
    void ShowValue();

    /// The share of the track that the handle covers.
    float m_HandleShare = 0;

private:
    std::optional<float> TrackFraction(Vec2 screenPoint) const;

    float m_Min = 0, m_Max = 1, m_Value = 0;
    float m_GrabOffset = 0;
};

/// A slider whose handle is as long as the share of a scroll view's content that shows.
class Scrollbar final : public Slider {
    ENGINE_TYPE(Scrollbar, Slider)

public:
    void SetSize(float share);
};

} // namespace Engine
