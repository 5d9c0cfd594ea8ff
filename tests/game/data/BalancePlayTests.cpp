#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/pools/ParticleImagePool.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/objectives/hud/AreaInfoPopupUI.h"
#include "game/ui/currency/CurrencyController.h"
#include "game/world/areas/AreaDetectorManager.h"
#include "game/ui/popups/NoticeUI.h"
#include "tests/support/GameTest.h"

using namespace Pelanor;

namespace {

using BalanceTest = GameTest;

CurrencyManager& Money() { return *CurrencyManager::Instance; }

size_t FlyingCoins() { return FindComponents<ParticleImagePool>().size(); }

} // namespace

TEST_F(BalanceTest, MeatIsBookedAtOnceAndCountedWhenItsCoinsArrive)
{
    Start([](Player& player) {
        player.Advance(1);
        CurrencyController::Instance->AddCurrency(Money().MeatCurrency, 250, player.Position());
        EXPECT_EQ(SaveSystem::GetLong("Meat_save_data"), 250);
        player.Advance(0.5);
        EXPECT_EQ(FlyingCoins(), 15u);
        EXPECT_EQ(player.Reads("Meat Balance"), "0");
        player.Advance(1.5);
        EXPECT_EQ(FlyingCoins(), 0u);
        EXPECT_EQ(player.Reads("Meat Balance"), "250");

        Money().DiamondCurrency->AddToAccount(5);
        player.Tap("Balances/Expand");
        player.Advance(1);
        EXPECT_EQ(player.Reads("Diamond Balance"), "5");
        EXPECT_FALSE(player.Sees("Gem Blue Balance"));
        player.Screenshot("balances");
    });
}

TEST_F(BalanceTest, TheFirstRarePearlRevealsTheDrawerForGood)
{
    Start([](Player& player) {
        player.Advance(1);
        EXPECT_FALSE(player.Sees("Pearl Drawer/Handle"));
        CurrencyController::Instance->AddCurrency(Money().PearlCurrencyBlack, 3, player.Position());
        player.Advance(1.5);
        EXPECT_TRUE(player.CanTap("Pearl Drawer/Handle"));
        Money().PearlCurrencyGreen->AddToAccount(12);
        player.Screenshot("pearl-drawer-closed");
    });
    Start([](Player& player) {
        player.Tap("Pearl Drawer/Handle");
        player.Advance(0.5);
        player.Screenshot("pearl-drawer");
        EXPECT_EQ(player.Reads("Pearl Black Balance"), "3");
        EXPECT_FALSE(player.Sees("Pearl Purple Balance"));

        player.Tap("Pearl Drawer/Handle");
        player.Advance(0.5);
        EXPECT_FALSE(player.Sees("Pearl Black Balance"));
        EXPECT_TRUE(player.CanTap("Pause Button"));
    });
}

TEST_F(BalanceTest, RetiredKeysBecomeTicketsOnce)
{
    Seed("MeatKey_save_data", "3");
    Seed("hasInfinity_PearlKey_save_data", "1");
    for (const bool isFirstLaunch : {true, false})
        Start([=](Player& player) {
            player.Advance(4);
            EXPECT_EQ(Money().SkipKeyCurrency->CurrencyInAccount(), Money().SkipKeyCurrency->StartingAmount + 53);
            EXPECT_TRUE(Money().MeatKeyCurrency->IsEmpty());
            EXPECT_EQ(NoticeUI::Instance->IsVisible(), isFirstLaunch);
            if (isFirstLaunch)
                player.Screenshot("retired-keys");
        });
}

TEST_F(BalanceTest, TheFirstPredatorsObjectiveRecommendsMoreDamage)
{
    for (const bool isHunting : {false, true}) {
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
        player.WalkTo({-1, 0, 4});
        ASSERT_TRUE(player.StepUntil([] { return AreaInfoPopupUI::Instance->IsVisible(); }, 2))
            << AreaDetectorManager::Instance->CurrentArea.ToString() << " "
            << AreaDetectorManager::Instance->ShouldShowPopupForCurrentAreaChange << " " << player.Position().z;
        player.Advance(0.5);
        player.Screenshot("sub_area_banner");
        EXPECT_EQ(player.Reads("Area Banner/Title"), "Frozen Heath");
        EXPECT_EQ(AreaDetectorManager::Instance->CurrentArea, (SubAreaId{ChapterId::Chapter2, 1, 1}));
    });
}
