/*
 * Runs the offer's cycles: it builds run-time entries from the provider's list, advances through
 * them as they are claimed, and starts over when the delay phase ends. Progress is kept in the
 * save as an index and an ad count, and the entries are rebuilt from those, so the save must be
 * written before a rebuild. The timer service reports the end of the duration and of the delay,
 * and the handlers here turn that into state changes first and public events second.
 */
#include "game/liveops/rolling/RollingRewardManager.h"

#include "engine/content/Register.h"
#include "game/data/remote/RemoteConfigDataField.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/time/TimeManager.h"

namespace Pelanor {

REGISTER(RollingRewardManager, m_RewardListProvider, m_RemoteConfig, m_IAPItems);

// Does nothing when already initialized, so callers that want a fresh start clear _isInitialized
// first. Without a provider it returns with the flag still false, which lets a later call succeed.
// Each event is unsubscribed before it is subscribed, because a restart runs through here again
// and must not double the handlers.
void RollingRewardManager::Initialize()
{
    if (_isInitialized || !m_RewardListProvider)
        return;
    ApplyRemoteConfigOverride();
    HandTimerCallbacks();

    RemoteConfigManager::OnRemoteConfigUpdated.Unsubscribe(this, &RollingRewardManager::HandleRemoteConfigUpdated);
    RemoteConfigManager::OnRemoteConfigUpdated.Subscribe(this, &RollingRewardManager::HandleRemoteConfigUpdated);
    HandTimerCallbacks();
    m_TimerService.OnDurationExpired.Unsubscribe(this, &RollingRewardManager::HandleDurationExpired);
    m_TimerService.OnDurationExpired.Subscribe(this, &RollingRewardManager::HandleDurationExpired);
    m_TimerService.OnDelayExpired.Unsubscribe(this, &RollingRewardManager::HandleDelayExpired);
    m_TimerService.OnDelayExpired.Subscribe(this, &RollingRewardManager::HandleDelayExpired);

    // Time that ran out while the game was closed is settled before the list is built. A full
    // expiry moves to the next list and sets the index to 0, and the rebuild below has to see
    // those values.
    if (IsActivated()) {
        switch (m_TimerService.CheckAndHandleOfflineExpiry()) {
        case RollingRewardTimerService::StillRunning: break;
        case RollingRewardTimerService::DelayRunning: m_TimerService.RefreshTimer(); break;
        case RollingRewardTimerService::Expired: ResetTimerStateAfterFullExpiry(true); break;
        }
    }
    RebuildRewardListForCurrentState();
    _isInitialized = true;
}

// The service gets functions rather than numbers, so it obtains the duration and delay from the
// manager whenever it calls them.
void RollingRewardManager::HandTimerCallbacks()
{
    m_TimerService.Initialize([this] { return GetDuration(); }, [this] { return GetDelay(); });
}

void RollingRewardManager::ApplyRemoteConfigOverride()
{
    if (m_RemoteConfig)
        _config.Apply(m_RemoteConfig->GetValue());
}

// Takes over the new settings without rebuilding the entries, so a configuration update does not
// disturb the player's progress.
void RollingRewardManager::HandleRemoteConfigUpdated()
{
    ApplyRemoteConfigOverride();
    HandTimerCallbacks();
}

// Starts from the first list with no progress and a fresh timer. The values are saved before
// Initialize, which builds the entries from them, and the flag is cleared because Initialize would
// otherwise return at once.
void RollingRewardManager::ActivateRollingOffer()
{
    if (SimpleRewardListProvider* provider = SimpleProvider())
        provider->SetCurrentListIndex(0);
    SaveSystem::SetInt(CURRENT_INDEX_KEY, 0);
    SaveSystem::SetInt(CURRENT_AD_COUNT_KEY, 0);
    SaveSystem::SetInt(ACTIVATED_KEY, 1);
    SaveSystem::Save();
    m_TimerService.ResetTimer();
    _isInitialized = false;
    Initialize();
    Log::Info("Rolling Offer activated for the first time - timer started fresh with list 1");
}

void RollingRewardManager::SetCurrentIndex(int index)
{
    SaveSystem::SetInt(CURRENT_INDEX_KEY, index);
    SaveSystem::Save();
}

void RollingRewardManager::SetCurrentAdCount(int count)
{
    SaveSystem::SetInt(CURRENT_AD_COUNT_KEY, count);
    SaveSystem::Save();
}

// Counts from the current entry: with a saved index of 2, visible index 0 is entry 2 and visible
// index 1 is entry 3. The sum is made in 64 bits so that it cannot overflow before the range
// check. Null means out of range or an entry that is missing from the list.
std::shared_ptr<RollingRewardData> RollingRewardManager::GetRewardAtVisibleIndex(int visibleIndex) const
{
    const int64_t index = int64_t{GetCurrentIndex()} + visibleIndex;
    if (index < 0 || index >= Count(RewardList))
        return nullptr;
    return RewardList[index];
}

// The index moves one past the last entry after the final claim, so five entries are all claimed
// at index 5. An empty list does not count as claimed, or a missing list would start the delay
// phase.
bool RollingRewardManager::AreAllRewardsClaimed() const
{
    return !RewardList.empty() && GetCurrentIndex() >= Count(RewardList);
}

// Ids start at 1 while list indexes start at 0, so list index 2 has id 3. Without a simple
// provider the id is 1.
int RollingRewardManager::GetCurrentRollingOfferId() const
{
    const SimpleRewardListProvider* provider = SimpleProvider();
    return provider ? provider->GetCurrentListIndex() + 1 : 1;
}

void RollingRewardManager::RefreshCachedRewards()
{
    if (_isInitialized && m_RewardListProvider)
        RebuildRewardListForCurrentState();
}

// Entries are shared pointers and may live on elsewhere after the list is cleared, so they must
// stop listening to their store items and reporting to this manager first.
void RollingRewardManager::CleanupEntries()
{
    for (const std::shared_ptr<RollingRewardData>& entry : RewardList) {
        if (!entry)
            continue;
        entry->Cleanup();
        entry->OnStateChanged.Unsubscribe(this, &RollingRewardManager::OnRewardStateChanged);
        entry->OnAdCountChanged.Unsubscribe(this, &RollingRewardManager::OnRewardAdCountChanged);
    }
}

void RollingRewardManager::RebuildRewardListForCurrentState()
{
    CleanupEntries();
    RewardList.clear();
    if (!m_RewardListProvider)
        return;
    // A missing entry keeps its place as null, since dropping it would shift the later ones
    // against the saved index.
    for (const RollingRewardData* authored : m_RewardListProvider->GetRewardList())
        RewardList.push_back(authored ? authored->CreateRuntimeCopyForCurrentLevel() : nullptr);

    // A saved index past the end means that everything was claimed, so the delay phase is started
    // here if it is not running yet.
    const int current = GetCurrentIndex();
    const int adCount = GetCurrentAdCount();
    if (IsActivated() && !RewardList.empty() && current >= Count(RewardList) && !m_TimerService.IsInDelayPhase)
        m_TimerService.StartDelayPhaseWithRemainingDuration();

    for (int i = 0; i < Count(RewardList); ++i) {
        const std::shared_ptr<RollingRewardData>& entry = RewardList[i];
        if (!entry)
            continue;
        using State = RollingRewardData::RewardState;
        // Entries before the current one are claimed and the rest locked; only the current one
        // gets the saved ad count. With index 2, entries 0 and 1 are claimed. Initialize raises no
        // events, so rebuilding does not announce old claims again.
        entry->Initialize(i, i < current ? State::Claimed : State::Locked, i == current ? adCount : 0);
        entry->OnStateChanged.Unsubscribe(this, &RollingRewardManager::OnRewardStateChanged);
        entry->OnStateChanged.Subscribe(this, &RollingRewardManager::OnRewardStateChanged);
        entry->OnAdCountChanged.Unsubscribe(this, &RollingRewardManager::OnRewardAdCountChanged);
        entry->OnAdCountChanged.Subscribe(this, &RollingRewardManager::OnRewardAdCountChanged);
    }
    // A free entry is always offered ready to claim.
    if (current >= 0 && current < Count(RewardList) && RewardList[current]) {
        RollingRewardData& entry = *RewardList[current];
        if (entry.Type() == RollingRewardData::UnlockType::Free && entry.CanUnlock())
            m_UnlockService.UnlockFreeReward(&entry);
    }
}

void RollingRewardManager::OnRewardStateChanged(RollingRewardData* reward)
{
    if (reward->State() == RollingRewardData::RewardState::Claimed)
        OnRewardClaimed.Raise(reward);
}

// The save holds a single ad count, which belongs to the current entry, so a change in another
// entry must not overwrite it.
void RollingRewardManager::OnRewardAdCountChanged(RollingRewardData* reward)
{
    const std::shared_ptr<RollingRewardData> current = GetRewardAtVisibleIndex(0);
    if (current.get() == reward)
        SetCurrentAdCount(reward->WatchedAdCount);
}

// The pointer is taken by value, so the entry stays alive even if a listener rebuilds the list
// during the claim. The state check makes a second claim of the same entry end in a warning
// instead of advancing twice.
void RollingRewardManager::ClaimReward(std::shared_ptr<RollingRewardData> reward)
{
    if (!reward || !reward->CanClaim())
        return Log::Warning("Cannot claim reward - reward is null or not in claimable state");
    reward->ClaimReward();
    AdvanceToNextReward();
}

// The ad count is cleared because the next entry starts its own. After the last claim the delay
// phase is started before the event goes out.
void RollingRewardManager::AdvanceToNextReward()
{
    const int current = GetCurrentIndex();
    SetCurrentAdCount(0);
    SetCurrentIndex(current + 1);
    if (AreAllRewardsClaimed()) {
        m_TimerService.StartDelayPhaseWithRemainingDuration();
        OnAllRewardsClaimed.Raise();
    }
}

void RollingRewardManager::ResetTimerStateAfterFullExpiry(bool rotate)
{
    if (SimpleRewardListProvider* provider = SimpleProvider(); rotate && provider)
        provider->OnTimerReset();
    m_TimerService.ResetTimer();
    SaveSystem::SetInt(CURRENT_INDEX_KEY, 0);
    SaveSystem::SetInt(CURRENT_AD_COUNT_KEY, 0);
    SaveSystem::Save();
}

void RollingRewardManager::HandleDurationExpired()
{
    m_TimerService.StartDelayPhase();
    OnDurationExpired.Raise();
}

void RollingRewardManager::HandleDelayExpired()
{
    // Goes through a copy of the list, since ResetReward raises events and a listener that
    // rebuilds RewardList would otherwise invalidate the loop.
    for (const std::shared_ptr<RollingRewardData>& entry : RollingRewardList(RewardList))
        if (entry)
            entry->ResetReward();
    // The order matters: the list rotates and the progress is cleared, then Initialize builds the
    // new entries, and only then are listeners told, so a button refreshing itself sees the new
    // cycle.
    ResetTimerStateAfterFullExpiry(true);
    _isInitialized = false;
    Initialize();
    OnTimerReset.Raise();
    Log::Info("Timer expired! Rewards have been reset.");
}

// Clearing the flag allows a later Initialize to subscribe everything again. The remote
// configuration and time events are static, so they would keep calling this manager if they were
// not released.
void RollingRewardManager::Cleanup()
{
    _isInitialized = false;
    TimeManager::OnTimeForwardByAMinute.Unsubscribe(this, &RollingRewardManager::FastForwardByAMinute);
    TimeManager::OnTimeForwardByAnHour.Unsubscribe(this, &RollingRewardManager::FastForwardByAnHour);
    RemoteConfigManager::OnRemoteConfigUpdated.Unsubscribe(this, &RollingRewardManager::HandleRemoteConfigUpdated);
    m_TimerService.OnDurationExpired.Unsubscribe(this, &RollingRewardManager::HandleDurationExpired);
    m_TimerService.OnDelayExpired.Unsubscribe(this, &RollingRewardManager::HandleDelayExpired);
    CleanupEntries();
}

} // namespace Pelanor
