/*
 * Turns the floating joystick on and off for other code, and turns it off by itself when the level
 * is failed or completed.
 */
#include "game/boot/controls/JoystickController.h"

#include "engine/content/Register.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/boot/levels/LevelController.h"

namespace Pelanor {

REGISTER(JoystickController, FloatingJoystick, MoveWithJoystickTutorial, EnableJoyStick, DisableJoyStick);

void JoystickController::Start()
{
    if (!LevelController::Instance)
        return;
    LevelController::Instance->GameStateChangeEvent.Subscribe(WhileActive(), [this](GameStates state) {
        if (state == GameStates::Failed || state == GameStates::Completed)
            DisableJoyStick();
    });
}

// Reads the joystick's own active flag, whatever its parents' state.
bool JoystickController::IsInputEnable() const { return FloatingJoystick->GetSceneObject()->IsActiveSelf(); }

void JoystickController::EnableJoyStick() { FloatingJoystick->SetObjectActive(true); }

void JoystickController::DisableJoyStick()
{
    // Released while still active, so a held thumb does not carry over to the next time it is
    // enabled.
    FloatingJoystick->Release();
    FloatingJoystick->SetObjectActive(false);
}

void JoystickController::InvalidateCurrentMouseDownState() { FloatingJoystick->Release(); }

} // namespace Pelanor
