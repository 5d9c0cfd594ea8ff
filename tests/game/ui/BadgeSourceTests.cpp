#include "game/chests/shop/ShopChestData.h"
#include "game/progression/blessings/BlessingItem.h"
#include "game/shops/catalogue/ShopData.h"
#include "game/shops/chests/ShopChestSection.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "game/shops/screen/ShopUI.h"
#include "game/ui/badges/INotificationBadge.h"
#include "tests/support/GameTest.h"

using namespace Pelanor;

namespace {

using BadgeSourceTest = GameTest;

int BadgeOf(std::string_view path)
{
    return SceneObject::Find(path)->GetComponent<INotificationBadge>()->NumberOfNotification;
}

int DamageBlessingBadge()
{
    for (const Ref<BlessingItem>& item : FindComponents<BlessingItem>())
        if (item->GetSceneObject()->Name() == "Damage")
            return item->GetComponent<INotificationBadge>()->NumberOfNotification;
    return -1;
}

} // namespace

TEST_F(BadgeSourceTest, ChestBadgesCountTheAdsLeftToday)
{
    Seed("SSK_ShopButtonUnlock", "1");
    Start([](Player& player) {
        player.Advance(1);
        const std::vector<Ref<ShopChestData>>& chests = PurchaseManager::Instance->ShopData()->m_ShopChests;
        for (const Ref<ShopChestData>& chest : chests)
            chest->SetAdWatched(chest->m_PerDayAdLimit);
        player.Advance(0.1);
        EXPECT_EQ(BadgeOf("Shop Button"), 0);
        EXPECT_FALSE(player.Sees("Shop Button/Notification/Dot"));

        const Ref<ShopChestData> free = *std::ranges::find_if(chests, [](auto& c) { return c->m_PerDayAdLimit > 1; });
        free->SetAdWatched(free->m_PerDayAdLimit - 2);
        player.Advance(0.1);
        EXPECT_EQ(BadgeOf("Shop Button"), 2);
        EXPECT_TRUE(player.Sees("Shop Button/Notification/Dot"));

        player.Tap("Shop Button");
        ASSERT_TRUE(player.StepUntil([] { return ShopUI::Instance && ShopUI::Instance->IsVisible(); }, 3));
        player.Advance(1);
        // Each card follows its own chest.
        for (const char* card : {"Chests Section/Cards/Reef", "Chests Section/Cards/Pearl"}) {
            const Ref<SceneObject> object = SceneObject::Find(card);
            ASSERT_TRUE(object);
            const Ref<ShopChestData> shown = object->GetComponent<ShopChestUI>()->ShopChestData();
            EXPECT_EQ(BadgeOf(card), shown == free ? 2 : 0) << card;
        }
        player.Screenshot("shop_chest_badges");
        free->SetAdWatched(free->m_PerDayAdLimit);
        player.Advance(0.1);
        EXPECT_EQ(BadgeOf("Shop Button"), 0);
    });
}

TEST_F(BadgeSourceTest, ABlessingBadgeLightsWhileItCanStart)
{
    Seed("SSK_BlessingsUnlocked", "1");
    Start([](Player& player) {
        player.Advance(4);
        player.Tap("Blessing Button");
        player.Advance(1.5f);
        EXPECT_EQ(DamageBlessingBadge(), 1);
        EXPECT_TRUE(player.Sees("Blessing Screen/Damage/Start/Notification/Dot"));
        player.Screenshot("blessing_badges");
        player.Tap("Blessing Screen/Damage/Start");
        player.Advance(1);
        EXPECT_EQ(DamageBlessingBadge(), 0);
        EXPECT_FALSE(player.Sees("Blessing Screen/Damage/Start/Notification/Dot"));
    });
}
