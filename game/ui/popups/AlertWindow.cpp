/*
 * Shows an alert through the one lasting window and drops the message when there is none.
 */
#include "game/ui/popups/AlertWindow.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(AlertWindow);

void AlertWindow::OnCreate()
{
    // A duplicate is being destroyed, so it skips the set-up.
    if (BecomeLastingInstance(Instance, this))
        MessagePopup::OnCreate();
}

void AlertWindow::ShowMsg(std::string msg, std::string title, Action onClose, std::optional<std::string> okayButtonText)
{
    if (Instance)
        Instance->Present(std::move(msg), std::move(title), onClose, std::move(okayButtonText));
}

} // namespace Pelanor
