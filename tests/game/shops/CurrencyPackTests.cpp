/*
 * Checks how a free currency pack rests after a claim and how a pack list picks the pack that
 * covers a need. The first test takes one pack through refresh, claim, time skip and reset; the
 * claim time lives in the save, and RefreshValues has to be called before CanClaim and
 * RemainingTicks reflect it. The second builds its lists in memory and measures each need from the
 * current balance, so starting funds do not matter.
 */
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/shops/catalogue/CurrencyPack.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

using CurrencyPacks = GameTest;

// A tick is 100 nanoseconds, which makes an hour 36,000,000,000 ticks, too many for 32 bits.
constexpr int64_t Second = 10'000'000;
constexpr int64_t Hour = 3600 * Second;

// The free pearl gift: claimable until claimed, then resting for its twelve hours, which a time skip shortens.
TEST_F(CurrencyPacks, AFreePackRestsForItsLockTimeAfterAClaim)
{
    Start([](Player& player) {
        player.Advance(0.5);
        const CurrencyPackPtr gift = Assets::Load<CurrencyPacksList>("Pearl Cyan Packs")->m_Data.at(0);
        ASSERT_TRUE(gift->IsFreePack);
        // Without this, a claim already in the save could make the new pack start out resting.
        SaveSystem::DeleteKey(gift->LastClaimKey());
        CurrencyPack pack;
        pack.IsFreePack = true;
        pack.LockFor = gift->LockFor;
        pack.CurrencyRewardData = gift->CurrencyRewardData;
        int changes = 0;
        Lifetime owner;
        pack.OnCanClaimStateChange.Subscribe(&owner, [&] { ++changes; });

        pack.RefreshValues();
        // The second refresh finds nothing new, so both together raise the change event once.
        pack.RefreshValues();
        EXPECT_EQ(SaveSystem::GetString("Pack_PearlLastClaimed"), "0");
        EXPECT_TRUE(pack.CanClaim);
        EXPECT_EQ(changes, 1);

        pack.UpdateLastClaim();
        // The comparison is exact, so the game's clock must not move between the claim and this
        // reading.
        const int64_t claimed = Clock::UtcNow().ticks;
        EXPECT_EQ(SaveSystem::GetString("Pack_PearlLastClaimed"), std::to_string(claimed));
        pack.RefreshValues();
        EXPECT_FALSE(pack.CanClaim);
        EXPECT_EQ(changes, 2);
        EXPECT_NEAR(double(pack.RemainingTicks), double(12 * Hour), double(Second));

        pack.RegisterForFastForwardCallback();
        // The skip moves the saved claim time back by an hour and leaves the clock alone, so 12 -
        // 1 = 11 hours remain.
        pack.FastForwardByAnHour();
        EXPECT_EQ(SaveSystem::GetString("Pack_PearlLastClaimed"), std::to_string(claimed - Hour));
        pack.RefreshValues();
        EXPECT_NEAR(double(pack.RemainingTicks), double(11 * Hour), double(Second));

        pack.ResetData();
        EXPECT_FALSE(SaveSystem::HasKey("Pack_PearlLastClaimed"));
        pack.RefreshValues();
        EXPECT_TRUE(pack.CanClaim) << "a reset pack counts as never claimed";
        player.Kill();
    });
}

CurrencyPackPtr Pack(Ref<Currency> currency, int64_t amount, bool free = false)
{
    auto pack = std::make_shared<CurrencyPack>();
    pack->IsIAP = !free;
    pack->IsFreePack = free;
    pack->CurrencyRewardData = std::make_shared<CurrencyRewardData>(currency, amount);
    return pack;
}

// The list's order is the search order; with nothing that covers the need, the currency's last pack answers.
TEST_F(CurrencyPacks, TheCheapestNeededPackIsTheFirstThatCovers)
{
    Start([](Player& player) {
        player.Advance(0.5);
        const Ref<Currency> gems = CurrencyManager::Instance->DiamondCurrency;
        const Ref<Currency> meat = CurrencyManager::Instance->MeatCurrency;
        const int64_t balance = gems->CurrencyInAccount();
        // The price asked is the balance plus needed. With {100, 500, 1200}, a need of 400 passes
        // over 100 and stops at 500, while 1700 is covered by none and falls back to 1200. In
        // {1200, 100, 500} a need of 50 gives 1200, because it stands first.
        struct Case {
            std::vector<int64_t> amounts;
            int64_t needed;
            int64_t answer;
        } cases[] = {
            {{100, 500, 1200}, 400, 500}, {{100, 500, 1200}, 1700, 1200}, {{1200, 100, 500}, 50, 1200},
            {{100, 500, 1200}, -30, 100}, {{100, 500, 1200}, 500, 500},
        };
        for (const Case& c : cases) {
            CurrencyPacksList list;
            // These two would cover every need in the table, so they show that the search passes
            // over free packs and other currencies.
            list.m_Data.push_back(Pack(gems, 9999, true));
            list.m_Data.push_back(Pack(meat, 9999));
            for (int64_t amount : c.amounts)
                list.m_Data.push_back(Pack(gems, amount));
            const CurrencyPackPtr answer = list.GetCheapestNeededPack({gems, balance + c.needed});
            ASSERT_TRUE(answer) << c.needed;
            EXPECT_EQ(answer->CurrencyRewardData->GetRewardAmount(), c.answer) << c.needed;
        }

        CurrencyPacksList freeLast;
        freeLast.m_Data = {Pack(gems, 100), Pack(gems, 50, true)};
        EXPECT_EQ(freeLast.GetCheapestNeededPack({gems, balance + 400}), freeLast.m_Data.back())
            << "the last pack of the currency, free or not";
        // With no pack of the currency at all the answer is null, which callers must expect.
        EXPECT_EQ(freeLast.GetCheapestNeededPack({meat, 10}), nullptr);
        player.Kill();
    });
}

} // namespace
} // namespace Pelanor
