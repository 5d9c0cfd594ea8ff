/*
 * Plays a shop chest's saved claim window against a clock that the tests set by hand. Chest()
 * builds the data, Initialize reads or writes the saved start, and RefreshValues holds that start
 * against the clock; the tests then read the outcome from the chest and from the save. The chest's
 * name ties the two together because it ends the save keys, so Chest() and SavedStart() must be
 * given the same one.
 */
#include "engine/core/DateTime.h"
#include "game/chests/contents/ChestConfig.h"
#include "game/chests/contents/ChestOpener.h"
#include "game/chests/shop/ShopChestData.h"
#include "tests/game/items/ItemRulesTest.h"

namespace Pelanor {
namespace {

class ShopChestRecord : public ItemRulesTest {
protected:
    ShopChestRecord() { Clock::Set(m_Day1); }

    static Ref<ShopChestData> Chest(int hours = 24, const std::string& name = "Tide Chest")
    {
        // Doubled braces come out of fmt::format as single ones, so hours is the one value filled
        // in.
        return Make<ShopChestData>(
            name, fmt::format("{{asset: ShopChestData, m_HasRv: true, m_CustomTimeSpan: {{m_Hour: {}}}, "
                              "m_PerDayAdLimit: 3}}",
                              hours));
    }

    static int64_t SavedStart(const std::string& name = "Tide Chest")
    {
        return SaveSystem::GetLong("Last Claim Key " + name);
    }

    const DateTime m_Day1 = DateTime::FromDate(2026, 3, 1, 14, 30);
};

TEST_F(ShopChestRecord, AWindowRunsItsFullLengthAndClearsTheAdCount)
{
    const Ref<ShopChestData> chest = Chest();
    chest->Initialize();
    EXPECT_EQ(SavedStart(), m_Day1.ticks) << "a fresh save starts its first window now";
    // SetAdWatched stores the count it is given and does not add to it: the calls 1, 2, 3 leave 3,
    // not 6.
    for (int i = 1; i <= 3; ++i)
        chest->SetAdWatched(i);
    EXPECT_EQ(SaveSystem::GetInt("Rv Watched Key Tide Chest"), 3);

    int resets = 0;
    chest->OnTimerReset.Subscribe(chest, [&resets] { ++resets; });
    // Exactly at the end the window still holds; a tick later the next one begins.
    Clock::Set(m_Day1 + TimeSpan::FromHours(24));
    chest->RefreshValues();
    EXPECT_EQ(chest->RemainingTicks, 0);
    EXPECT_EQ(chest->AdWatched(), 3);
    Clock::Set(DateTime::FromTicks(m_Day1.ticks + TimeSpan::FromHours(24).ticks + 1));
    chest->RefreshValues();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(chest->AdWatched(), 0);
}

TEST_F(ShopChestRecord, ANewWindowStartsAsFarBackAsTheOldStartLayIntoItsDay)
{
    const Ref<ShopChestData> chest = Chest();
    chest->Initialize();
    // Started at 14:30 on day 1; refreshed at 15:00 on day 2.
    Clock::Set(m_Day1 + TimeSpan::FromHours(24.5));
    chest->RefreshValues();
    // The refresh falls at 15:00 and the old start lay 14:30 into its day, so the new start is
    // 15:00 less 14:30, which is 00:30 on day 2.
    EXPECT_EQ(SavedStart(), DateTime::FromDate(2026, 3, 2, 0, 30).ticks);
    EXPECT_EQ(chest->GetRemainingTicks(), TimeSpan::FromHours(9.5).ticks) << "due at 00:30 on day 3";
}

TEST_F(ShopChestRecord, AnUnreadableOrMissingStartStartsNowAndAZeroWindowTakesTheOldStartOff)
{
    // A saved start of 12345 lies 12345 ticks into its own day, so with no window length the new
    // start is now less 12345.
    for (const auto& [name, saved, hours, start] : {std::tuple{"Unreadable", "soon", 24, m_Day1.ticks},
                                                    {"Fresh", "", 24, m_Day1.ticks},
                                                    {"Zero Window", "12345", 0, m_Day1.ticks - 12345}}) {
        SCOPED_TRACE(name);
        if (*saved)
            SaveSystem::SetString(fmt::format("Last Claim Key {}", name), saved);
        Chest(hours, name)->Initialize();
        EXPECT_EQ(SavedStart(name), start);
    }
}

TEST_F(ShopChestRecord, AFastForwardShortensTheWindow)
{
    const Ref<ShopChestData> chest = Chest();
    chest->Initialize();
    // The start moves to an hour before now, so 24 - 1 = 23 hours are left.
    chest->UpdateLastClaimTick(m_Day1.ticks - TimeSpan::FromHours(1).ticks);
    chest->RefreshValues();
    EXPECT_EQ(chest->RemainingTicks, TimeSpan::FromHours(23).ticks);
}

TEST_F(ShopChestRecord, ResettingForgetsTheWindowAndTheCount)
{
    const Ref<ShopChestData> chest = Chest();
    chest->Initialize();
    chest->SetAdWatched(2);
    chest->ResetData();
    EXPECT_EQ(chest->RemainingTicks, 0);
    for (const std::string& key : {chest->ChestKey(), chest->LastClaimKey(), chest->ADWatchedKey()})
        EXPECT_FALSE(SaveSystem::HasKey(key)) << key;
}

TEST_F(ShopChestRecord, ContentsWithoutCurrenciesOrRarityTableGiveNoneAndCommon)
{
    // Asks for two currencies but lists none to choose from.
    const auto config = Make<ChestConfig>("Bare", "{asset: ChestConfig, m_CanGiveCurrency: 2}");
    EXPECT_EQ(config->GetHighestRarity(), Rarity::Common);
    // The opener has to be created before ChestOpener::Instance is used.
    InstantiateYaml("ChestOpener: {m_UsersLevelData: Player Levels}");
    EXPECT_TRUE(ChestOpener::Instance->GetRewards(config).empty());
}

} // namespace
} // namespace Pelanor
