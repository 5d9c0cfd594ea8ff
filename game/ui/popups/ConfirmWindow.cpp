/*
 * Asks a question through one lasting window. ShowWindow stores both callbacks, a button records
 * the choice and starts the hiding, and AfterHide runs the matching callback. A new showing
 * replaces the callbacks of the one before.
 */
#include "game/ui/popups/ConfirmWindow.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "game/boot/audio/AudioManager.h"
#include "game/ui/popups/MessagePopup.h"

namespace Pelanor {

namespace {

void SetCaption(const Button& button, const std::optional<std::string>& caption, const LocalizedString& usual)
{
    // Set on every showing, so a caption from an earlier question does not linger.
    button.GetComponentInChildren<Text>(Inactive::Include)->SetText(caption ? *caption : usual.Get());
}

} // namespace

REGISTER(ConfirmWindow, m_OkayButton, m_CancelButton, m_ConfirmText, OkayLabel, CancelLabel);

void ConfirmWindow::OnCreate()
{
    // A duplicate is on its way out and must not subscribe to the buttons.
    if (!BecomeLastingInstance(_instance, this))
        return;
    UIPanel::OnCreate();
    m_OkayButton->OnClick.Subscribe(this, &ConfirmWindow::OnOkayButtonClicked);
    m_CancelButton->OnClick.Subscribe(this, &ConfirmWindow::OnCancelButtonClicked);
}

void ConfirmWindow::ShowWindow(std::string msg, Action onOkay, Action onCancel, std::optional<std::string> okayText,
                               std::optional<std::string> cancelText)
{
    if (!_instance)
        return;
    ConfirmWindow& window = *_instance;
    window.m_ConfirmText->SetText(std::move(msg));
    window._okayBtnAction = onOkay;
    window._cancelBtnAction = onCancel;
    SetCaption(*window.m_OkayButton, okayText, window.OkayLabel);
    SetCaption(*window.m_CancelButton, cancelText, window.CancelLabel);
    window.PlayShow();
}

void ConfirmWindow::ShowWindow(const LocalizedString& msg, const std::vector<FormatArg>& arguments, Action onOkay,
                               Action onCancel, std::optional<std::string> okayText,
                               std::optional<std::string> cancelText)
{
    ShowWindow(msg.Get(arguments), onOkay, onCancel, std::move(okayText), std::move(cancelText));
}

void ConfirmWindow::Answer(bool okay)
{
    AudioManager::ButtonClick();
    // Recorded before hiding starts, since AfterHide reads it.
    _okayButtonClicked = okay;
    PlayHide();
}

void ConfirmWindow::BeforeShow()
{
    // Clears the last answer, so closing without a button counts as a cancel.
    _okayButtonClicked = false;
    UIPanel::BeforeShow();
}

void ConfirmWindow::AfterHide()
{
    UIPanel::AfterHide();
    // A copy, since the callback may ask the next question and overwrite both.
    const Action answer = _okayButtonClicked ? _okayBtnAction : _cancelBtnAction;
    answer();
}

} // namespace Pelanor
