#include "game/chests/welcome/WelcomeBackRewardController.h"
#include "game/data/currencies/Currency.h"
#include "tests/support/GameTest.h"

using namespace Pelanor;

class WelcomeBackTest : public GameTest {};

TEST_F(WelcomeBackTest, ThirteenHoursAwayOfferTwoIntervalsOnce)
{
    Start([](Player& player) {
        const Ref<WelcomeBackRewardController> controller = WelcomeBackRewardController::Instance;
        const Ref<Currency> tickets = controller->Rewards()[0].Currency();
        tickets->DeductFromAccount(tickets->CurrencyInAccount());
        player.Advance(3);
        player.Minimise(13 * 3600);
        player.Advance(5);
        EXPECT_EQ(tickets->CurrencyInAccount(), 0);

        player.Tap("Welcome Back/Collect");
        player.Advance(3);
        EXPECT_EQ(tickets->CurrencyInAccount(), 2);
        EXPECT_TRUE(controller->GetPendingRewards().empty());
        EXPECT_NEAR(controller->TryGetRemainingTime(tickets).value().TotalHours(), 5, 0.01);
        EXPECT_FALSE(controller->Reconcile(controller->LastVerifiedUtc() - 1, true));
    });
}
