#include "engine/content/Asset.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/hud/ArrowIndicator.h"
#include "game/objectives/model/Capabilities.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/targets/ObjectiveGameObjectKey.h"
#include "game/world/structures/ChapterNavigatorShip.h"
#include "tests/support/GameTest.h"
#include "tests/support/Opening.h"

using namespace Pelanor;
using namespace Opening;

namespace {

using ChapterTwoRoad = GameTest;

int NumberOf(std::string_view event) { return Assets::Load<BaseObjectiveEventSO>(event)->ObjectiveNumber(); }

/// Finding looks at active objects only.
bool IsShown(std::string_view object) { return static_cast<bool>(SceneObject::Find(object)); }

Objective& Current() { return *ObjectiveManager::Instance->CurrentObjective; }

/// Hunts the zone of the current objective until it is ready, then takes its reward.
void HuntFor(Player& player, std::string_view zone)
{
    const auto dead = [] { return LevelController::Instance->PlayerEntity->IsDead; };
    // A hunt asks for some five minutes of its zone.
    for (int trip = 0; trip < 10 && !Current().IsReadyToCollect; ++trip) {
        (void)player.HuntUntil(zone, [&] { return Current().IsReadyToCollect || dead(); }, 90);
        // A fallen crab gives up the revive offer and starts again from the nest.
        while (dead() && player.StepUntil([&] { return player.CanTap("Revive/Give Up") || !dead(); }, 5))
            if (player.CanTap("Revive/Give Up"))
                player.Tap("Revive/Give Up");
        Settle(player);
    }
    if (!Current().IsReadyToCollect)
        player.Screenshot(fmt::format("chapter2/stuck {}", zone));
    ASSERT_TRUE(Current().IsReadyToCollect) << zone;
    CollectObjective(player);
    Settle(player);
}

} // namespace

TEST_F(ChapterTwoRoad, TheShipCarriesTheChainAcrossAndEachAreaOfTheFrozenCoastLeadsToTheEnd)
{
    Start([&](Player& player) {
        const int crossing = NumberOf("Crossing Event");
        ASSERT_GT(crossing, 20);
        Remember("crossing", std::to_string(crossing - 1));
        player.Quit();
    });
    // A crab at the end of the coast's chain, at the level of the first land across the sea.
    Seed("CurrentObjectiveIndex", Recall("crossing"));
    Seed("SSK_CageUnlocked", "1");
    Seed("SSK_ShopButtonUnlock", "1");
    Seed("Experience_save_data", "80000");
    Seed("cum_Experience_save_data", "80000");
    for (const char* stat : {"PlayerHealth", "PlayerDamage", "PlayerCargo"})
        Seed(stat, "40");
    Seed("PlayerColdGuard", "10");

    Start([&](Player& player) {
        Calm(player);
        EXPECT_EQ(player.Reads("Quest List/Objective/Title"), "Sail across the sea");
        EXPECT_EQ(player.Reads("Quest List/Objective/Progress"), "1/2");
        Teleport(player, SceneObject::Find("Ship")->GetTransform()->Position());
        player.Tap("Ship/Button");
        for (int i = 0; i < 60 && LevelManager::Instance->CurrentChapterId() != ChapterId::Chapter2; ++i) {
            player.Advance(1);
            if (player.CanTap("Download Popup/Action"))
                player.Tap("Download Popup/Action");
        }
        WaitForControl(player);
        player.Screenshot("chapter2/arrived");
        ASSERT_EQ(LevelManager::Instance->CurrentChapterId(), ChapterId::Chapter2);
        // The crossing counts the chapters the crab has reached.
        ASSERT_TRUE(player.StepUntil([] { return Current().IsReadyToCollect; }, 5));
        CollectObjective(player);
        Settle(player);

        // Landed: the guide arrow leads to the frozen nest, whose drift melts once the crab is there.
        EXPECT_EQ(player.Reads("Quest List/Objective/Title"), "Reach the frozen nest");
        EXPECT_TRUE(ArrowIndicator::Instance->IsShowing());
        EXPECT_TRUE(IsShown("Snow Drift"));
        player.Screenshot("chapter2/landing");
        player.WalkTo(SceneObject::Find("Nest")->GetTransform()->Position(), 1);
        ASSERT_TRUE(player.StepUntil([] { return Current().IsReadyToCollect; }, 5));
        EXPECT_FALSE(ArrowIndicator::Instance->IsShowing());
        EXPECT_TRUE(SaveSystem::GetBool("SSK_ArrivedOnFrozenCoast"));
        CollectObjective(player);
        Settle(player);
        EXPECT_FALSE(IsShown("Snow Drift"));
        EXPECT_TRUE(IsShown("Frost Flag"));
        player.Screenshot("chapter2/flag");

        HuntFor(player, "Penguin Zone");
        // Clearing a zone asks for all of it at once.
        EXPECT_EQ(player.Reads("Quest List/Objective/Title"), "Frost Hermit hunt");
        HuntFor(player, "Frost Hermit Zone");
        player.Screenshot("chapter2/skua_objective");
        Remember("next", std::to_string(ObjectiveManager::Instance->CurrentObjectiveIndex));
        player.Kill();
    });

    Start([&](Player& player) {
        Calm(player);
        ASSERT_EQ(LevelManager::Instance->CurrentChapterId(), ChapterId::Chapter2);
        EXPECT_EQ(std::to_string(ObjectiveManager::Instance->CurrentObjectiveIndex), Recall("next"));
        // The rest of the chain: every objective finds its target on this coast, and the chain ends after the last.
        const int length = static_cast<int>(ObjectiveManager::Instance->ObjectiveCollection()->Objectives.size());
        for (int guard = 0; ObjectiveManager::Instance->CurrentObjectiveIndex < length && guard < 40; ++guard) {
            Objective& objective = Current();
            if (const auto* focusable = dynamic_cast<const IFocusableObjective*>(&objective);
                focusable && focusable->FocusTarget())
                EXPECT_NE(focusable->FocusTarget()->GetFocusTransform(),
                          ObjectiveGameObjectKey::GetCurrentChapterShipTransform())
                    << objective.Title();
            ObjectiveManager::Instance->ForceGoToNextObjective();
            player.Advance(1);
        }
        EXPECT_EQ(ObjectiveManager::Instance->CurrentObjectiveIndex, length);
        EXPECT_TRUE(SaveSystem::GetBool("SSK_ColdCoastCleared"));
        player.Advance(2);
        EXPECT_TRUE(IsShown("Sun Crown Trophy/Castle"));
    });
}
