/*
 * Implements the steps of the offer and the choice of which list of steps a cycle uses. An
 * authored entry is copied, given its index, state and ad count by Initialize, and then moves from
 * Locked to Unlocked to Claimed, raising events on the way. Store purchases reach the entry
 * through its item's event, so Cleanup must be called before a copy is dropped. The provider keeps
 * the position among the lists in the save and moves it when the timer resets.
 */
#include "game/liveops/rolling/RollingRewardData.h"

#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/shops/purchases/IAPItem.h"

namespace Pelanor {

REGISTER(RollingRewardListSO, m_Rewards);
REGISTER(SimpleRewardListProviderConfigSO, rewardLists, timerResetBehavior);
REGISTER(IRewardListProvider);
REGISTER(SimpleRewardListProvider, config);

RewardList RollingRewardData::Rewards() const
{
    RewardList rewards;
    for (const std::shared_ptr<IRewardData>& reward : {m_Reward, m_Reward2})
        if (reward)
            rewards.push_back(reward);
    return rewards;
}

// Copies the authored fields, index and state, but not the watched ad count or the event
// subscribers: a copy starts at zero ads with nobody listening. Initialize has to follow to give
// it its place in the cycle.
std::shared_ptr<RollingRewardData> RollingRewardData::CreateRuntimeCopyForCurrentLevel() const
{
    auto copy = std::make_shared<RollingRewardData>();
    copy->m_Reward = CreateRuntimeRewardCopy(m_Reward);
    copy->m_Reward2 = CreateRuntimeRewardCopy(m_Reward2);
    copy->m_UnlockType = m_UnlockType;
    copy->m_RVAdID = m_RVAdID;
    copy->m_AllowMultiRV = m_AllowMultiRV;
    copy->m_RequiredAdCount = m_RequiredAdCount;
    copy->m_IAPItem = m_IAPItem;
    copy->m_RewardIndex = m_RewardIndex;
    copy->_currentState = _currentState;
    return copy;
}

// Only currency rewards get an object of their own. Other kinds are shared with the authored
// entry, so they must not be changed through the copy. A null reward fails the cast and comes back
// as null, which covers entries without a second reward.
std::shared_ptr<IRewardData> RollingRewardData::CreateRuntimeRewardCopy(const std::shared_ptr<IRewardData>& reward)
{
    // Level-scaled amounts are fixed here, so that the card and the grant agree.
    if (const auto* currency = dynamic_cast<const CurrencyRewardData*>(reward.get()))
        return CurrencyRewardData::Copy(currency);
    return reward;
}

void RollingRewardData::Initialize(int rewardIndex, RewardState state, int adCount)
{
    m_RewardIndex = rewardIndex;
    _currentState = state;
    WatchedAdCount = adCount;
    if (m_IAPItem) {
        // Unsubscribing first keeps a repeated Initialize from leaving two subscriptions, which
        // would handle one purchase twice.
        m_IAPItem->OnPurchased.Unsubscribe(this, &RollingRewardData::PurchaseSuccess);
        m_IAPItem->OnPurchased.Subscribe(this, &RollingRewardData::PurchaseSuccess);
    }
}

void RollingRewardData::Cleanup()
{
    if (m_IAPItem)
        m_IAPItem->OnPurchased.Unsubscribe(this, &RollingRewardData::PurchaseSuccess);
}

// Works only from Locked, so a second purchase event for the same entry just logs a warning. The
// state changes before the events go out, so listeners already read Unlocked, and OnStateChanged
// comes before OnUnlocked.
void RollingRewardData::UnlockReward()
{
    if (_currentState != RewardState::Locked)
        return Log::Warning("Cannot unlock reward {} - current state: {}", m_RewardIndex, EnumName(_currentState));
    _currentState = RewardState::Unlocked;
    OnStateChanged.Raise(this);
    OnUnlocked.Raise();
}

void RollingRewardData::ClaimReward()
{
    if (_currentState != RewardState::Unlocked)
        return Log::Warning("Cannot claim reward {} - current state: {}", m_RewardIndex, EnumName(_currentState));
    _currentState = RewardState::Claimed;
    OnStateChanged.Raise(this);
}

// Works from any state, unlike the two steps above, and raises OnStateChanged even if the entry
// was already locked.
void RollingRewardData::ResetReward()
{
    _currentState = RewardState::Locked;
    WatchedAdCount = 0;
    OnStateChanged.Raise(this);
}

// An entry that does not ask for several ads returns true without counting. With three required,
// the first two calls return false and the third raises the count to 3 and returns true. The event
// goes out before the result, so the new count can be saved even when it is not yet enough.
bool RollingRewardData::IncrementAdCount()
{
    if (!HasAdCountRequirement())
        return true;
    ++WatchedAdCount;
    OnAdCountChanged.Raise(this);
    return WatchedAdCount >= m_RequiredAdCount;
}

// The second reward is optional and is not reported. A store entry needs its item because the
// purchase event that unlocks it comes from there.
void RollingRewardListSO::Validate(Problems& problems) const
{
    for (size_t i = 0; i < m_Rewards.size(); ++i) {
        const RollingRewardData& entry = m_Rewards[i];
        if (!entry.m_Reward)
            problems.Error("entry {} has no first reward", i);
        if (entry.m_UnlockType == RollingRewardData::UnlockType::IAP && !entry.m_IAPItem)
            problems.Error("entry {} is sold in the store but names no store item", i);
    }
}

// A saved index can outlive a change to the lists: with three lists, index 5 gives the first one
// and a warning.
Ref<RollingRewardListSO> SimpleRewardListProviderConfigSO::GetRewardListAtIndex(int index) const
{
    if (rewardLists.empty())
        return nullptr;
    if (index < 0 || index >= Count(rewardLists)) {
        Log::Warning("Index {} out of bounds. Using first reward list (index 0).", index);
        return rewardLists.front();
    }
    return rewardLists[index];
}

int SimpleRewardListProviderConfigSO::GetNextIndexOnTimerReset(int currentIndex) const
{
    if (timerResetBehavior == TimerResetBehavior::MultiplyRewards) {
        Log::Info("MultiplyRewards behavior - not yet implemented");
        return currentIndex;
    }
    // Wraps around at the end: with three lists, 0 leads to 1, 1 to 2, and 2 back to 0. An index
    // beyond the end also returns to 0.
    return currentIndex + 1 < Count(rewardLists) ? currentIndex + 1 : 0;
}

void SimpleRewardListProviderConfigSO::MultiplyCurrentRewards(Ref<RollingRewardListSO>) const
{
    Log::Info("MultiplyCurrentRewards called - not yet implemented");
}

// The pointers lead into the list asset itself, so they hold only as long as its entries stay in
// place. Without a configuration or a list the result is empty.
std::vector<const RollingRewardData*> SimpleRewardListProvider::GetRewardList()
{
    std::vector<const RollingRewardData*> entries;
    const Ref<RollingRewardListSO> list = config ? config->GetRewardListAtIndex(GetCurrentListIndex()) : nullptr;
    if (!list)
        return entries;
    for (const RollingRewardData& entry : list->Rewards())
        entries.push_back(&entry);
    return entries;
}

int SimpleRewardListProvider::GetCurrentListIndex() const { return SaveSystem::GetInt(LIST_INDEX_KEY, 0); }

// Written out at once, so the position in the rotation survives the game being closed.
void SimpleRewardListProvider::SetCurrentListIndex(int index)
{
    SaveSystem::SetInt(LIST_INDEX_KEY, index);
    SaveSystem::Save();
}

void SimpleRewardListProvider::OnTimerReset()
{
    if (!config)
        return;
    const int current = GetCurrentListIndex();
    if (config->ResetBehavior() == TimerResetBehavior::NextIndex) {
        const int next = config->GetNextIndexOnTimerReset(current);
        SetCurrentListIndex(next);
        Log::Info("Timer reset: Moving from list index {} to {}", current, next);
    } else if (config->ResetBehavior() == TimerResetBehavior::MultiplyRewards) {
        config->MultiplyCurrentRewards(config->GetRewardListAtIndex(current));
        Log::Info("Timer reset: Multiplying rewards for list index {}", current);
    }
}

} // namespace Pelanor
