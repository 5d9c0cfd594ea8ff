/*
 * Ties together the parts of the rolling offer: a timer service for the cycle and the pause, an
 * unlock service for free, ad and purchase entries, a provider for the lists and a parser for
 * remote settings. Much of the interface forwards to these parts. The activation flag, the index
 * and the ad count are read from the save on each call and have no copy in a field. Changes go out
 * through events, to which the popup subscribes, while the timer reports its own expiries through
 * separate events.
 */
#pragma once

#include "framework/save/SaveSystem.h"
#include "framework/singletons/ResetTasks.h"
#include "game/liveops/rolling/RollingRewardTimer.h"
#include "game/liveops/rolling/RollingRewardUnlockService.h"

namespace Pelanor {

class BaseRemoteConfigDataString;

namespace LiveOpsFeatures::RollingRewardOffer::Core {

/// The rolling offer: a chain of entries claimed one at a time while a cycle runs, then a pause, then the next list.
/// Position and ad count live in the save; entry states are rebuilt from them.
class RollingRewardManager : public ScriptableSingletonBase<RollingRewardManager>, public ICleanupOnExitingPlaymode {
    ENGINE_TYPE(RollingRewardManager, Asset)

public:
    static constexpr std::string_view ACTIVATED_KEY = "RollingReward_Activated";
    static constexpr std::string_view CURRENT_INDEX_KEY = "RollingReward_CurrentIndex";
    static constexpr std::string_view CURRENT_AD_COUNT_KEY = "RollingReward_CurrentAdCount";

    void Initialize();
    // A missing key reads as 0, so a fresh save counts as not activated.
    bool IsActivated() const { return SaveSystem::GetInt(ACTIVATED_KEY, 0) == 1; }
    void ActivateRollingOffer();
    void TryActivateRollingOffer()
    {
        if (!IsActivated())
            ActivateRollingOffer();
    }

    // Counts from the front of the list, and a missing key gives the first entry. The popup takes
    // the list size minus this index as the entries left: 10 entries at index 4 leave 6.
    int GetCurrentIndex() const { return SaveSystem::GetInt(CURRENT_INDEX_KEY, 0); }
    int GetCurrentAdCount() const { return SaveSystem::GetInt(CURRENT_AD_COUNT_KEY, 0); }
    void SetCurrentIndex(int index);
    void SetCurrentAdCount(int count);
    void ResetCurrentAdCount() { SetCurrentAdCount(0); }

    /// The entry that many steps after the one to claim next, or null.
    std::shared_ptr<RollingRewardData> GetRewardAtVisibleIndex(int visibleIndex) const;
    bool AreAllRewardsClaimed() const;
    // The empty check comes first, so a list that is not filled yet has nothing to show, whatever
    // the claimed check says about it.
    bool HasVisibleRewards() const { return !RewardList.empty() && !AreAllRewardsClaimed(); }
    /// 1 for the first list.
    int GetCurrentRollingOfferId() const;
    int GetUnlockAtLevel() const { return _config.UnlockAtLevelNo; }
    bool IsInDelayPhase() const { return m_TimerService.IsInDelayPhase; }
    // The value from the timer's last refresh or phase change, not a fresh reading of the clock.
    int64_t RemainingTicks() const { return m_TimerService.RemainingTicks; }
    const RollingRewardTimerService& Timer() const { return m_TimerService; }
    // Can raise the timer's expiry events before it returns, so a caller must expect the phase to
    // change during the call.
    void RefreshTimer() { m_TimerService.RefreshTimer(); }
    void RefreshCachedRewards();
    bool HasListProvider() const { return m_RewardListProvider != nullptr; }
    bool IsInitialized() const { return _isInitialized; }

    void ClaimReward(std::shared_ptr<RollingRewardData> reward);
    void UnlockFreeReward(RollingRewardData* reward) { m_UnlockService.UnlockFreeReward(reward); }
    void UnlockRewardWithRV(std::shared_ptr<RollingRewardData> reward, Callback<bool> onComplete)
    {
        m_UnlockService.UnlockWithRV(std::move(reward), std::move(onComplete));
    }
    void UnlockRewardWithIAP(std::shared_ptr<RollingRewardData> reward, Callback<bool> onComplete)
    {
        m_UnlockService.UnlockWithIAP(std::move(reward), std::move(onComplete));
    }

    // The setting is in seconds and rounding happens at the millisecond: 90.5 becomes 90500 ms.
    TimeSpan GetDuration() const { return TimeSpan::FromMilliseconds(Numbers::Round(_config.Duration * 1000)); }
    TimeSpan GetDelay() const { return TimeSpan::FromMilliseconds(Numbers::Round(_config.Delay * 1000)); }
    void FastForwardByAMinute() { m_TimerService.FastForwardByMinute(); }
    void FastForwardByAnHour() { m_TimerService.FastForwardByHour(); }
    void HandleRemoteConfigUpdated();
    void Cleanup() override;

    const std::vector<Ref<IAPItem>>& IAPItems() const { return m_IAPItems; }

    /// The entries of the running cycle, in order.
    RollingRewardList RewardList;

    Event<RollingRewardData*> OnRewardClaimed;
    Event<> OnTimerReset;
    Event<> OnDurationExpired;
    Event<> OnAllRewardsClaimed;

protected:
    void OnSingletonEnabled() override
    {
        CleanUpOnExitingPlayModeExtensionMethods::RegisterForCleanupOnExitingPlayMode(*this);
        Initialize();
    }

private:
    void ApplyRemoteConfigOverride();
    void HandTimerCallbacks();
    void RebuildRewardListForCurrentState();
    void CleanupEntries();
    void OnRewardStateChanged(RollingRewardData* reward);
    void OnRewardAdCountChanged(RollingRewardData* reward);
    void AdvanceToNextReward();
    void ResetTimerStateAfterFullExpiry(bool rotate);
    void HandleDurationExpired();
    void HandleDelayExpired();
    // Null both without a provider and with one of another kind, so a caller must check the
    // result.
    SimpleRewardListProvider* SimpleProvider() const
    {
        return dynamic_cast<SimpleRewardListProvider*>(m_RewardListProvider.get());
    }

    std::shared_ptr<IRewardListProvider> m_RewardListProvider;
    OptionalRef<BaseRemoteConfigDataString> m_RemoteConfig;
    std::vector<Ref<IAPItem>> m_IAPItems;

    RollingRewardTimerService m_TimerService;
    RollingRewardUnlockService m_UnlockService;
    // Starts at level 3 and 3600 seconds for both times. A setting that the remote text leaves out
    // or that does not read keeps its value.
    RollingRewardConfigParser _config;
    bool _isInitialized = false;
};

} // namespace LiveOpsFeatures::RollingRewardOffer::Core

using LiveOpsFeatures::RollingRewardOffer::Core::RollingRewardManager;

} // namespace Pelanor
