#pragma once

#include "game/data/rewards/IRewardData.h"
#include "game/shops/ads/RVAdID.h"
#include "game/shops/purchases/IAPItem.h"

namespace Pelanor {

namespace LiveOps::RollingReward::Data {

/// One step of the rolling offer: one or two rewards behind a free, ad or store unlock. Designers author them in lists;
/// the manager only ever works on run-time copies.
struct RollingRewardData : Lifetime {
    ENGINE_NESTED_ENUM(UnlockType, Free = 0, RV = 1, IAP = 2);
    ENGINE_NESTED_ENUM(RewardState, Locked = 0, Unlocked = 1, Claimed = 2);

    std::shared_ptr<IRewardData> Reward() const { return m_Reward; }
    std::shared_ptr<IRewardData> Reward2() const { return m_Reward2; }
    /// The rewards that exist, first one first.
    RewardList Rewards() const;
    UnlockType Type() const { return m_UnlockType; }
    Pelanor::RVAdID RVAdID() const { return m_RVAdID; }
    int RequiredAdCount() const { return m_RequiredAdCount; }
    Ref<Pelanor::IAPItem> IAPItem() const { return m_IAPItem; }
    int RewardIndex() const { return m_RewardIndex; }
    RewardState State() const { return _currentState; }
    bool HasAdCountRequirement() const
    {
        return m_UnlockType == UnlockType::RV && m_AllowMultiRV && m_RequiredAdCount > 1;
    }
    bool CanUnlock() const { return _currentState == RewardState::Locked; }
    bool CanClaim() const { return _currentState == RewardState::Unlocked; }

    /// A copy whose currency amounts are fixed at what they come to now.
    std::shared_ptr<RollingRewardData> CreateRuntimeCopyForCurrentLevel() const;
    static std::shared_ptr<IRewardData> CreateRuntimeRewardCopy(const std::shared_ptr<IRewardData>& reward);

    /// Sets the state without raising anything, and listens to the store item.
    void Initialize(int rewardIndex, RewardState state, int adCount);
    void Cleanup();
    void UnlockReward();
    void ClaimReward();
    void ResetReward();
    void ResetAdCount() { WatchedAdCount = 0; }
    /// Whether enough ads have been watched now; one is enough unless the entry asks for several.
    bool IncrementAdCount();

    std::shared_ptr<IRewardData> m_Reward;
    std::shared_ptr<IRewardData> m_Reward2;
    UnlockType m_UnlockType = UnlockType::Free;
    Pelanor::RVAdID m_RVAdID = Pelanor::RVAdID::ROLLING_REWARD;
    bool m_AllowMultiRV = false;
    int m_RequiredAdCount = 1;
    OptionalRef<Pelanor::IAPItem> m_IAPItem;

    int m_RewardIndex = 0;
    int WatchedAdCount = 0;

    Event<RollingRewardData*> OnStateChanged;
    Event<RollingRewardData*> OnAdCountChanged;
    Event<> OnUnlocked;

    FIELDS(m_Reward, m_Reward2, m_UnlockType, m_RVAdID, m_AllowMultiRV, m_RequiredAdCount, m_IAPItem)

private:
    void PurchaseSuccess() { UnlockReward(); }

    RewardState _currentState = RewardState::Locked;
};

using RollingRewardList = std::vector<std::shared_ptr<RollingRewardData>>;

/// The entries of one cycle, in claim order.
class RollingRewardListSO : public Asset {
    ENGINE_TYPE(RollingRewardListSO, Asset)

public:
    const std::vector<RollingRewardData>& Rewards() const { return m_Rewards; }

    void Validate(Problems& problems) const override;

    std::vector<RollingRewardData> m_Rewards;
};

} // namespace LiveOps::RollingReward::Data

using LiveOps::RollingReward::Data::RollingRewardData;
using LiveOps::RollingReward::Data::RollingRewardList;
using LiveOps::RollingReward::Data::RollingRewardListSO;

namespace LiveOpsFeatures::RollingRewardOffer::Core {

ENGINE_ENUM(TimerResetBehavior, NextIndex = 0, MultiplyRewards = 1);

/// The lists that the cycles go through.
class SimpleRewardListProviderConfigSO : public Asset {
    ENGINE_TYPE(SimpleRewardListProviderConfigSO, Asset)

public:
    const std::vector<Ref<RollingRewardListSO>>& RewardLists() const { return rewardLists; }
    TimerResetBehavior ResetBehavior() const { return timerResetBehavior; }

    /// Falls back on the first list when the index is out of range; empty without lists.
    Ref<RollingRewardListSO> GetRewardListAtIndex(int index) const;
    int GetNextIndexOnTimerReset(int currentIndex) const;
    /// No multiplication rule exists yet: the list's amounts stay as authored.
    void MultiplyCurrentRewards(Ref<RollingRewardListSO> list) const;

    std::vector<Ref<RollingRewardListSO>> rewardLists;
    TimerResetBehavior timerResetBehavior = TimerResetBehavior::NextIndex;
};

/// Chooses the entries of the current cycle: the authored ones, which the manager copies. A missing entry is null.
class IRewardListProvider : public Serializable {
    ENGINE_TYPE(IRewardListProvider, Serializable)

public:
    virtual std::vector<const RollingRewardData*> GetRewardList() = 0;
};

/// Walks its configuration's lists, one per cycle, or keeps the same list; the position is kept in the save.
class SimpleRewardListProvider : public IRewardListProvider {
    ENGINE_TYPE(SimpleRewardListProvider, IRewardListProvider)

public:
    static constexpr std::string_view LIST_INDEX_KEY = "SimpleRewardListProvider_ListIndex";

    std::vector<const RollingRewardData*> GetRewardList() override;
    int GetCurrentListIndex() const;
    void SetCurrentListIndex(int index);
    void OnTimerReset();

    OptionalRef<SimpleRewardListProviderConfigSO> config;
};

} // namespace LiveOpsFeatures::RollingRewardOffer::Core

using LiveOpsFeatures::RollingRewardOffer::Core::IRewardListProvider;
using LiveOpsFeatures::RollingRewardOffer::Core::SimpleRewardListProvider;
using LiveOpsFeatures::RollingRewardOffer::Core::SimpleRewardListProviderConfigSO;
using LiveOpsFeatures::RollingRewardOffer::Core::TimerResetBehavior;

} // namespace Pelanor
