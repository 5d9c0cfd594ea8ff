#include "game/characters/movement/PlayerMovementBlocker.h"

#include "engine/content/Register.h"
#include "engine/platform/Input.h"
#include "framework/ui/UINavigator.h"
#include "game/boot/controls/JoystickController.h"
#include "game/ui/buttons/PopupButtonLoader.h"

namespace Pelanor {

namespace {

void OpenShop()
{
    for (const Ref<PopupButtonLoader>& loader : FindComponents<PopupButtonLoader>(Inactive::Include)) {
        const Ref<SceneObject> popup = loader->PopupTemplate();
        const Ref<UIPanel> screen = popup ? popup->GetComponent<UIPanel>() : nullptr;
        if (screen && screen->Id() == UIViewId::ShopUI)
            loader->EnsurePopup();
    }
    UINavigator::Instance->Open(UIViewId::ShopUI);
}

} // namespace

REGISTER(PlayerMovementBlocker);

void PlayerMovementBlocker::OnCreate()
{
    UIPanel::UIOpeningEvent.Subscribe(this, &PlayerMovementBlocker::OnScreenOpening);
}

void PlayerMovementBlocker::OnScreenOpening(Ref<UIPanel> screen)
{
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
    if (Input::KeyPressed(Key::B))
        OpenShop();
    if (Input::KeyPressed(Key::N))
        JoystickController::Instance->InvalidateCurrentMouseDownState();
}

} // namespace Pelanor
