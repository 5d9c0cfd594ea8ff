/*
 * Turns a click into an opened screen: OnCreate subscribes to the button, and a click that passes
 * the checks opens m_UIViewId through the navigator and then raises OnUIOpening.
 */
#include "game/ui/buttons/ButtonToOpenUiScreen.h"

#include "engine/content/Register.h"
#include "framework/ui/UINavigator.h"
#include "framework/ui/UIPanel.h"
#include "game/boot/audio/AudioManager.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/ui/buttons/PopupButtonLoader.h"

namespace Pelanor {

REGISTER(ButtonToOpenUiScreen, m_UIViewId, m_Button);

void ButtonToOpenUiScreen::OnCreate()
{
    _popupLoader = GetComponent<PopupButtonLoader>();
    m_Button->OnClick.Subscribe(this, &ButtonToOpenUiScreen::OnButtonClick);
}

void ButtonToOpenUiScreen::OnButtonClick()
{
    if (UIPanel::IsOpeningUI() || WorldUITutorialHandler::IsBlocking())
        return;
    // The loader has to create the screen before the navigator is asked for it; if that fails, the
    // click ends without a sound.
    if (_popupLoader && !_popupLoader->EnsurePopup())
        return;
    AudioManager::ButtonClick();
    UINavigator::Instance->Open(m_UIViewId);
    OnUIOpening.Raise();
}

} // namespace Pelanor
