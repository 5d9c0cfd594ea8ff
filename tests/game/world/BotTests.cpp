/*
 * Plays whole game sessions to check that bought bots carry cargo home, get healed along with the
 * crab, show up in their shop and follow to the next chapter. Seed sets the saved values a test
 * begins from, and Start then runs a lambda whose Player hunts, walks and taps the way a user
 * would. Where a test calls Start twice, the second session picks up the save the first one left,
 * so their order matters.
 */
#include "engine/navigation/NavAgent.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/health/HealthComponent.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/characters/player/ReviveHandler.h"
#include "game/data/areas/AreaId.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/world/bots/CubManager.h"
#include "game/world/bots/CubShop.h"
#include "game/world/bots/DeliverCargoStorage.h"
#include "game/world/bots/DeliverEntity.h"
#include "game/world/cargo/CargoStorage.h"
#include "game/world/cargo/OverHeadStatItemUI.h"
#include "tests/support/GameTest.h"

namespace Pelanor {

namespace {

using Bots = GameTest;

// The banked balance, not what the crab or a bot still carries.
int64_t Meat() { return CurrencyManager::Instance->MeatCurrency->CurrencyInAccount(); }

TEST_F(Bots, ABoughtBotFerriesCargoHomeAndItIsPaidOnlyOnce)
{
    Seed("SSK_BotShopUnlocked", "1");
    Seed("Meat_save_data", "150");
    Start([](Player& player) {
        Teleport(player, SceneObject::Find("Bot Shop")->GetTransform()->Position() - Vec3{0, 0, 2});
        player.Advance(1);
        player.Screenshot("bot_shop");
        player.Tap("Bot Shop/Interaction/Button");
        player.Tap("Bot Screen/Rows/Buy");
        player.Screenshot("bot_screen");
        EXPECT_EQ(Count(FindComponent<CubManager>()->DeliverBots()), 1);
    });
    // The bot is not bought again here: at(0) finds it only if the purchase came through the save.
    Start([](Player& player) {
        const Ref<DeliverEntity> bot = FindComponent<CubManager>()->DeliverBots().at(0);
        bot->m_Agent->Warp(player.Position());
        const Ref<DeliverCargoStorage> hold = bot->GetDeliverCargoStorage();
        // Stops the test if the bot never loads, since the payment checks would mean nothing with
        // an empty hold.
        ASSERT_TRUE(player.HuntUntil("Snail Zone", [hold] { return hold->CurrentStorage > 0; }));
        player.Advance(0.3);
        player.Screenshot("bot");
        // The first load shows its goods over the bot too, not only the gauge.
        const auto rows = bot->GetComponentsInChildren<OverHeadStatItem>(Inactive::Include);
        ASSERT_FALSE(rows.empty());
        EXPECT_TRUE(rows.front()->GetSceneObject()->IsActiveInHierarchy());
        CargoStorage::Instance->SaveData();
        // This wait proves a delivery only when the balance starts at zero, so the purchase in the
        // first session has to leave no meat over.
        ASSERT_TRUE(player.StepUntil([] { return Meat() > 0; }, 30));
        EXPECT_TRUE(hold->CollectibleItemDataToAmount.empty());
        const int64_t paid = Meat();
        // A second payout from the emptied hold must add nothing; the pause before it gives a late
        // payment time to show up in the balance.
        player.Advance(0.4);
        hold->CollectAllCurrency();
        EXPECT_EQ(Meat(), paid);

        // A bot is mended whenever the crab rests at a base.
        const Ref<HealthComponent> health = bot->GetComponent<HealthComponent>();
        health->DecreaseHealth(60);
        player.WalkTo("Nest");
        player.Advance(0.5);
        EXPECT_EQ(health->Health, health->MaxHealth);

        // And when the crab starts over after a fall, but not when it is revived on the spot.
        const Ref<ReviveHandler> revive = LevelController::Instance->PlayerEntity->ReviveHandler();
        health->DecreaseHealth(60);
        revive->RevivePlayerInPlace(0, 1);
        // Long enough for a wrong heal to show. The damage must still be there afterwards, because
        // the respawn check starts from it.
        player.Advance(2.5);
        EXPECT_LT(health->Health, health->MaxHealth);
        revive->RespawnPlayer();
        player.Advance(0.5);
        EXPECT_EQ(health->Health, health->MaxHealth);
    });
}

TEST_F(Bots, TheShopListsQuantityFirstAtItsSavedTierAndABotMoreJoinsTheOthersAndItsScreenTellsWhenClosed)
{
    Seed("SSK_BotShopUnlocked", "1");
    Seed("BotQuantity", "2");
    Seed("Meat_save_data", "100000");
    Start([](Player& player) {
        const Ref<CubManager> manager = FindComponent<CubManager>();
        // A copy of the list, so the purchase cannot change it and the old bots can be compared
        // one by one.
        const std::vector<Ref<DeliverEntity>> before = manager->DeliverBots();
        ASSERT_EQ(Count(before), 2);
        Teleport(player, SceneObject::Find("Bot Shop")->GetTransform()->Position() - Vec3{0, 0, 2});
        player.Advance(1);
        player.Tap("Bot Shop/Interaction/Button");
        // Tiers count from zero, so with a TierCount of 6 a saved tier of 2 reads 2/5.
        EXPECT_EQ(player.Reads("Bot Screen/Rows/Level/Label"),
                  fmt::format("2/{}", manager->DeliverUpgradeData->SpawnQuantity->TierCount - 1));
        player.Tap("Bot Screen/Rows/Buy");
        const std::vector<Ref<DeliverEntity>> after = manager->DeliverBots();
        ASSERT_EQ(Count(after), 3);
        EXPECT_EQ(after[0], before[0]);
        EXPECT_EQ(after[1], before[1]);

        int closed = 0;
        FindComponent<CubShopUI>()->OnHideCompletedEvent.Subscribe(manager, [&closed] { ++closed; });
        player.Tap("Bot Screen/Close");
        EXPECT_EQ(closed, 0) << "told before the hide has played";
        player.Advance(1);
        EXPECT_EQ(closed, 1);
    });
}

TEST_F(Bots, TheBotsCrossTheSeaWithTheCrab)
{
    Seed("SSK_BotShopUnlocked", "1");
    Seed("BotQuantity", "2");
    Start([](Player& player) {
        LevelManager::Instance->LoadChapter(ChapterId::Chapter2);
        player.Advance(1);
        WaitForControl(player);
        // The manager's own list would not reveal leftovers: two old bots still in the scene would
        // make the scene-wide count 4.
        EXPECT_EQ(Count(FindComponent<CubManager>()->DeliverBots()), 2);
        // The first chapter's bots went with its scene.
        EXPECT_EQ(Count(FindComponents<DeliverEntity>()), 2);
        Teleport(player, SceneObject::Find("Bot Shop")->GetTransform()->Position() - Vec3{0, 0, 3});
        player.Advance(1);
        player.Screenshot("bot_shop_chapter2");
    });
}

} // namespace

} // namespace Pelanor
