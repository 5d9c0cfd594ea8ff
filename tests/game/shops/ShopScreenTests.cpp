#include "engine/ui/ScrollView.h"
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/shops/screen/ShopUI.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

using ShopScreen = GameTest;

TEST_F(ShopScreen, OpensFromTheBarWithRealPrices)
{
    Seed("SSK_ShopButtonUnlock", "1");
    Seed("Experience_save_data", "400");
    Start([](Player& player) {
        player.Advance(1);
        player.Tap("Shop Button");
        player.Advance(1);
        player.Screenshot("shop_top");
        ASSERT_TRUE(ShopUI::Instance && ShopUI::Instance->IsVisible());
        ShopUI::Instance->ScrollRect()->SetVerticalPosition(0.75f);
        player.Advance(0.5);
        player.Screenshot("shop_deals");
        ShopUI::Instance->ScrollRect()->SetVerticalPosition(0.45f);
        player.Advance(0.5);
        player.Screenshot("shop_offers");
        ShopUI::Instance->ScrollRect()->SetVerticalPosition(0.2f);
        player.Advance(0.5);
        player.Screenshot("shop_bundles");
        ShopUI::Instance->ScrollRect()->SetVerticalPosition(0);
        player.Advance(0.5);
        player.Screenshot("shop_bottom");
    });
}

} // namespace
} // namespace Pelanor
