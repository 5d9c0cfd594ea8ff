/*
 * Drops the current joystick press when a full-focus screen opens, through an event shared by the
 * screens. Update also polls two keys: one opens the shop, the other drops the press by hand.
 */
#include "game/characters/movement/PlayerMovementBlocker.h"

#include "engine/content/Register.h"
#include "engine/platform/Input.h"
#include "framework/ui/UINavigator.h"
#include "game/boot/controls/JoystickController.h"
#include "game/shops/screen/ShopUI.h"
#include "game/ui/buttons/PopupButtonLoader.h"

namespace Pelanor {

REGISTER(PlayerMovementBlocker);

void PlayerMovementBlocker::OnCreate()
{
    UIPanel::UIOpeningEvent.Subscribe(this, &PlayerMovementBlocker::OnScreenOpening);
}

void PlayerMovementBlocker::OnScreenOpening(Ref<UIPanel> screen)
{
    // Screens without full focus leave the press alone, so the player can keep walking under them.
    if (!screen->IsFullFocusUI())
        return;
    Log::Info("Blocking player movement");
    JoystickController::Instance->InvalidateCurrentMouseDownState();
}

void PlayerMovementBlocker::Update()
{
    // Letters typed into a text field are not shortcuts.
    if (Input::IsTextInputActive())
        return;
    if (Input::KeyPressed(Key::B)) {
        PopupButtonLoader::EnsurePopup<ShopUI>();
        UINavigator::Instance->Open(UIViewId::ShopUI);
    }
    if (Input::KeyPressed(Key::N))
        JoystickController::Instance->InvalidateCurrentMouseDownState();
}

} // namespace Pelanor
