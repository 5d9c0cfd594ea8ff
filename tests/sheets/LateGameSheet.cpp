#include "engine/text/Localization.h"
#include "framework/save/SaveSystem.h"
#include "framework/ui/UIPanel.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/characters/health/HealthComponent.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/areas/AreaId.h"
#include "game/data/currencies/Currency.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/DungeonRun.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/liveops/packs/WeaponPack.h"
#include "game/objectives/tutorials/HandUIIndicator.h"
#include "game/progression/blessings/ZodeBuffAttention.h"
#include "game/progression/missions/MissionCenterUI.h"
#include "game/ui/feedback/PlayerStatDeltaUI.h"
#include "tests/sheets/ScreenSheet.h"

using namespace Pelanor;

namespace {

DungeonManager& Dungeons() { return *DungeonManager::Instance; }

void Open(Player& player, const char* button, double settle = 1.2)
{
    player.Tap(button);
    player.Advance(settle);
}

/// Taps whatever closes what is showing, the top one first, until the HUD is back.
void CloseAll(Player& player)
{
    for (int round = 0; round < 3; ++round)
        for (const char* close : {"Reward Panel/Collect", "Level Pass/Panel/Close", "Research Screen/Close",
                                  "Mission Screen/Close", "Merge Result/Done", "Inventory/Back", "Inventory/Close",
                                  "Market Screen/Close", "Reef Market Screen/Close", "Dungeon Hub/Button_Back"})
            if (player.CanTap(close)) {
                player.Tap(close);
                player.Advance(0.8);
            }
}

void ToChapterTwo(Player& player)
{
    LevelManager::Instance->LoadChapter(ChapterId::Chapter2);
    player.Advance(1);
    ScreenSheet::WaitForControl(player);
    // The nest's try-outs come one after the other, each a moment after the last is put away.
    for (int i = 0; i < 6; ++i) {
        player.Advance(1);
        PutAwayPopups();
    }
    player.Advance(0.5);
}

void OpenPass(Player& player)
{
    // The second try-out of a chapter's first nest visit follows the first one a moment after it is put away.
    for (int i = 0; i < 5 && !player.CanTap("Level Pass Button"); ++i) {
        player.Advance(1);
        PutAwayPopups();
    }
    Open(player, "Level Pass Button", 2.5);
}

void ClaimAll(Player& player)
{
    OpenPass(player);
    Open(player, "Level Pass/Claim All", 2.5);
}

void Die(Player& player)
{
    LevelController::Instance->PlayerEntity->TakeDamage(100'000, HealthComponent::DamageType::Normal);
    (void)player.StepUntil([&] { return player.CanTap("Revive/Give Up"); }, 5);
    player.Advance(0.6);
}

/// Gives up, then waits for the crab to stand at its base again.
void Respawn(Player& player)
{
    if (player.CanTap("Revive/Give Up"))
        player.Tap("Revive/Give Up");
    (void)player.StepUntil([] { return !LevelController::Instance->PlayerEntity->IsDead; }, 10);
    ScreenSheet::WaitForControl(player);
    player.Advance(1);
}

/// Up to the grotto's gate on the coast, since the hub's map may show no way in, once the popups of the start are over.
void OpenGate(Player& player)
{
    (void)player.StepUntil([] { return !StartingPopupManager::Instance->IsCurrentlyRunning; }, 30);
    PutAwayPopups();
    ScreenSheet::Teleport(player, {9, 0, 55});
    player.Advance(1);
    PutAwayPopups();
    Open(player, "Glowcap Grotto Gate/Button", 1.5);
}

void EnterDungeon(Player& player)
{
    OpenGate(player);
    player.Tap("Enter Button");
    ASSERT_TRUE(
        player.StepUntil([] { return Dungeons().CurrentRun() && Dungeons().CurrentRun()->IsClockRunning(); }, 30));
    ScreenSheet::WaitForControl(player);
    player.Advance(2);
}

/// Walks through the door and beats each wave as it comes.
void ClearRun(Player& player)
{
    ScreenSheet::Teleport(player, {0, 0, 9});
    const DungeonRunPtr run = Dungeons().CurrentRun();
    for (int second = 0; second < 90 && run && run->IsInRun(); ++second) {
        Dungeons().KillAllDungeonEnemies();
        player.Steer({-player.Position().x / 8, 1}, 1);
    }
    player.Advance(2.2);
}

void GoHome(Player& player)
{
    for (int i = 0; i < 20 && (LevelManager::Instance->IsInDungeon() || player.Sees("Dungeon Hub")); ++i) {
        for (const char* button : {"Run Pause Screen/Leave", "Failed Screen/Claim", "Cleared Screen/Claim",
                                   "Reward Panel/Collect", "Dungeon Hub/Button_Back", "Run Pause"})
            if (player.CanTap(button)) {
                player.Tap(button);
                break;
            }
        player.Advance(1);
    }
    ASSERT_TRUE(player.StepUntil([] { return !LevelManager::Instance->IsInDungeon() && Dungeons().CanSwitch(); }, 30));
    ScreenSheet::WaitForControl(player);
}

} // namespace

// Far into the second chapter, with every feature open, the pass's first step reached and keys to spare.
SHEET_SEEDS(LateGame, {{"Experience_save_data", "60000"},
                       {"SSK_TotalUnlockedChapters", "2"},
                       {"LevelPassUnlocked", "1"},
                       {"LevelPassTutorialKey", "1"},
                       {"SSK_DungeonButtonUnlock", "1"},
                       {"Dungeon_HubUnlocked", "1"},
                       {"Dungeon_Glowcap Grotto_Discovered", "1"},
                       {"ResearchTicket_save_data", "40"},
                       {"SSK_BossResummonUnlocked", "1"}});

SCREEN_SHEET(LateGame)
{
    return {
        {.name = "dungeon hub", .open = OpenGate, .close = CloseAll},
        {.name = "dungeon run", .open = EnterDungeon, .keep = true},
        {"dungeon cleared", ClearRun, GoHome},
        {.name = "chapter 2", .open = ToChapterTwo, .keep = true},
        // Beside the nest's signs, which grow with a taller world.
        {"score toast at the nest",
         [](Player& player) {
             FindComponent<PlayerStatDeltaUI>(Inactive::Include)->ShowStatDeltaUI(1257, 1268);
             player.Advance(0.6);
         }},
        // The notice waits while the diary's hand rises beside the blessings' button.
        {"blessing notice behind the diary hand",
         [](Player& player) {
             // The start-up reminder on the blessings' own button would have the turn first.
             SceneObject::Find("Blessing Button/Hand")->GetComponent<HandUIIndicator>()->InstantHideUI();
             SceneObject::Find("Diary Hand")->GetComponent<HandUIIndicator>()->ShowHand(HandPosition::Right);
             player.Advance(0.3);
             FindComponent<ZodeBuffAttentionAnimation>()->Play(Localization::Get("blessings/available"));
             player.Advance(1.5);
         },
         [](Player& player) {
             SceneObject::Find("Diary Hand")->GetComponent<HandUIIndicator>()->InstantHideUI();
             FindComponent<ZodeBuffAttentionAnimation>()->Hide();
             player.Advance(1.5);
         }},
        {"blessing notice",
         [](Player& player) {
             FindComponent<ZodeBuffAttentionAnimation>()->Play(Localization::Get("blessings/available"));
             // The start-up reminder's hand, which a fresh start may or may not show.
             SceneObject::Find("Blessing Button/Hand")->GetComponent<HandUIIndicator>()->ShowHand(HandPosition::Right);
             player.Advance(1.5);
         }},
        {"weapon pack",
         [](Player& player) {
             // The pack is only on offer once its try-out is over; without that its controller closes it at once.
             SaveSystem::SetBool("SSK_Frying Pan TryOut Done", true);
             Assets::Load<WeaponPackOfferData>("Frying Pan Pack")->SetAsUnlocked(true);
             SceneObject::Find("Frying Pan Pack")->GetComponent<UIPanel>()->PlayShow();
             player.Advance(1.5);
         }},
        {"level pass", OpenPass, CloseAll},
        {.name = "level pass claimed", .open = ClaimAll, .keep = true},
        // The first step's fifteen tiers at once, after the second's.
        {.name = "level pass claimed step 1",
         .open =
             [](Player& player) {
                 Open(player, "Reward Panel/Collect", 2);
                 Open(player, "Level Pass/Step 1", 2);
                 Open(player, "Level Pass/Claim All", 2.5);
             },
         .keep = true},
        {"level pass after claim", [](Player& player) { Open(player, "Reward Panel/Collect", 2); }, CloseAll},
        {"research running",
         [](Player& player) {
             // Drawn alone, the start's popups may still be coming and the claims before it may have left their
             // reward panel.
             (void)player.StepUntil([] { return !StartingPopupManager::Instance->IsCurrentlyRunning; }, 30);
             PutAwayPopups();
             CloseAll(player);
             Open(player, "Research Button");
             Open(player, "Research Screen/Info/Start");
             player.Advance(3);
         },
         CloseAll},
        {"missions weekly",
         [](Player& player) {
             MissionCenterUI::Instance->OpenFromButton();
             player.Advance(1.2);
             Open(player, "Mission Screen/Weekly Tab");
         },
         CloseAll},
        {"merge preview",
         [](Player& player) {
             for (int i = 0; i < 3; ++i)
                 ItemInventory::Instance->AddItem(Assets::Load<ItemData>("Anchor Hammer"), 4, Rarity::Rare);
             Open(player, "Inventory Button", 1);
             Open(player, "Inventory/Merge", 1);
             Open(player, "Inventory/Auto Fill", 1);
         },
         CloseAll},
        {"revive",
         [](Player& player) {
             Die(player);
             Open(player, "Revive/Give Up", 1.5);
         },
         Respawn},
        // A second death in the screen's life may offer the boosts rather than a pack.
        {"revive again",
         [](Player& player) {
             Die(player);
             Open(player, "Revive/Give Up", 1.5);
         },
         Respawn},
        {"ship",
         [](Player& player) {
             ScreenSheet::Teleport(player, SceneObject::Find("Ship")->GetTransform()->Position());
             player.Advance(2);
             PutAwayPopups();
         }},
        {"ship tapped", [](Player& player) { Open(player, "Ship/Button", 1.5); }},
    };
}
