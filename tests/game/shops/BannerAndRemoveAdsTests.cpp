/*
 * Drives the banner, the remove-ads products and the rewarded-ad buttons inside a running game and
 * compares what they raise, save and show. The banner steps act on the AdManager singleton and
 * read its two events back as text, so order and repetition are checked as well as the final
 * state. The purchase test raises the products' own events, with no store dialog, and then looks
 * at the save, the manager and the banner. The button test builds its own canvas and changes the
 * ticket balance underneath it.
 */
#include "engine/platform/Screen.h"
#include "framework/save/SaveSystem.h"
#include "game/shops/ads/AdManager.h"
#include "game/shops/catalogue/ShopData.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

using Banner = GameTest;
using RemoveAds = GameTest;

/// Notes each banner event as "V1"/"V0" (up or down) and "D1"/"D0" (requested or not).
struct BannerLog : Lifetime {
    // The handlers write through the captured this and are owned by this object's Lifetime, so a
    // log has to stay where it was built; a copy would not receive the entries.
    BannerLog()
    {
        AdManager& ads = *AdManager::Instance;
        ads.BannerVisibilityChangedEvent.Subscribe(this, [this](bool up) { Note(up ? "V1" : "V0"); });
        ads.BannerAdDisplayedEvent.Subscribe(this, [this](bool asked) { Note(asked ? "D1" : "D0"); });
    }
    // Entries are joined by one space with none in front, so an act that raises both events reads
    // "V1 D1" in the order they came.
    void Note(const char* entry) { text += text.empty() ? entry : std::string(" ") + entry; }
    // Reading also empties the log, so each comparison sees only what happened since the last
    // Take.
    std::string Take() { return std::exchange(text, {}); }

    std::string text;
};

// Each change is raised once, and only what changed.
TEST_F(Banner, RaisesEachChangeOnceAndOnlyWhatChanged)
{
    Start([](Player& player) {
        AdManager& ads = *AdManager::Instance;
        const Ref<SceneObject> a = SceneObject::Create("A"), b = SceneObject::Create("B");
        Ref<SceneObject> gone = SceneObject::Create("Gone");
        BannerLog log;
        // The rows tell one continuous story: each act starts from the state the row before it
        // left, beginning with a banner that is neither requested nor suppressed. Moving or
        // dropping a row changes what the later ones must expect.
        const struct {
            const char* step;
            std::function<void()> act;
            const char* events;
            bool visible;
        } cases[] = {
            {"suppressing unrequested only records", [&] { ads.SuppressBanner(a); }, "", false},
            {"requested while suppressed", [&] { ads.ShowBanner(); }, "D1", false},
            {"the same panel twice counts once", [&] { ads.SuppressBanner(a); }, "", false},
            {"a second panel", [&] { ads.SuppressBanner(b); }, "", false},
            {"one of two leaves", [&] { ads.UnsuppressBanner(a); }, "", false},
            {"the last leaves", [&] { ads.UnsuppressBanner(b); }, "V1", true},
            {"suppressed again", [&] { ads.SuppressBanner(a); }, "V0", false},
            {"withdrawn while suppressed", [&] { ads.HideBanner(); }, "D0", false},
            {"requested with nothing in the way",
             [&] {
                 // The request was withdrawn a row earlier, so lifting the last suppression raises
                 // nothing by itself. ShowBanner then raises both events, visibility first.
                 ads.UnsuppressBanner(a);
                 ads.ShowBanner();
             },
             "V1 D1", true},
            {"a panel that will be destroyed", [&] { ads.SuppressBanner(gone); }, "V0", false},
            {"its destruction is noticed at the next look",
             [&] {
                 // The destroyed panel never calls UnsuppressBanner. The request from the earlier
                 // row still stands, so ShowBanner changes no request and there is no D1, only the
                 // V1 that comes from the suppressor being gone.
                 Destroy(gone);
                 player.Step();
                 ads.ShowBanner();
             },
             "V1", true},
            {"withdrawn", [&] { ads.HideBanner(); }, "V0 D0", false},
        };
        for (const auto& c : cases) {
            c.act();
            // The log is taken before IsBannerVisible is asked, so an event raised by the asking
            // would turn up in the next row.
            EXPECT_EQ(log.Take(), c.events) << c.step;
            EXPECT_EQ(ads.IsBannerVisible(), c.visible) << c.step;
        }
    });
}

// Expected pixels are a height in units times dpi / 160. The units grow with density: 31 at 240
// and 300 dpi, 37.5 at 390 and 44 at 640, so 240 dpi gives 31 * 1.5 = 46.5 pixels and 640 gives 44
// * 4 = 176.
TEST_F(Banner, HeightFollowsTheScreensDensity)
{
    Start([](Player&) {
        const struct {
            float dpi, pixels;
        } cases[] = {{240, 31 * 240 / 160.f}, {300, 31 * 300 / 160.f}, {390, 37.5f * 390 / 160}, {640, 44 * 4.f}};
        for (const auto& c : cases) {
            Screen::SetDpi(c.dpi);
            EXPECT_FLOAT_EQ(AdManager::GetBannerHeight(), c.pixels) << c.dpi;
        }
        // The dpi is set through a static call and would outlast the loop, so it is not left at
        // 640.
        Screen::SetDpi(0);
    });
}

// The earlier remove-ads product takes the same road as the current one, and a second purchase changes nothing.
TEST_F(RemoveAds, EitherProductRemovesAdsOnceAndTakesTheBannerDown)
{
    Start([](Player& player) {
        AdManager& ads = *AdManager::Instance;
        const Ref<NoAdPackData> pack = PurchaseManager::Instance->ShopData()->m_NoAdPackData;
        Lifetime listener;
        int removals = 0;
        pack->OnAdsRemovedPurchased.Subscribe(&listener, [&] { ++removals; });
        ads.ShowBanner();
        ASSERT_TRUE(ads.IsBannerVisible());

        // The older product's event is raised as if its purchase had just succeeded. The second
        // that follows gives any deferred work time to finish before the checks.
        pack->IAPItem_Old->OnPurchased.Raise();
        player.Advance(1);
        EXPECT_TRUE(SaveSystem::GetBool("ad_removed"));
        EXPECT_TRUE(PurchaseManager::Instance->HasPurchasedNoAds());
        EXPECT_FALSE(ads.IsBannerVisible());
        EXPECT_EQ(removals, 1);

        // By now ad_removed is saved, so the second product must not raise OnAdsRemovedPurchased
        // again and the count stays at 1.
        pack->IAPItem->OnPurchased.Raise();
        player.Advance(1);
        EXPECT_EQ(removals, 1);

        BannerLog log;
        // After the purchase even the request is ignored. A request made under suppression would
        // still raise D1, but here the log stays empty.
        ads.ShowBanner();
        EXPECT_EQ(log.Take(), "");
        EXPECT_FALSE(ads.IsBannerVisible());
    });
}

} // namespace
} // namespace Pelanor

#include "engine/ui/Button.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/ui/ads/AdButton.h"

namespace Pelanor {
namespace {

using AdButtons = GameTest;

TEST_F(AdButtons, WearTheirLookAndLockOnlyWhileAnAdLoads)
{
    Start([](Player& player) {
        // Three buttons come from one prefab and differ in their overrides: Plain has the category
        // None and its own no-ad visual, while No Tickets has an empty list of ticket visuals.
        const Ref<SceneObject> root = InstantiateYaml(R"({name: Ads Root, rect: {}, Canvas: {}, children: [
            {name: Offer, prefab: shops/ad_button, rect: {at: [0, 300]}},
            {name: Plain, prefab: shops/ad_button, rect: {at: [0, 0]}, AdButton: {m_ADCategory: None, m_NoAdVisual: [Content/Icon/Ticket]}},
            {name: No Tickets, prefab: shops/ad_button, rect: {at: [0, -300]}, AdButton: {m_SkipKeyVisuals: []}}]})");
        // Joins the names of all icons that are switched on, in a fixed order, so a button showing
        // two at once would read "VideoTicket" and fail the comparison.
        const auto look = [&](std::string_view button) {
            std::string shown;
            for (const char* icon : {"Video", "Ticket", "Waiting"})
                if (root->GetTransform()->Find(button)->FindDescendant(icon)->GetSceneObject()->IsActiveSelf())
                    shown += icon;
            return shown;
        };
        const auto tappable = [&](std::string_view button) {
            return root->GetTransform()->Find(button)->GetComponent<Button>()->Interactable();
        };
        // One counter serves all three buttons; the 2 expected below is one tap on Offer and one
        // on Plain.
        int clicks = 0;
        for (const char* button : {"Offer", "Plain", "No Tickets"})
            root->GetTransform()->Find(button)->GetComponent<AdButton>()->OnClick.Subscribe(Owner::Process(),
                                                                                            [&] { ++clicks; });
        const Ref<Currency> tickets = CurrencyManager::Instance->SkipKeyCurrency;
        // Whatever the game started with, the balance is brought to zero, so the first presses
        // find no ticket.
        tickets->DeductFromAccount(tickets->CurrencyInAccount());
        player.Advance(3.5);
        EXPECT_EQ(look("Offer"), "Video");
        // Plain shows the ticket icon with an empty balance because its m_NoAdVisual names that
        // icon. Here it is the look of a button without an ad, not a sign that a ticket is held.
        EXPECT_EQ(look("Plain"), "Ticket");

        // Without a ticket an ad loads: the hourglass, and no second press until the next refresh.
        player.Tap("Ads Root/Offer");
        EXPECT_EQ(look("Offer"), "Waiting");
        EXPECT_FALSE(tappable("Offer"));
        player.Tap("Ads Root/Plain");
        EXPECT_TRUE(tappable("Plain"));
        EXPECT_EQ(clicks, 2);
        // Nothing but time passes here, so the lock has to wear off by itself within these 3.2
        // seconds.
        player.Advance(3.2);
        EXPECT_EQ(look("Offer"), "Video");
        EXPECT_TRUE(tappable("Offer"));

        // A ticket shows at once where the button has a look for it, and a press then locks nothing.
        tickets->AddToAccount(1);
        EXPECT_EQ(look("Offer"), "Ticket");
        EXPECT_EQ(look("No Tickets"), "Video");
        player.Tap("Ads Root/Offer");
        EXPECT_EQ(look("Offer"), "Ticket");
        EXPECT_TRUE(tappable("Offer"));
        // No time is advanced after the deduction, so the look must change within the balance call
        // itself.
        tickets->DeductFromAccount(1);
        EXPECT_EQ(look("Offer"), "Video");
    });
}

} // namespace
} // namespace Pelanor
