#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// An arrow that rides along with the crab and points at one place, in place of the other markers while it shows.
class ArrowIndicator : public Component {
    ENGINE_TYPE(ArrowIndicator, Component)

public:
    static inline Ref<ArrowIndicator> Instance;

    void Show(Ref<Transform> lookAtTarget);
    void Hide();
    bool IsShowing() const { return _isShowing; }

private:
    void OnCreate() override;
    void LateUpdate() override;
    void SetOthersActive(bool active);

    Ref<Transform> m_ArrowHolder;
    float m_MinDistance = 2;
    float m_MovementSmoothSpeed = 0.3f;
    std::vector<Ref<Transform>> m_OtherIndicators;

    Ref<Transform> _lookAtTarget;
    bool _isShowing = false;
};

} // namespace Pelanor
