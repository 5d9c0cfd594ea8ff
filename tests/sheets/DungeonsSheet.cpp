/*
 * Describes the dungeon hub and the screens of a run for a screen sheet. The hub entries open and
 * close it from the coast; the later ones depend on their order, since entering leaves the run
 * open, pausing resumes it and the last entry ends it and goes home. The waits for loading are
 * asserted, because the steps after them make no sense in the wrong level.
 */
#include "game/boot/levels/LevelManager.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/DungeonRun.h"
#include "tests/sheets/ScreenSheet.h"

using namespace Pelanor;

namespace {

DungeonManager& Dungeons() { return *DungeonManager::Instance; }

void OpenHub(Player& player)
{
    player.Tap("Dungeon Button");
    player.Advance(1.5);
}

void Enter(Player& player)
{
    OpenHub(player);
    player.Tap("Enter Button");
    // The run does not exist until the level has loaded, so it is tested for null before its clock
    // is read.
    ASSERT_TRUE(
        player.StepUntil([] { return Dungeons().CurrentRun() && Dungeons().CurrentRun()->IsClockRunning(); }, 30));
    GameTest::WaitForControl(player);
    player.Advance(2);
}

/// Back from wherever the run ended to the coast.
void GoHome(Player& player)
{
    // Taps at most one button a round and then looks again, for up to 20 rounds. A run still going
    // takes two of them: "Run Pause" opens the pause screen, and the next round finds its Leave
    // button, which is why that one is listed first.
    for (int i = 0; i < 20 && (LevelManager::Instance->IsInDungeon() || player.Sees("Dungeon Hub")); ++i) {
        for (const char* button : {"Run Pause Screen/Leave", "Failed Screen/Claim", "Reward Panel/Collect",
                                   "Dungeon Hub/Button_Back", "Run Pause"})
            if (player.CanTap(button)) {
                player.Tap(button);
                break;
            }
        player.Advance(1);
    }
    // Having left the dungeon is not enough: the manager must also be ready to switch again before
    // the next entry.
    ASSERT_TRUE(player.StepUntil([] { return !LevelManager::Instance->IsInDungeon() && Dungeons().CanSwitch(); }, 30));
    GameTest::WaitForControl(player);
}

void CloseHub(Player& player)
{
    player.Tap("Dungeon Hub/Button_Back");
    player.Advance(1.5);
}

} // namespace

SHEET_SEEDS(Dungeons, {{"Dungeon_HubUnlocked", "1"},
                       {"Dungeon_Glowcap Grotto_Discovered", "1"},
                       {"SSK_DungeonButtonUnlock", "1"},
                       {"Dungeon_Glowcap Grotto_HighestClearedTier", "0"}});

// The run's screens follow one another in a single run, which costs one ticket and one load.
SCREEN_SHEET(Dungeons)
{
    return {
        {"hub", OpenHub, CloseHub},
        {"hub locked tier",
         [](Player& player) {
             OpenHub(player);
             // The seeds set the highest cleared tier to 0, so one step to the right shows a tier
             // that is still shut.
             player.Tap("Dungeon Hub/Tier Stepper/Right");
             player.Advance(1);
         },
         // The hub keeps the tier it showed, and the run that follows needs an open one.
         [](Player& player) {
             player.Tap("Dungeon Hub/Tier Stepper/Left");
             player.Advance(1);
             CloseHub(player);
         }},
        {.name = "run", .open = Enter, .keep = true},
        {"pause",
         [](Player& player) {
             player.Tap("Run Pause");
             player.Advance(1);
         },
         [](Player& player) { player.Tap("Run Pause Screen/Continue"); }},
        {"run over",
         [](Player& player) {
             Dungeons().KillAllDungeonEnemies();
             // Ticks only the difference, so the clock lands on 179 whatever has passed: after 20
             // seconds it adds 159. The remaining moments run normally until the failed screen
             // appears.
             Dungeons().CurrentRun()->TickClock(179 - Dungeons().CurrentRun()->ElapsedSeconds());
             (void)player.StepUntil([&] { return player.Sees("Failed Screen/Claim"); }, 6);
             player.Advance(1);
         },
         GoHome},
    };
}
