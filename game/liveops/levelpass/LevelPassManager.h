#pragma once

#include "framework/singletons/ResetTasks.h"
#include "framework/singletons/ScriptableSingletonBase.h"
#include "game/data/rewards/IRewardData.h"
#include "game/shops/purchases/IAPItem.h"
#include "game/shops/purchases/PurchaseManager.h"

#include <optional>

namespace Pelanor {

/// One tier of a step: a level, a free reward and a premium one, each the first usable entry of its list.
struct LevelPassRewardData {
    void SetRequiredLevel(int level) { RequiredLevel = level; }
    void SetNewIndexId(std::string key) { m_IndexKey = std::move(key); }
    const std::string& GetIndexKey() const { return m_IndexKey; }
    bool CanClaimFreeReward(int currentLevel) const;
    bool CanClaimPremiumReward(int currentLevel, bool hasPremiumPass) const;
    RewardList GetValidFreeRewards() const { return GetValidRewardsWithFallback(FreeRewards); }
    RewardList GetValidPremiumRewards() const { return GetValidRewardsWithFallback(PremiumRewards); }
    /// At most one: the first entry that is there and valid.
    static RewardList GetValidRewardsWithFallback(const RewardList& rewards);

    RewardList FreeRewards;
    RewardList PremiumRewards;

    int RequiredLevel = 0;
    std::string m_IndexKey;
    bool IsFreeRewardClaimed = false;
    bool IsPremiumRewardClaimed = false;

    FIELDS(FreeRewards, PremiumRewards)
};

/// One step of the pass: its tiers, their saved claims and its own premium pass.
class LevelPassStepData : public Asset {
    ENGINE_TYPE(LevelPassStepData, Asset)

public:
    void Initialize(int stepNumber);
    int GetStartingLevel() const;
    void LoadPremiumPassState();
    void LoadClaimData();
    void SaveClaimData() const;
    void SetPremiumPassAsPurchased();
    /// The first tier of exactly that level, or null.
    LevelPassRewardData* GetRewardForLevel(int level);
    std::vector<LevelPassRewardData*> GetRewardsInRange(int startLevel, int endLevel);
    int GetClaimableRewardsCount(int currentLevel) const;
    void ResetPremiumPass();
    void ResetAllRewards();

    int StepNumber() const { return m_StepNumber; }
    const std::string& StepName() const { return m_StepName; }
    Ref<IAPItem> PremiumPassIAPItem() const { return m_PremiumPassIAPItem; }
    std::vector<LevelPassRewardData>& LevelRewards() { return m_LevelRewards; }
    const std::vector<LevelPassRewardData>& LevelRewards() const { return m_LevelRewards; }
    int MaxLevel() const;
    bool HasPremiumPass() const { return _hasPremiumPass.value_or(false); }
    void SetHasPremiumPass(bool value);
    std::string PremiumPassPurchasedKey() const
    {
        return fmt::format("LevelPass_PremiumStep{}Purchased", m_StepNumber);
    }
    std::string ClaimedRewardsKey() const { return fmt::format("LevelPass_Step{}_Claims", m_StepNumber); }

    void Validate(Problems& problems) const override;

private:
    int m_StepNumber = 1;
    std::string m_StepName = "Step 1";
    OptionalRef<IAPItem> m_PremiumPassIAPItem;
    std::vector<LevelPassRewardData> m_LevelRewards;
    int m_LevelStep = 1;

    std::optional<bool> _hasPremiumPass;
};

namespace LevelPass {

/// The level pass: tiers for reaching levels, with a free track for everyone and a premium track per step for those
/// who bought it. It grants nothing itself; the screens hand rewards to the reward panel and report claims here.
class LevelPassManager : public ScriptableSingletonBase<LevelPassManager>, public ICleanupOnExitingPlaymode {
    ENGINE_TYPE(LevelPassManager, Asset)

public:
    /// The place that purchase analytics names for a premium pass.
    class LevelPassIAPOfferer : public Asset, public IIapPurchaseOfferer {
        ENGINE_TYPE(LevelPassIAPOfferer, Asset)

    public:
        std::string GetIAPOffererName() const override { return "Level_Pass_UI"; }
    };

    void Initialize();
    bool HasPremiumPassStep1() const { return Step1Data && Step1Data->HasPremiumPass(); }
    bool HasPremiumPassStep2() const { return Step2Data && Step2Data->HasPremiumPass(); }
    bool HasPremiumPass() const { return HasPremiumPassStep1() || HasPremiumPassStep2(); }
    bool HasPremiumPassForStep(int step) const { return step == 1 ? HasPremiumPassStep1() : HasPremiumPassStep2(); }

    /// The step's own tiers; empty for any other number.
    std::vector<LevelPassRewardData>& GetRewardsForStep(int step);
    Ref<LevelPassStepData> GetStep(int step) const;
    /// Both steps' tiers, by level.
    std::vector<LevelPassRewardData*> GetAllRewards();
    LevelPassRewardData* GetRewardForLevel(int level);
    Ref<LevelPassStepData> GetStepDataForLevel(int level);
    bool CanClaimFreeReward(int level);
    bool CanClaimPremiumReward(int level);
    void FreeRewardClaimed(int level);
    void PremiumRewardClaimed(int level);
    int GetClaimableRewardsCount();
    int GetClaimableRewardsCountForStep(int step);
    bool IsAnyRewardClaimed() const;
    Ref<IAPItem> GetPremiumPassIAPItem(int step) const;
    void InitiatePremiumPassPurchase(int step);
    void SetPremiumPassAsPurchased(int step);
    void ResetAllData();
    void Cleanup() override;

    static int CurrentLevel();

    OptionalRef<Sprite> LevelPassIcon;
    int UnlockAtLevel = 1;
    OptionalRef<LevelPassStepData> Step1Data;
    OptionalRef<LevelPassStepData> Step2Data;

    Event<> OnPremiumPassPurchased;
    Event<> OnRewardClaimed;
    Event<> OnPlayerLevelUp;

protected:
    void OnSingletonEnabled() override
    {
        CleanUpOnExitingPlayModeExtensionMethods::RegisterForCleanupOnExitingPlayMode(*this);
        Initialize();
    }

private:
    void OnPlayerLevelledUp(int level);
    void OnStep1Purchased() { SetPremiumPassAsPurchased(1); }
    void OnStep2Purchased() { SetPremiumPassAsPurchased(2); }

    std::vector<LevelPassRewardData> _none;
    /// The offerer of the latest purchase; each purchase registers a new one.
    Ref<LevelPassIAPOfferer> _offerer;
};

} // namespace LevelPass

using LevelPass::LevelPassManager;

} // namespace Pelanor
