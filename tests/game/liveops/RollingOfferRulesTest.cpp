/*
 * Checks the offer's rules by calling the manager, its entries, the timer service and the config
 * parser directly, on a clock set by hand. The fixture builds three lists of four entries and a
 * manager whose cycle and pause last an hour each; At moves the clock and refreshes, while
 * Relaunch moves it and sets the manager up anew from the save. Times are minutes from the
 * fixture's start, so an expected 120 is one hour of cycle plus one of pause.
 */
#include "engine/core/DateTime.h"
#include "game/data/remote/RemoteConfigDataField.h"
#include "game/liveops/rolling/RollingRewardManager.h"
#include "game/liveops/rolling/RollingSnakeUIManager.h"
#include "tests/game/items/ItemRulesTest.h"

namespace Pelanor {
namespace {

using State = RollingRewardData::RewardState;

constexpr int64_t Minute = TimeSpan::TicksPerMinute;

class RollingOfferRules : public ItemRulesTest {
protected:
    // The lists differ in the amount of their first reward, which equals the list's number, so an
    // amount tells which list is loaded. The four entries cover the ways to unlock: free, three
    // ads, a purchase, and ads without the multi-ad switch. Doubled braces are fmt's escape for
    // literal ones; {0} alone is filled in.
    RollingOfferRules()
    {
        // The clock is fixed before the manager is made, and m_Start keeps that moment as minute 0
        // for At, Relaunch and DelayEndsAfter.
        Clock::Set(DateTime::FromDate(2026, 3, 1, 12));
        m_Start = Clock::UtcNow();
        for (int list = 1; list <= 3; ++list)
            Make<RollingRewardListSO>(fmt::format("Trail {}", list), fmt::format(R"(
asset: RollingRewardListSO
m_Rewards:
  - {{m_Reward: !CurrencyRewardData {{m_Currency: Gem Currency, m_Amount: {0}}}}}
  - m_UnlockType: RV
    m_AllowMultiRV: true
    m_RequiredAdCount: 3
    m_Reward: !CurrencyRewardData {{m_Currency: Gem Currency, m_Amount: 2}}
    m_Reward2: !CurrencyRewardData {{m_Currency: Meat Currency, m_Amount: 5}}
  - {{m_UnlockType: IAP, m_IAPItem: Rollingoffer1 Item, m_Reward: !CurrencyRewardData {{m_Currency: Gem Currency, m_Amount: 3}}}}
  - {{m_UnlockType: RV, m_RequiredAdCount: 3, m_Reward: !CurrencyMultipliableRewardData {{m_Currency: Meat Currency, m_Multiplier: 10, m_MinAmount: 7}}}}
)",
                                                                                 list));
        Make<SimpleRewardListProviderConfigSO>(
            "Trails",
            "{asset: SimpleRewardListProviderConfigSO, rewardLists: [test/Trail 1, test/Trail 2, test/Trail 3]}");
        Make<BaseRemoteConfigDataString>(
            "Remote",
            R"({asset: BaseRemoteConfigDataString, Data: {Key: test_rolling, Value: '{"duration": 3600, "delay": 3600}'}})");
        m_Manager = Make<RollingRewardManager>(
            "Rolling",
            "{asset: RollingRewardManager, m_RewardListProvider: !SimpleRewardListProvider {config: test/Trails}, "
            "m_RemoteConfig: test/Remote}");
    }

    /// Moves the wall clock to that many minutes after the first activation and lets the offer notice.
    void At(int minutes)
    {
        Clock::Set(m_Start + TimeSpan::FromMinutes(minutes));
        m_Manager->RefreshTimer();
    }
    /// As a new launch finds the save.
    void Relaunch(int minutes)
    {
        // The absence is set before Initialize, which works out from the save what ran out
        // meanwhile; Cleanup comes first because the same manager object is set up again.
        Clock::Set(m_Start + TimeSpan::FromMinutes(minutes));
        m_Manager->Cleanup();
        m_Manager->Initialize();
    }
    RollingRewardData& Entry(int index) { return *m_Manager->RewardList.at(index); }
    // Whole minutes from m_Start to the saved end of the pause, with any remainder cut off. The
    // result of ReadTicks is dereferenced, so call this only once a pause has begun.
    int64_t DelayEndsAfter() const
    {
        return (DateTime::FromTicks(*RollingRewardTimerService::ReadTicks(RollingRewardTimerService::DELAY_END_KEY)) -
                m_Start)
                   .ticks /
               Minute;
    }

    Ref<RollingRewardManager> m_Manager;
    DateTime m_Start;
};

TEST_F(RollingOfferRules, EntriesAreClaimedInOrderAndAdsAndPurchasesUnlockThem)
{
    RollingRewardManager& offer = *m_Manager;
    EXPECT_FALSE(offer.IsActivated());
    offer.TryActivateRollingOffer();
    EXPECT_EQ(offer.GetCurrentRollingOfferId(), 1);
    EXPECT_EQ(Entry(0).State(), State::Unlocked) << "a free entry is offered ready to claim";
    EXPECT_EQ(Entry(1).State(), State::Locked);

    std::vector<int> claimed;
    offer.OnRewardClaimed.Subscribe(Owner::Process(),
                                    [&](RollingRewardData* entry) { claimed.push_back(entry->RewardIndex()); });
    // Entry 1 is locked and not at the front, so the claim is refused with one warning and the
    // index stays 0, which lets the next claim take entry 0.
    offer.ClaimReward(offer.RewardList[1]);
    EXPECT_EQ(Logged(LogLevel::Warning, "Cannot claim reward - reward is null or not in claimable state"), 1);
    offer.ClaimReward(offer.GetRewardAtVisibleIndex(0));
    EXPECT_EQ(offer.GetCurrentIndex(), 1);

    // Three ads, with a restart after two: the count is kept.
    EXPECT_FALSE(Entry(1).IncrementAdCount());
    EXPECT_FALSE(Entry(1).IncrementAdCount());
    Relaunch(5);
    EXPECT_EQ(Entry(1).WatchedAdCount, 2);
    EXPECT_EQ(Entry(0).State(), State::Claimed);
    // The third ad reaches the required 3, so the answer turns from false to true, which is the
    // caller's cue to unlock the entry.
    EXPECT_TRUE(Entry(1).IncrementAdCount());
    Entry(1).UnlockReward();
    offer.ClaimReward(offer.GetRewardAtVisibleIndex(0));
    EXPECT_EQ(offer.GetCurrentAdCount(), 0);

    // An entry with one reward hands on that one alone.
    EXPECT_EQ(Entry(2).Rewards().size(), 1u);
    EXPECT_EQ(Entry(1).Rewards().size(), 2u);

    // The store item's purchase unlocks the entry that sells it.
    Assets::Load<IAPItem>("Rollingoffer1 Item")->PurchaseSuccess();
    EXPECT_EQ(Entry(2).State(), State::Unlocked);
    offer.ClaimReward(offer.GetRewardAtVisibleIndex(0));

    // Without the multi-ad switch one ad is enough, whatever the count asks.
    EXPECT_TRUE(Entry(3).IncrementAdCount());
    EXPECT_EQ(Entry(3).WatchedAdCount, 0);
    // The refused claim of entry 1 left no trace here, and the subscription made before Relaunch
    // still heard the claims after it.
    EXPECT_EQ(claimed, (std::vector{0, 1, 2}));
}

TEST_F(RollingOfferRules, AnEarlyFinishWaitsOneDelayAfterThePlannedEndAndListsRotate)
{
    RollingRewardManager& offer = *m_Manager;
    offer.TryActivateRollingOffer();
    int allClaimed = 0, resets = 0;
    offer.OnAllRewardsClaimed.Subscribe(Owner::Process(), [&] { ++allClaimed; });
    offer.OnTimerReset.Subscribe(Owner::Process(), [&] { ++resets; });

    At(10);
    // Each round takes the front entry, which changes as claims move the index on. Entry 0 is
    // already unlocked; the others are unlocked directly, without ads or a purchase.
    for (int i = 0; i < 4; ++i) {
        RollingRewardData& entry = *offer.GetRewardAtVisibleIndex(0);
        if (entry.CanUnlock())
            entry.UnlockReward();
        offer.ClaimReward(offer.GetRewardAtVisibleIndex(0));
    }
    EXPECT_EQ(allClaimed, 1);
    EXPECT_TRUE(offer.IsInDelayPhase());
    // Finishing at minute 10 does not shorten the wait: planned end 60 plus delay 60 makes 120.
    EXPECT_EQ(DelayEndsAfter(), 10 + 110);
    EXPECT_FALSE(offer.HasVisibleRewards());

    At(119);
    EXPECT_TRUE(offer.IsInDelayPhase());
    At(121);
    EXPECT_FALSE(offer.IsInDelayPhase());
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(offer.GetCurrentRollingOfferId(), 2);
    EXPECT_EQ(offer.GetCurrentIndex(), 0);
    EXPECT_EQ(Entry(0).State(), State::Unlocked);

    // A duration that runs out in play starts a full delay from then; cycles go 1, 2, 3, 1.
    const std::tuple<int, int, int> cycles[] = {{181, 241, 3}, {301, 361, 1}};
    // The minutes chain on from the refresh at 121: 121 + 60 = 181 ends that cycle and 181 + 60 =
    // 241 its pause, then 301 and 361 follow in the same way.
    for (const auto& [expires, next, id] : cycles) {
        At(expires);
        EXPECT_TRUE(offer.IsInDelayPhase());
        EXPECT_EQ(DelayEndsAfter(), next);
        At(next);
        EXPECT_EQ(offer.GetCurrentRollingOfferId(), id);
    }
}

TEST_F(RollingOfferRules, AMultiplyingListKeepsTheSameListWithItsAuthoredAmounts)
{
    Make<SimpleRewardListProviderConfigSO>("Same", R"(
asset: SimpleRewardListProviderConfigSO
rewardLists: [test/Trail 2, test/Trail 3]
timerResetBehavior: MultiplyRewards)");
    m_Manager = Make<RollingRewardManager>(
        "Same Rolling",
        "{asset: RollingRewardManager, m_RewardListProvider: !SimpleRewardListProvider {config: test/Same}, "
        "m_RemoteConfig: test/Remote}");
    RollingRewardManager& offer = *m_Manager;
    offer.TryActivateRollingOffer();
    // The first round looks at the fresh cycle. The later ones stop an hour earlier first, at 61
    // and 181, so that the cycle's end is noticed and the pause has run out by 121 and 241.
    for (const int minutes : {0, 121, 241}) {
        if (minutes > 0) {
            At(minutes - 60);
            At(minutes);
        }
        EXPECT_EQ(offer.GetCurrentRollingOfferId(), 1) << minutes;
        EXPECT_EQ(Entry(0).Reward()->GetRewardAmount(), 2) << minutes;
        EXPECT_EQ(Entry(1).Reward2()->GetRewardAmount(), 5) << minutes;
    }
    EXPECT_EQ(Logged(LogLevel::Info, "Timer reset: Multiplying rewards for list index 0"), 2);
    EXPECT_EQ(Logged(LogLevel::Info, "MultiplyCurrentRewards called - not yet implemented"), 2);
    EXPECT_EQ(Assets::Load<SimpleRewardListProviderConfigSO>("test/Same")->GetNextIndexOnTimerReset(1), 1);
    EXPECT_EQ(Logged(LogLevel::Info, "MultiplyRewards behavior - not yet implemented"), 1);
}

TEST_F(RollingOfferRules, AnAbsenceEitherFinishesTheDelayOrStartsTheNextCycle)
{
    RollingRewardManager& offer = *m_Manager;
    offer.TryActivateRollingOffer();
    // This claim puts an index of 1 into the save, which the first relaunch must keep and the
    // second must set back to 0.
    offer.ClaimReward(offer.GetRewardAtVisibleIndex(0));

    // Back 100 minutes in: the cycle ended 40 minutes ago, less than a delay, which still runs.
    Relaunch(100);
    EXPECT_TRUE(offer.IsInDelayPhase());
    // Cycle end 60 plus delay 60 is 120, and 120 - 100 leaves 20.
    EXPECT_EQ(offer.RemainingTicks(), 20 * Minute);
    EXPECT_EQ(offer.GetCurrentIndex(), 1);

    // Back after the delay's end: one list further, however long it was.
    Relaunch(1000);
    EXPECT_FALSE(offer.IsInDelayPhase());
    // 1000 minutes would hold eight full rounds of 120, yet the list moves by one.
    EXPECT_EQ(offer.GetCurrentRollingOfferId(), 2);
    EXPECT_EQ(offer.GetCurrentIndex(), 0);

    // A cycle start that does not read as a point in time counts as missing, and a time skip leaves it alone.
    for (const char* garbage : {"soon", "-987654321"}) {
        SaveSystem::SetString(RollingRewardTimerService::TIMER_START_KEY, garbage);
        EXPECT_FALSE(offer.Timer().HasTimerStarted()) << garbage;
        EXPECT_EQ(offer.Timer().GetRemainingDurationTicks(), 60 * Minute) << garbage;
        offer.FastForwardByAnHour();
        EXPECT_EQ(SaveSystem::GetString(RollingRewardTimerService::TIMER_START_KEY), garbage);
    }
}

TEST_F(RollingOfferRules, TheRemoteTextSetsLevelDurationAndDelay)
{
    struct Case {
        std::string text;
        bool parsed;
        int level;
        double duration, delay;
        std::string warning;
    };
    // A fresh parser holds 3, 3600 and 3600, so those numbers mean that a value was absent or
    // refused. Keys match in several spellings, and times may be seconds or h:mm:ss: "1:30:00" is
    // 3600 + 1800 = 5400. A refused value keeps its default while the others still apply, as with
    // "abc" beside a delay of 60. The level must be a whole number that fits an int, so 4.0 and
    // 3000000000 are refused.
    const Case cases[] = {
        {"", false, 3, 3600, 3600, ""},
        {"{}", true, 3, 3600, 3600, ""},
        {R"({"other": 1})", true, 3, 3600, 3600, ""},
        {R"({"unlock_at_level_no": "5", "DURATION": "02:00:00", "rolling_offer_delay": 900})", true, 5, 7200, 900, ""},
        {R"({"duration": "1:30:00"})", true, 3, 5400, 3600, ""},
        {R"({"Duration": " 90 ", "Delay": 90.5})", true, 3, 90, 90.5, ""},
        {R"({"delay": "1,800"})", true, 3, 3600, 1800, ""},
        {R"({"duration": "abc", "delay": 60})", true, 3, 3600, 60, "key 'Duration'. Value: \"abc\""},
        {R"({"rolling_offer_duration": "30:00:00"})", true, 3, 3600, 3600, "key 'Duration'"},
        {R"({"duration": 1e300})", true, 3, 3600, 3600, "key 'Duration'"},
        {R"({"duration": "Infinity"})", true, 3, 3600, 3600, "key 'Duration'"},
        {R"({"delay": "NaN"})", true, 3, 3600, 3600, "key 'Delay'"},
        {R"({"unlock_at_level_no": "-3000000000"})", true, 3, 3600, 3600, "int value for key 'UnlockAtLevelNo'"},
        {R"({"UnlockAtLevelNo": 4.0})", true, 3, 3600, 3600, "int value for key 'UnlockAtLevelNo'. Value: 4.0"},
        {R"({"UnlockAtLevelNo": 3000000000})", true, 3, 3600, 3600, "int value for key 'UnlockAtLevelNo'"},
        {"[1, 2]", false, 3, 3600, 3600, "Failed to parse rolling reward config JSON. Payload: [1, 2]"},
        {"not json", false, 3, 3600, 3600, "Failed to parse rolling reward config JSON"},
    };
    for (const Case& c : cases) {
        RollingRewardConfigParser parser;
        ClearLog();
        EXPECT_EQ(parser.Apply(c.text), c.parsed) << c.text;
        EXPECT_EQ(parser.UnlockAtLevelNo, c.level) << c.text;
        EXPECT_EQ(parser.Duration, c.duration) << c.text;
        EXPECT_EQ(parser.Delay, c.delay) << c.text;
        // The total comes first: a bad value gives exactly one warning, and the empty text gives
        // none although Apply returns false.
        EXPECT_EQ(Logged(LogLevel::Warning, "Failed to parse"), c.warning.empty() ? 0 : 1) << c.text;
        if (!c.warning.empty())
            EXPECT_EQ(Logged(LogLevel::Warning, c.warning), 1) << c.text;
    }
}

TEST_F(RollingOfferRules, TheSnakeTurnsAtEveryRowAndTheClockShowsHours)
{
    const std::pair<int64_t, std::string> clocks[] = {
        {3599 * TimeSpan::TicksPerSecond, "00:59:59"}, {100 * TimeSpan::TicksPerHour, "100:00:00"}, {-5, "00:00:00"}};
    for (const auto& [ticks, text] : clocks)
        EXPECT_EQ(RollingRewardTimerService::ClockText(ticks), text);

    // Two slots make a row and odd rows run backwards: step 2 opens row 1 but lands in slot 3, and
    // step 3 in slot 2.
    const int slots[] = {0, 1, 3, 2, 4, 5, 7, 6};
    for (int step = 0; step < 8; ++step)
        EXPECT_EQ(RollingSnakeUIManager::GetSnakeSlotForStep(step), slots[step]);
}

} // namespace
} // namespace Pelanor
