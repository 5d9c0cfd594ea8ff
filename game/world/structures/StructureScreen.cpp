#include "game/world/structures/StructureScreen.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/controls/JoystickController.h"

namespace Pelanor {

REGISTER(StructureScreen, m_CloseButton);

void StructureScreens::Close(UIPanel& screen)
{
    AudioManager::ButtonClick();
    screen.PlayHide();
}

void StructureScreens::AfterShow(Button& closeButton) { closeButton.SetInteractable(true); }

void StructureScreens::BeforeHide(Button& closeButton)
{
    JoystickController::Instance->EnableJoyStick();
    closeButton.SetInteractable(false);
}

void StructureScreen::Start()
{
    UIPanel::Start();
    m_CloseButton->OnClick.Subscribe(this, [this] { OnCloseButtonClicked(); });
}

void StructureScreen::OnCloseButtonClicked() { StructureScreens::Close(*this); }

void StructureScreen::AfterShow() { StructureScreens::AfterShow(*m_CloseButton); }

void StructureScreen::BeforeHide() { StructureScreens::BeforeHide(*m_CloseButton); }

} // namespace Pelanor
