/*
 * Drives the first minutes of a game by taps and the joystick, and registers that run under a
 * preset name for launches to build on. Waits that must succeed go through Require, which throws,
 * so a stuck run stops near its cause. Settling and collecting tap buttons from inside the very
 * condition they wait on, since reward screens and offers may open meanwhile. CollectObjective
 * needs a current objective, so PlayTutorial calls it after PlayCove.
 */
#include "tests/support/Opening.h"

#include "game/boot/controls/JoystickController.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/cutscenes/CutSceneController.h"
#include "game/objectives/dialogue/DialogueSystemUI.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/targets/FocusObjectController.h"
#include "game/objectives/tutorials/TutorialManager.h"

using namespace Pelanor;

namespace {

/// Whatever follows would fail too, so the launch ends here, with a picture.
void Require(Player& player, bool held, const char* what)
{
    if (held)
        return;
    player.Screenshot("opening_stuck");
    throw std::runtime_error(fmt::format("Waited in vain for {}.", what));
}

bool IsSpeaking() { return DialogueSystemUI::Instance && DialogueSystemUI::Instance->IsSpeaking(); }

void PlayTutorial(Player& player)
{
    player.Tap("Skip", 60);
    Opening::PlayCove(player);
    player.Advance(1);
    Opening::CollectObjective(player);
    Opening::Settle(player);
}

} // namespace

PLAYTEST_PRESET("after-tutorial", PlayTutorial);

void Opening::WatchCutScene(Player& player)
{
    // Held by reference, so that the waits see the instance appear and later vanish; a copy taken
    // now could stay null.
    const Ref<CutSceneController>& scene = CutSceneController::Instance;
    Require(player, player.StepUntil([&] { return static_cast<bool>(scene); }, 60), "the opening");
    int page = 0;
    // A scene that is gone ends the wait too, and the second test then leaves the loop instead of
    // tapping at nothing.
    while (player.StepUntil([&] { return !scene || scene->IsWaitingForTap(); }) && scene) {
        player.Screenshot(fmt::format("opening_{}", ++page));
        player.Tap("Tap Area");
    }
}

void Opening::Listen(Player& player)
{
    Require(player, player.StepUntil(IsSpeaking, 60), "a dialogue");
    // The limit of 40 taps keeps a dialogue that does not end from looping for ever; the check
    // after the loop then fails the launch.
    for (int taps = 0; taps < 40 && IsSpeaking(); ++taps) {
        player.Tap("Dialogue/Tap Area");
        player.Advance(0.3);
    }
    Require(player, !IsSpeaking(), "the dialogue's end");
}

void Opening::PlayCove(Player& player)
{
    Listen(player);
    Require(player, player.StepUntil([&] { return player.Sees("Drag Hint/Label"); }), "the drag hint");
    Require(player, player.HuntUntil("Cove Snail Zone", IsSpeaking), "the gate");
    EXPECT_FALSE(player.Sees("Drag Hint/Label"));
    Listen(player);
    Settle(player);
    const auto home = [] { return TutorialManager::Instance->TutorialComplete(); };
    // The walk's own result is dropped, because what counts is that the tutorial completes, which
    // the next wait checks.
    const Vec3 nest = SceneObject::Find("Nest")->GetTransform()->Position();
    (void)player.TryWalkTo(nest, 2.4f, 10);
    Require(player, player.StepUntil(home), "the nest");
}

void Opening::CollectObjective(Player& player)
{
    const ObjectiveManager& chain = *ObjectiveManager::Instance;
    // Remembered before the tap, since movedOn recognises the next objective by its differing from
    // this one.
    const Objective* collected = chain.CurrentObjective;
    Require(player, player.StepUntil([&] { return collected->IsReadyToCollect; }, 5), "the objective");
    player.Tap("Quest List/Objective/Card", 5);
    const auto movedOn = [&] {
        TakeReward(player);
        return chain.CurrentObjective != collected;
    };
    Require(player, player.StepUntil(movedOn), "the next objective");
}

void Opening::Settle(Player& player) { Require(player, TrySettle(player), "control"); }

bool Opening::TrySettle(Player& player)
{
    int calmFrames = 0;
    const auto calm = [&] {
        TakeReward(player);
        // Offers that open by themselves at a launch are turned down.
        if (player.CanTap("Treasure Trail/Close"))
            player.Tap("Treasure Trail/Close");
        // A missing popup manager counts as not running, while the other three controllers must
        // exist before this is called.
        const bool busy = !JoystickController::Instance->IsInputEnable() ||
                          FocusObjectController::Instance->IsFocusing() ||
                          LevelUpActionsController::Instance->IsRunning() ||
                          (StartingPopupManager::Instance && StartingPopupManager::Instance->IsCurrentlyRunning);
        // One busy poll sets the count back to 0, so it takes 61 calm ones in a row: 60 calm, one
        // busy, and the count begins anew.
        calmFrames = busy ? 0 : calmFrames + 1;
        return calmFrames > 60;
    };
    return player.StepUntil(calm);
}

void Opening::Calm(Player& player) { Require(player, TryCalm(player), "control"); }

bool Opening::TryCalm(Player& player)
{
    const auto offering = [] {
        return StartingPopupManager::Instance && StartingPopupManager::Instance->IsCurrentlyRunning;
    };
    // Offers still running after 20 passes are not forgotten: TrySettle counts them as busy and
    // reports false if they stay.
    for (int pass = 0; pass < 20 && offering(); ++pass) {
        player.Advance(1.5);
        if (player.CanTap("Close"))
            player.Tap("Close");
    }
    return TrySettle(player);
}

void Opening::TakeReward(Player& player)
{
    for (const char* button : {"Collect", "Claim", "Area Pack Popup/Close", "Rare Item/Continue"})
        if (player.CanTap(button))
            player.Tap(button);
}
