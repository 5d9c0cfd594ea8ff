#include "game/progression/market/BlackMarket.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/data/areas/AreaId.h"
#include "game/data/currencies/Currency.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/data/upgrades/BlackMarketUpgradeData.h"
#include "game/progression/market/BlackMarketUI.h"
#include "game/progression/market/BlackMarketUpgradeController.h"
#include "game/progression/upgrades/StructureUpgradeRows.h"
#include "tests/support/GameTest.h"

namespace Pelanor {

namespace {

TEST_F(GameTest, TheMarketIsRevealedAndSellsANewLook)
{
    Start([](Player& player) {
        const Ref<BlackMarket> stall = FindComponents<BlackMarket>(Inactive::Include).front();
        const auto controller = FindComponents<BlackMarketUpgradeController>().front();
        EXPECT_FALSE(stall->CanInteract());
        for (const char* currency : {"Meat", "Gem", "Gem Blue", "Pearl", "Diamond"})
            Assets::Load<Currency>(std::string(currency) + " Currency")->AddToAccount(5000);
        // The reveal runs only among the actions of the level-up that reaches the market's level.
        controller->StartAction();
        player.Advance(1);
        EXPECT_FALSE(stall->IsFocusComplete());
        // Reaching the level puts the flight among that level-up's actions, after the level's own screens.
        ASSERT_LT(PlayerLevelManager::Instance->CurrentPlayerXPLevel(), 3);
        Assets::Load<Currency>("Experience Currency")
            ->AddToAccount(LevelUpActionsController::Instance->GetXpNeededToReachLevel(3));
        for (int i = 0; i < 40 && !stall->CanInteract(); ++i) {
            for (const char* button : {"Level Up Reward/Claim", "Reward Panel/Collect"})
                if (player.CanTap(button))
                    player.Tap(button);
            player.Advance(0.5);
        }
        player.Screenshot("market-reveal");
        player.Advance(4);
        ASSERT_TRUE(stall->CanInteract());

        Teleport(player, stall->GetTransform()->Position() - Vec3(0, 0, 1));
        player.Advance(2);
        EXPECT_EQ(player.Reads("Stall/Interaction/Canvas/Market Progress/Label"), "0/12");
        // The badge follows the pearls that the rows cost.
        EXPECT_TRUE(stall->GetTransform()->FindDescendant("Bargain")->GetSceneObject()->IsActiveSelf());
        player.Screenshot("market-stall");
        player.Tap("Stall/Interaction/Button");
        player.Advance(1);
        // Below the cap there is no level button, and the rows take its room.
        EXPECT_FALSE(player.Sees("Market Screen/Level Up"));
        const auto frame = [&] { return RectOf(controller->GetTransform()->FindDescendant("Level Frame"))->Size().y; };
        EXPECT_FLOAT_EQ(frame(), 350);
        // The stars count the market levels bought.
        EXPECT_TRUE(player.Reads("Market Screen/This Level/Caption").ends_with(" 0"));
        EXPECT_TRUE(player.Reads("Market Screen/Next Level/Caption").ends_with(" 1"));
        player.Screenshot("market-open");
        // A stat that the first market level does not sell yet is locked, not maxed, a percentage one too.
        for (const Ref<UpgradeStatItemBlackMarket>& row : FindComponents<UpgradeStatItemBlackMarket>()) {
            const Ref<UpgradableStatSo> stat = row->Stat();
            const bool opened = controller->BlackMarketUpgradeData()->IsStatAvailableForUpgrade(stat);
            EXPECT_EQ(row->GetTransform()->Find("Lock")->GetSceneObject()->IsActiveSelf(), !opened) << stat->Name();
            EXPECT_EQ(row->GetTransform()->Find("Action")->GetSceneObject()->IsActiveSelf(), opened) << stat->Name();
        }
        // The entrance: the rows have closed up to their spacing, and the rays keep turning.
        const Ref<Transform> rays = controller->GetTransform()->FindDescendant("Rays");
        const Quat turned = rays->LocalRotation();
        player.Advance(1);
        EXPECT_NE(rays->LocalRotation(), turned);
        const Ref<Transform> rows = controller->GetTransform()->FindDescendant("Rows")->FindDescendant("Items");
        EXPECT_FLOAT_EQ(rows->GetComponent<VerticalLayout>()->Spacing, 14);
        EXPECT_TRUE(player.Sees("Market Screen/More")) << "the list's edge cuts a row, with more below it";
        // A bought row flashes, and the flash fades out again.
        const Ref<UpgradeStatItemBlackMarket> bought = controller->RowToFocus();
        const Ref<CanvasGroup> glow = bought->GetTransform()->Find("Flash")->GetComponent<CanvasGroup>();
        bought->GetButton()->OnClick.Raise();
        EXPECT_FLOAT_EQ(glow->Alpha(), 1);
        player.Advance(0.5);
        EXPECT_FLOAT_EQ(glow->Alpha(), 0);
        for (int i = 0; i < 100 && controller->RowToFocus(); ++i)
            controller->RowToFocus()->GetButton()->OnClick.Raise();
        // Past its range a row refuses even a press that reaches its button, and one it could pay for.
        const Ref<UpgradeStatItemBlackMarket> capped = controller->RowAt(0);
        const int tier = capped->Stat()->CurrentTier;
        capped->Stat()->GetCurrentTierCurrency()->AddToAccount(1'000'000);
        capped->GetButton()->OnClick.Raise();
        EXPECT_EQ(capped->Stat()->CurrentTier, tier);
        player.Advance(1);
        // The level button takes its place beside the bar, and the frame grows by as much as the rows give up.
        const auto size = [&](const char* name) {
            return RectOf(controller->GetTransform()->FindDescendant(name))->Size();
        };
        EXPECT_FLOAT_EQ(size("Progress").x, 705);
        EXPECT_FLOAT_EQ(size("Level Frame").y, 425);
        EXPECT_FLOAT_EQ(size("Rows").y, 985);
        player.Screenshot("market");
        player.Tap("Market Screen/Level Up/Buy");
        player.Advance(10);
        EXPECT_EQ(controller->BlackMarketUpgradeData()->CurrentMarketLevel(), 2);
        EXPECT_EQ(player.Reads("Market Screen/Progress/Label"), "12/30");
        // The stall's bar over its button follows the same count.
        const auto stallBar = stall->GetTransform()->FindDescendant("Market Progress")->GetComponent<Slider>();
        ASSERT_TRUE(stallBar);
        EXPECT_FLOAT_EQ(stallBar->Value(), 12.0f / 30);
        EXPECT_TRUE(player.Reads("Market Screen/This Level/Caption").ends_with(" 1"));
        player.Screenshot("market-level-2");
        EXPECT_TRUE(controller->RowToFocus());
        EXPECT_TRUE(player.CanTap("Market Screen/Close"));
    });
}

TEST_F(GameTest, TheReefMarketShowsItselfButIsBoughtOpenWithPearls)
{
    Seed("Experience_save_data", "1000");
    Seed("PearlGreen_save_data", "60");
    Start([](Player& player) {
        LevelManager::Instance->LoadChapter(ChapterId::Chapter2);
        player.Advance(1);
        WaitForControl(player);
        const Ref<BlackMarket> stall = FindComponents<BlackMarket>(Inactive::Include).front();
        ASSERT_EQ(stall->GetSceneObject()->Name(), "Reef Market");
        EXPECT_FALSE(stall->GetSceneObject()->IsActiveSelf()) << "hidden below its level";

        // Its level comes with a flight of the camera, and the market pops up; the stall stays shut.
        const int level = PlayerLevelManager::Instance->CurrentPlayerXPLevel();
        ASSERT_LT(level, 30);
        Assets::Load<Currency>("Experience Currency")
            ->AddToAccount(LevelUpActionsController::Instance->GetXpNeededToReachLevel(30));
        // The level's own screens come first.
        for (int i = 0; i < 40 && !stall->IsFocusComplete(); ++i) {
            for (const char* button : {"Level Up Reward/Claim", "Reward Panel/Collect"})
                if (player.CanTap(button))
                    player.Tap(button);
            player.Advance(0.5);
        }
        ASSERT_TRUE(stall->IsFocusComplete()) << "level " << PlayerLevelManager::Instance->CurrentPlayerXPLevel();
        player.Advance(0.3);
        player.Screenshot("reef-market-reveal");
        player.Advance(4);
        const Ref<SceneObject> reef = stall->GetSceneObject();
        EXPECT_TRUE(reef->IsActiveSelf());
        EXPECT_FALSE(stall->CanInteract()) << "revealing does not open it";

        Teleport(player, reef->GetTransform()->Position() - Vec3(0, 0, 1.8f));
        ASSERT_TRUE(player.StepUntil([&] { return stall->CanInteract(); }, 8)) << "paid with green pearls";
        EXPECT_EQ(Assets::Load<Currency>("Pearl Green Currency")->CurrencyInAccount(), 20);
        // Opened, it answers the crab's next visit.
        Teleport(player, reef->GetTransform()->Position() - Vec3(0, 0, 8));
        player.Advance(1);
        Teleport(player, reef->GetTransform()->Position() - Vec3(0, 0, 1.8f));
        player.Advance(2);
        player.Screenshot("reef-market-stall");
        player.Tap("Reef Market/Interaction/Button");
        player.Advance(1);
        player.Screenshot("reef-market");
        EXPECT_EQ(player.Reads("Reef Market Screen/Progress/Label"), "0/8");
        EXPECT_EQ(SaveSystem::GetInt("BlackMarket_2_Progress"), 0);
    });
}

TEST(BlackMarketScreen, ScrollsToARowAndStaysAtTheTopWhenNothingScrolls)
{
    struct Case {
        int index;
        float content, viewport, expected;
    } cases[] = {
        {0, 1000, 500, 1},    // the first row is at the top already
        {2, 1000, 500, 0.6f}, // (90 + 10 + 0) * (2 + 0) / 500 from the top
        {9, 1000, 500, 0},    // clamped at the bottom
        {2, 500, 500, 1},     // content that fits does not scroll
        {2, 400, 500, 1},
    };
    for (const Case& c : cases) {
        const float target = BlackMarketUI::ScrollTarget(c.index, 90, 10, 0, 0, c.content, c.viewport);
        EXPECT_TRUE(std::isfinite(target));
        EXPECT_NEAR(target, c.expected, 1e-4f) << c.index << " " << c.content;
    }
}

} // namespace

} // namespace Pelanor
