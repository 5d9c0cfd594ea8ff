#include "game/ui/popups/PopupControls.h"

#include "engine/content/Register.h"
#include "framework/ui/UIPanel.h"

namespace Pelanor {

REGISTER(BackButtonCloseHandler, Hide);
REGISTER(BackgroundClickBlocker, SetAsActive);

void BackButtonCloseHandler::OnCreate() { _panel = GetComponent<UIPanel>(); }

void BackButtonCloseHandler::Hide() { _panel->PlayHide(); }

} // namespace Pelanor
