/*
 * Plays the shop, blessing, diary, mission and inventory screens through a simulated player and
 * compares the numbers their badges report with the data behind them. Most tests first seed the
 * save and then start the game; each one changes the data by a tap or a direct call and reads the
 * badge source, the label on the screen, or both. The helpers at the top fetch a source by path,
 * or by name below a screen. Since the counts of several sources are added up on the way to the
 * HUD, many checks take a starting value and expect a difference from it. The last tests cover
 * neighbouring UI code: currency fly-ins, an empty camera focus and the inventory filter.
 */
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/save/SaveSystem.h"
#include "game/chests/rewards/RewardClaimCardView.h"
#include "game/chests/shop/ShopChestData.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/records/GameplayRecords.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/progression/blessings/BlessingItem.h"
#include "game/progression/diary/DiaryUI.h"
#include "game/progression/missions/AchievementCollection.h"
#include "game/progression/missions/MissionCenterManager.h"
#include "game/progression/missions/MissionCenterUI.h"
#include "game/shops/catalogue/ShopData.h"
#include "game/shops/chests/ShopChestSection.h"
#include "game/shops/deals/DealSection.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "game/shops/screen/ShopUI.h"
#include "game/ui/badges/INotificationBadge.h"
#include "game/ui/camera/FocusCameraController.h"
#include "game/ui/currency/CurrencyController.h"
#include "game/ui/widgets/FilterButtonController.h"
#include "tests/support/GameTest.h"

using namespace Pelanor;

namespace {

using BadgeSourceTest = GameTest;

// The path has to lead to an object that carries a badge source, because the result is used
// without a check. For sources inside a screen that may be closed, use BadgeIn.
int BadgeOf(std::string_view path)
{
    return SceneObject::Find(path)->GetComponent<INotificationBadge>()->NumberOfNotification();
}

/// Sources that are hidden with their screen cannot be found by path.
int BadgeIn(Ref<Component> screen, std::string_view name)
{
    // Searches below the screen's transform instead of by path. A name that is not found gives -1,
    // which is no real count, so a renamed object also fails a check that expects 0.
    const Ref<Transform> found = screen->GetTransform()->FindDescendant(name);
    return found ? found->GetComponent<INotificationBadge>()->NumberOfNotification() : -1;
}

// Reads the shop instance at the moment of the call. The shop has to exist by then but need not be
// open: the chest test calls this before it taps the shop button.
int ShopBadge(std::string_view name) { return BadgeIn(ShopUI::Instance, name); }

int DamageBlessingBadge()
{
    // Blessing items are told apart by the name of their scene object. If none is called "Damage"
    // the result is -1, which matches neither the lit state (1) nor the unlit one (0).
    for (const Ref<BlessingItem>& item : FindComponents<BlessingItem>())
        if (item->GetSceneObject()->Name() == "Damage")
            return item->GetComponent<INotificationBadge>()->NumberOfNotification();
    return -1;
}

} // namespace

TEST_F(BadgeSourceTest, ChestBadgesCountTheAdsLeftToday)
{
    // The seed comes before Start, so the callback already runs in a game that has this value in
    // its save.
    Seed("SSK_ShopButtonUnlock", "1");
    Start([](Player& player) {
        player.Advance(1);
        const std::vector<Ref<ShopChestData>>& chests = PurchaseManager::Instance->ShopData()->m_ShopChests;
        // Uses up the ads of every chest first. The chests then add nothing, and what the shop
        // still counts is the baseline that later checks build on.
        for (const Ref<ShopChestData>& chest : chests)
            chest->SetAdWatched(chest->m_PerDayAdLimit);
        player.Advance(0.1);
        // The free pearl pack and the meat gift of the day wait too.
        const int packs = ShopBadge("Pearls Tab") + ShopBadge("Supplies Tab");
        EXPECT_EQ(packs, 2);
        EXPECT_EQ(BadgeOf("Shop Screen"), packs);

        // Two ads are to be left over, so the chest must allow at least two a day. With a limit of
        // 3 the next line sets 1 as watched, which leaves 2; a limit of 1 would give -1. The
        // iterator is dereferenced unchecked, so the shop data must hold such a chest.
        const Ref<ShopChestData> free = *std::ranges::find_if(chests, [](auto& c) { return c->m_PerDayAdLimit > 1; });
        free->SetAdWatched(free->m_PerDayAdLimit - 2);
        player.Advance(0.1);
        // The two packs and the two ads left add up to 4 here, and the label on the button has to
        // read the same number as the source.
        EXPECT_EQ(BadgeOf("Shop Screen"), packs + 2);
        EXPECT_TRUE(player.Sees("Shop Button/Notification/Dot"));
        EXPECT_EQ(player.Reads("Shop Button/Notification/Dot/Count"), std::to_string(packs + 2));

        player.Tap("Shop Button");
        // The instance is tested before its visibility, so the condition can be polled while there
        // is no shop yet.
        ASSERT_TRUE(player.StepUntil([] { return ShopUI::Instance && ShopUI::Instance->IsVisible(); }, 3));
        player.Advance(1);
        // Each card follows its own chest.
        for (const char* card : {"Chests Section/Cards/Reef", "Chests Section/Cards/Pearl"}) {
            const Ref<SceneObject> object = SceneObject::Find(card);
            ASSERT_TRUE(object);
            // Compares which chest object the card shows, not its name, so the check holds
            // whichever of the two cards carries the chest with ads left.
            const Ref<ShopChestData> shown = object->GetComponent<ShopChestUI>()->ShopChestData();
            EXPECT_EQ(BadgeOf(card), shown == free ? 2 : 0) << card;
        }
        EXPECT_EQ(ShopBadge("Chests"), 2);
        // The Royal card must stay at 0 while the section counts 2, so the chest picked above
        // cannot be the one on this card.
        EXPECT_EQ(BadgeOf("Chests Section/Cards/Royal"), 0);
        player.Screenshot("shop_chest_badges");
        // One more ad watched: the card and the bar's badge both fall by one.
        free->SetAdWatched(free->m_PerDayAdLimit - 1);
        player.Advance(0.1);
        // Of the two ads one is left, so the total goes from 4 to 3. Using up the last one below
        // brings it back to the 2 packs.
        EXPECT_EQ(BadgeOf("Shop Screen"), packs + 1);
        EXPECT_EQ(player.Reads("Shop Button/Notification/Dot/Count"), std::to_string(packs + 1));
        free->SetAdWatched(free->m_PerDayAdLimit);
        player.Advance(0.1);
        EXPECT_EQ(BadgeOf("Shop Screen"), packs);
    });
}

// The meat packs need no unlocking, so the pearls badge leaves the gift out; the supplies tab counts it from the start,
// and every badge on the way to it agrees.
TEST_F(BadgeSourceTest, TheMeatGiftLightsEveryBadgeThatLeadsToIt)
{
    Seed("SSK_ShopButtonUnlock", "1");
    Start([](Player& player) {
        player.Advance(1);
        EXPECT_EQ(ShopBadge("Supplies Tab"), 1) << "before the tab is first opened";
        // Both counts are taken while the gift is still waiting. The checks after the claim
        // compare against them, so they do not depend on how much else the shop has to offer.
        const int pearls = ShopBadge("Pearls Tab");
        const int bar = BadgeOf("Shop Screen");
        EXPECT_EQ(player.Reads("Shop Button/Notification/Dot/Count"), std::to_string(bar));

        player.Tap("Shop Button");
        ASSERT_TRUE(player.StepUntil([] { return ShopUI::Instance && ShopUI::Instance->IsVisible(); }, 3));
        player.Advance(1);
        // The supplies tab is reached through the treasury section, so the section has to be
        // opened first.
        player.Tap("Nav/Treasury");
        player.Advance(0.5);
        player.Tap("Supplies Tab");
        player.Advance(0.6);
        EXPECT_TRUE(player.Sees("Supplies Tab/Notification/Dot"));
        // The section's label adds the pearls tab and the supplies tab. With one pearl pack
        // waiting it reads 2 now and 1 once the gift has been collected.
        EXPECT_EQ(player.Reads("Nav/Treasury/Notification/Dot/Count"), std::to_string(pearls + 1));
        player.Screenshot("shop_meat_gift_badges");
        // The gift goes through the buy button and then the reward panel. The badges are read
        // after both steps and some time to settle.
        player.Tap("Meat Group/Pack 0/Buy");
        player.Tap("Reward Panel/Collect", 5);
        player.Advance(1);
        EXPECT_EQ(ShopBadge("Supplies Tab"), 0);
        EXPECT_FALSE(player.Sees("Supplies Tab/Notification/Dot"));
        EXPECT_EQ(player.Reads("Nav/Treasury/Notification/Dot/Count"), std::to_string(pearls));
        // One collected gift takes exactly one off at each level: the tab goes from 1 to 0, the
        // section from pearls + 1 to pearls, and the bar from its starting count to one less.
        EXPECT_EQ(BadgeOf("Shop Screen"), bar - 1);
    });
}

TEST_F(BadgeSourceTest, ABlessingBadgeLightsWhileItCanStart)
{
    Seed("SSK_BlessingsUnlocked", "1");
    Start([](Player& player) {
        player.Advance(4);
        player.Tap("Blessing Button");
        player.Advance(1.5f);
        // The number comes from the source and the dot from what the player can see. Both are
        // checked, before and after the start, because a right count could still leave a wrong dot
        // on the screen.
        EXPECT_EQ(DamageBlessingBadge(), 1);
        EXPECT_TRUE(player.Sees("Blessing Screen/Damage/Start/Notification/Dot"));
        player.Screenshot("blessing_badges");
        player.Tap("Blessing Screen/Damage/Start");
        player.Advance(1);
        EXPECT_EQ(DamageBlessingBadge(), 0);
        EXPECT_FALSE(player.Sees("Blessing Screen/Damage/Start/Notification/Dot"));
    });
}

TEST_F(BadgeSourceTest, DealCardsAndTheShopCountOnlyClaimableDeals)
{
    Seed("SSK_ShopButtonUnlock", "1");
    Seed("Experience_save_data", "400");
    Start([](Player& player) {
        player.Advance(2);
        ShopUI::Instance->PlayShow();
        player.Advance(1.5f);
        DealPacksList& deals = *PurchaseManager::Instance->ShopData()->m_DealPacksData;
        // Counts anew at each call from the live deal lists, so the result follows the changes
        // made further down. A deal adds 1 when it is both active and claimable, and 0 otherwise.
        const auto claimable = [&] {
            int count = 0;
            for (const auto* list : {&deals.m_MandatoryDeals, &deals.m_OtherDeals})
                for (const DealPackPtr& deal : *list)
                    count += deal->IsActiveDeal && deal->CanClaim;
            return count;
        };
        // Two deals are taken out of the count below, so at least two have to be claimable at the
        // start.
        ASSERT_GT(claimable(), 1);
        EXPECT_EQ(ShopBadge("Deals Ready"), claimable());
        EXPECT_EQ(ShopBadge("Deal 0"), 1);
        // The section's button shows what the bar's shop badge counts for it.
        EXPECT_EQ(player.Reads("Nav/Deals/Notification/Dot/Count"), std::to_string(claimable()));
        player.Screenshot("shop_deal_badges");

        // Kept as a number because claimable() itself changes with the next steps. Starting from
        // 3, the shop has to show 2 after the first deal is claimed and 1 after the second is made
        // inactive.
        const int before = claimable();
        const Ref<Transform> card = ShopUI::Instance->GetTransform()->FindDescendant("Deal 0");
        const DealPackPtr first = card->GetComponent<DealPackUI>()->DealPack();
        // Recording the claim and refreshing the values takes the deal out of the claimable ones.
        // No time is advanced before the checks, so the card, the section and the label have to
        // follow within these calls.
        first->UpdateLastClaim();
        first->RefreshValues();
        EXPECT_EQ(ShopBadge("Deal 0"), 0);
        EXPECT_EQ(ShopBadge("Deals Ready"), before - 1);
        EXPECT_EQ(player.Reads("Nav/Deals/Notification/Dot/Count"), std::to_string(before - 1));

        // Claimable but not active: its own card still lights, the shop does not count it.
        const DealPackPtr second =
            ShopUI::Instance->GetTransform()->FindDescendant("Deal 1")->GetComponent<DealPackUI>()->DealPack();
        second->IsActiveDeal = false;
        // The flag above is set directly on the deal, so the event is raised by hand to make the
        // badges count again.
        second->OnCanClaimStateChange.Raise();
        EXPECT_EQ(ShopBadge("Deals Ready"), before - 2);
        EXPECT_EQ(ShopBadge("Deal 1"), 1);
    });
}

TEST_F(BadgeSourceTest, DiaryBadgesWaitForTheSubjectButTabsCountEveryStep)
{
    Seed("SSK_DiaryUnlocked", "1");
    Start([](Player& player) {
        player.Advance(1);
        player.Tap("Diary Button");
        player.Advance(1);
        // The diary is looked up with inactive objects included, so it is found whether or not its
        // screen is showing. There has to be at least one, as the first is taken unchecked.
        EXPECT_EQ(BadgeIn(FindComponents<DiaryUI>(Inactive::Include).front(), "Creatures"), 0);
        // A single record update of 100 kills stands in for the fights. It passes several steps in
        // one go, which shows that the tab counts steps and not creatures: one kind of enemy gives
        // 3.
        GameplayRecords::Instance->UpdateKillSpecificEnemyRecord(Assets::Load<EnemyEntityData>("Snail Data"), 100);
        player.Advance(0.1);
        // Three steps of the snail's ladder are reached at once.
        EXPECT_EQ(BadgeIn(FindComponents<DiaryUI>(Inactive::Include).front(), "Creatures"), 3);
        EXPECT_EQ(player.Reads("Creatures Tab/Notification/Dot/Count"), "3");
        // Kills belong to the creatures, so the gear tab must neither count them nor show its dot.
        EXPECT_EQ(BadgeIn(FindComponents<DiaryUI>(Inactive::Include).front(), "Gear"), 0);
        EXPECT_FALSE(player.Sees("Gear Tab/Notification/Dot"));
        player.Screenshot("diary_badges");
    });
}

TEST_F(BadgeSourceTest, MissionTabsFollowTheirOwnCollections)
{
    Seed("SSK_MissionCenterUnlocked", "1");
    Start([](Player& player) {
        const Ref<MissionCenterManager> missions = MissionCenterManager::Instance;
        // No tap opens the mission screen here: the test waits for it to appear by itself after
        // the start.
        ASSERT_TRUE(
            player.StepUntil([] { return MissionCenterUI::Instance && MissionCenterUI::Instance->IsVisible(); }, 8));
        player.Advance(1.5f);
        EXPECT_EQ(BadgeIn(MissionCenterUI::Instance, "Gifts Tab"),
                  missions->AttendanceBonusCollection->CountCollectableRewards());
        // The check above would also pass with 0 on both sides; the fixed number makes sure that a
        // gift really is waiting.
        EXPECT_EQ(BadgeIn(MissionCenterUI::Instance, "Gifts Tab"), 1);
        const int daily = BadgeIn(MissionCenterUI::Instance, "Daily Tab");
        EXPECT_EQ(daily, missions->DailyAchievements->CountCollectableRewards());
        // The count after this claim is compared with the collection and not with one less than
        // before. Claiming a task takes one reward away but its points can make a chest
        // collectable, in which case the number stays the same.
        player.Tap("Mission Screen/Daily/Claim");
        player.Advance(1.5f);
        // The task is collected, and its points reach the first chest.
        EXPECT_EQ(BadgeIn(MissionCenterUI::Instance, "Daily Tab"),
                  missions->DailyAchievements->CountCollectableRewards());
        // The HUD button sums the three tabs.
        const int before = MissionCenterUI::Instance->GetComponent<INotificationBadge>()->NumberOfNotification();
        EXPECT_EQ(before, missions->CountCollectableRewards());
        // Sets the first day's gift as collected directly in the data. The tab, the sum and the
        // dot are read without advancing time, so they have to react to the setter itself.
        missions->AttendanceBonusCollection->BonusData[0].SetIsCollected(true);
        EXPECT_EQ(BadgeIn(MissionCenterUI::Instance, "Gifts Tab"), 0);
        EXPECT_EQ(MissionCenterUI::Instance->GetComponent<INotificationBadge>()->NumberOfNotification(), before - 1);
        EXPECT_FALSE(player.Sees("Gifts Tab/Notification/Dot"));
        // The next day lights the tab as soon as it unlocks.
        missions->AttendanceBonusCollection->BonusData[1].SetIsUnlocked(true);
        // The first day stays collected, so this 1 comes from the second day alone.
        EXPECT_EQ(BadgeIn(MissionCenterUI::Instance, "Gifts Tab"), 1);
    });
}

TEST_F(BadgeSourceTest, EveryKindOfCurrencyReachesTheAccountAndAnEmptyFocusStillCallsBack)
{
    Start([](Player& player) {
        player.Advance(1);
        // A ticket has no label to fly to; it is booked at once.
        const Ref<Currency> tickets = Assets::Load<Currency>("Dungeon Ticket Currency");
        const int64_t before = tickets->CurrencyInAccount();
        // The account is read right after the call with no time advanced, so a booking that waited
        // for an animation would fail here.
        CurrencyController::Instance->AddCurrencyParticleDump(tickets, 3, Vec3(0));
        EXPECT_EQ(tickets->CurrencyInAccount(), before + 3);

        bool done = false;
        // Remembered to show that a focus without targets leaves the camera alone, including half
        // a second later.
        const Ref<VirtualCamera> leader = VirtualCamera::Leader();
        // With no targets there is no camera move whose end could trigger the callback, yet it
        // still has to run, and before Focus returns. Callers that wait for it would otherwise
        // never go on.
        FocusCameraController::Focus(std::vector<Ref<Transform>>{}, 1, {Owner::Process(), [&] { done = true; }});
        EXPECT_TRUE(done);
        player.Advance(0.5);
        EXPECT_EQ(VirtualCamera::Leader(), leader);
    });
}

TEST_F(BadgeSourceTest, TheFlyInBooksEachCurrencyItsOwnWayAndCallsBackOnceBooked)
{
    Start([](Player& player) {
        player.Advance(1);
        const CurrencyManager& money = *CurrencyManager::Instance;
        int calls = 0;
        // The same action is handed to all three fly-ins, so the counter is a running total: 1, 2
        // and then 3. It refers to a local variable, and the test ends only after waiting for the
        // last call.
        const Action counted{Owner::Process(), [&] { ++calls; }};

        // Experience: the call comes back at once, the account fills as the coins arrive.
        const int64_t xp = money.XpCurrency->CurrencyInAccount();
        CurrencyController::Instance->AddCurrency(money.XpCurrency, 3, player.Position(), true, {}, counted);
        EXPECT_EQ(calls, 1);
        // After 0.6 nothing has been booked yet; after another 0.2 the full 3 have. Together the
        // two checks pin the booking to that window.
        player.Advance(0.6);
        EXPECT_EQ(money.XpCurrency->CurrencyInAccount(), xp);
        player.Advance(0.2);
        EXPECT_EQ(money.XpCurrency->CurrencyInAccount(), xp + 3);

        // A trinket has no counter of the HUD: booked at once.
        const Ref<Currency> glass = Assets::Load<Currency>("Sea Glass Currency");
        const int64_t pieces = glass->CurrencyInAccount();
        CurrencyController::Instance->AddCurrency(glass, 2, player.Position(), true, {}, counted);
        EXPECT_EQ(glass->CurrencyInAccount(), pieces + 2);
        EXPECT_EQ(calls, 2);

        // A ticket on its card: booked at once, but the call waits for the card to reach the dungeon button.
        const Ref<Currency> tickets = money.DungeonTicketCurrency;
        // The card is built under a canvas of its own, so the fly-in has a real card with a
        // position to start from.
        const Ref<RewardClaimCardView> card =
            InstantiateYaml("{rect: {}, Canvas: {}, children: [{name: Card, prefab: rewards/claim_card}]}")
                ->GetComponentInChildren<RewardClaimCardView>();
        card->Init(std::make_shared<CurrencyRewardData>(tickets, 4), RewardProcessType::IgnoreGiving);
        player.Step();
        // Read after the card has been set up, so that the difference measures the fly-in's
        // booking alone.
        const int64_t held = tickets->CurrencyInAccount();
        CurrencyController::Instance->AddCurrency(tickets, 4, card->GetTransform()->Position(), false, card, counted);
        EXPECT_EQ(tickets->CurrencyInAccount(), held + 4);
        EXPECT_EQ(calls, 2);
        // The tickets are already in the account while the counter still stands at 2. The third
        // call has to come later, within the time allowed here.
        EXPECT_TRUE(player.StepUntil([&] { return calls == 3; }, 4));
    });
}

TEST_F(BadgeSourceTest, ADiaryTabSourceSkipsUnassignedCollectionsAndCountsWithoutItsBadge)
{
    Start([](Player& player) {
        player.Advance(1);
        // The kills are recorded before the tab exists, so its source has to count from the stored
        // records and cannot rely on hearing the update.
        GameplayRecords::Instance->UpdateKillSpecificEnemyRecord(Assets::Load<EnemyEntityData>("Snail Data"), 100);
        // The tilde is YAML's null, so the first collection is unassigned and the second one is
        // real. The object also has no children, hence no badge to draw the count on.
        const Ref<SceneObject> tab =
            InstantiateYaml("{name: Loose Tab, NotificationEnemyDiaryTab: {m_Collections: [~, Creature Pages]}}");
        const Ref<INotificationBadge> source = tab->GetComponent<INotificationBadge>();
        EXPECT_EQ(source->NumberOfNotification(), 3);
        // The missing badge is reported exactly once and does not keep the source from counting.
        EXPECT_EQ(player.Logged(LogLevel::Warning, "[NotificationEnemyDiaryTab] Badge unavailable, skipping refresh."),
                  1);
        source->Deinitialize();
        EXPECT_FALSE(source->IsInitialized());
    });
}

TEST_F(BadgeSourceTest, AResetFilterClosesItsListForTapsAndTheNextTapOpensIt)
{
    Seed("SSK_InventoryButtonUnlock", "1");
    Start([](Player& player) {
        player.Advance(1);
        player.Tap("Inventory Button");
        player.Advance(1);
        const Ref<FilterButtonController> filter = FindComponents<FilterButtonController>(Inactive::Include).front();
        // The filter is switched on by hand; the check below then makes sure that its parents are
        // active too.
        filter->GetSceneObject()->SetActive(true);
        player.Advance(0.2);
        ASSERT_TRUE(filter->GetSceneObject()->IsActiveInHierarchy());
        const Ref<Transform> options = filter->GetTransform()->Find("Options");
        // Counts the items whose button takes taps. Inactive items are searched as well, so a
        // closed list gives 0 because its buttons are off and not because they were not found.
        const auto tappable = [&] {
            int count = 0;
            for (const Ref<DropdownItem>& item : options->GetComponentsInChildren<DropdownItem>(Inactive::Include))
                count += item->m_Button->IsInteractable();
            return count;
        };
        filter->ToggleOptions();
        player.Advance(0.4);
        EXPECT_EQ(tappable(), 6);
        EXPECT_NEAR(RectOf(options)->Size().y, 730, 0.5f);
        player.Screenshot("inventory_filter_open");
        // The reset is checked without advancing time: the taps, the height (730 down to 120) and
        // the alpha all have to be closed at once, unlike the toggle, which is given 0.4 to open.
        filter->ResetFilter();
        EXPECT_EQ(tappable(), 0);
        EXPECT_NEAR(RectOf(options)->Size().y, 120, 0.5f);
        EXPECT_EQ(options->GetComponent<CanvasGroup>()->Alpha(), 0);
        // Closed by the reset, the list opens again at the next tap.
        filter->ToggleOptions();
        player.Advance(0.4);
        EXPECT_EQ(tappable(), 6);
        // Interactable buttons are not enough, since the list's group also has to let taps reach
        // them again after the reset.
        EXPECT_TRUE(options->GetComponent<CanvasGroup>()->BlocksRaycasts);
    });
}
