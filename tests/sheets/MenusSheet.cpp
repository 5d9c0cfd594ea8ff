/*
 * Draws settings, the language picker, the welcome back reward, revive, level up and the loading
 * screens. Each entry brings its screen up and lets it settle for the picture, and the closing
 * steps return to play so that the next entry can start. The last two catch moments of the start
 * itself and have nothing to close.
 */
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/boot/loading/SceneLoadingUI.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/areas/AreaId.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "sdk/core/Loader.h"
#include "tests/sheets/ScreenSheet.h"

using namespace Pelanor;

namespace {

void Pause(Player& player)
{
    player.Tap("Pause Button");
    player.Advance(0.6);
}

// Taps near the corner, not a named button. It needs no wait of its own, as DrawInPlay advances
// half a second after a close.
void Resume(Player& player) { player.TapAt({5, 5}); }

} // namespace

SCREEN_SHEET(Menus)
{
    return {
        {"settings", Pause, Resume},
        {"languages",
         [](Player& player) {
             Pause(player);
             player.Tap("Choose Language");
             player.Advance(0.6);
         },
         [](Player& player) {
             // The picker was opened from the pause menu, so it goes first and play resumes after.
             player.Tap("Language Picker/Close");
             player.Advance(0.5);
             Resume(player);
         }},
        {"welcome back",
         [](Player& player) {
             // 13 * 3600 is 46,800 seconds, or thirteen hours away.
             player.Minimise(13 * 3600);
             (void)player.StepUntil([&] { return player.Sees("Welcome Back/Collect"); }, 60);
             player.Advance(4);
         },
         [](Player& player) { player.Tap("Welcome Back/Collect"); }},
        {"revive",
         [](Player& player) {
             LevelController::Instance->PlayerEntity->TakeDamage(100'000, HealthComponent::DamageType::Normal);
             (void)player.StepUntil([&] { return player.CanTap("Revive/Give Up"); }, 5);
             player.Advance(0.6);
         },
         [](Player& player) {
             // Waits for the revival, since the screens after this one need a living player.
             player.Tap("Revive/Watch");
             (void)player.StepUntil([] { return !LevelController::Instance->PlayerEntity->IsDead; }, 15);
         }},
        {"level up",
         [](Player& player) {
             // SeedMidGame starts the profile at 640, so this makes 1,040 if no earlier screen
             // gave experience.
             CurrencyManager::Instance->XpCurrency->AddToAccount(400);
             (void)player.StepUntil([&] { return player.CanTap("Claim 5x"); }, 15);
             player.Advance(0.5);
         },
         [](Player& player) {
             player.Tap("Level Up Reward/Claim");
             player.Tap("Reward Panel/Collect", 5);
             (void)player.StepUntil([] { return !LevelUpActionsController::Instance->IsRunning(); }, 15);
         }},
        {"loading",
         [](Player& player) {
             // The wait is kept short to catch the loading screen still up; closing then waits for
             // control.
             LevelManager::Instance->LoadChapter(ChapterId::Chapter1);
             player.Advance(0.4);
         },
         ScreenSheet::WaitForControl},
        {"splash",
         [](Player& player) {
             (void)player.StepUntil([] { return Orvanta::Loader::IsDone; });
             player.Advance(0.3);
         },
         {},
         true},
        {"boot loading",
         [](Player& player) {
             (void)player.StepUntil([] { return SceneLoadingUI::Instance && SceneLoadingUI::Instance->IsShowing; }, 30);
             player.Advance(0.5);
         },
         {},
         true},
    };
}
