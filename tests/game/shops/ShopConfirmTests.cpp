/*
 * Opens the two shop windows that offer a reward for watching an ad and answers them by tapping.
 * The outcome arrives through callbacks handed over with each showing, so the tests step the game
 * until a callback has changed a local value, and only then compare counts or the chosen currency.
 */
#include "engine/content/Asset.h"
#include "engine/scene/SceneObject.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/shops/screen/ConfirmWindows.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

using ShopConfirm = GameTest;

// The named object must exist and carry a T. The windows are looked up before they are shown, so
// this also has to find one that is not open.
template<class T>
Ref<T> Window(std::string_view name)
{
    return SceneObject::Find(name)->GetComponent<T>();
}

TEST_F(ShopConfirm, AnAdWindowAnswersOnceItHasClosed)
{
    Start([](Player& player) {
        const Ref<ConfirmAdWindow> window = Window<ConfirmAdWindow>("Ad Offer");
        int succeeded = 0, cancelled = 0;
        const auto reward = std::make_shared<CurrencyRewardData>(CurrencyManager::Instance->GemCurrency, 10);
        window->ShowWindow(RVAdID::Shop_Deal_Pack_Gem, reward, "Gems!", "Watch a short video for gems?",
                           {Owner::Process(), [&] { ++succeeded; }}, {Owner::Process(), [&] { ++cancelled; }});
        player.Advance(0.6);
        player.Screenshot("shop_ad_window");
        player.Tap("Ad Offer/Watch");
        ASSERT_TRUE(player.StepUntil([&] { return succeeded == 1; }, 10));
        EXPECT_EQ(cancelled, 0);
        // Checked on the very step that counted the success, so the window must already be hidden
        // when its callback runs.
        EXPECT_FALSE(window->IsVisible());

        // The same window is opened again with new callbacks. Cancelling must leave succeeded at
        // 1, and a cancel callback kept from the first showing would add to the count as well.
        window->ShowWindow(RVAdID::Shop_Deal_Pack_Gem, reward, "Gems!", "Again?",
                           {Owner::Process(), [&] { ++succeeded; }}, {Owner::Process(), [&] { ++cancelled; }});
        player.Advance(0.6);
        player.Tap("Ad Offer/Cancel");
        ASSERT_TRUE(player.StepUntil([&] { return cancelled == 1; }, 2));
        EXPECT_EQ(succeeded, 1);
    });
}

TEST_F(ShopConfirm, TheGroupWindowWaitsForAChoiceAndPaysThatOne)
{
    Start([](Player& player) {
        const Ref<ConfirmSelectableGroupCurrencyAdWindow> window =
            Window<ConfirmSelectableGroupCurrencyAdWindow>("Ad Group Offer");
        const Ref<CurrencyCollection> scrolls = Assets::Load<CurrencyCollection>("Scroll Group");
        // Stays null until the callback delivers a currency, which makes it the signal to wait for
        // below.
        Ref<Currency> chosen;
        window->ShowGroupWindow(RVAdID::RV_Offer_Scroll_Group, scrolls, 3, "Scrolls!", "Pick a scroll",
                                {Owner::Process(), [&](Ref<Currency> currency) { chosen = currency; }});
        player.Advance(0.6);
        EXPECT_FALSE(player.CanTap("Ad Group Offer/Watch")) << "no choice yet";
        player.Tap("Ad Group Offer/Choice 1");
        player.Advance(0.3);
        player.Screenshot("shop_ad_group_window");
        // Choices are numbered from zero, so Choice 1 is the second currency. The selection is
        // known before the ad is watched, and the callback must later pass on the same one.
        EXPECT_EQ(window->SelectedCurrency(), scrolls->Currencies[1]);
        player.Tap("Ad Group Offer/Watch");
        ASSERT_TRUE(player.StepUntil([&] { return chosen != nullptr; }, 10));
        EXPECT_EQ(chosen, scrolls->Currencies[1]);
    });
}

} // namespace
} // namespace Pelanor
