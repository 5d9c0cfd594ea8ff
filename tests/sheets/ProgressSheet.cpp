#include "game/data/records/GameplayRecords.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/progression/missions/MissionCenterUI.h"
#include "tests/sheets/ScreenSheet.h"

using namespace Pelanor;

namespace {

/// The button stays dim until its first lesson has run, which the sheet's profile skips.
void OpenMissions(Player& player)
{
    MissionCenterUI::Instance->OpenFromButton();
    player.Advance(1.2);
}

/// Closes what is open by its own buttons, the top one first, so that the HUD comes back as in play.
void CloseAll(Player& player)
{
    for (const char* close : {"Creature Page/Close", "Gear Page/Close", "Diary Screen/Close", "Mission Screen/Close",
                              "Research Screen/Close", "Blessing Screen/Close", "Upgrade Screen/Close"})
        if (player.CanTap(close)) {
            player.Tap(close);
            player.Advance(1);
        }
}

void Open(Player& player, const char* button)
{
    player.Tap(button);
    player.Advance(1.2);
}

} // namespace

// The missions' first lesson has run, as it has for a player this far in.
SHEET_SEEDS(Progress, {{"MissionCenterOnboardingKey", "1"}});

SCREEN_SHEET(Progress)
{
    return {
        {"missions daily", OpenMissions, CloseAll},
        {"missions weekly",
         [](Player& player) {
             OpenMissions(player);
             Open(player, "Mission Screen/Weekly Tab");
         },
         CloseAll},
        {"missions gifts",
         [](Player& player) {
             OpenMissions(player);
             Open(player, "Mission Screen/Gifts Tab");
         },
         CloseAll},
        {"diary",
         [](Player& player) {
             // Enough snails for a step of their page to wait for its reward.
             GameplayRecords::Instance->UpdateKillSpecificEnemyRecord(Assets::Load<EnemyEntityData>("Snail Data"), 100);
             Open(player, "Diary Button");
             Open(player, "Diary Screen/Creatures Tab");
         },
         CloseAll},
        {"diary creature page",
         [](Player& player) {
             Open(player, "Diary Button");
             Open(player, "Diary Screen/Creatures Tab");
             Open(player, "Diary Screen/Creatures/Open");
         },
         CloseAll},
        {"diary gear",
         [](Player& player) {
             Open(player, "Diary Button");
             Open(player, "Diary Screen/Gear Tab");
         },
         CloseAll},
        {"upgrades", [](Player& player) { Open(player, "Upgrade Button"); }, CloseAll},
        {"research", [](Player& player) { Open(player, "Research Button"); }, CloseAll},
        {"blessings", [](Player& player) { Open(player, "Blessing Button"); }, CloseAll},
    };
}
