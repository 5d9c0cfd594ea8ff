#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/Prelude.h"

namespace Kestra {

/// Turns a short, still touch into a tap, whatever lies under it.
class TapEventListeners : public Component {
    ENGINE_TYPE(TapEventListeners, Component)

public:
    /// Measures the region again, after it has moved.
    void UpdateTouchPos();

    /// With the screen position at which the finger lifted.
    Event<Vec2> TapEvent;

private:
    void Start() override;
    void Update() override;
    bool IsTap(Vec2 end) const;

    float m_Timeout = 0.3f;
    /// In inches.
    float m_DistanceLimit = 0.1f;
    OptionalRef<RectTransform> m_TouchRegionRect;

    Vec2 _touchStartedAtPos{0};
    float _touchStartedAtTime = -Math::Infinity;
    Rect _touchRectScreenSpace;
};

} // namespace Kestra
