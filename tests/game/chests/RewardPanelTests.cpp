/*
 * Tests the panels that show and hand out rewards: the collect panel, the shop's chest reveal, the
 * preview bubble and the gallery's reward rows. The main concern is that a reward is paid exactly
 * once, whether the panel is collected, replaced by another or cut off by a kill. A panel is
 * opened through its instance with a reward list and a process type that decides when the payment
 * is made. Balances are then compared in the account, and in places also in the save or after a
 * second Start.
 */
#include "engine/audio/Audio.h"
#include "engine/platform/Screen.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/popups/StartingPopupManager.h"
#include "game/chests/reveal/ShopTreasureRewardUI.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/chests/rewards/SimpleRewardPreviewUI.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/data/rewards/ItemRewardData.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/preview/ItemInfoPreviewUI.h"
#include "game/progression/missions/MissionCenterUI.h"
#include "tests/support/GameTest.h"

using namespace Pelanor;

namespace {

using RewardPanelTest = GameTest;

// Looked up on each call instead of being kept, since some tests kill the game and start it again,
// and a stored currency would belong to the earlier run.
Ref<Currency> Meat() { return CurrencyManager::Instance->MeatCurrency; }

std::shared_ptr<CurrencyRewardData> Reward(Ref<Currency> currency, int amount)
{
    return std::make_shared<CurrencyRewardData>(currency, amount);
}

} // namespace

TEST_F(RewardPanelTest, ASecretRewardSurvivesAKillBeforeCollect)
{
    Start([](Player& player) {
        // This process type stores the reward as soon as the panel opens but leaves the account as
        // it is, so the player sees no change until collecting.
        CollectRewardUI::Instance->Init(Reward(Meat(), 70), "Test", RewardProcessType::GiveSecretlyAtBeginning);
        player.Advance(1);
        EXPECT_EQ(Meat()->CurrencyInAccount(), 0);
        player.Tap("Reward Panel/Frontside");
        player.Advance(0.3);
        EXPECT_EQ(player.Reads("Reward Preview/Title"), Meat()->GetLocalizedName());
        player.Screenshot("reward_preview");
        // Killed with Collect never tapped, so what the next Start finds can only come from the
        // save.
        player.Kill();
    });
    // The second run reads the save left by the first. The 70 is there although the account still
    // showed 0 in that run.
    Start([](Player&) { EXPECT_EQ(Meat()->CurrencyInAccount(), 70); });
}

TEST_F(RewardPanelTest, EveryCardPlaysItsSoundAsItPops)
{
    Start([](Player& player) {
        const int before = Audio::TimesPlayed("claim");
        CollectRewardUI::Instance->Init(RewardList{Reward(Meat(), 1), Reward(Meat(), 2), Reward(Meat(), 3)}, "Test",
                                        RewardProcessType::GiveAtEnd);
        // No sound may play at Init itself; the three follow as the cards pop during the next
        // second.
        EXPECT_EQ(Audio::TimesPlayed("claim"), before);
        player.Advance(1);
        EXPECT_EQ(Audio::TimesPlayed("claim"), before + 3);
    });
}

TEST_F(RewardPanelTest, OldKeysTradedInWhileTheirCardsShowCostNothingAndAreNotPaidTwice)
{
    Start([](Player& player) {
        // The launch's own flow ends first, so that the trade below is the only one.
        ASSERT_TRUE(player.StepUntil([] { return !StartingPopupManager::Instance->IsCurrentlyRunning; }, 30));
        Currency& keys = *CurrencyManager::Instance->GemKeyCurrency;
        Currency& tickets = *CurrencyManager::Instance->SkipKeyCurrency;
        // This one key is in the account before the panel opens, so it is the one the trade may
        // take. The three below are granted but not yet shown.
        keys.AddToAccount(1);
        const int64_t before = tickets.CurrencyInAccount();
        CollectRewardUI::Instance->Init(RewardList{Reward(&keys, 3), Reward(&tickets, 2)}, "Test",
                                        RewardProcessType::GiveSecretlyAtBeginning);
        // The old key becomes a ticket while the panel still shows.
        StartingPopupManager::OnStartingPopupFlowFinished.Raise();
        player.Advance(1);
        player.Tap("Notice/Close", 5);
        player.Tap("Reward Panel/Collect", 5);
        player.Advance(1);
        // One key held, one traded away and three granted leave 3. Tickets gain 1 from the trade
        // and 2 from the panel.
        EXPECT_EQ(keys.CurrencyInAccount(), 3);
        EXPECT_EQ(tickets.CurrencyInAccount(), before + 1 + 2);
        // The save is checked as well, because the secret grant writes to it ahead of the account.
        // The trade writes in between, and must neither wipe out that grant nor cause it to be
        // added again on collect.
        EXPECT_EQ(SaveSystem::GetLong(keys.CurrencyName + "_save_data"), 3);
        EXPECT_EQ(SaveSystem::GetLong(tickets.CurrencyName + "_save_data"), before + 3);
    });
}

TEST_F(RewardPanelTest, EveryRewardIsGrantedOnceWhateverInterrupts)
{
    Start([](Player& player) {
        // Records the callbacks in the order they arrive, lower case for the first panel and upper
        // case for the second. The expected "gcGC" shows both order and count: a callback raised
        // twice or left out would change the string.
        std::string calls;
        const auto note = [&](char call) { return Action(Owner::Process(), [&calls, call] { calls += call; }); };
        const Ref<Currency> tickets = CurrencyManager::Instance->SkipKeyCurrency;
        // The amount is 0 because the endless flag is what counts here.
        const auto endless = Reward(tickets, 0);
        endless->m_GiveInfinity = true;
        RewardList many(10, Reward(Meat(), 1));
        // The list now has 13 entries, starting with a null one that the panel must cope with
        // without losing the rest.
        many.insert(many.begin(), {nullptr, endless, Reward(CurrencyManager::Instance->ResearchTicketCurrency, 3)});

        const Ref<CollectRewardUI> panel = CollectRewardUI::Instance;
        panel->Init(Reward(Meat(), 100), "First", RewardProcessType::GiveSecretlyAtBeginning, note('c'), note('g'));
        // Opened while the first panel is still up, which must finish the first one's business and
        // not drop it.
        panel->Init(many, "Second", RewardProcessType::GiveAtEnd, note('C'), note('G'));
        // The first panel's 100 is in the account at once, though nobody tapped Collect. The ten
        // from the second are still missing, since they are given at the end.
        EXPECT_EQ(Meat()->CurrencyInAccount(), 100);
        EXPECT_FALSE(player.CanTap("Reward Panel/Collect"));
        player.Advance(1);
        player.Screenshot("rewards");
        player.Tap("Reward Panel/Collect");
        player.Advance(0.9);
        player.Screenshot("rewards_flying");
        player.Advance(2);
        EXPECT_EQ(calls, "gcGC");
        EXPECT_TRUE(tickets->HasInfinity());
        player.Kill();
    });
    // 100 from the first panel and ten times 1 from the second, read from the save after the kill.
    Start([](Player&) { EXPECT_EQ(Meat()->CurrencyInAccount(), 110); });
}

TEST_F(RewardPanelTest, TheShopRevealOffersContinueOnceAndCollectOnlyOnceTheFacesShow)
{
    Start([](Player& player) {
        const Ref<ShopTreasureRewardUI> screen = ShopTreasureRewardUI::Instance;
        const Ref<Currency> scrolls = CurrencyManager::Instance->ResearchTicketCurrency;
        const int64_t before = scrolls->CurrencyInAccount();
        // The two scroll rewards add up to 7. The meat comes last and so is card 2, counting from
        // 0.
        const RewardList rewards{Reward(scrolls, 3), Reward(scrolls, 4), Reward(Meat(), 5)};

        // Played out: drop, continue, flip, and Collect only after its fade.
        screen->Init(rewards, "Shop Chest Open", RewardProcessType::GiveSecretlyAtBeginning);
        EXPECT_FALSE(player.Sees("Shop Chest Reveal/Continue"));
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("Shop Chest Reveal/Continue"); }, 5));
        player.Tap("Shop Chest Reveal/Continue");
        EXPECT_FALSE(player.Sees("Shop Chest Reveal/Continue"));
        EXPECT_FALSE(player.CanTap("Shop Chest Reveal/Collect"));
        // Continue starts the flip, and Collect takes taps only after it, so this wait covers the
        // turning of the cards.
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Shop Chest Reveal/Collect"); }, 8));
        EXPECT_FALSE(player.Sees("Shop Chest Reveal/Continue")) << "offered once";
        // The previews open once the shine has run over every card.
        player.Tap("Shop Chest Reveal/Card 2");
        player.Advance(0.3);
        EXPECT_FALSE(player.Sees("Reward Preview/Title"));
        player.Advance(0.5);
        // The same tap as before, half a second later. This one must open the preview, which shows
        // that the earlier one was refused for its timing.
        player.Tap("Shop Chest Reveal/Card 2");
        player.Advance(0.3);
        EXPECT_EQ(player.Reads("Reward Preview/Title"), Meat()->GetLocalizedName());
        // The preview has to be gone before the next tap, or it could take the tap meant for the
        // reveal screen.
        ItemInfoPreviewUI::Instance->PlayHide();
        player.Advance(0.3);
        // Only the button collects here.
        player.TapAt({20, 20});
        player.Advance(0.5);
        EXPECT_TRUE(player.CanTap("Shop Chest Reveal/Collect"));
        player.Tap("Shop Chest Reveal/Collect");
        player.Advance(2);
        EXPECT_EQ(scrolls->CurrencyInAccount(), before + 7);

        // Skipped during the drop: faces at once, Collect within its fade, and no Continue after.
        screen->Init(rewards, "Shop Chest Open", RewardProcessType::GiveSecretlyAtBeginning);
        // Still within the drop, before Continue has been offered.
        player.Advance(0.3);
        player.Tap("Shop Chest Reveal/Skip");
        player.Advance(0.2);
        EXPECT_TRUE(player.CanTap("Shop Chest Reveal/Collect"));
        // Leaves time for a Continue scheduled before the skip to turn up late.
        player.Advance(3);
        EXPECT_FALSE(player.Sees("Shop Chest Reveal/Continue"));
        player.Screenshot("shop_reveal_skipped");
        player.Tap("Shop Chest Reveal/Collect");
        player.Advance(2);
        // Two rounds of 7 make 14; a skipped reveal that paid twice would give 21.
        EXPECT_EQ(scrolls->CurrencyInAccount(), before + 14) << "each reward once";
    });
}

TEST_F(RewardPanelTest, TheGalleryShowsRewardRowsWithTheirIconAndPlainAmount)
{
    // The scene has to be chosen before Launch, which reads it on starting.
    options.scene = "Gallery";
    Launch([](Player& player) {
        player.Advance(1);
        player.PressKey(Key::F12);
        player.Advance(0.3);
        player.Screenshot("reward_rows");
        // The rows write the amount in full, where a shortened form would read 1.25K or similar.
        EXPECT_EQ(player.Reads("Rewards Board/Rows/Reward Item/Amount"), "1250");
        EXPECT_FALSE(player.Sees("UI Shell/Board/Row")) << "each board has a key of its own";
    });
}

TEST_F(RewardPanelTest, ThePreviewBubbleShowsOneCardARewardAndClosesAtEveryPressOutside)
{
    Seed("SSK_MissionCenterUnlocked", "1");
    Start([](Player& player) {
        player.Advance(4);
        // The bubble sits on the mission screen, so without that screen the rest could not run.
        ASSERT_TRUE(MissionCenterUI::Instance->IsVisible());
        player.Advance(1.5f);
        // Inactive objects are included because the bubble is hidden until it is first shown.
        const Ref<SimpleRewardPreviewUI> bubble = FindComponent<SimpleRewardPreviewUI>(Inactive::Include);
        ASSERT_TRUE(bubble);
        int hidden = 0;
        bubble->OnCompleteHide.Subscribe(Owner::Process(), [&hidden] { ++hidden; });
        const Vec2 middle = Screen::Size() * 0.5f;
        const std::string cards = "Mission Screen/Chest Preview/Bubble/Card ";

        // Four rewards on three cards, then one: the rest hide.
        for (const auto& [rewards, shown] : {std::pair{4, 3}, std::pair{1, 1}}) {
            // The second round opens on top of the first without hiding it, so cards 1 and 2 must
            // be switched off again. The amount of rewards may exceed the three cards, and the
            // fourth then has none.
            bubble->Show(RewardList(rewards, Reward(Meat(), 5)), middle);
            player.Advance(0.5f);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(player.Sees(cards + std::to_string(i)), i < shown) << rewards << " rewards, card " << i;
        }
        player.Screenshot("reward_preview_bubble");

        // A press on a card opens its info and keeps the bubble.
        player.Tap(cards + "0");
        player.Advance(0.3f);
        EXPECT_TRUE(player.Sees(cards + "0"));
        EXPECT_EQ(player.Reads("Reward Preview/Title"), Meat()->GetLocalizedName());
        EXPECT_EQ(hidden, 0);

        // Outside it hides, and every later press outside reports again.
        player.TapAt({20, 20});
        player.Advance(0.1f);
        EXPECT_FALSE(player.Sees(cards + "0"));
        player.TapAt({20, 20});
        player.Advance(0.1f);
        // One report for the press that hid the bubble and one for the press after it, when it was
        // already hidden.
        EXPECT_EQ(hidden, 2);

        // A delayed show stopped in time shows nothing.
        bubble->Show(RewardList(2, Reward(Meat(), 5)), MissionCenterUI::Instance->GetTransform(), 0.5f);
        player.Advance(0.2f);
        // Stopped after 0.2 of the 0.5 delay. The full second that follows would be more than
        // enough for it to appear had the delay kept running.
        bubble->StopDelayTween();
        player.Advance(1);
        EXPECT_FALSE(player.Sees(cards + "0"));
    });
}

TEST_F(RewardPanelTest, NeighbouringCardsNamesStandAsFarApartAsTheCards)
{
    // Item names differ in length between languages, so the spacing is measured in both.
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        // Written before Start, so the game comes up in the wanted language.
        WriteSettings(fmt::format("device: {{language: {}}}\n", language));
        Start([&](Player& player) {
            RewardList rewards;
            for (const char* item : {"Coral Scissors", "Turtle Plate", "Diver Flippers", "Coconut Helmet"})
                rewards.push_back(std::make_shared<ItemRewardData>(Assets::Load<ItemData>(item), 1, Rarity::Common));
            CollectRewardUI::Instance->Init(rewards, "Test", RewardProcessType::GiveAtEnd);
            player.Advance(1.5);
            player.Screenshot(fmt::format("reward_names_{}", language));
            const Ref<Transform> cards = SceneObject::Find("Reward Panel/Canvas/Body/Fit/Scroll/Cards")->GetTransform();
            std::vector<Rect> frames, names;
            for (int i = 0; i < 4; ++i) {
                const Ref<Transform> card = cards->FindDescendant(fmt::format("Card {}", i));
                ASSERT_TRUE(card);
                const Ref<RectTransform> frame = RectOf(card);
                const Ref<Text> name = card->FindDescendant("Name")->GetSceneObject()->GetComponent<Text>();
                const Rect box = RectOf(name)->ScreenRect();
                // Turns the width of the text itself into screen pixels. A text 100 units wide in
                // a box of 200 units that covers 300 pixels is 150 pixels wide.
                const float width = name->Info().size.x * box.width / RectOf(name)->Width();
                frames.push_back(frame->ScreenRect());
                // The text is taken to be centred in its box, so half its width lies on either
                // side of the box's middle.
                names.push_back(Rect{box.Center().x - width / 2, box.y, width, box.height});
            }
            for (int i = 0; i + 1 < 4; ++i) {
                // The gap from one card's right edge to the next card's left edge. With cards 100
                // wide at 0 and 120 it is 20, and the names must then stand at least 19 apart, one
                // pixel being allowed for rounding.
                const float between = frames[i + 1].x - (frames[i].XMax());
                const float apart = names[i + 1].x - (names[i].XMax());
                EXPECT_GE(apart, between - 1) << i;
                // Checked as well, since a wide name beside a short one could keep the gap and
                // still stick out past its own card.
                EXPECT_LE(names[i].width, frames[i].width + 1) << i;
            }
        });
    }
}
