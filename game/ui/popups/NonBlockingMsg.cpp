/*
 * Shows a tip through the instance created last, or drops it when there is none.
 */
#include "game/ui/popups/NonBlockingMsg.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(NonBlockingMsg);

void NonBlockingMsg::OnCreate()
{
    // Not made lasting: a later one simply takes over.
    Instance = this;
    MessagePopup::OnCreate();
}

void NonBlockingMsg::ShowMsg(std::string msg, std::string title, Action onClose,
                             std::optional<std::string> okayButtonText)
{
    if (Instance)
        Instance->Present(std::move(msg), std::move(title), onClose, std::move(okayButtonText));
}

} // namespace Pelanor
