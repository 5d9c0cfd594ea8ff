#pragma once

#include "engine/core/Curve.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Pelanor {

class MainObjectiveEventSO;
class TargetIndicator;

/// Points back at the base, and pulses while the hold is full.
class PlayerBaseTargetIndicator : public Component {
    ENGINE_TYPE(PlayerBaseTargetIndicator, Component)

public:
    static inline Ref<PlayerBaseTargetIndicator> Instance;

    void SetDefaultTargetForTargetIndicator();

    /// Whether the arrow may show.
    bool IsActive = true;

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void SetAllowed(bool allowed);
    void OnPlayerEnterBaseEvent();
    void OnCargoFullCheckEvent();
    void OnCargoEmptiedEvent();
    void AnimateColor();
    void SetColor(Color color);

    float m_ScaleChange = 1.35f;
    Gradient m_CargoFullGradient;
    float m_ColorChangeDuration = 2;
    std::vector<Ref<Image>> m_ImagesToChangeColor;
    OptionalRef<MainObjectiveEventSO> m_HideForMainObjectiveEvent;

    Ref<TargetIndicator> _targetIndicator;
    Color _defaultColor;
};

} // namespace Pelanor
