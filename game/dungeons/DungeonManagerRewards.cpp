/*
 * Pays out what dungeons earn: the reward of a finished run, the bonus for watching an ad after a
 * clear, and sweeps of tiers already cleared. A run's amounts are scaled, turned into a reward
 * list and handed to the reward panel, whose callbacks finish the run and open the hub. Both ways
 * of paying check that the panel exists before they mark or spend anything, so a refusal costs the
 * player nothing.
 */
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/DungeonRun.h"
#include "game/shops/ads/AdManager.h"

namespace Pelanor::Dungeon {

int64_t DungeonManager::ScaleAmount(int64_t amount, float multiplier)
{
    return DungeonLevel::ScaleBudget(amount, multiplier);
}

DungeonRewardAmounts DungeonManager::GetRunRewardAmounts(const DungeonRun& run, float multiplier) const
{
    return {run.Dungeon, ScaleAmount(run.EarnedRegular(), multiplier), ScaleAmount(run.EarnedPrimary(), multiplier),
            ScaleAmount(run.SpecialReward(), multiplier)};
}

// A run that is neither cleared nor left counts as failed, whether the crab died or the time ran
// out.
std::string DungeonManager::GetRewardSource(const DungeonRun& run)
{
    if (run.State() == DungeonRunState::Cleared)
        return "Dungeon Cleared";
    return run.FailReason() == DungeonFailReason::Left ? "Dungeon Left" : "Dungeon Failed";
}

bool DungeonManager::ClaimRunReward(bool withAdBonus)
{
    const DungeonRunPtr run = CurrentRun();
    if (!run || run->IsInRun() || run->IsRewardClaimed() || run->FailReason() == DungeonFailReason::Left)
        return false;
    // A failed run is paid at multiplier 1 even if the bonus is asked for. With the default 3, a
    // cleared run that earned 40 pays 120.
    const bool hasBonus = withAdBonus && run->State() == DungeonRunState::Cleared;
    const RewardList rewards = GetRunRewardAmounts(*run, hasBonus ? m_ClearAdBonusMultiplier : 1).ToRewardData();
    if (!rewards.empty() && !CollectRewardUI::Instance) {
        Log::Error("[DungeonManager] The reward received screen is not loaded; the run reward was not paid.");
        return false;
    }

    // Marked before the panel opens, so a second claim made while it is showing is refused.
    run->MarkRewardClaimed();
    // With nothing to pay the panel is skipped, so the two steps it would have called back run
    // here directly.
    if (rewards.empty()) {
        OnRunRewardGranted(run);
        OpenHubAfterRun();
    } else {
        CollectRewardUI::Instance->Init(rewards, GetRewardSource(*run), RewardProcessType::GiveAtEnd,
                                        {this, &DungeonManager::OpenHubAfterRun},
                                        {this, [=, this] { OnRunRewardGranted(run); }});
    }
    return true;
}

DailyAdsHandler& DungeonManager::ClearAdBonusDailyAds()
{
    // The handler is set up on first use; the flag keeps the callback from being registered again.
    if (!std::exchange(_isClearAdBonusInitialized, true)) {
        m_ClearAdBonusDailyAds.Initialize("Dungeon_ClearAdBonus");
        m_ClearAdBonusDailyAds.RegisterForFastForwardCallback();
    }
    m_ClearAdBonusDailyAds.CheckForDailyReset();
    return m_ClearAdBonusDailyAds;
}

void DungeonManager::WatchClearAdBonus(Action onAdFinished)
{
    // Asked once before the ad and once after it, as the run may have been claimed or replaced in
    // between.
    const auto isOffered = [this, run = CurrentRun()] {
        return run && run == CurrentRun() && run->State() == DungeonRunState::Cleared && !run->IsRewardClaimed() &&
               ClearAdBonusDailyAds().HasAdsAvailable();
    };
    if (!isOffered())
        return onAdFinished();
    const auto pay = [=, this] {
        // The ad is only used up once the claim has gone through.
        if (isOffered() && ClaimRunReward(true))
            m_ClearAdBonusDailyAds.TryConsumeAd();
        onAdFinished();
    };
    AdManager::Instance->ShowRewardedAd(RVAdID::RV_DUNGEON_CLEAR_BONUS, {this, pay}, onAdFinished);
}

bool DungeonManager::CanSweep(Ref<DungeonLevel> dungeon, int tierIndex) const
{
    // With Tier index 2 as the highest clear, 0 to 2 can be swept and 3 cannot; before the first
    // clear the highest is -1, so none can.
    return dungeon && dungeon->IsValidTier(tierIndex) && GetHighestClearedTier(dungeon) >= tierIndex;
}

DungeonRewardAmounts DungeonManager::GetSweepRewardAmounts(Ref<DungeonLevel> dungeon, int tierIndex) const
{
    return {dungeon, dungeon->GetRegularReward(tierIndex), dungeon->GetPrimaryReward(tierIndex),
            dungeon->GetSpecialReward(tierIndex)};
}

bool DungeonManager::TrySweep(Ref<DungeonLevel> dungeon, int tierIndex)
{
    // Asks for the ticket itself, not for the entry, so free entries do not make sweeps free.
    if (!CanSweep(dungeon, tierIndex) || IsTierAtClearLimit(dungeon, tierIndex) || !CanAffordTicket(dungeon))
        return false;
    if (!CollectRewardUI::Instance) {
        Log::Error("[DungeonManager] Sweep needs the reward received screen, which is not loaded.");
        return false;
    }
    const DungeonRewardAmounts amounts = GetSweepRewardAmounts(dungeon, tierIndex);
    SpendTicket(dungeon);
    RecordTierClear(dungeon, tierIndex);
    CollectRewardUI::Instance->Init(amounts.ToRewardData(), "Dungeon Sweep",
                                    RewardProcessType::GiveSecretlyAtBeginning);
    return true;
}

} // namespace Pelanor::Dungeon
