#pragma once

#include "game/Prelude.h"

namespace Engine {
class FloatingJoystick;
} // namespace Engine

namespace Pelanor {

class LevelStartTutorialUI;

namespace Tutorials {

/// Holds the joystick back for a moment at the very first start, then hints at it until it is used.
class JoystickTutorial : public Component {
    ENGINE_TYPE(JoystickTutorial, Component)

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void ShowCargo();

    Ref<LevelStartTutorialUI> m_LevelStartTutorial;
    Ref<FloatingJoystick> m_Joystick;
    /// The crab's cargo display when none is set.
    OptionalRef<SceneObject> m_CargoCapacityUI;
    float m_ShowDelay = 0;

    bool _isHinting = false;
    bool _cargoHeldBack = false;
};

} // namespace Tutorials

using Tutorials::JoystickTutorial;

} // namespace Pelanor
