#pragma once

#include "framework/utilities/PersistedDictionary.h"
#include "game/Prelude.h"
#include "game/progression/diary/IDiarySubject.h"

namespace Pelanor {

class DiaryCardView;

/// One step of a reward ladder.
struct DiscoveryBonusData {
    int m_Target = 0;
    int m_Reward = 0;

    FIELDS(m_Target, m_Reward)
};

struct DiscoveryReward {
    std::vector<DiscoveryBonusData> m_BonusData;

    FIELDS(m_BonusData)
};

using DiaryRewardDictionary = PersistedDictionary<DiscoveryRewardTier, DiscoveryReward>;

/// The reward ladder of each tier.
class DiaryRewardsCollection : public Asset {
    ENGINE_TYPE(DiaryRewardsCollection, Asset)

public:
    /// A tier without a ladder logs an error and has no steps.
    const DiscoveryReward& GetReward(DiscoveryRewardTier tier) const;

    DiaryRewardDictionary m_DiaryRewards;
};

/// One subject's page in the diary. Only its number of claimed steps is saved.
class DiaryInfoData {
public:
    std::span<const DiscoveryBonusData> BonusData() const;
    /// The number of claimed steps, and so the index of the next.
    int CurrentBonusIndex() const;
    void SetCurrentBonusIndex(int index) const;
    int GetNoOfCurrentlyClaimableReward(int* totalRewardAmount = nullptr) const;
    /// Null once every step is claimed.
    const DiscoveryBonusData* NextStep() const;
    /// Progress towards the next step, from 0 to 1.
    float StepFill() const;
    /// Records the steps as claimed; the caller pays for them.
    void IncreaseCurrentBonusIndex(int increaseAmount);
    void ResetReward() const { SetCurrentBonusIndex(0); }
    /// One design event for each newly claimed step, numbered from 1.
    void SendAnalytics(int increaseAmount) const;

    Ref<IDiarySubject> m_Subject;

    FIELDS(m_Subject)

    Ref<DiaryCardView> View;
    /// Carries the increase, not the new index.
    Event<DiaryInfoData&, int> OnCurrentBonusIndexUpdate;
};

/// The pages of one section of the diary.
class DiaryCollection : public Asset {
    ENGINE_TYPE(DiaryCollection, Asset)

public:
    /// Fills `Data`.
    void Init();
    void CleanUp();
    void ResetReward() const;
    std::vector<DiaryInfoData>& DiariesInfo() { return m_DiariesInfo; }

    void Validate(Problems& problems) const override;

private:
    std::vector<DiaryInfoData> m_DiariesInfo;

public:
    OrderedMap<Ref<IDiarySubject>, DiaryInfoData*> Data;
};

} // namespace Pelanor
