#pragma once

#include "engine/animation/PoseOverride.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Turns its limb's forward axis towards a target, on top of whatever the clips do.
class AimRig : public Component {
    ENGINE_TYPE(AimRig, Component)

public:
    OptionalRef<Transform> Target;
    /// From 0, no influence, to 1.
    float Weight = 1;
    float MaxAngle = 70;

private:
    void LateUpdate() override;
    void OnDisable() override;

    PoseOverride<Quat> m_Rotation;
};

} // namespace Engine
