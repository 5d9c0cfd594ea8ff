#include "game/ui/popups/PopupControls.h"

#include "engine/content/Register.h"
#include "framework/ui/UINavigator.h"
#include "framework/ui/UIPanel.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/loading/SceneLoadingUI.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/chests/station/ChestOpenerUI.h"
#include "game/objectives/dialogue/DialogueSystemUI.h"
#include "game/objectives/targets/FocusObjectController.h"
#include "game/objectives/targets/TargetDetectedUI.h"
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
    // The chest station's screen is neither full-focus nor backdropped, as the crab may walk off under it; it comes up
    // right beside the nest, where most offers are made.
    const bool atStation = ChestOpenerUI::Instance && ChestOpenerUI::Instance->IsVisible();
    // Nor while the camera shows the player where something is, or a quest's target waits under its banner (another
    // focus that ends may have let go of the camera before the player goes on).
    const bool showingTarget = (FocusObjectController::Instance && FocusObjectController::Instance->IsFocusing()) ||
                               (TargetDetectedUI::Instance && TargetDetectedUI::Instance->IsVisible());
    // The greeting popups of a launch come first and one at a time; anything offered meanwhile would open under or
    // over the next of them.
    const bool greeting = StartingPopupManager::Instance && StartingPopupManager::Instance->IsCurrentlyRunning;
    return playing && !greeting && !UIPanel::IsOpeningUI() && !UIPanel::IsAnyBlockingPanelShown() && !atStation &&
           !showingTarget && !(UINavigator::Instance && UINavigator::Instance->IsAnyFullFocusUIOpen()) &&
           !WorldUITutorialHandler::IsBlocking() &&
           !(DialogueSystemUI::Instance && DialogueSystemUI::Instance->IsSpeaking());
}

} // namespace Pelanor
