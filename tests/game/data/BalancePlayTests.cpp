/*
 * Drives the running game to check what the player earns and how it is shown, saved and used:
 * currency balances, the pearl drawer, quest items, reward drops, play time and stats. A typical
 * test seeds the save, starts the game, acts through the managers or by tapping, and compares the
 * screen with the saved data after some time has passed. Money(), FlyingCoins() and CoinsOver()
 * read the currencies and the coins in flight. A test that calls Start twice checks what the save
 * carries over, so seeds have to come before the start that should see them.
 */
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/movement/PlayerLocomotion.h"
#include "game/characters/pickups/BaseCollectible.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/collectibles/CollectibleItemDataManager.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/pools/ParticleImagePool.h"
#include "game/data/rewards/WorldCollectibleRewardData.h"
#include "game/data/stats/StatsManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/data/time/GamePlayDataManager.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/items/inventory/ItemRuntimeData.h"
#include "game/objectives/hud/AreaInfoPopupUI.h"
#include "game/objectives/mainquest/MainQuestItem.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/sidequests/MultiSideQuest.h"
#include "game/progression/upgrades/PlayerUpgradeData.h"
#include "game/ui/currency/CurrencyController.h"
#include "game/ui/popups/NoticeUI.h"
#include "game/world/areas/AreaDetectorManager.h"
#include "game/world/cargo/CargoStorage.h"
#include "services/analytics/AnalyticsServices.h"
#include "tests/support/GameTest.h"

using namespace Pelanor;

namespace {

using BalanceTest = GameTest;

// Looks the manager up on each call, so it follows the instance of the game now running when a
// test starts more than one.
CurrencyManager& Money() { return *CurrencyManager::Instance; }

size_t FlyingCoins() { return FindComponents<ParticleImagePool>().size(); }

/// The coins that are out and stand where `world` shows on the screen.
int CoinsOver(Vec3 world)
{
    // The coins belong to the interface and their positions are already screen coordinates, so the
    // world point is projected before the two are compared.
    const Vec2 screen(Camera::Main()->WorldToScreenPoint(world));
    int count = 0;
    // A coin counts within a distance of 2 on the screen, and coins waiting inactive in the pool
    // are passed over.
    for (const Ref<ParticleImagePool>& coin : FindComponents<ParticleImagePool>())
        if (coin->GetSceneObject()->IsActiveInHierarchy() &&
            Math::Length(Vec2(coin->GetTransform()->Position()) - screen) < 2)
            ++count;
    return count;
}

} // namespace

TEST_F(BalanceTest, MeatIsBookedAtOnceAndCountedWhenItsCoinsArrive)
{
    Start([](Player& player) {
        player.Advance(1);
        CurrencyController::Instance->AddCurrency(Money().MeatCurrency, 250, player.Position());
        // The save holds the full amount before the first coin lands, so leaving the game during
        // the flight loses nothing.
        EXPECT_EQ(SaveSystem::GetLong("Meat_save_data"), 250);
        player.Advance(0.25);
        // A quarter of a second in, the coins are still gathered at the place they came from.
        EXPECT_GT(CoinsOver(player.Position()), 3);
        player.Advance(0.25);
        EXPECT_EQ(FlyingCoins(), 15u);
        // Half a second in, all 15 coins are out but none has been counted; two seconds in, they
        // are gone and the display has caught up.
        EXPECT_EQ(player.Reads("Meat Balance"), "0");
        player.Advance(1.5);
        EXPECT_EQ(FlyingCoins(), 0u);
        EXPECT_EQ(player.Reads("Meat Balance"), "250");

        // Booked straight to the account, with no coins sent across the screen.
        Money().DiamondCurrency->AddToAccount(5);
        player.Tap("Balances/Expand");
        player.Advance(1);
        EXPECT_EQ(player.Reads("Diamond Balance"), "5");
        EXPECT_FALSE(player.Sees("Gem Blue Balance"));
        player.Screenshot("balances");
    });
}

TEST_F(BalanceTest, UnfoldedBalancesStayClearOfTheRightSidebarOnEveryShape)
{
    for (const Vec2i size : {Vec2i(540, 960), Vec2i(540, 1260), Vec2i(1200, 600)}) {
        // Packs the size into one number for the failure message: 540 by 960 reads 5400960.
        SCOPED_TRACE(size.x * 10000 + size.y);
        // Set before Start, which opens the game at this size.
        options.size = size;
        Start([](Player& player) {
            player.Advance(1);
            player.Tap("Balances/Expand");
            player.Advance(1);
            const Rect balances = RectOf(SceneObject::Find("Balances"))->ScreenRect();
            const Rect sidebar = RectOf(SceneObject::Find("Right Sidebar"))->ScreenRect();
            EXPECT_FALSE(balances.Overlaps(sidebar));
            player.Tap("Balances/Expand");
        });
    }
}

TEST_F(BalanceTest, TheFirstRarePearlRevealsTheDrawerForGood)
{
    Start([](Player& player) {
        player.Advance(1);
        // With no rare pearl owned yet, the drawer has no handle on the screen.
        EXPECT_FALSE(player.Sees("Pearl Drawer/Handle"));
        CurrencyController::Instance->AddCurrency(Money().PearlCurrencyBlack, 3, player.Position());
        player.Advance(1.5);
        EXPECT_TRUE(player.CanTap("Pearl Drawer/Handle"));
        Money().PearlCurrencyGreen->AddToAccount(12);
        player.Screenshot("pearl-drawer-closed");
    });
    // A second start on the same save: the handle must be there at once, with no new pearl to
    // bring it out.
    Start([](Player& player) {
        player.Tap("Pearl Drawer/Handle");
        player.Advance(0.5);
        player.Screenshot("pearl-drawer");
        EXPECT_EQ(player.Reads("Pearl Black Balance"), "3");
        // A colour that was never received has no line in the open drawer.
        EXPECT_FALSE(player.Sees("Pearl Purple Balance"));
        // Open, it leaves the pause button moved under its handle free.
        EXPECT_TRUE(player.CanTap("Pause Button"));

        player.Tap("Pearl Drawer/Handle");
        player.Advance(0.5);
        EXPECT_FALSE(player.Sees("Pearl Black Balance"));
        EXPECT_TRUE(player.CanTap("Pause Button"));

        // The two drop-downs share the corner: each folds the other away as it opens.
        player.Tap("Pearl Drawer/Handle");
        player.Advance(0.5);
        player.Tap("Balances/Expand");
        player.Advance(0.5);
        EXPECT_FALSE(player.Sees("Pearl Black Balance"));
        player.Tap("Pearl Drawer/Handle");
        player.Advance(0.5);
        EXPECT_TRUE(player.Sees("Pearl Black Balance"));
        // Opening the drawer has folded the balances, so their panel is back at its folded height.
        EXPECT_NEAR(RectOf(SceneObject::Find("Balances"))->SizeDelta().y, 84, 1);
    });
}

TEST_F(BalanceTest, RetiredKeysBecomeTicketsOnce)
{
    // One old key is held as a count and the other as a flag for endless use; both are turned into
    // skip keys.
    Seed("MeatKey_save_data", "3");
    Seed("hasInfinity_PearlKey_save_data", "1");
    for (const bool isFirstLaunch : {true, false})
        Start([=](Player& player) {
            player.Advance(4);
            // The second launch must find the same sum. Converting again would add another 53 and
            // give 106.
            EXPECT_EQ(Money().SkipKeyCurrency->CurrencyInAccount(), Money().SkipKeyCurrency->StartingAmount + 53);
            EXPECT_TRUE(Money().MeatKeyCurrency->IsEmpty());
            // The notice explains the exchange on the launch that makes it and stays away on the
            // next.
            EXPECT_EQ(NoticeUI::Instance->IsVisible(), isFirstLaunch);
            if (isFirstLaunch)
                player.Screenshot("retired-keys");
        });
}

TEST_F(BalanceTest, TheFirstPredatorsObjectiveRecommendsMoreDamage)
{
    for (const bool isHunting : {false, true}) {
        // Index 5 is the hunting objective and 4 the one before it, so the pair shows that the
        // recommendation starts exactly there.
        Seed("CurrentObjectiveIndex", isHunting ? "5" : "4");
        Start([=](Player& player) {
            player.Advance(2);
            EXPECT_EQ(Assets::Load<UpgradableStatSo>("Player Damage")->NeedToShowRecommendedTier(), isHunting);
        });
    }
}

TEST_F(BalanceTest, ASubAreaIsAnnouncedByItsOwnName)
{
    Start([](Player& player) {
        LevelManager::Instance->LoadChapter(ChapterId::Chapter2);
        player.Advance(1);
        WaitForControl(player);
        player.WalkTo({-1, 0, -4});
        player.Advance(11);
        // The walk from z = -4 to z = 4 crosses into the sub-area, and the wait for the banner
        // begins only after it.
        player.WalkTo({-1, 0, 4});
        ASSERT_TRUE(player.StepUntil([] { return AreaInfoPopupUI::Instance->IsVisible(); }, 2))
            << AreaDetectorManager::Instance->CurrentArea.ToString() << " "
            << AreaDetectorManager::Instance->ShouldShowPopupForCurrentAreaChange << " " << player.Position().z;
        player.Advance(0.5);
        player.Screenshot("sub_area_banner");
        EXPECT_EQ(player.Reads("Area Banner/Title"), "Frozen Heath");
        // Checks the detected area apart from the title, so a right name on a wrong area would
        // still fail.
        EXPECT_EQ(AreaDetectorManager::Instance->CurrentArea, (SubAreaId{ChapterId::Chapter2, 1, 1}));
    });
}

TEST_F(BalanceTest, AQuestsShellsRideInTheCargoWithoutTakingItsSpace)
{
    Seed("Experience_save_data", "200");
    // Strong enough for the urchins of the marsh.
    Seed("PlayerDamage", "20");
    Seed("PlayerHealth", "20");
    Seed("PlayerCargo", "30");
    Start([](Player& player) {
        const auto patrol = Assets::Load<MultiSideQuest>("Ch1 - Marsh Patrol - Multi");
        // Loaded as the shared asset, so the balance read from it is the one that the quest fills.
        const auto shells = Assets::Load<QuestCurrency>("Lost Shell Currency");
        WaitForControl(player);
        patrol->StartQuest(true);
        EXPECT_EQ(patrol->CurrentObjective()->Title(), "Collect 4 Lost Shells");
        const CargoStorage& cargo = *LevelController::Instance->PlayerStorage;
        player.Advance(1.5);
        // This notice may or may not be showing by now; if it is, it has to go before the hunt
        // begins.
        if (player.Sees("Target Detected/Continue"))
            player.Tap("Target Detected/Continue");
        // Places the player three units short of the zone's centre.
        Teleport(player, SceneObject::Find("Urchin Zone")->GetTransform()->Position() - Vec3{0, 0, 3});
        // The result is kept rather than asserted at once, so the screenshot is taken after a
        // failed hunt too.
        const bool ready = player.HuntUntil("Urchin Zone", [&] { return patrol->IsReadyToCollect(); });
        player.Screenshot("quest_shells_hunt");
        ASSERT_TRUE(ready) << shells->CurrencyInAccount() << " " << patrol->GetProgressText() << " "
                           << EnumName(patrol->CurrentStatus());
        player.Screenshot("quest_shells");
        EXPECT_EQ(shells->CurrencyInAccount(), 4);
        EXPECT_TRUE(cargo.HasQuestItem(shells));
        EXPECT_FALSE(shells->TakesCargoSpace());
        // The lookup by name must return the very asset the quest uses, since a second copy would
        // have a balance of its own.
        EXPECT_EQ(CollectibleItemDataManager::Instance->GetCollectibleItemData("Lost Shell Currency"), shells);
    });
}

TEST_F(BalanceTest, ABottleRewardWithoutAPickupDropsNothing)
{
    Start([](Player& player) {
        // Adds a bottle that has an icon but names no pickup; it must be in place before the load
        // below.
        Content::AddFile("t/Pickupless Bottle.yaml", "{asset: MainQuestItem, m_Icon: icons/bottle}");
        MainQuestItemRewardData reward;
        reward.SetMainQuestItem(Assets::Load<MainQuestItem>("t/Pickupless Bottle"));
        // With an origin given, the missing pickup is the one thing left to complain about.
        reward.SetRewardDropOriginPosition(player.Position());
        const size_t before = FindComponents<BaseCollectible>().size();
        // Must be announced before GiveReward, which logs it.
        player.ExpectError("has nothing to drop");
        reward.GiveReward();
        player.Advance(0.5);
        EXPECT_EQ(FindComponents<BaseCollectible>().size(), before);
    });
}

TEST_F(BalanceTest, ABottleRewardIsThrownFromAboveAndAheadOfItsOrigin)
{
    Start([](Player& player) {
        MainQuestItemRewardData reward;
        reward.SetMainQuestItem(Assets::Load<MainQuestItem>("objectives/mainquest/Bottle1"));
        // No origin is set here on purpose: the reward reports that and falls back to the surface
        // under the player.
        player.ExpectError("Drop Position is not set");
        const std::vector<Ref<BaseCollectible>> before = FindComponents<BaseCollectible>();
        reward.GiveReward();
        // Read right after the throw, with no step in between, so neither the player nor the
        // bottle has moved yet.
        const Vec3 origin = LevelController::Instance->PlayerLocomotion->GetPlayerSurfacePos();
        std::vector<Ref<BaseCollectible>> thrown = FindComponents<BaseCollectible>();
        // Takes out the collectibles that lay in the level before, which leaves the thrown one.
        std::erase_if(thrown, [&](const Ref<BaseCollectible>& item) { return std::ranges::count(before, item) > 0; });
        ASSERT_EQ(thrown.size(), 1u);
        const Vec3 start = thrown[0]->GetTransform()->Position();
        // The bottle starts 2 above and 4 ahead of the surface point.
        EXPECT_NEAR(glm::distance(start, origin + Vec3(0, 2, 4)), 0, 0.01f);
    });
}

TEST_F(BalanceTest, PlayTimeReportsEachBucketItLeavesAndEnters)
{
    // The last bucket is never left.
    const std::pair<float, std::vector<std::string>> cases[] = {
        {299.95f, {"complete pt0_0_5", "start pt1_5_10"}},
        {41'999.95f, {}},
    };
    Start([&](Player& player) {
        for (const auto& [playTime, expected] : cases) {
            // The saved play time is replaced first, because Initialize reads it back in.
            SaveSystem::SetFloat("CumulativeTimePlayedKey", playTime);
            GamePlayDataManager::Instance->Initialize();
            // The backend keeps the records of earlier cases, so only those added after this point
            // are compared.
            const size_t before = Services::DesignEvents::Backend.Records().size();
            player.Advance(0.5);
            std::vector<std::string> reported;
            const std::vector<Json>& records = Services::DesignEvents::Backend.Records();
            for (size_t i = before; i < records.size(); ++i)
                if (records[i]["call"].AsString() == "progression" &&
                    records[i]["levels"][0].AsString() == "TimePlayed")
                    reported.push_back(records[i]["status"].AsString() + " " + records[i]["levels"][1].AsString());
            EXPECT_EQ(reported, expected) << playTime;
        }
    });
}

TEST_F(BalanceTest, PlayTimeIsSavedEveryHalfMinuteAndDeathsAtOnce)
{
    Start([](Player& player) {
        const auto saved = [] { return SaveSystem::GetFloat("CumulativeTimePlayedKey"); };
        const float first = saved();
        // Waits for a save to happen, which puts the 25 and 6 seconds below in step with the
        // saving interval.
        ASSERT_TRUE(player.StepUntil([&] { return saved() != first; }, 31));
        const float second = saved();
        // At 25 s the next save is not due; at 31 s it has happened once, with about 30 more
        // seconds in it.
        player.Advance(25);
        EXPECT_EQ(saved(), second);
        player.Advance(6);
        EXPECT_NEAR(saved() - second, 30, 0.1);

        // Far more damage than the player can survive. The death must be in the save half a second
        // later, without waiting for the next half minute.
        LevelController::Instance->PlayerEntity->TakeDamage(100'000, HealthComponent::DamageType::Normal);
        player.Advance(0.5);
        EXPECT_EQ(SaveSystem::GetInt("PlayerDeathCount"), 1);
    });
}

TEST_F(BalanceTest, AnUpgradeAWeaponAndABlessingEachRaiseDamageAndScore)
{
    Seed("SSK_BlessingsUnlocked", "1");
    Seed("Meat_save_data", "5000");
    Start([](Player& player) {
        player.Advance(4);
        const StatsManager& stats = *StatsManager::Instance;
        // The first pair is the state before any change; note() adds one pair after each of the
        // three changes.
        std::vector<std::pair<float, int>> steps{{stats.GetStatValue(StatsType::TOTAL_ATTACK), stats.OverallStatScore}};
        // Lets half a second pass so that the totals can take in the change before they are read.
        const auto note = [&] {
            player.Advance(0.5);
            steps.emplace_back(stats.GetStatValue(StatsType::TOTAL_ATTACK), stats.OverallStatScore);
        };

        PlayerUpgradeData& upgrades = *LevelController::Instance->PlayerUpgradeData();
        // Asserted because a refused upgrade would make the comparisons below meaningless.
        ASSERT_TRUE(upgrades.UpgradeStat(upgrades.AttackDamage));
        note();

        ItemEquipmentSystem& equipment = ItemInventory::Instance->m_EquipmentSystem;
        const OwnedItem club =
            ItemFactory::CreateItemRuntimeData(Assets::Load<ItemData>("Driftwood Club"), 1, Rarity::Common);
        ItemInventory::Instance->AddItem(club);
        // The slot is unlocked before the club goes into it.
        equipment.SetUnlockState(ItemEquipmentSystem::RIGHT_WEAPON_SLOT_INDEX, true);
        equipment.EquipItem(club, &equipment.EquipSlots[ItemEquipmentSystem::RIGHT_WEAPON_SLOT_INDEX]);
        note();

        player.Tap("Blessing Button");
        player.Advance(1.5f);
        player.Tap("Blessing Screen/Damage/Start");
        note();
        // Each pair is compared with the one just before it, so a change without effect cannot
        // hide behind the gain of another.
        for (size_t i = 1; i < steps.size(); ++i) {
            EXPECT_GT(steps[i].first, steps[i - 1].first) << i;
            EXPECT_GT(steps[i].second, steps[i - 1].second) << i;
        }
        player.Kill();
    });
    // The upgrade must already be in the save when the first game ends, so a new start finds tier
    // 1.
    Start([](Player&) { EXPECT_EQ(LevelController::Instance->PlayerUpgradeData()->AttackDamage->CurrentTier, 1); });
}

TEST_F(BalanceTest, ExperienceBankedAtTheNestFliesFromTheCrab)
{
    Start([](Player& player) {
        player.Advance(1);
        CurrencyController::Instance->AddCurrency(Money().XpCurrency, 12, player.Position());
        player.Advance(0.25);
        // Checked at the same quarter second as in the meat test, while the coins still stand over
        // the player.
        EXPECT_GT(CoinsOver(player.Position()), 3);
    });
}
