/*
 * Fills in a title, a text and one button, shows the panel and runs the caller's callback once it
 * has hidden.
 */
#include "game/ui/popups/MessagePopup.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/localization/LocalizationManager.h"

namespace Pelanor {

REGISTER(MessagePopup, m_TitleText, m_MsgText, m_OkayButtonText, m_OkayButton);

void MessagePopup::OnCreate()
{
    UIPanel::OnCreate();
    m_OkayButton->OnClick.Subscribe(this, &MessagePopup::OnOkayButtonClicked);
}

void MessagePopup::Present(std::string msg, std::string title, Action onClose,
                           std::optional<std::string> okayButtonText)
{
    m_MsgText->SetText(std::move(msg));
    m_TitleText->SetText(std::move(title));
    // Set on every showing, so a custom caption does not carry over to the next message.
    m_OkayButtonText->SetText(okayButtonText ? *okayButtonText
                                             : LocalizationManager::Instance->CommonFields.Okay.Get());
    // Stored even when empty, which clears the callback of the message before.
    _onClose = onClose;
    PlayShow();
}

void MessagePopup::OnOkayButtonClicked()
{
    AudioManager::ButtonClick();
    PlayHide();
}

void MessagePopup::AfterHide()
{
    UIPanel::AfterHide();
    // A copy, since it may show the next message.
    const Action onClose = _onClose;
    onClose();
}

} // namespace Pelanor
