/*
 * Shows a scrollable notice with an optional title and header through one lasting window. ShowMsg
 * fills it, starts the showing and scrolls to the top; the close button hides it, and the caller's
 * callback runs after that.
 */
#include "game/ui/popups/NoticeUI.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "engine/text/Text.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/boot/audio/AudioManager.h"
#include "game/ui/popups/MessagePopup.h"

namespace Pelanor {

REGISTER(NoticeUI, m_TitleText, m_MsgText, m_HeaderText, m_ScrollRect, m_TitleImage, m_CloseButton, TestMsg, TestTitle,
         TestHeader, InvokeNotice);

void NoticeUI::OnCreate()
{
    // A duplicate returns before it can subscribe to the button.
    if (!BecomeLastingInstance(Instance, this))
        return;
    UIPanel::OnCreate();
    m_CloseButton->OnClick.Subscribe(this, &NoticeUI::OnOkayButtonClicked);
}

void NoticeUI::ShowMsg(std::string msg, std::string title, std::optional<std::string> header, Action onClose)
{
    if (!Instance)
        return;
    NoticeUI& notice = *Instance;
    const bool hasTitle = !Strings::IsBlank(title);
    // A blank title hides its image as well.
    notice.m_TitleImage->SetActive(hasTitle);
    notice.m_TitleText->SetText(hasTitle ? title : "");
    notice.m_MsgText->SetText(std::move(msg));
    notice.m_HeaderText->SetText(header == "" ? "Notice" : header.value_or(""));
    // Replaces the callback of a notice still open, which then never runs.
    notice._onClose = onClose;
    notice.PlayShow();
    // Done again in AfterShow, once the panel has been shown.
    notice.ResetScroll();
}

void NoticeUI::InvokeNotice()
{
    // One callback that does nothing, for every sample showing.
    static const Action nothing(Owner::Process(), [] {});
    ShowMsg(TestMsg, TestTitle, TestHeader, nothing);
}

void NoticeUI::AfterShow()
{
    UIPanel::AfterShow();
    ResetScroll();
}

void NoticeUI::ResetScroll()
{
    // The new text must be laid out before the top can be found.
    Layout::RebuildNow(m_ScrollRect->Content);
    Layout::Flush();
    m_ScrollRect->SetVerticalPosition(1);
}

void NoticeUI::OnOkayButtonClicked()
{
    AudioManager::ButtonClick();
    PlayHide();
}

void NoticeUI::AfterHide()
{
    UIPanel::AfterHide();
    // A copy, since the callback may show another notice and replace the stored one.
    const Action onClose = _onClose;
    onClose();
}

} // namespace Pelanor
