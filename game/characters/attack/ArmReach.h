#pragma once

#include "game/Prelude.h"

namespace Engine {
class AimRig;
}

namespace Pelanor {

class IKArmAttackController;

/// Turns an arm's rig towards the arm's target while it attacks.
class ArmReach : public Component {
    ENGINE_TYPE(ArmReach, Component)

    void Update() override;

    Ref<IKArmAttackController> m_Arm;
    Ref<AimRig> m_ArmRig;
    /// Of the rig's weight, per second, so that the arm swings over rather than snapping.
    float m_AimSpeed = 5;
};

} // namespace Pelanor
