/*
 * Shows and hides a waiting message through the instance created last; without one, showing does
 * nothing.
 */
#include "game/ui/popups/BlockingMessageUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"

namespace Pelanor {

REGISTER(BlockingMessageUI, m_MsgText);

void BlockingMessageUI::OnCreate()
{
    UIPanel::OnCreate();
    _instance = this;
}

void BlockingMessageUI::ShowMessage(std::string msg)
{
    if (!_instance)
        return;
    _instance->m_MsgText->SetText(std::move(msg));
    _instance->PlayShow();
}

void BlockingMessageUI::HideMessage(const Action& onComplete)
{
    if (_instance)
        _instance->PlayHide();
    // Outside the check, so a waiting caller goes on even without a window.
    onComplete();
}

} // namespace Pelanor
