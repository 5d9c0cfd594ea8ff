#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Pelanor {

/// Lets go of the joystick when a screen takes the player's attention, so that the crab does not walk on behind it.
class PlayerMovementBlocker : public Component {
    ENGINE_TYPE(PlayerMovementBlocker, Component)

    void OnCreate() override;
    void Update() override;
    void OnScreenOpening(Ref<UIPanel> screen);
};

} // namespace Pelanor
