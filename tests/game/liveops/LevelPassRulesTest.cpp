/*
 * Checks the level pass: which player levels its tiers fall on, what can be claimed, how claims
 * are saved, and the sums behind the progress bar and the scroll position. The fixture's
 * constructor registers two step assets, and Load then builds a manager that refers to them by
 * name. Saved claims have to be written before Load if the pass is to start with them. SetLevel
 * moves the player by adjusting the XP account, which decides the tiers that count as reached.
 */
#include "game/data/currencies/Currency.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/liveops/levelpass/LevelPassManager.h"
#include "game/liveops/levelpass/LevelPassParts.h"
#include "tests/game/items/ItemRulesTest.h"

namespace Pelanor {
namespace {

/// A pass of three tiers a level apart, then two tiers two levels apart.
class LevelPassRules : public ItemRulesTest {
protected:
    LevelPassRules()
    {
        // Tier 2 is the special one: it has no free reward, and its premium list holds a no-ads
        // reward followed by gems to fall back on. The gem amounts all differ, so an amount tells
        // which entry was given.
        Make<LevelPassStepData>("Step A", R"(
asset: LevelPassStepData
m_PremiumPassIAPItem: Plevelpass1 Item
m_LevelRewards:
  - {FreeRewards: [!CurrencyRewardData {m_Currency: Gem Currency, m_Amount: 1}], PremiumRewards: [!CurrencyRewardData {m_Currency: Gem Currency, m_Amount: 10}]}
  - {FreeRewards: [], PremiumRewards: [!NoAdRewardData {m_NoAdsData: No Ads}, !CurrencyRewardData {m_Currency: Gem Currency, m_Amount: 20}]}
  - {FreeRewards: [!CurrencyRewardData {m_Currency: Gem Currency, m_Amount: 3}], PremiumRewards: [!CurrencyRewardData {m_Currency: Gem Currency, m_Amount: 30}]}
)");
        Make<LevelPassStepData>("Step B", R"(
asset: LevelPassStepData
m_PremiumPassIAPItem: Plevelpass2 Item
m_LevelStep: 2
m_LevelRewards:
  - {FreeRewards: [!CurrencyRewardData {m_Currency: Gem Currency, m_Amount: 4}], PremiumRewards: [!CurrencyRewardData {m_Currency: Gem Currency, m_Amount: 40}]}
  - {FreeRewards: [!CurrencyRewardData {m_Currency: Gem Currency, m_Amount: 5}], PremiumRewards: [!CurrencyRewardData {m_Currency: Gem Currency, m_Amount: 50}]}
)");
    }

    LevelPassManager& Load()
    {
        return *Make<LevelPassManager>("Pass",
                                       "{asset: LevelPassManager, Step1Data: test/Step A, Step2Data: test/Step B}");
    }
    // Sets the account to the exact XP the level needs by adding the difference, which may be
    // negative, so the level can also go down. Level 1 needs nothing; level 2 reads entry 0 of the
    // table and level 3 entry 1, hence level - 2.
    static void SetLevel(int level)
    {
        Currency& xp = *CurrencyManager::Instance->XpCurrency;
        const int64_t needed =
            level <= 1 ? 0
                       : PlayerLevelManager::Instance->PlayerLevelsData->GetDataAtTier(level - 2).m_CumulativeXpAmount;
        xp.AddToAccount(needed - xp.CurrencyInAccount());
        ASSERT_EQ(PlayerLevelManager::Instance->CurrentPlayerXPLevel(), level);
    }
};

TEST_F(LevelPassRules, TiersFollowLevelsAndClaimsAreSavedByPosition)
{
    // A claim names its step, its tier's position and F for free or P for premium. The saved list
    // also holds an empty entry and a ninth tier that step 1 does not have, to show that loading
    // copes with both.
    SaveSystem::SetString("LevelPass_Step1_Claims", "LevelPass_Step_1_1_F,,LevelPass_Step_1_9_P");
    LevelPassManager& pass = Load();
    // Step 1 covers levels 1 to 3. Step 2 begins on the very next level, 4, and only then moves by
    // two, to 6, so level 5 has no tier.
    const std::vector<int> levels = {1, 2, 3, 4, 6};
    std::vector<int> found;
    for (const LevelPassRewardData* tier : pass.GetAllRewards())
        found.push_back(tier->RequiredLevel);
    EXPECT_EQ(found, levels) << "step 2 starts after step 1's last tier";
    EXPECT_TRUE(pass.GetRewardForLevel(1)->IsFreeRewardClaimed) << "a claim that names no tier is ignored";
    EXPECT_EQ(pass.GetRewardForLevel(5), nullptr);
    EXPECT_EQ(pass.GetRewardsForStep(3).size(), 0u);

    SetLevel(3);
    // Tier 1's free reward is claimed, tier 2 has no free reward, tier 3's is open; premium is not bought.
    EXPECT_EQ(pass.GetClaimableRewardsCount(), 1);
    EXPECT_FALSE(pass.CanClaimFreeReward(2));
    EXPECT_FALSE(pass.CanClaimFreeReward(4)) << "not reached";
    int claims = 0;
    pass.OnRewardClaimed.Subscribe(Owner::Process(), [&] { ++claims; });
    // Neither call may have an effect: level 4 is not reached, and premium is not bought. The
    // counter was subscribed beforehand so that a stray event would show.
    pass.FreeRewardClaimed(4);
    pass.PremiumRewardClaimed(3);
    EXPECT_EQ(claims, 0);

    pass.FreeRewardClaimed(3);
    // Saving rewrites the whole list from the claims that were recognised, so the empty entry and
    // the ninth tier are gone.
    EXPECT_EQ(SaveSystem::GetString("LevelPass_Step1_Claims"), "LevelPass_Step_1_1_F,LevelPass_Step_1_3_F");
    // Completes the purchase directly on the item, without a store. It unlocks premium for step 1
    // alone.
    Assets::Load<IAPItem>("Plevelpass1 Item")->PurchaseSuccess();
    EXPECT_TRUE(SaveSystem::GetBool("LevelPass_PremiumStep1Purchased"));
    EXPECT_FALSE(pass.HasPremiumPassStep2());
    // The three are the premium rewards of tiers 1, 2 and 3; the free ones of tiers 1 and 3 are
    // already claimed and tier 2 has none.
    EXPECT_EQ(pass.GetClaimableRewardsCountForStep(1), 3) << "every reached premium reward, passed ones too";
    EXPECT_EQ(pass.GetClaimableRewardsCountForStep(2), 0);
    EXPECT_EQ(pass.GetClaimableRewardsCountForStep(3), 0);
    pass.PremiumRewardClaimed(2);
    // Claims are saved in tier order, not in the order they were made: tier 2's comes last in time
    // but lands in the middle.
    EXPECT_EQ(SaveSystem::GetString("LevelPass_Step1_Claims"),
              "LevelPass_Step_1_1_F,LevelPass_Step_1_2_P,LevelPass_Step_1_3_F");
    // One event for the free claim on tier 3 and one for the premium claim on tier 2; the refused
    // calls raised none.
    EXPECT_EQ(claims, 2);

    pass.ResetAllData();
    EXPECT_FALSE(pass.IsAnyRewardClaimed());
    EXPECT_FALSE(pass.HasPremiumPass());
}

TEST_F(LevelPassRules, AListGivesItsFirstUsableEntry)
{
    // Loaded for its effect alone: the result is dropped, and PurchaseManager::Instance is used
    // further down.
    Assets::Load<Asset>("Singletons/PurchaseManager");
    LevelPassManager& pass = Load();
    const RewardList premium = pass.GetRewardForLevel(2)->GetValidPremiumRewards();
    ASSERT_EQ(premium.size(), 1u);
    EXPECT_EQ(premium.front()->GetName(), "No Ads") << "while no-ads is not bought";
    PurchaseManager::Instance->SetNoAdsAsPurchased();
    // Once no-ads is owned its entry no longer counts, so the same list now yields the 20 gems
    // behind it.
    const RewardList fallback = pass.GetRewardForLevel(2)->GetValidPremiumRewards();
    ASSERT_EQ(fallback.size(), 1u);
    EXPECT_EQ(fallback.front()->GetRewardAmount(), 20);
    EXPECT_TRUE(pass.GetRewardForLevel(2)->GetValidFreeRewards().empty());
    EXPECT_TRUE(LevelPassRewardData::GetValidRewardsWithFallback({nullptr}).empty());
}

TEST_F(LevelPassRules, TheProgressVisualsMeasureTiersReached)
{
    // Fill is not the plain ratio: of ten tiers, 3 give 0.28 and 10 give 0.98, while one of one
    // gives 0.53. Nothing reached gives 0, and so does a total of 0, which must not be divided by.
    const std::tuple<int, int, float> fills[] = {{3, 10, 0.28f}, {10, 10, 0.98f}, {0, 10, 0}, {1, 0, 0}, {1, 1, 0.53f}};
    for (const auto& [reached, total, fill] : fills)
        EXPECT_FLOAT_EQ(LevelPassProgressBarUI::FillFor(reached, total), fill) << reached << "/" << total;

    // Columns are content height, viewport height, the row's y, its height and the expected
    // position, where 1 is the top and 0 the end. In the third case the row's middle is 1400 + 100
    // = 1500 down; less half the viewport that is 1000 of the 2000 that can scroll, so 0.5. The
    // second and fourth would fall outside the range and are held at 1 and 0.
    const std::tuple<float, float, float, float, float> scrolls[] = {
        {800, 1000, -300, 200, 1},      // the list fits
        {3000, 1000, -100, 200, 1},     // the row is near the top
        {3000, 1000, -1400, 200, 0.5f}, // centred
        {3000, 1000, -2900, 200, 0},    // near the end
    };
    for (const auto& [content, viewport, y, height, position] : scrolls)
        EXPECT_FLOAT_EQ(LevelPassScrollController::PositionFor(content, viewport, y, height), position) << y;
}

} // namespace
} // namespace Pelanor
