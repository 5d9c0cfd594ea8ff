/*
 * Checks chest behaviour end to end: slots that unlock by the clock, reward rolls with pity
 * counts, card reveals, and the spawners, timers and focus camera in the world. Tests load assets
 * or build small scenes from YAML, drive them with Step, Advance, Clock::Advance or raised events,
 * then read back saved keys, component state or sequence lengths. Saved values and pity counts are
 * the state that passes between objects, so several tests write a key first and then create or
 * re-initialise what reads it. Reveal tests keep one order: ResetCards, then the backside drop,
 * then the frontside reveal.
 */
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/VirtualCamera.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ParticleImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveSystem.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/boot/levels/LevelController.h"
#include "game/chests/contents/ChestConfig.h"
#include "game/chests/contents/ChestOpener.h"
#include "game/chests/countdowns/TimerCountdown.h"
#include "game/chests/drops/WorldRewardItemDropPosition.h"
#include "game/chests/reveal/RewardCardRevealSkipController.h"
#include "game/chests/rewards/RewardCardFxSO.h"
#include "game/chests/rewards/RewardCardUIFx.h"
#include "game/chests/slots/ChestManager.h"
#include "game/chests/slots/TreasureChestData.h"
#include "game/chests/spawning/ChestSpawner.h"
#include "game/chests/spawning/ChestTimer.h"
#include "game/chests/spawning/TreasureChestManager.h"
#include "game/chests/station/VisualState.h"
#include "game/chests/welcome/WelcomeBackRewardConfig.h"
#include "game/data/chance/ChestPoolData.h"
#include "game/data/chance/PityManager.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/data/rewards/ItemRewardData.h"
#include "game/data/time/SavedTicks.h"
#include "game/items/catalogue/ItemData.h"
#include "game/items/drops/RarityTableData.h"
#include "tests/game/items/ItemRulesTest.h"

namespace Pelanor {

namespace {

using enum TreasureChestSlotType;

// Members are initialised before the constructor body runs, so the manager asset is loaded before
// the opener is instantiated.
class ChestRules : public ItemRulesTest {
protected:
    ChestRules() { InstantiateYaml("ChestOpener: {m_UsersLevelData: Player Levels}"); }

    // Hands out a reference into the manager's own slots, so a chest assigned through it counts
    // for the manager's queries too.
    TreasureChestSlotData& Slot(int index) { return m_Manager->TreasureChestSlots()[index]; }

    Ref<ChestManager> m_Manager = Assets::Load<ChestManager>("ChestManager");
};

// The wooden chest takes ten minutes: after five, half the time and a price of 5 remain; after ten
// it can be opened.
TEST_F(ChestRules, AChestUnlocksByTheClockAtAShrinkingPrice)
{
    // Without any call to the slots, the save already holds their starting states, stored as the
    // names of the enum values.
    EXPECT_EQ(SaveSystem::GetString("Slot-1-state"), "Unlockable");
    EXPECT_EQ(SaveSystem::GetString("Slot-2-state"), "Locked");
    const Ref<TreasureChestData> wooden = m_Manager->GetTreasureChestByID("wooden");
    // Slot 1 is merely unlockable, so it refuses the chest; slot 0 is open and takes the same one.
    EXPECT_FALSE(Slot(1).AssignChest(wooden));
    ASSERT_TRUE(Slot(0).AssignChest(wooden));
    // Slot 0 is now taken and the other two are not unlocked, so the station has no room left.
    EXPECT_FALSE(m_Manager->HasAvailableSlotInChestStation());
    Slot(0).RefreshValues();

    Clock::Advance(TimeSpan::FromMinutes(5));
    // Initialising again rereads the save, so the five minutes left must come from the stored tick
    // and not from a countdown kept in memory.
    m_Manager->Initialize();
    Slot(0).RefreshValues();
    EXPECT_EQ(Slot(0).RemainingTimeText(), "05:00");
    EXPECT_EQ(Slot(0).GetAmountOverTime(), 5);

    Clock::Advance(TimeSpan::FromMinutes(5));
    Slot(0).RefreshValues();
    EXPECT_EQ(SaveSystem::GetString("Slot-0-state"), "Openable");
    // The tick belongs to the running countdown and is removed with it; the openable state alone
    // is enough from here on.
    EXPECT_FALSE(SaveSystem::HasKey("Slot-0-tick"));
}

// Each slot is damaged in another way: slot 0 names an unknown chest, slot 1 holds an unreadable
// state, and slot 2 has a good state and chest but an unreadable tick. None of them may stay stuck
// or stop the others from loading.
TEST_F(ChestRules, DamagedSlotsRecover)
{
    for (const auto& [key, value] : {std::pair{"Slot-0-state", "Openable"},
                                     {"Slot-0-chest", "gone"},
                                     {"Slot-1-state", "???"},
                                     {"Slot-2-state", "InProgress"},
                                     {"Slot-2-chest", "golden"},
                                     {"Slot-2-tick", "soon"}})
        SaveSystem::SetString(key, value);
    // The strings went straight into the save, so the manager has to load again before its slots
    // reflect them.
    m_Manager->Initialize();
    // An openable slot whose chest cannot be found falls back to empty but stays unlocked, so the
    // player keeps the slot.
    EXPECT_EQ(Slot(0).State(), UnlockedAndEmpty);
    EXPECT_EQ(Slot(1).State(), Unlockable);

    // The bad tick counts as a start at this moment: one second later the golden chest shows
    // 02:59:59, its three hours less that second.
    Slot(2).RefreshValues();
    Clock::Advance(TimeSpan::FromSeconds(1));
    Slot(2).RefreshValues();
    EXPECT_EQ(Slot(2).RemainingTimeText(), "02:59:59");
}

TEST_F(ChestRules, AStateWithoutItsObjectShowsNone)
{
    const Ref<SceneObject> running = SceneObject::Create("Running"), ready = SceneObject::Create("Ready");
    const std::vector<Chests::VisualState> visuals{{InProgress, running}, {Openable, ready}};
    Chests::VisualState::Show(visuals, Openable);
    EXPECT_TRUE(ready->IsActiveSelf());
    // Unlockable has no entry in the list. Show must still switch off the object of the previous
    // state, or "Ready" would stay on screen.
    Chests::VisualState::Show(visuals, Unlockable);
    EXPECT_FALSE(ready->IsActiveSelf() || running->IsActiveSelf());
}

TEST_F(ChestRules, TheRevealPlaysItsOwnSounds)
{
    const auto fx = Assets::Load<RewardCardFxSO>("Card Reveal");
    // Streaming the name into the failure message tells which of the sounds does not exist.
    for (const std::string& sound :
         {fx->ChestOpenAnticipationSFX, fx->CardFallSFX, fx->BasicItemFlipSFX, fx->RareItemFlipSFX, fx->EpicItemFlipSFX,
          fx->LegendaryItemFlipSFX, fx->UniqueItemSparkSFX})
        EXPECT_TRUE(Audio::Exists(sound)) << sound;
    // A wrong but existing sound would pass the loop above, so one name is pinned exactly.
    EXPECT_EQ(fx->CardFallSFX, "Card Fall");
}

TEST_F(ChestRules, PityCountsOpeningsAndTheLastDueEntryWins)
{
    // The table can roll nothing but Common, so any other rarity in the results must come from the
    // pity entries.
    const auto config = Make<ChestConfig>("Gold", R"(
asset: ChestConfig
m_RarityTable: {m_RarityTable: {Data: [{Rarity: Common, Weight: 100}]}}
m_PityData: [{m_Rarity: Rare, m_Count: 2}, {m_Rarity: Epic, m_Count: 4}]
)");
    using enum Rarity;
    // Counts go up once per opening, not once per item, and a due rarity replaces the first of the
    // three. Opening 2 makes Rare due. At opening 4 Rare reaches 2 again and Epic reaches 4; both
    // are due and Epic, the later entry, is given.
    for (const Rarity first : {Common, Rare, Common, Epic, Common})
        EXPECT_EQ(ChestOpener::GetRandomRarity(config, 3), (std::vector{first, Common, Common}));
    // Epic was reset when given at the fourth opening and has counted just the fifth since, hence
    // 1.
    EXPECT_EQ(PityManager::Instance->GetPityValue("Gold_Pity_Key:_Epic"), 1);
}

TEST_F(ChestRules, PoolItemsComeFirstAndLeavePityAlone)
{
    const auto config = Assets::Load<ChestConfig>("Wooden Contents");
    const RewardList rewards = ChestOpener::Instance->GetRewards(config);
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(std::dynamic_pointer_cast<ItemRewardData>(rewards[0])->ItemData()->Name(), "Coconut Helmet");
    // The pool's position is saved under the pool's own name; one item has been handed out, so it
    // stands at 1.
    EXPECT_EQ(SaveSystem::GetInt("First Chest Finds_PoolItemIndexKey"), 1);
    // The first reward came from the pool and not from a rarity roll, so the opening does not
    // count towards Rare.
    EXPECT_EQ(PityManager::Instance->GetPityValue(config->GetKey(Rarity::Rare)), 0);

    // A config without a rarity table, pool or currencies yields an empty list instead of failing.
    EXPECT_TRUE(
        ChestOpener::Instance
            ->GetRewards(Make<ChestConfig>("Bare", "{asset: ChestConfig, m_CanGiveItem: 2, m_CanGiveCurrency: 2}"))
            .empty());
}

TEST_F(ChestRules, ABonusHasAnItemAndFourTimesTheCurrency)
{
    const Ref<TreasureChestData> chest = m_Manager->GetTreasureChestByID("wooden");
    // One currency with the amount 3 makes the expected sum exact. The write goes into the chest's
    // own bonus config, so it has to come before the rewards are asked for.
    chest->m_BonusChestConfig->m_Currencies = {{CurrencyManager::Instance->ScrollBootsCurrency, 3}};
    // Repeated so that one lucky roll cannot pass for the rule.
    for (int i = 0; i < 20; ++i) {
        const RewardList bonus = chest->GetBonusRewards();
        ASSERT_EQ(bonus.size(), 2u);
        // One item plus four times 3 of the currency makes 13. Adding both amounts keeps the check
        // independent of which reward comes first.
        EXPECT_EQ(bonus[0]->GetRewardAmount() + bonus[1]->GetRewardAmount(), 1 + 12);
    }
}

TEST_F(ChestRules, ADropLandsAtTheNearestPointStrictlyInReach)
{
    const Ref<WorldRewardItemDropPositionManager> points =
        InstantiateYaml("{WorldRewardItemDropPositionManager: {}}")->GetComponent<WorldRewardItemDropPositionManager>();
    // Wraps the search so that a hit gives the point and a miss gives nullopt. The output starts
    // at -1, so a failed search that left it untouched would be noticed: it has to write the zero
    // vector.
    const auto closest = [&](Vec3 origin, int maxDistance) {
        Vec3 at(-1);
        const bool found = points->GetClosestDropPosition(origin, maxDistance, at);
        EXPECT_TRUE(found || at == Vec3(0)) << "a failed search leaves the zero vector";
        return found ? std::optional<Vec3>(at) : std::nullopt;
    };
    EXPECT_FALSE(closest({0, 0, 0}, 30)) << "none registered, and nothing logged";

    std::vector<Ref<SceneObject>> placed;
    // The doubled braces are fmt's escape for single ones, so the YAML gets its own braces and
    // just the position is filled in.
    for (const char* at : {"[10, 0, 0]", "[-10, 0, 0]", "[0, 0, 20]", "[40, 0, 0]"})
        placed.push_back(InstantiateYaml(fmt::format("{{position: {}, WorldRewardItemDropPosition: {{}}}}", at)));
    Step();
    // The points at x = 10 and x = -10 are both 10 away; the search keeps the one placed first.
    EXPECT_EQ(closest({0, 0, 0}, 30), Vec3(10, 0, 0)) << "a tie goes to the first";
    EXPECT_EQ(closest({0, 0, 25}, 30), Vec3(0, 0, 20));
    // From x = 30 the point at 40 is 10 away and the one at 10 is exactly 20 away, so only the
    // former is within the limit.
    EXPECT_EQ(closest({30, 0, 0}, 20), Vec3(40, 0, 0));
    // The nearest points are exactly 10 away and the limit is 10, so nothing qualifies.
    EXPECT_FALSE(closest({0, 0, 0}, 10)) << "exactly at the limit is out";
    // Unlike the search with no points registered, one that has points but finds none in reach
    // logs an error, which is accounted for here.
    ExpectError("Could not find drop position");

    // With x = 10 gone, the other half of the earlier tie wins. The list still holds the destroyed
    // entry, so the search has to check each point before using it.
    Destroy(placed[0]);
    Step();
    EXPECT_EQ(closest({0, 0, 0}, 30), Vec3(-10, 0, 0)) << "a destroyed point stays listed but is passed over";
}

TEST_F(ChestRules, ACurrencyCardNamesItsCurrencyInTheFormOfItsCount)
{
    const Ref<SceneObject> canvas =
        InstantiateYaml("{rect: {}, Canvas: {}, children: [{name: Card, prefab: rewards/claim_card}]}");
    const Ref<RewardClaimCardView> card = canvas->GetComponentInChildren<RewardClaimCardView>();
    // An amount of 1 must pick the singular and 5 the plural. The same card is initialised twice,
    // so the second pass also shows that the old name is replaced.
    for (const auto& [amount, name] : {std::pair{int64_t{1}, "Gem"}, {int64_t{5}, "Gems"}}) {
        card->Init(std::make_shared<CurrencyRewardData>(CurrencyManager::Instance->GemCurrency, amount),
                   RewardProcessType::IgnoreGiving);
        std::vector<std::string> texts;
        for (const Ref<Text>& text : card->GetComponentsInChildren<Text>())
            texts.push_back(text->GetText());
        // Contains compares whole strings, so "Gems" does not pass for "Gem". Looking through all
        // texts spares the test from knowing which of them holds the name.
        EXPECT_THAT(texts, ::testing::Contains(name)) << amount;
    }
}

TEST_F(ChestRules, RevealTimingsClampTheSettingsThatWouldRunBackwards)
{
    const Ref<SceneObject> canvas = InstantiateYaml(
        "{rect: {}, Canvas: {}, children: [{name: Cards, rect: {}, GridLayout: {cellSize: 200}, children: "
        "[{name: \"Card {i}\", prefab: rewards/claim_card, repeat: 3}]}]}");
    const RewardCardRevealSequencePlayer::Cards cards = canvas->GetComponentsInChildren<RewardClaimCardView>();
    const RewardList rewards(3, std::make_shared<CurrencyRewardData>(Meat(), 5));
    // Builds a drop and a reveal from the given settings and returns the drop's length and the
    // reveal's result. Time is not advanced in here; just the lengths are read. No value means a
    // player without settings, while an empty string means a settings asset left at its defaults.
    const auto timings = [&](std::optional<std::string> yaml) {
        // Each call needs an asset name of its own, or the settings of one case could be mixed up
        // with those of another.
        static int count = 0;
        RewardCardRevealSequencePlayer player;
        if (yaml)
            player.FxSO = Make<RewardCardFxSO>(fmt::format("fx{}", ++count), "asset: RewardCardFxSO\n" + *yaml);
        player.PanelRect = RectOf(canvas);
        player.ResetCards(cards);
        Lifetime owner;
        const Sequence drop = Sequence::Create(&owner);
        player.AppendBacksideCardDrop(drop, cards, rewards, RewardProcessType::IgnoreGiving, {});
        const float shine = player.InsertFrontsideRevealSequence(Sequence::Create(&owner), cards, rewards);
        return std::pair{drop.Duration(), shine};
    };
    // Three drops of 0.18 s impact: the overlap is clamped to the impact, the extra delay to none.
    for (const auto& [settings, dropEnds] : {std::pair{"NextCardDropOverlap: 1.2", 2 * 0.18f + 0.18f},
                                             std::pair{"NextCardDropOverlap: -0.5", 2 * 0.36f + 0.18f},
                                             std::pair{"NextCardDropAdditionalDelay: -1", 2 * 0.027f + 0.18f}})
        EXPECT_NEAR(timings(std::string(settings)).first, dropEnds, 1e-4) << settings;
    // A negative start delay is clamped, so the reveal reports the same time as with the defaults.
    EXPECT_FLOAT_EQ(timings(std::string("ShinyStartDelay: -5")).second, timings(std::string()).second);
    EXPECT_EQ(timings(std::nullopt), timings(std::string())) << "without settings, the defaults";
    EXPECT_GE(timings(std::string("ShinyStartDelay: -5")).second, 0);
}

TEST_F(ChestRules, CardsDropInFourBandsAndOnlyThoseWithARewardShow)
{
    RewardCardRevealSequencePlayer player;
    // Top band from above, bottom band from below, the middle ones in place.
    const std::vector<std::pair<int, std::vector<float>>> bands{
        {3, {220, 0, 0}},
        {4, {220, 0, 0, -352}},
        {6, {220, 220, 0, 0, 0, 0}},
        {8, {220, 220, 0, 0, 0, 0, -352, -352}},
    };
    // The offsets fit bands of a quarter of the count, rounded up. Six cards give bands of two:
    // cards 0 and 1 come from above, 2 to 5 stay in place, and the fourth band is empty, so
    // nothing comes from below. Eight cards fill it with 6 and 7.
    for (const auto& [count, offsets] : bands)
        for (int i = 0; i < count; ++i)
            EXPECT_FLOAT_EQ(player.GetCardEntranceOffsetY(i, count), offsets[i]) << i << " of " << count;
    // A count of zero has no bands to divide into and gives no offset.
    EXPECT_EQ(player.GetCardEntranceOffsetY(0, 0), 0);

    const Ref<SceneObject> canvas = InstantiateYaml(
        "{rect: {}, Canvas: {}, children: [{name: Cards, rect: {}, GridLayout: {cellSize: 200}, children: "
        "[{name: \"Card {i}\", prefab: rewards/claim_card, repeat: 3}]}]}");
    RewardCardRevealSequencePlayer::Cards cards = canvas->GetComponentsInChildren<RewardClaimCardView>();
    // The empty entry shifts the later cards by one: the second real card is now at index 2 and
    // the third at index 3.
    cards.insert(cards.begin() + 1, nullptr);
    std::vector<std::string> warnings;
    // Gathers warnings only, into a local vector captured by reference, so the listener has to be
    // removed before the vector goes out of scope.
    const int listener = Log::AddListener([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning)
            warnings.emplace_back(message);
    });
    // Two rewards for three cards, one entry missing: the third card stays hidden through drop, flip and skip.
    const RewardList rewards(2, std::make_shared<CurrencyRewardData>(Meat(), 5));
    player.ResetCards(cards);
    Lifetime owner;
    player.AppendBacksideCardDrop(Sequence::Create(&owner).Unscaled(), cards, rewards, RewardProcessType::IgnoreGiving,
                                  {});
    // Enough for the drop to finish, so the reveal starts from cards that have landed.
    Advance(1);
    player.InsertFrontsideRevealSequence(Sequence::Create(&owner).Unscaled(), cards, rewards);
    // The reveal is barely under way when it is completed by force, so the skip path has to finish
    // cards in the middle of their turn.
    Advance(0.05f);
    player.CompleteFrontsideRevealSequence(cards, rewards, RewardProcessType::IgnoreGiving);
    Log::RemoveListener(listener);
    EXPECT_TRUE(cards[0]->GetSceneObject()->IsActiveSelf());
    // The empty entry uses up no reward: the second one goes to the card after it. Were rewards
    // matched by plain index, this card would be left without one and hidden.
    EXPECT_TRUE(cards[2]->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(cards[3]->GetSceneObject()->IsActiveSelf());
    // Reset, drop, reveal and completion each receive the list with the gap, yet the message
    // appears a single time.
    EXPECT_EQ(warnings, std::vector<std::string>{"Reward reveal sequence skipped 1 missing RewardClaimCardView "
                                                 "reference(s)."})
        << "warned once for the player";
}

TEST_F(ChestRules, ACardZoomedInWhenItsRevealWasCutShortIsBackAtRestForTheNext)
{
    const Ref<SceneObject> canvas = InstantiateYaml(
        "{rect: {}, Canvas: {}, children: [{name: Cards, rect: {}, GridLayout: {cellSize: 200}, children: "
        "[{name: \"Card {i}\", prefab: rewards/claim_card, repeat: 2}]}]}");
    const RewardCardRevealSequencePlayer::Cards cards = canvas->GetComponentsInChildren<RewardClaimCardView>();
    // The legendary item is what matters here, because its reveal moves the card to the middle of
    // the panel and enlarges it; the plain currency card is turned before it.
    const RewardList rewards{
        std::make_shared<CurrencyRewardData>(Meat(), 5),
        std::make_shared<ItemRewardData>(Assets::Load<ItemData>("Coconut Helmet"), 1, Rarity::Legendary)};
    RewardCardRevealSequencePlayer player;
    player.PanelRect = RectOf(canvas);
    Lifetime owner;
    player.ResetCards(cards);
    player.AppendBacksideCardDrop(Sequence::Create(&owner).Unscaled(), cards, rewards, RewardProcessType::IgnoreGiving,
                                  {});
    Advance(1);
    const Ref<Transform> legendary = cards[1]->GetTransform();
    // Taken after the drop has ended, so it is the card's landed place and not a point on its way
    // down.
    const Vec3 rest = legendary->LocalPosition();
    const Sequence reveal = Sequence::Create(&owner).Unscaled();
    player.InsertFrontsideRevealSequence(reveal, cards, rewards);
    Advance(0.4f);
    // Makes sure the reveal is cut off while the card is enlarged; otherwise the checks below
    // would pass without anything to restore.
    ASSERT_GT(legendary->LocalScale().x, 1.1f) << "in the middle of the panel";
    // Killed before the reset, so that no running tween can move the card again after it has been
    // put back.
    reveal.Kill();
    player.ResetCards(cards);
    EXPECT_FLOAT_EQ(legendary->LocalScale().x, 1);
    EXPECT_EQ(legendary->LocalPosition(), rest);
}

TEST_F(ChestRules, ASkipIsTakenOnceAndOnlyWhileTheRevealAllowsIt)
{
    const Ref<SceneObject> canvas = InstantiateYaml(
        "{rect: {}, Canvas: {}, children: [{name: Skip, rect: {}, Image: {}, Button: {}}, {name: Cards, rect: {}, "
        "GridLayout: {cellSize: 200}, children: [{name: \"Card {i}\", prefab: rewards/claim_card, repeat: 2}]}]}");
    const Ref<Button> skip = canvas->GetTransform()->FindDescendant("Skip")->GetComponent<Button>();
    const RewardCardRevealSequencePlayer::Cards cards = canvas->GetComponentsInChildren<RewardClaimCardView>();
    const RewardList rewards(2, std::make_shared<CurrencyRewardData>(Meat(), 5));
    RewardCardRevealSequencePlayer player;
    RewardCardRevealSkipController controller;
    bool allowed = true;
    int skipped = 0;
    // The controller gets the addresses of the player and the card list, and callbacks that
    // capture locals by reference. These must stay alive for as long as it can be called, which is
    // why the test ends with Dispose.
    controller.Initialize(
        skip, &player, &cards, [&] { return rewards; }, [] { return RewardProcessType::IgnoreGiving; }, nullptr,
        {&controller, [&] { ++skipped; }}, [&] { return allowed; });

    // Skipped in the show delay, before the drop has dealt anything: every card is dealt once and lies face up.
    Lifetime owner;
    // The one second interval stands for the show delay. The cards' drops are appended to this
    // same sequence below, so they would start after it.
    const Sequence drop = Sequence::Create(&owner).Unscaled().AppendInterval(1);
    bool dropEnded = false;
    drop.OnComplete(&owner, [&] { dropEnded = true; });
    player.ResetCards(cards);
    controller.Reset(true);
    // The controller has to know the sequence to be able to kill it. It is handed over while it
    // holds just the delay; what is appended later belongs to it as well.
    controller.TrackInitialRewardDisplaySequence(drop);
    player.AppendBacksideCardDrop(drop, cards, rewards, RewardProcessType::IgnoreGiving, {});
    // Half of the show delay: no card has begun to drop yet, so the skip has to deal the cards
    // itself.
    Advance(0.5f);
    skip->OnClick.Raise();
    skip->OnClick.Raise();
    // Longer than the rest of the delay and the drop together. A sequence that was still alive
    // would have completed by now and set dropEnded.
    Advance(2);
    EXPECT_EQ(skipped, 1) << "a second click does nothing";
    EXPECT_FALSE(dropEnded) << "killed, not completed";
    EXPECT_FALSE(skip->GetSceneObject()->IsActiveSelf());
    for (const Ref<RewardClaimCardView>& card : cards) {
        EXPECT_TRUE(card->GetSceneObject()->IsActiveSelf());
        // Both entries of the list point to the same reward object, so every card can be compared
        // with the first.
        EXPECT_EQ(card->RewardData, rewards[0]);
        EXPECT_EQ(card->FrontsideTransform()->GetComponent<CanvasGroup>()->Alpha(), 1);
    }
    // A late request to show the button must not bring it back after the skip has been used.
    controller.ShowSkipButton();
    EXPECT_FALSE(skip->GetSceneObject()->IsActiveSelf()) << "hidden until the next reset";

    // A veto holds clicks back.
    controller.Reset(true);
    allowed = false;
    skip->OnClick.Raise();
    EXPECT_EQ(skipped, 1);
    // A refused click does not use up the skip: the button stays, ready for when the veto is
    // lifted.
    EXPECT_TRUE(skip->GetSceneObject()->IsActiveSelf());
    controller.Dispose();
}

TEST_F(ChestRules, EachRarityReservesItsOwnFlipAndWait)
{
    // Common cards here turn with the animated flip and its shake, which the template leaves off.
    const Ref<SceneObject> canvas = InstantiateYaml(
        "{rect: {}, Canvas: {}, children: [{name: Card, prefab: rewards/claim_card, RewardCardUIFx: {m_CommonSetup: "
        "{m_EnableRevealAnimation: true, m_EnablePreRevealShake: true}}}, {name: Plain, prefab: rewards/claim_card}]}");
    const Ref<RewardClaimCardView> card =
        canvas->GetTransform()->FindDescendant("Card")->GetComponent<RewardClaimCardView>();
    const Ref<RewardClaimCardView> plain =
        canvas->GetTransform()->FindDescendant("Plain")->GetComponent<RewardClaimCardView>();
    // The same item is used with each rarity, so any difference between the cases comes from the
    // rarity and not from the item.
    const auto item = [](Rarity rarity) {
        return std::make_shared<ItemRewardData>(Assets::Load<ItemData>("Coconut Helmet"), 1, rarity);
    };
    // Times are in seconds: the whole turn, the moment of its impact, and the wait after it before
    // the flow goes on. The flags tell whether the flow pauses for the card and whether the card
    // takes the focus.
    struct Case {
        Ref<RewardClaimCardView> card;
        std::shared_ptr<IRewardData> reward;
        float duration, impact, post;
        bool pauses, focuses;
        const char* sound;
    };
    const RewardCardFxSO& fx = RewardCardUIFx::GetDefaultFxSO();
    // The first two cases show that a plain card has neither impact nor wait. The third is the
    // same Common item on the card with the animated flip, and takes 0.84 s instead of 0.1 s. From
    // there the turns grow longer with the rarity, and in this table just the legendary one takes
    // the focus.
    for (const Case& c : {
             Case{plain, std::make_shared<CurrencyRewardData>(Meat(), 5), 0.1f, 0, 0, false, false, "BasicItemFlip"},
             Case{plain, item(Rarity::Common), 0.1f, 0, 0, false, false, "BasicItemFlip"},
             Case{card, item(Rarity::Common), 0.84f, 0.36f, 0.04f, true, false, "BasicItemFlip"},
             Case{plain, item(Rarity::Rare), 1, 0.58f, 0, true, false, "RareItemFlip"},
             Case{plain, item(Rarity::Epic), 1.75f, 1.19f, 0.16f, true, false, "EpicItemFlip"},
             Case{plain, item(Rarity::Legendary), 2.5f, 1.7f, 0.28f, true, true, "LegendaryItemFlip"},
         }) {
        c.card->Init(c.reward, RewardProcessType::IgnoreGiving);
        // The two Common cases have the same reward name, so the suffix tells them apart in a
        // failure.
        const std::string name = c.reward->GetName() + (c.card == card ? " animated" : "");
        // The 0.1 passed in is the length of a plain turn. It comes back unchanged for plain
        // cards, while an animated reveal answers with its own length.
        EXPECT_NEAR(c.card->GetRevealDuration(0.1f, nullptr), c.duration, 1e-5) << name;
        EXPECT_NEAR(c.card->GetRevealImpactDelay(nullptr), c.impact, 1e-5) << name;
        EXPECT_NEAR(c.card->GetPostRevealFlowDelay(nullptr), c.post, 1e-5) << name;
        EXPECT_EQ(c.card->ShouldPauseRevealFlow(), c.pauses) << name;
        EXPECT_EQ(c.card->ShouldUseRevealFocus(), c.focuses) << name;
        EXPECT_EQ(RewardCardUIFx::GetItemFlipSfx(&fx, c.card->GetItemRarity()), c.sound) << name;
    }
}

TEST_F(ChestRules, AFlipCutShortAtAnyMomentLeavesEveryCardFaceUpAndWhole)
{
    const Ref<SceneObject> canvas = InstantiateYaml(
        "{rect: {}, Canvas: {}, children: [{name: Cards, rect: {}, GridLayout: {cellSize: 200}, children: "
        "[{name: \"Card {i}\", prefab: rewards/claim_card, repeat: 2}]}]}");
    const RewardCardRevealSequencePlayer::Cards cards = canvas->GetComponentsInChildren<RewardClaimCardView>();
    // A plain turn, and the long one of a rare item.
    const RewardList rewards{
        std::make_shared<CurrencyRewardData>(Meat(), 5),
        std::make_shared<ItemRewardData>(Assets::Load<ItemData>("Coconut Helmet"), 1, Rarity::Rare)};
    // The cuts are spread over the reveal: 0.05 s is half of the currency card's 0.1 s turn, and
    // the later ones lie within the one second a rare turn takes, whose impact comes at 0.58 s.
    for (const float cut : {0.05f, 0.2f, 0.45f, 0.8f}) {
        // The player is new for each cut but the cards are the same, so ResetCards also has to
        // turn them face down again after the previous round.
        RewardCardRevealSequencePlayer player;
        player.PanelRect = RectOf(canvas);
        player.ResetCards(cards);
        Lifetime owner;
        player.AppendBacksideCardDrop(Sequence::Create(&owner).Unscaled(), cards, rewards,
                                      RewardProcessType::IgnoreGiving, {});
        Advance(1);
        const Sequence reveal = Sequence::Create(&owner).Unscaled();
        player.InsertFrontsideRevealSequence(reveal, cards, rewards);
        Advance(cut);
        reveal.Kill();
        // Both cards are checked after every cut, so one whose turn had not begun must be face up
        // as well.
        for (const Ref<RewardClaimCardView>& card : cards) {
            const Ref<Transform> face = card->FrontsideTransform();
            EXPECT_EQ(face->GetComponent<CanvasGroup>()->Alpha(), 1) << card->GetSceneObject()->Name() << " at " << cut;
            // The two alphas are checked together: the face at 1 alone could still have the back
            // showing along with it.
            EXPECT_EQ(face->Parent()->FindDescendant("Backside")->GetComponent<CanvasGroup>()->Alpha(), 0)
                << card->GetSceneObject()->Name() << " at " << cut;
            // A turn broken off midway must not leave the face narrowed.
            EXPECT_FLOAT_EQ(face->LocalScale().x, 1) << card->GetSceneObject()->Name() << " at " << cut;
        }
    }
}

TEST_F(ChestRules, ARareFindsGlowStaysBehindItsCardOnceTheCardHasLanded)
{
    const Ref<SceneObject> canvas = InstantiateYaml(
        "{rect: {}, Canvas: {}, children: [{name: Cards, rect: {}, GridLayout: {cellSize: 200}, children: "
        "[{name: Card, prefab: rewards/claim_card}]}]}");
    const RewardCardRevealSequencePlayer::Cards cards = canvas->GetComponentsInChildren<RewardClaimCardView>();
    const RewardList rewards{
        std::make_shared<ItemRewardData>(Assets::Load<ItemData>("Coconut Helmet"), 1, Rarity::Rare)};
    RewardCardRevealSequencePlayer player;
    player.PanelRect = RectOf(canvas);
    player.ResetCards(cards);
    Lifetime owner;
    player.AppendBacksideCardDrop(Sequence::Create(&owner).Unscaled(), cards, rewards, RewardProcessType::IgnoreGiving,
                                  {});
    Advance(1);
    player.InsertFrontsideRevealSequence(Sequence::Create(&owner).Unscaled(), cards, rewards);
    // Well past the one second of a rare reveal, so the card has settled and the order below is
    // the final one.
    Advance(3);

    // Drawing follows the hierarchy, depth first: what comes later covers what came before.
    std::vector<Ref<Transform>> drawn;
    // A lambda cannot name itself, so it receives itself as an argument to recurse. Adding the
    // parent before its children gives the drawing order.
    const auto walk = [&drawn](const auto& self, const Ref<Transform>& at) -> void {
        drawn.push_back(at);
        for (const Ref<Transform>& child : at->Children())
            self(self, child);
    };
    walk(walk, cards[0]->GetTransform());
    // Position of the first object of that name in drawing order; a name that does not occur gives
    // the length of the list.
    const auto order = [&drawn](std::string_view name) {
        return std::ranges::find_if(drawn,
                                    [name](const Ref<Transform>& t) { return t->GetSceneObject()->Name() == name; }) -
               drawn.begin();
    };
    const Ref<Transform> glow = cards[0]->GetTransform()->FindDescendant("Rare Glow");
    // An inactive glow is not drawn, so its place in the order would prove nothing.
    ASSERT_TRUE(glow->GetSceneObject()->IsActiveInHierarchy()) << "the find glows";
    EXPECT_LT(order("Rare Glow"), order("Frontside")) << "the glow lies behind the face, not over it";
}

TEST_F(ChestRules, CardParticlesShareOneMaskableCopyOfEachSourceMaterial)
{
    const Ref<SceneObject> canvas =
        InstantiateYaml("{rect: {}, Canvas: {}, children: [{name: Card, prefab: rewards/claim_card}]}");
    const Ref<RewardCardUIFx> fx = canvas->GetComponentInChildren<RewardCardUIFx>();
    const Ref<ParticleImage> reveal = fx->GetTransform()->FindDescendant("Reveal")->GetComponent<ParticleImage>();
    const Ref<ParticleImage> arrival = fx->GetTransform()->FindDescendant("Arrival")->GetComponent<ParticleImage>();

    // Both particle images get the same source material, so the test can tell one shared copy from
    // two equal ones.
    const Ref<Material> sparkle = Material::Create(ShaderKind::Unlit, BlendMode::Additive);
    sparkle->Properties.SetColor("_TintColor", Color{1, 0.5f, 0, 1});
    reveal->SetMaterial(sparkle);
    arrival->SetMaterial(sparkle);
    // The swap takes place in this call, so the source materials have to be set before it.
    fx->RefreshForReward(Rarity::Rare);

    const Ref<Material> copy = reveal->GetMaterial();
    ASSERT_NE(copy, sparkle) << "a world material is swapped for one the interface draws";
    EXPECT_EQ(arrival->GetMaterial(), copy) << "one copy per source material";
    EXPECT_EQ(copy->Shader, ShaderKind::Interface);
    EXPECT_EQ(copy->Blend, BlendMode::Additive);
    EXPECT_EQ(copy->Name(), sparkle->Name() + " UI Maskable");
    // The source keeps its tint under "_TintColor" and the interface copy under "_Color", so the
    // value has to be carried from one name to the other.
    EXPECT_EQ(copy->Properties.GetColor("_Color"), (Color{1, 0.5f, 0, 1})) << "the tint comes along";
    EXPECT_TRUE(reveal->Maskable);

    // The copy's blend depends on the name as well as on the source. "Alpha Blended" and "_ab" in
    // a name give alpha blending even though the source is additive. Otherwise an alpha source
    // stays alpha, and the opaque "Flare" turns additive.
    const struct {
        std::string name;
        ShaderKind shader;
        BlendMode blend;
        BlendMode expected;
    } cases[] = {
        {"Smoke Alpha Blended", ShaderKind::Unlit, BlendMode::Additive, BlendMode::Alpha},
        {"spark_ab", ShaderKind::Unlit, BlendMode::Additive, BlendMode::Alpha},
        {"Dust", ShaderKind::Unlit, BlendMode::Alpha, BlendMode::Alpha},
        {"Flare", ShaderKind::Lit, BlendMode::Opaque, BlendMode::Additive},
    };
    for (const auto& c : cases) {
        const Ref<Material> source = Assets::Create<Material>(c.name);
        source->Shader = c.shader;
        source->Blend = c.blend;
        EXPECT_EQ(RewardCardUIFx::GetMaskableParticleMaterial(source)->Blend, c.expected) << c.name;
    }
    const Ref<Material> onInterface = Material::Create(ShaderKind::Interface, BlendMode::Additive);
    // A material that already uses the interface shader is returned itself, so no copy of it is
    // made; null comes back as null.
    EXPECT_EQ(RewardCardUIFx::GetMaskableParticleMaterial(onInterface), onInterface) << "used as it is";
    EXPECT_EQ(RewardCardUIFx::GetMaskableParticleMaterial(nullptr), nullptr);
}

TEST_F(ChestRules, ASpawnerPicksThePoolOfItsLevelForcesAChestMissedTooOftenAndCountsDownInMinutes)
{
    // Silver has weight 0 in level 1's pool, so it can appear there through its pity count of 3
    // alone. Levels 5 and 10 each hold a single chest, which makes the chosen pool visible in the
    // result.
    Make<PlayerXpToRarityData>("odds", "asset: PlayerXpToRarityData\nm_PlayerXpToRarityMap:\n"
                                       "  1:\n"
                                       "    m_ChestPool: [{ChestData: Wooden Chest, Weight: 100}, {ChestData: Silver "
                                       "Chest, Weight: 0}]\n"
                                       "    m_PityData: [{m_ChestData: Silver Chest, m_PityCount: 3}]\n"
                                       "  5:\n"
                                       "    m_ChestPool: [{ChestData: Golden Chest, Weight: 100}]\n"
                                       "  10:\n"
                                       "    m_ChestPool: [{ChestData: Sunken Chest, Weight: 100}]\n");
    const Ref<ChestSpawner> spawner =
        InstantiateYaml("{prefab: chest_spawner, ChestSpawner: {m_UniqueSpawnerID: t1, m_XpToRarityData: test/odds}, "
                        "ChestTimer: {m_RespawnInterval: 4000}}")
            ->GetComponent<ChestSpawner>();
    Step();
    // The pool is that of the highest listed level not above the player's: 9 still uses 5, and 99
    // uses 10.
    for (const auto& [level, key] : {std::pair{5, "golden"}, std::pair{9, "golden"}, std::pair{99, "sunken"}})
        EXPECT_EQ(spawner->GetChestDataForXpLevel(level)->Key(), key) << "level " << level;
    // The first spawn at start is a roll of level 1's pool; the third misses the silver chest once too often.
    ASSERT_TRUE(spawner->CurrentSpawnedChestData);
    // The pity key is made from the chest and the spawner's id, so the count read here is the one
    // for "t1".
    const auto counter = [&] {
        return PityManager::Instance->GetPityValue(
            Assets::Load<PlayerXpToRarityData>("test/odds")
                ->GetSpawnPityKey(Assets::Load<TreasureChestData>("Silver Chest"), "t1"));
    };
    std::string rolled = spawner->CurrentSpawnedChestData->Key();
    // With the spawn at start this makes four. The first two miss silver and count 1 and 2; the
    // third reaches 3, gives silver and resets the count; the fourth is wooden and counts 1 again.
    for (int i = 0; i < 3; ++i) {
        spawner->ReturnCurrentChestToPool();
        spawner->SpawnChestBasedOnPlayerXp();
        rolled += " " + spawner->CurrentSpawnedChestData->Key();
    }
    EXPECT_EQ(rolled, "wooden wooden silver wooden");
    EXPECT_EQ(counter(), 1);
    EXPECT_EQ(SaveSystem::GetString("ChestSpawner_t1"), "wooden");

    // Picked up: the spawner empties and counts 1 h 6 min 40 s, shown by its minutes and seconds only.
    spawner->ReturnCurrentChestToPool();
    EXPECT_FALSE(spawner->HasChestOnSpawner());
    const Ref<ChestTimer> timer = spawner->GetComponent<ChestTimer>();
    timer->StartTimer();
    // One frame in, slightly less than 1:06:40 is left. The text drops the fraction and the hour
    // and reads 06:39.
    Step();
    EXPECT_EQ(spawner->GetTransform()->FindDescendant("Next Chest")->GetComponentInChildren<Text>()->GetText(),
              "06:39");
    EXPECT_TRUE(SaveSystem::HasKey("ChestTimer_t1"));
    spawner->SpawnChestBasedOnPlayerXp();
    EXPECT_FALSE(spawner->CurrentSpawnedChestData) << "not while the countdown runs";
}

TEST_F(ChestRules, AfterALongAbsenceEverySpawnerStartedTogetherRerollsItsChest)
{
    // The pool can give nothing but wooden, and silver's pity of 50 is far from due. Restoring and
    // rerolling therefore both end in a wooden chest, and silver's count is what tells them apart.
    Make<PlayerXpToRarityData>("reroll odds", "asset: PlayerXpToRarityData\nm_PlayerXpToRarityMap:\n"
                                              "  1:\n"
                                              "    m_ChestPool: [{ChestData: Wooden Chest, Weight: 100}]\n"
                                              "    m_PityData: [{m_ChestData: Silver Chest, m_PityCount: 50}]\n");
    struct Case {
        const char* ids[2];
        int minutesAway;
        int silverMisses;
    };
    // A reroll counts a miss of the silver chest; a chest restored as it stood counts none.
    for (const Case& c : {Case{{"a1", "a2"}, 59, 0}, Case{{"b1", "b2"}, 120, 1}}) {
        // Written before the spawners exist, as they read it when they start and then replace it
        // with the current time.
        SavedTicks::Write(ChestSpawner::LastActiveTimeKey,
                          Clock::UtcNow().ticks - TimeSpan::FromMinutes(c.minutesAway).ticks);
        std::vector<Ref<SceneObject>> spawners;
        for (const char* id : c.ids) {
            SaveSystem::SetString(fmt::format("ChestSpawner_{}", id), "wooden");
            // Two spawners start together because the first one's update of the last active time
            // must not make the second believe the player was never away.
            spawners.push_back(
                InstantiateYaml(fmt::format("{{prefab: chest_spawner, ChestSpawner: {{m_UniqueSpawnerID: {}, "
                                            "m_XpToRarityData: test/reroll odds}}}}",
                                            id)));
        }
        Step(2);
        for (const char* id : c.ids) {
            EXPECT_EQ(PityManager::Instance->GetPityValue(
                          Assets::Load<PlayerXpToRarityData>("test/reroll odds")
                              ->GetSpawnPityKey(Assets::Load<TreasureChestData>("Silver Chest"), id)),
                      c.silverMisses)
                << id << " after " << c.minutesAway << " minutes";
            EXPECT_EQ(SaveSystem::GetString(fmt::format("ChestSpawner_{}", id)), "wooden");
        }
        EXPECT_LT(Clock::UtcNow().ticks - SavedTicks::Read(ChestSpawner::LastActiveTimeKey),
                  TimeSpan::FromMinutes(1).ticks)
            << "the spawners note that the game runs";
        // The spawners keep noting the time while they live, so they have to be gone before the
        // next case writes its own.
        for (const Ref<SceneObject>& spawner : spawners)
            Destroy(spawner);
        Step();
    }
}

TEST_F(ChestRules, AChestSceneManagerGoneBeforeTheSceneLoadsIsNotCalled)
{
    // Counted relative to the start, as others may be subscribed to the event already.
    const int before = LevelController::OnLevelLoaded.Count();
    const Ref<SceneObject> manager = InstantiateYaml("{TreasureChestManager: {m_Icon: icons/chest}}");
    EXPECT_EQ(LevelController::OnLevelLoaded.Count(), before + 1) << "it waits for the level";
    Destroy(manager);
    Step();
    EXPECT_EQ(LevelController::OnLevelLoaded.Count(), before);
    // Raised with the manager gone: the test passes if nothing reaches the destroyed object.
    LevelController::OnLevelLoaded.Raise();
}

TEST_F(ChestRules, StandingStillFillsTheRingOncePerStayAndEachEntryStartsAgain)
{
    Assets::Load<Asset>("Singletons/GameLayerTag");
    const Ref<SceneObject> spot =
        InstantiateYaml("{rect: {}, Canvas: {}, children: [{name: Trigger, TriggerEventLauncher: {}}, "
                        "{name: Ring, rect: {}, Image: {}}], "
                        "TimerCountdown: {m_TimerParent: Ring, m_FillImage: Ring, m_TriggerEventLauncher: Trigger}}");
    const Ref<Collider> crab = InstantiateYaml("{tag: Player, SphereCollider: {}}")->GetComponent<Collider>();
    const Ref<TriggerEventLauncher> trigger = spot->GetComponentInChildren<TriggerEventLauncher>();
    int completions = 0;
    spot->GetComponent<TimerCountdown>()->TimerCompleteEvent.Subscribe(spot, [&completions] { ++completions; });
    Step();
    // Raising the launcher's events directly stands in for the collider walking in and out, so no
    // physics has to run.
    const auto enter = [&] { trigger->OnTriggerEnterEvent.Raise(trigger->GetSceneObject(), crab); };
    const auto leave = [&] { trigger->OnTriggerExitEvent.Raise(trigger->GetSceneObject(), crab); };

    enter();
    Advance(0.5);
    leave();
    enter();
    // The two stays add up to 1.2 s, but this one has lasted just 0.7 s. The next 0.5 s brings it
    // to 1.2 s and completes it, so leaving must have set the first half second back to zero.
    Advance(0.7);
    EXPECT_EQ(completions, 0) << "half a second before leaving counts for nothing";
    Advance(0.5);
    EXPECT_EQ(completions, 1);
    // Far longer than a second fill would need, so a countdown that restarted by itself during the
    // stay would show up here.
    Advance(2);
    EXPECT_EQ(completions, 1) << "once per stay";
    leave();
    enter();
    Advance(1.2);
    EXPECT_EQ(completions, 2);
}

TEST_F(ChestRules, ATimedRewardNeedsAnIntervalThatATimeSpanCanHold)
{
    struct Case {
        CustomTimeSpan interval;
        int64_t ticks;
    };
    // One minute less 60 seconds cancels out to 0. At 36,000,000,000 ticks per hour, 256204778
    // hours is the last whole number that fits a signed 64-bit count; one more overflows in either
    // direction and gives 0 instead of a wrapped value.
    for (const auto& [interval, ticks] : {
             Case{{.m_Hour = 6}, 6 * TimeSpan::TicksPerHour},
             Case{{.m_Minute = 1, .m_Second = -60}, 0},
             Case{{.m_Hour = 256204778}, 256204778 * TimeSpan::TicksPerHour},
             Case{{.m_Hour = 256204779}, 0},
             Case{{.m_Hour = -256204779}, 0},
         }) {
        TimedCurrencyRewardEntry entry{.m_Id = "t", .m_Interval = interval};
        // The entry gets a reward so that its validity depends on the interval alone.
        entry.m_Reward = std::make_shared<CurrencyRewardData>(Meat(), 5);
        EXPECT_EQ(entry.IntervalTicks(), ticks) << interval.m_Hour;
        EXPECT_EQ(entry.IsValid(), ticks > 0) << interval.m_Hour;
    }
}

TEST_F(ChestRules, TheFocusGoesToTheFirstOfTheBestChestsWaitingInAnUnlockedArea)
{
    Assets::Load<Asset>("Singletons/AreaManager");
    const Ref<VirtualCamera> camera =
        InstantiateYaml("{name: Focus Camera, VirtualCamera: {}, children: [{name: Hand-over, VirtualCamera: {}}], "
                        "FocusCameraController: {m_BlendingSetting: Focus Blends, m_VirtualCamera: ., "
                        "m_TemporaryVirtualCamera: Hand-over}}")
            ->GetComponent<VirtualCamera>();
    const Ref<TreasureChestManager> manager =
        InstantiateYaml("{TreasureChestManager: {m_Icon: icons/chest}}")->GetComponent<TreasureChestManager>();
    std::vector<Ref<ChestSpawner>> spawners;
    // The last one stands in an area that opens at level 5.
    for (int i = 0; i < 4; ++i)
        spawners.push_back(InstantiateYaml(fmt::format("{{prefab: chest_spawner, position: [{}, 0, 0], ChestSpawner: "
                                                       "{{m_UniqueSpawnerID: f{}, AreaId: {{AreaNumber: {}}}}}}}",
                                                       i * 30, i, i == 3 ? 5 : 1))
                               ->GetComponent<ChestSpawner>());
    // The order of this list decides between chests of equal worth, and the expected indices below
    // refer to it.
    manager->ChestSpawners = spawners;
    const Ref<ChestSpawnerFocusController> focus =
        InstantiateYaml("{ChestSpawnerFocusController: {}}")->GetComponent<ChestSpawnerFocusController>();
    Step();

    struct Case {
        std::vector<std::string_view> kinds; // "-": saved but not shown, "": empty
        int focused;
    };
    // Of two golden chests the first wins, and golden beats silver and wooden. A chest that is
    // shown goes before one that is merely saved, even when the saved one comes first. The sunken
    // chest at index 3 is passed over because its area is locked, so in the fourth case the saved
    // chest at index 0 is the one left to focus.
    for (const auto& [kinds, focused] : {
             Case{{"wooden", "golden", "golden"}, 1},
             Case{{"golden", "wooden", "silver"}, 0},
             Case{{"-", "", "wooden"}, 2},
             Case{{"-", "", "", "sunken"}, 0},
             Case{{"", "silver", "", "sunken"}, 1},
         }) {
        // Runs over all four spawners, not just the kinds given: each is emptied first, and those
        // without a kind stay empty, so no chest is left over from the case before.
        for (int i = 0; i < Count(spawners); ++i) {
            spawners[i]->ReturnCurrentChestToPool();
            const std::string_view kind = i < Count(kinds) ? kinds[i] : "";
            if (kind == "-")
                SaveSystem::SetString(spawners[i]->SpawnedChestKey(), "wooden");
            else if (!kind.empty())
                spawners[i]->SpawnChestWithData(m_Manager->GetTreasureChestByID(kind), false);
        }
        ASSERT_TRUE(focus->IsAvailableNow());
        focus->ShowPopup();
        // The spawners stand 30 apart, so the camera's position alone tells which of them was
        // chosen.
        EXPECT_EQ(camera->GetTransform()->Position(), spawners[focused]->GetFocusCameraTransform()->Position())
            << fmt::format("{}", fmt::join(kinds, " "));
    }

    for (const Ref<ChestSpawner>& spawner : spawners)
        spawner->ReturnCurrentChestToPool();
    EXPECT_FALSE(focus->IsAvailableNow()) << "no chest waits";
    // With a golden chest waiting, the refusal can come from m_AllowFocus alone.
    spawners[0]->SpawnChestWithData(m_Manager->GetTreasureChestByID("golden"), false);
    EXPECT_FALSE(InstantiateYaml("{ChestSpawnerFocusController: {m_AllowFocus: false}}")
                     ->GetComponent<ChestSpawnerFocusController>()
                     ->IsAvailableNow());
}

TEST_F(ChestRules, TheHighestRarityIsThatOfTheLastRowThatCanBeRolled)
{
    struct Case {
        const char* rows;
        Rarity highest;
    };
    int n = 0;
    // The last row with a weight above zero counts, whatever its rank. In the first case Legendary
    // has weight 0, so Epic is the answer. A table with no weight at all gives Common. In the
    // third, Uncommon stands after Legendary and wins although it is the lower rarity.
    for (const auto& [rows, highest] : {
             Case{"{Rarity: Common, Weight: 0}, {Rarity: Uncommon, Weight: 0}, {Rarity: Rare, Weight: 60}, "
                  "{Rarity: Epic, Weight: 40}, {Rarity: Legendary, Weight: 0}",
                  Rarity::Epic},
             Case{"{Rarity: Common, Weight: 0}, {Rarity: Rare, Weight: 0}", Rarity::Common},
             Case{"{Rarity: Legendary, Weight: 10}, {Rarity: Uncommon, Weight: 90}", Rarity::Uncommon},
         }) {
        const std::string name = fmt::format("highest {}", n++);
        // The config refers to this table by its asset path, so the table is made first, under a
        // name that is new in each round.
        Make<RarityTableData>(name + " odds",
                              fmt::format("asset: RarityTableData\nm_RarityTable:\n  Data: [{}]\n", rows));
        const Ref<ChestConfig> config =
            Make<ChestConfig>(name, fmt::format("asset: ChestConfig\nm_RarityTable: test/{} odds\n", name));
        EXPECT_EQ(config->GetHighestRarity(), highest) << rows;
    }
}

} // namespace

} // namespace Pelanor
