#pragma once

#include "game/Prelude.h"

namespace Engine {
class FloatingJoystick;
}

namespace Pelanor {

/// Switches the joystick and its hint. The switch has no memory: the last caller wins.
class JoystickController : public Component {
    ENGINE_TYPE(JoystickController, Component)

public:
    static inline Ref<JoystickController> Instance;

    bool IsInputEnable() const;
    void EnableJoyStick();
    void DisableJoyStick();
    /// Lets go of a held thumb, leaving the joystick on.
    void InvalidateCurrentMouseDownState();

    void ShowJoystickTutorial() { MoveWithJoystickTutorial->SetActive(true); }
    void HideJoystickTutorial() { MoveWithJoystickTutorial->SetActive(false); }

    Ref<Engine::FloatingJoystick> FloatingJoystick;
    Ref<SceneObject> MoveWithJoystickTutorial;

private:
    void OnCreate() override { Instance = this; }
    void Start() override;
};

} // namespace Pelanor
