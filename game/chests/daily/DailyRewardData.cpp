/*
 * Decides when the daily gift is due and which of its rewards count, and records each claim.
 * IsAvailableNow does more than ask: it also unlocks the gift and loads the saved claim tick.
 * ClaimRewards grants what it is handed without checking the wait, then starts the wait anew, so
 * callers have to ask first.
 */
#include "game/chests/daily/DailyRewardData.h"

#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/Currency.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/time/SavedTicks.h"
#include "game/dungeons/DungeonManager.h"
#include "game/world/bosses/BossResummonManager.h"

#include <algorithm>

namespace Pelanor::DailyReward {

REGISTER(IDailyRewardRequirement);
REGISTER(FirstDungeonUnlockedRequirement);
REGISTER(BossResummonUnlockedRequirement);
REGISTER(DailyRewardData, m_MinimumPlayerLevel, m_WaitHours, m_Rewards);

bool FirstDungeonUnlockedRequirement::IsMet() const
{
    // Null entries in the list are passed over.
    return std::ranges::any_of(DungeonManager::Instance->Dungeons(), [](const Ref<DungeonLevel>& dungeon) {
        return dungeon && DungeonManager::Instance->GetHubState(dungeon) != DungeonHubState::Locked;
    });
}

bool BossResummonUnlockedRequirement::IsMet() const
{
    // Without a manager the requirement counts as not met.
    return BossResummonManager::Instance && BossResummonManager::Instance->IsUnlocked();
}

bool DailyRewardEntry::IsEligible() const
{
    // A reward with GiveInfinity set passes whatever its amount; others need more than zero.
    if (!m_Reward || !m_Reward->Currency() || (!m_Reward->GiveInfinity() && m_Reward->GetRewardAmount() <= 0))
        return false;
    return !m_Requirement || m_Requirement->IsMet();
}

bool DailyRewardData::IsAvailableNow()
{
    if (PlayerLevelManager::Instance->CurrentPlayerXPLevel() < m_MinimumPlayerLevel)
        return false;
    if (!SaveSystem::GetBool(UnlockedKey)) {
        // A claim tick of zero lies so far back that the first gift is due at once, provided that
        // some reward is eligible.
        _lastClaimTick = 0;
        SavedTicks::Write(LastClaimTickKey, 0);
        SaveSystem::SetBool(UnlockedKey, true);
        SaveSystem::Save();
    } else {
        _lastClaimTick = SavedTicks::Read(LastClaimTickKey, -1);
        // A tick below zero, such as the fallback passed above, starts a full wait from now.
        if (_lastClaimTick < 0)
            ResetTimer();
    }
    return Clock::UtcNow().ticks - _lastClaimTick >= WaitTicks() && !GetEligibleRewards().empty();
}

RewardList DailyRewardData::GetEligibleRewards() const
{
    RewardList rewards;
    for (const DailyRewardEntry& entry : m_Rewards)
        if (entry.IsEligible())
            rewards.push_back(entry.m_Reward);
    return rewards;
}

void DailyRewardData::ClaimRewards(const RewardList& rewards)
{
    for (const std::shared_ptr<IRewardData>& reward : rewards)
        reward->GiveReward();
    ResetTimer();
}

void DailyRewardData::ResetTimer()
{
    _lastClaimTick = Clock::UtcNow().ticks;
    SavedTicks::Write(LastClaimTickKey, _lastClaimTick);
    SaveSystem::Save();
}

} // namespace Pelanor::DailyReward
