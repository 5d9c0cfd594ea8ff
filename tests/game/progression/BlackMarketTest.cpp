#include "game/progression/market/BlackMarket.h"
#include "engine/ui/Button.h"
#include "game/data/currencies/Currency.h"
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
        controller->StartAction();
        player.Advance(3);
        player.Screenshot("market-reveal");
        player.Advance(4);
        ASSERT_TRUE(stall->CanInteract());

        Teleport(player, stall->GetTransform()->Position() - Vec3(0, 0, 1));
        player.Advance(2);
        EXPECT_EQ(player.Reads("Stall/Interaction/Canvas/Market Progress/Label"), "0/12");
        player.Screenshot("market-stall");
        player.Tap("Stall/Interaction/Button");
        player.Advance(1);
        // Below the cap there is no level button, and the rows take its room.
        EXPECT_FALSE(player.Sees("Market Screen/Level Up"));
        player.Screenshot("market-open");
        for (int i = 0; i < 100 && controller->RowToFocus(); ++i)
            controller->RowToFocus()->GetButton()->OnClick.Raise();
        player.Advance(1);
        player.Screenshot("market");
        player.Tap("Market Screen/Level Up/Buy");
        player.Advance(10);
        EXPECT_EQ(controller->UpgradeData()->CurrentMarketLevel(), 2);
        player.Screenshot("market-level-2");
        EXPECT_TRUE(controller->RowToFocus());
        EXPECT_TRUE(player.CanTap("Market Screen/Close"));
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
