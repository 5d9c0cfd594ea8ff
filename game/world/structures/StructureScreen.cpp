#include "game/world/structures/StructureScreen.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/controls/JoystickController.h"

namespace Pelanor {

REGISTER(StructureScreen, m_CloseButton);

void StructureScreen::Start()
{
    UIPanel::Start();
    m_CloseButton->OnClick.Subscribe(this, [this] { OnCloseButtonClicked(); });
}

void StructureScreen::OnCloseButtonClicked()
{
    AudioManager::ButtonClick();
    PlayHide();
}

void StructureScreen::AfterShow() { m_CloseButton->SetInteractable(true); }

void StructureScreen::BeforeHide()
{
    JoystickController::Instance->EnableJoyStick();
    m_CloseButton->SetInteractable(false);
}

} // namespace Pelanor
