/*
 * Shared steps for structure screens: closing with a click sound, and switching the close button
 * and joystick as a screen shows or hides.
 */
#include "game/world/structures/StructureScreen.h"

#include "engine/ui/Button.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/controls/JoystickController.h"

namespace Pelanor {

void StructureScreens::Close(UIPanel& screen)
{
    AudioManager::ButtonClick();
    screen.PlayHide();
}

void StructureScreens::AfterShow(Button& closeButton) { closeButton.SetInteractable(true); }

void StructureScreens::BeforeHide(Button& closeButton)
{
    JoystickController::Instance->EnableJoyStick();
    // Stops a second press while the screen is hiding; AfterShow makes the button usable again.
    closeButton.SetInteractable(false);
}

} // namespace Pelanor
