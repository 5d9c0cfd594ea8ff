#pragma once

#include "game/Prelude.h"

namespace Pelanor {

class PlayerEntity;
class ZodeClawAnimation;

/// Keeps the left claw out of sight until the crab has earned it.
class ZodeProstheticClawController : public Component {
    ENGINE_TYPE(ZodeProstheticClawController, Component)

public:
    /// Shows the claw, and marks it as collected if it is not yet.
    void GetProstheticClaw(bool animate);

private:
    void OnCreate() override;
    void LateUpdate() override;

    Ref<Transform> m_LeftClaw;
    Ref<PlayerEntity> _playerEntity;
    Ref<ZodeClawAnimation> _zodeClawAnimation;
};

} // namespace Pelanor
