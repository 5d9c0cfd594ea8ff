#include "game/ui/popups/PopupControls.h"

#include "engine/content/Register.h"
#include "framework/ui/UINavigator.h"
#include "framework/ui/UIPanel.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/loading/SceneLoadingUI.h"
#include "game/objectives/dialogue/DialogueSystemUI.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"

namespace Pelanor {

REGISTER(BackButtonCloseHandler, Hide);
REGISTER(BackgroundClickBlocker, SetAsActive);

void BackButtonCloseHandler::OnCreate() { _panel = GetComponent<UIPanel>(); }

void BackButtonCloseHandler::Hide() { _panel->PlayHide(); }

bool MayOfferPopup()
{
    const bool playing = LevelController::Instance && LevelController::Instance->IsLevelLoaded &&
                         !(SceneLoadingUI::Instance && SceneLoadingUI::Instance->IsShowing);
    // Popups have no ids, so the navigator knows nothing of one that is up: none opens over another.
    return playing && !UIPanel::IsOpeningUI() && !UIPanel::IsAnyBlockingPanelShown() &&
           !(UINavigator::Instance && UINavigator::Instance->IsAnyFullFocusUIOpen()) &&
           !WorldUITutorialHandler::IsBlocking() &&
           !(DialogueSystemUI::Instance && DialogueSystemUI::Instance->IsSpeaking());
}

} // namespace Pelanor
