/*
 * Checks the data behind timed offers: when an offer is available, how its repeating clock counts
 * cycles, what it saves, and which rarity a weapon pack gives. The tests build small assets from
 * YAML, unlock them, move the clock and refresh, then read the offer and its save keys. A refresh
 * within a second of the last one is held back, so the fixture's Refresh lets 1.1 seconds pass
 * first; the test about that hold calls RefreshValue itself.
 */
#include "framework/save/SaveSystem.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/liveops/packs/PackOfferData.h"
#include "game/liveops/packs/WeaponPack.h"
#include "game/liveops/tryout/WeaponTryOutScreens.h"
#include "tests/game/data/DataTest.h"

namespace Pelanor {
namespace {

// Save keys begin with the asset's name, as "Bought" gives "Bought Purchased Key", so offers in
// one test need names of their own.
class PackOfferTest : public DataTest {
protected:
    /// A movie night of two rewards, shown for `shown` minutes and hidden for `hidden`.
    Ref<MovieNightOfferData> Offer(const std::string& name, int shown, int hidden)
    {
        // Doubled braces are how fmt writes a literal brace: for a `shown` of 10 the start of the
        // line becomes {Duration: {m_Minute: 10}.
        const Ref<MovieNightOfferData> offer = Make<MovieNightOfferData>(
            name, fmt::format("asset: MovieNightOfferData\n"
                              "m_RepeatTimeData: {{Duration: {{m_Minute: {}}}, Interval: {{m_Minute: {}}}}}\n"
                              "Rewards: [!CurrencyRewardData {{m_Currency: Meat Currency, m_Amount: 5}},\n"
                              "          !CurrencyRewardData {{m_Currency: Meat Currency, m_Amount: 9}}]\n",
                              shown, hidden));
        offer->RepeatTimeData().OnOfferStateChanged.Subscribe(&listener, [this] { ++changes; });
        return offer;
    }

    /// Lets the once-a-second hold pass, then refreshes.
    void Refresh(Ref<PackOfferData> offer)
    {
        Advance(1.1);
        offer->RefreshValue();
    }

    // Adds up the changes of state of the offers that subscribe to it, both openings and closings.
    int changes = 0;
};

// One cycle is duration plus interval, here 10 + 50 = 60 minutes, and the cycles are numbered from
// 0.
TEST_F(PackOfferTest, TheClockShowsForItsDurationThenHidesForItsInterval)
{
    const Ref<MovieNightOfferData> offer = Offer("Clock", 10, 50);
    Refresh(offer);
    EXPECT_FALSE(offer->IsOfferAvailable) << "locked";
    // Refreshing a locked offer saves no start, so time spent locked does not use up its first
    // cycle.
    EXPECT_FALSE(SaveSystem::HasKey(offer->UnlockedAtKey()));

    offer->SetAsUnlocked(true);
    Refresh(offer);
    EXPECT_TRUE(offer->IsOfferAvailable);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(offer->RepeatTimeData().RemainingTicks, TimeSpan::FromMinutes(10).ticks);

    // Claimed out: gone until the next cycle gives the rewards back.
    offer->SetCurrentRewardIndex(2);
    // Index 2 is past both rewards, so the offer goes although its 10 minutes are still running.
    Refresh(offer);
    EXPECT_FALSE(offer->IsOfferAvailable);
    EXPECT_EQ(offer->GetNextReward(), nullptr);

    // 59 minutes on, the offer is still in its interval; the 60th minute opens cycle 1 and sets
    // the index back to 0.
    Clock::Advance(TimeSpan::FromMinutes(59));
    Refresh(offer);
    EXPECT_FALSE(offer->IsOfferAvailable);
    Clock::Advance(TimeSpan::FromMinutes(1));
    Refresh(offer);
    EXPECT_TRUE(offer->IsOfferAvailable);
    EXPECT_EQ(offer->CurrentRewardIndex(), 0);
    EXPECT_EQ(SaveSystem::GetInt(offer->CurrentCycleKey()), 1);

    // Away for several cycles: one change of cycle, the saved number jumps.
    offer->SetCurrentRewardIndex(1);
    // 302 minutes are five cycles and 2 minutes, which leads from cycle 1 into cycle 6 with 10 - 2
    // = 8 minutes left. The tolerance of 0.2 leaves 12 seconds for the time the test itself takes.
    Clock::Advance(TimeSpan::FromMinutes(60 * 5 + 2));
    Refresh(offer);
    EXPECT_EQ(SaveSystem::GetInt(offer->CurrentCycleKey()), 6);
    EXPECT_EQ(offer->CurrentRewardIndex(), 0);
    EXPECT_NEAR(TimeSpan::FromTicks(offer->RepeatTimeData().RemainingTicks).TotalMinutes(), 8, 0.2);
}

TEST_F(PackOfferTest, ARefreshWithinASecondChangesNothing)
{
    const Ref<MovieNightOfferData> offer = Offer("Hold", 10, 0);
    offer->SetAsUnlocked(true);
    Refresh(offer);
    ASSERT_TRUE(offer->IsOfferAvailable);
    offer->SetCurrentRewardIndex(2);
    // Called without the fixture's wait, so it falls within the second and the used-up index is
    // not noticed yet.
    offer->RefreshValue();
    EXPECT_TRUE(offer->IsOfferAvailable);
    Refresh(offer);
    EXPECT_FALSE(offer->IsOfferAvailable);

    // A restart is never held back, and a start a duration ago opens the interval.
    offer->SetCurrentRewardIndex(0);
    // With no interval a cycle lasts 10 minutes, so a start exactly 10 minutes ago puts the
    // present at the first moment of the next cycle. The bare RefreshValue that follows has to
    // take effect at once.
    offer->ResetRepeatTimer((Clock::UtcNow() - TimeSpan::FromMinutes(10)).ticks);
    offer->RefreshValue();
    EXPECT_TRUE(offer->IsOfferAvailable) << "no interval: a new cycle at once";
}

TEST_F(PackOfferTest, LengthsOfZeroNeverShow)
{
    // The first pair has a cycle that is all interval. The second has a cycle of length 0, by
    // which no elapsed time can be divided.
    for (const auto& [shown, hidden] : {std::pair{0, 30}, std::pair{0, 0}}) {
        const Ref<MovieNightOfferData> offer = Offer(fmt::format("Zero {} {}", shown, hidden), shown, hidden);
        offer->SetAsUnlocked(true);
        Refresh(offer);
        EXPECT_FALSE(offer->IsOfferAvailable) << shown << "/" << hidden;
        // -1 means that no time is running, and the cycle number stays at 0.
        EXPECT_EQ(offer->RepeatTimeData().RemainingTicks, -1);
        EXPECT_EQ(SaveSystem::GetInt(offer->CurrentCycleKey()), 0);
    }
}

TEST_F(PackOfferTest, UnreadableSavedValuesCountAsMissing)
{
    const Ref<MovieNightOfferData> offer = Offer("Garbage", 10, 50);
    offer->SetAsUnlocked(true);
    // Four starts that must be refused: no number at all, a negative one, one too large for 64
    // bits, and one that fits 64 bits but is not accepted as a time.
    for (const char* start : {"soon", "-5", "99999999999999999999", "3155378976000000000"}) {
        SaveSystem::SetString(offer->UnlockedAtKey(), start);
        SaveSystem::SetInt(offer->CurrentRewardIndexKey(), -3);
        // Clears what the clock holds, so the refresh goes by the start that was just saved.
        offer->RepeatTimeData().ResetData();
        Refresh(offer);
        EXPECT_TRUE(offer->IsOfferAvailable) << start;
        // A refused start is replaced by the present moment, both in the clock and in the save, so
        // the offer opens with a full first cycle.
        EXPECT_EQ(offer->RepeatTimeData().UnlockAtTick, Clock::UtcNow().ticks) << start;
        EXPECT_EQ(SaveSystem::GetString(offer->UnlockedAtKey()), std::to_string(Clock::UtcNow().ticks));
        EXPECT_EQ(offer->GetNextReward()->GetRewardAmount(), 5) << "a negative index is none";
    }

    // A start in the future: the clock waits in cycle 0.
    SaveSystem::SetString(offer->UnlockedAtKey(), std::to_string((Clock::UtcNow() + TimeSpan::FromMinutes(3)).ticks));
    offer->RepeatTimeData().ResetData();
    Refresh(offer);
    // 3 minutes until the start and the 10 of the duration after it.
    EXPECT_NEAR(TimeSpan::FromTicks(offer->RepeatTimeData().RemainingTicks).TotalMinutes(), 13, 0.1);
}

TEST_F(PackOfferTest, AStorePackBoughtInItsWindowGoesAtTheNextRefresh)
{
    const Ref<IAPPackOfferData> pack =
        Make<IAPPackOfferData>("Bought", "asset: WelcomePackOfferData\nm_IAPItem: Bundle1 Item\n"
                                         "m_RepeatTimeData: {Duration: {m_Hour: 1}, Interval: {m_Hour: 1}}\n");
    pack->RepeatTimeData().OnOfferStateChanged.Subscribe(&listener, [this] { ++changes; });
    pack->SetAsUnlocked(true);
    Refresh(pack);
    ASSERT_TRUE(pack->IsOfferAvailable);
    pack->SetPackAsPurchased();
    // The hour of the window is still running, so it is the purchase that closes the offer.
    Refresh(pack);
    EXPECT_FALSE(pack->IsOfferAvailable);
    // One change when it opened and one when it was bought.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(SaveSystem::GetBool("Bought Purchased Key"));

    // Takes back the unlock as well as the purchase, and removes both keys instead of writing
    // false.
    pack->ResetData();
    EXPECT_FALSE(SaveSystem::HasKey("Bought Unlocked Key"));
    EXPECT_FALSE(SaveSystem::HasKey("Bought Purchased Key"));
    EXPECT_FALSE(pack->IsUnlocked());
}

TEST_F(PackOfferTest, AWeaponPacksRarityFollowsThePlayersLevel)
{
    // Has no thresholds of its own, so it shows the default ones: Common at level 3, Uncommon from
    // 4 to 8, Rare at 9.
    const Ref<WeaponPackOfferData> pack = Make<WeaponPackOfferData>(
        "Pan",
        "asset: WeaponPackOfferData\nm_IAPItem: Bundle1 Item\nWeaponReward: {m_ItemData: Frying Pan, m_Rarity: Rare}\n"
        "m_UseXPLevelBasedWeaponReward: true\n");
    // Limits out of order, two of them equal. The lowest limit that covers the level counts, and
    // of equal ones the first listed: level 4 gets Uncommon, not Legendary, level 8 gets Epic, and
    // level 21, past every limit, gets the Epic of the highest.
    const Ref<WeaponPackOfferData> shuffled = Make<WeaponPackOfferData>(
        "Shuffled",
        "asset: WeaponPackOfferData\nm_IAPItem: Bundle1 Item\nWeaponReward: {m_ItemData: Frying Pan, m_Rarity: Rare}\n"
        "m_UseXPLevelBasedWeaponReward: true\n"
        "m_RarityLevelThresholds: [{MaxPlayerXPLevel: 12, Rarity: Epic}, {MaxPlayerXPLevel: 6, Rarity: "
        "Uncommon}, {MaxPlayerXPLevel: 6, Rarity: Legendary}]\n");
    struct Case {
        int level;
        Rarity rarity, shuffledRarity;
    };
    // One player goes through all the cases, so their levels have to rise from one to the next.
    for (const Case& c : {Case{1, Rarity::Common, Rarity::Uncommon}, Case{3, Rarity::Common, Rarity::Uncommon},
                          Case{4, Rarity::Uncommon, Rarity::Uncommon}, Case{8, Rarity::Uncommon, Rarity::Epic},
                          Case{9, Rarity::Rare, Rarity::Epic}, Case{21, Rarity::Legendary, Rarity::Epic},
                          Case{26, Rarity::Legendary, Rarity::Epic}}) {
        if (c.level > 1)
            RiseTo(c.level);
        ASSERT_EQ(Level(), c.level);
        EXPECT_EQ(pack->GetWeaponReward()->Rarity(), c.rarity) << c.level;
        EXPECT_EQ(shuffled->GetWeaponReward()->Rarity(), c.shuffledRarity) << c.level;
        // The level changes the rarity alone; the item stays the one the asset names.
        EXPECT_EQ(pack->GetWeaponReward()->m_ItemData, pack->WeaponReward->m_ItemData);
    }
    EXPECT_EQ(pack->WeaponReward->Rarity(), Rarity::Rare) << "the asset itself never changes";
}

TEST_F(PackOfferTest, ATryOutsLengthReadsInWholeMinutesAndSeconds)
{
    // The unit words come from the localization, so the expected texts are not tied to one
    // language.
    const auto& words = LocalizationManager::Instance->AchievementFields;
    const std::string m = words.MinutesShort.Get(), s = words.SecondsShort.Get();
    // Fractions are cut, not rounded, so 59.9 reads as 59 seconds. A part that is zero is left
    // out, as with 120, except that a length of 0 still reads as 0 seconds.
    const struct {
        double seconds;
        std::string text;
    } cases[] = {{90, "1 " + m + " 30 " + s}, {120, "2 " + m}, {45, "45 " + s}, {59.9, "59 " + s}, {0, "0 " + s}};
    for (const auto& c : cases)
        EXPECT_EQ(WeaponTryOutPanel::FormatDuration(c.seconds), c.text) << c.seconds;
}

} // namespace
} // namespace Pelanor
