/*
 * Keeps the state of a two-step level pass: which tiers the player's level has reached, which
 * rewards were claimed, and which step's premium pass is owned. Initialize numbers the steps,
 * gives the tiers their levels and keys, loads the saved state and subscribes to level and
 * purchase events. The manager's per-level calls find the step that holds the level and let its
 * tier decide. A claim is marked on the tier, saved by the step and then announced by event, while
 * handing out the reward is left to the caller.
 */
#include "game/liveops/levelpass/LevelPassManager.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "engine/ui/Sprite.h"
#include "framework/save/SaveSystem.h"
#include "game/data/levels/PlayerLevelManager.h"

#include <algorithm>
#include <set>

namespace Pelanor {

REGISTER(LevelPassStepData, m_StepNumber, m_StepName, m_PremiumPassIAPItem, m_LevelRewards, m_LevelStep);
REGISTER(LevelPassManager::LevelPassIAPOfferer);
REGISTER(LevelPassManager, LevelPassIcon, UnlockAtLevel, Step1Data, Step2Data, ResetAllData);

// Tiers

RewardList LevelPassRewardData::GetValidRewardsWithFallback(const RewardList& rewards)
{
    // A reward that does not implement the validity check counts as valid. From null, an invalid
    // item, coins and gems, the result is the coins alone, and a list with nothing usable gives an
    // empty one.
    for (const std::shared_ptr<IRewardData>& reward : rewards) {
        if (!reward)
            continue;
        const auto* checker = dynamic_cast<const IValidationChecker*>(reward.get());
        if (!checker || checker->IsValid())
            return {reward};
    }
    return {};
}

bool LevelPassRewardData::CanClaimFreeReward(int currentLevel) const
{
    return currentLevel >= RequiredLevel && !IsFreeRewardClaimed && !FreeRewards.empty();
}

bool LevelPassRewardData::CanClaimPremiumReward(int currentLevel, bool hasPremiumPass) const
{
    // The premium pass is passed in because a tier does not know which step it belongs to.
    return currentLevel >= RequiredLevel && hasPremiumPass && !IsPremiumRewardClaimed && !PremiumRewards.empty();
}

// Steps

void LevelPassStepData::Initialize(int stepNumber)
{
    // The number comes first, since the starting level and both save keys are built from it. The
    // tier keys must then be set before LoadClaimData, which matches saved claims against them.
    m_StepNumber = stepNumber;
    const int start = GetStartingLevel();
    for (int i = 0; i < Count(m_LevelRewards); ++i) {
        // The key comes from the tier's place in the list, not from its level. Reordering the
        // tiers or inserting one therefore moves players' saved claims to other rewards.
        m_LevelRewards[i].SetNewIndexId(fmt::format("LevelPass_Step_{}_{}", stepNumber, i + 1));
        // Starting at 1 with a level step of 5, three tiers get levels 1, 6 and 11.
        m_LevelRewards[i].SetRequiredLevel(start + i * m_LevelStep);
    }
    LoadPremiumPassState();
    LoadClaimData();
}

int LevelPassStepData::GetStartingLevel() const
{
    if (m_StepNumber == 1)
        return 1;
    const Ref<LevelPassManager> manager = LevelPassManager::Instance;
    if (!manager || !manager->Step1Data)
        return 1;
    // This relies on step 1 having its levels already. If its last tier is at level 11, step 2
    // starts at 12; if it has no tiers, MaxLevel is 0 and step 2 starts at 1.
    const int last = manager->Step1Data->MaxLevel();
    return last < 1 ? 1 : last + 1;
}

int LevelPassStepData::MaxLevel() const
{
    int level = 0;
    for (const LevelPassRewardData& tier : m_LevelRewards)
        level = std::max(level, tier.RequiredLevel);
    return level;
}

void LevelPassStepData::SetHasPremiumPass(bool value)
{
    // Changes the stored value without calling Save, which SetPremiumPassAsPurchased does
    // afterwards.
    _hasPremiumPass = value;
    SaveSystem::SetBool(PremiumPassPurchasedKey(), value);
}

void LevelPassStepData::LoadPremiumPassState()
{
    _hasPremiumPass = SaveSystem::GetBool(PremiumPassPurchasedKey(), false);
}

void LevelPassStepData::LoadClaimData()
{
    const std::string saved = SaveSystem::GetString(ClaimedRewardsKey());
    // With nothing saved, the flags stay as they are and are not cleared.
    if (saved.empty())
        return;
    // The text is a list such as "LevelPass_Step_1_3_F,LevelPass_Step_1_3_P", which marks both
    // rewards of the third tier as claimed. A key that fits no tier is ignored here and disappears
    // at the next save.
    std::set<std::string, std::less<>> claims;
    for (const std::string_view piece : Strings::Split(saved, ","))
        claims.emplace(piece);
    for (LevelPassRewardData& tier : m_LevelRewards) {
        tier.IsFreeRewardClaimed = claims.contains(tier.GetIndexKey() + "_F");
        tier.IsPremiumRewardClaimed = claims.contains(tier.GetIndexKey() + "_P");
    }
}

void LevelPassStepData::SaveClaimData() const
{
    std::vector<std::string> claims;
    for (const LevelPassRewardData& tier : m_LevelRewards) {
        if (tier.IsFreeRewardClaimed)
            claims.push_back(tier.GetIndexKey() + "_F");
        if (tier.IsPremiumRewardClaimed)
            claims.push_back(tier.GetIndexKey() + "_P");
    }
    // The whole list is written each time from the flags, so the flags must be loaded before the
    // first save or earlier claims would be lost.
    SaveSystem::SetString(ClaimedRewardsKey(), fmt::format("{}", fmt::join(claims, ",")));
    SaveSystem::Save();
}

void LevelPassStepData::SetPremiumPassAsPurchased()
{
    SetHasPremiumPass(true);
    SaveSystem::Save();
}

LevelPassRewardData* LevelPassStepData::GetRewardForLevel(int level)
{
    // The pointer leads into the step's own list, so changes reach the real tier, and it goes
    // stale if tiers are added or removed.
    const auto found = std::ranges::find(m_LevelRewards, level, &LevelPassRewardData::RequiredLevel);
    return found == m_LevelRewards.end() ? nullptr : &*found;
}

std::vector<LevelPassRewardData*> LevelPassStepData::GetRewardsInRange(int startLevel, int endLevel)
{
    std::vector<LevelPassRewardData*> tiers;
    // Both ends of the range are included, and a start above the end gives an empty list.
    for (LevelPassRewardData& tier : m_LevelRewards)
        if (tier.RequiredLevel >= startLevel && tier.RequiredLevel <= endLevel)
            tiers.push_back(&tier);
    std::ranges::stable_sort(tiers, {}, &LevelPassRewardData::RequiredLevel);
    return tiers;
}

int LevelPassStepData::GetClaimableRewardsCount(int currentLevel) const
{
    int count = 0;
    // Rewards are counted, not tiers: one tier with both its free and premium reward open adds 2.
    for (const LevelPassRewardData& tier : m_LevelRewards)
        count += int{tier.CanClaimFreeReward(currentLevel)} +
                 int{tier.CanClaimPremiumReward(currentLevel, HasPremiumPass())};
    return count;
}

void LevelPassStepData::ResetPremiumPass()
{
    // Deleting the key is enough, because LoadPremiumPassState reads a missing one as not
    // purchased.
    SaveSystem::DeleteKey(PremiumPassPurchasedKey());
    SaveSystem::Save();
    _hasPremiumPass = false;
    Log::Info("Reset premium pass for {}", m_StepName);
}

void LevelPassStepData::ResetAllRewards()
{
    for (LevelPassRewardData& tier : m_LevelRewards)
        tier.IsFreeRewardClaimed = tier.IsPremiumRewardClaimed = false;
    SaveSystem::DeleteKey(ClaimedRewardsKey());
    SaveSystem::Save();
}

void LevelPassStepData::Validate(Problems& problems) const
{
    if (m_LevelStep < 1)
        problems.Error("m_LevelStep must be at least 1, or two tiers share a level");
}

// The pass

int LevelPassManager::CurrentLevel()
{
    // Without a player level manager the player counts as level 1.
    return PlayerLevelManager::Instance ? PlayerLevelManager::Instance->CurrentPlayerXPLevel() : 1;
}

void LevelPassManager::Initialize()
{
    // Step 2's levels start after step 1's.
    if (Step1Data)
        Step1Data->Initialize(1);
    if (Step2Data)
        Step2Data->Initialize(2);
    if (PlayerLevelManager::Instance) {
        // Each handler is removed before it is added, so that Initialize can run again without a
        // level-up or purchase being handled twice.
        PlayerLevelManager::Instance->OnPlayerLevelledUp.Unsubscribe(this, &LevelPassManager::OnPlayerLevelledUp);
        PlayerLevelManager::Instance->OnPlayerLevelledUp.Subscribe(this, &LevelPassManager::OnPlayerLevelledUp);
    }
    if (Step1Data && Step1Data->PremiumPassIAPItem()) {
        Step1Data->PremiumPassIAPItem()->OnPurchased.Unsubscribe(this, &LevelPassManager::OnStep1Purchased);
        Step1Data->PremiumPassIAPItem()->OnPurchased.Subscribe(this, &LevelPassManager::OnStep1Purchased);
    }
    if (Step2Data && Step2Data->PremiumPassIAPItem()) {
        Step2Data->PremiumPassIAPItem()->OnPurchased.Unsubscribe(this, &LevelPassManager::OnStep2Purchased);
        Step2Data->PremiumPassIAPItem()->OnPurchased.Subscribe(this, &LevelPassManager::OnStep2Purchased);
    }
}

void LevelPassManager::Cleanup()
{
    if (PlayerLevelManager::Instance)
        PlayerLevelManager::Instance->OnPlayerLevelledUp.Unsubscribe(this, &LevelPassManager::OnPlayerLevelledUp);
    if (Step1Data && Step1Data->PremiumPassIAPItem())
        Step1Data->PremiumPassIAPItem()->OnPurchased.Unsubscribe(this, &LevelPassManager::OnStep1Purchased);
    if (Step2Data && Step2Data->PremiumPassIAPItem())
        Step2Data->PremiumPassIAPItem()->OnPurchased.Unsubscribe(this, &LevelPassManager::OnStep2Purchased);
}

Ref<LevelPassStepData> LevelPassManager::GetStep(int step) const
{
    if (step == 1)
        return Step1Data;
    if (step == 2)
        return Step2Data;
    return nullptr;
}

std::vector<LevelPassRewardData>& LevelPassManager::GetRewardsForStep(int step)
{
    const Ref<LevelPassStepData> data = GetStep(step);
    if (!data) {
        // Callers get a list they can change, so the shared empty one is cleared before each use
        // in case something was added to it.
        _none.clear();
        return _none;
    }
    return data->LevelRewards();
}

std::vector<LevelPassRewardData*> LevelPassManager::GetAllRewards()
{
    // These point at the steps' own tiers, not at copies. The stable sort leaves step 1's tier
    // first where levels are equal.
    std::vector<LevelPassRewardData*> tiers;
    for (const Ref<LevelPassStepData>& step : {GetStep(1), GetStep(2)})
        if (step)
            for (LevelPassRewardData& tier : step->LevelRewards())
                tiers.push_back(&tier);
    std::ranges::stable_sort(tiers, {}, &LevelPassRewardData::RequiredLevel);
    return tiers;
}

LevelPassRewardData* LevelPassManager::GetRewardForLevel(int level)
{
    const Ref<LevelPassStepData> step = GetStepDataForLevel(level);
    return step ? step->GetRewardForLevel(level) : nullptr;
}

Ref<LevelPassStepData> LevelPassManager::GetStepDataForLevel(int level)
{
    // Step 1 is asked first and wins if both steps have a tier at this level.
    for (const Ref<LevelPassStepData>& step : {GetStep(1), GetStep(2)})
        if (step && step->GetRewardForLevel(level))
            return step;
    return nullptr;
}

bool LevelPassManager::CanClaimFreeReward(int level)
{
    const LevelPassRewardData* tier = GetRewardForLevel(level);
    return tier && tier->CanClaimFreeReward(CurrentLevel());
}

bool LevelPassManager::CanClaimPremiumReward(int level)
{
    const Ref<LevelPassStepData> step = GetStepDataForLevel(level);
    const LevelPassRewardData* tier = step ? step->GetRewardForLevel(level) : nullptr;
    // What counts is the pass of the tier's own step: owning step 1's pass opens nothing in step
    // 2.
    return tier && tier->CanClaimPremiumReward(CurrentLevel(), step->HasPremiumPass());
}

void LevelPassManager::FreeRewardClaimed(int level)
{
    LevelPassRewardData* tier = GetRewardForLevel(level);
    // A second report for the same level stops here, so it neither saves nor raises the event
    // again.
    if (!tier || !CanClaimFreeReward(level))
        return;
    // Marked and saved before the event, so that listeners who ask again already see the reward as
    // claimed.
    tier->IsFreeRewardClaimed = true;
    GetStepDataForLevel(level)->SaveClaimData();
    OnRewardClaimed.Raise();
}

void LevelPassManager::PremiumRewardClaimed(int level)
{
    LevelPassRewardData* tier = GetRewardForLevel(level);
    if (!tier || !CanClaimPremiumReward(level))
        return;
    tier->IsPremiumRewardClaimed = true;
    GetStepDataForLevel(level)->SaveClaimData();
    OnRewardClaimed.Raise();
}

int LevelPassManager::GetClaimableRewardsCount()
{
    const int level = CurrentLevel();
    int count = 0;
    for (const LevelPassRewardData* tier : GetAllRewards()) {
        const Ref<LevelPassStepData> step = GetStepDataForLevel(tier->RequiredLevel);
        count += int{tier->CanClaimFreeReward(level)} +
                 int{tier->CanClaimPremiumReward(level, step && step->HasPremiumPass())};
    }
    return count;
}

int LevelPassManager::GetClaimableRewardsCountForStep(int step)
{
    const Ref<LevelPassStepData> data = GetStep(step);
    return data ? data->GetClaimableRewardsCount(CurrentLevel()) : 0;
}

bool LevelPassManager::IsAnyRewardClaimed() const
{
    for (const Ref<LevelPassStepData>& step : {GetStep(1), GetStep(2)})
        if (step)
            for (const LevelPassRewardData& tier : step->LevelRewards())
                if (tier.IsFreeRewardClaimed || tier.IsPremiumRewardClaimed)
                    return true;
    return false;
}

Ref<IAPItem> LevelPassManager::GetPremiumPassIAPItem(int step) const
{
    const Ref<LevelPassStepData> data = GetStep(step);
    return data ? data->PremiumPassIAPItem() : nullptr;
}

void LevelPassManager::InitiatePremiumPassPurchase(int step)
{
    // The offerer is registered before the purchase starts, so that the purchase manager has it by
    // then.
    if (PurchaseManager::Instance) {
        if (_offerer)
            Assets::Destroy(_offerer);
        _offerer = Assets::Create<LevelPassIAPOfferer>("Level Pass Offerer");
        PurchaseManager::Instance->AddIapPurchaseOfferer(_offerer, true);
    }
    const Ref<IAPItem> item = GetPremiumPassIAPItem(step);
    if (!item || item->IapId.m_DisplayName.empty() || !PurchaseManager::Instance)
        return Log::Error("Premium pass IAPItem for step {} is not configured!", step);
    // This only starts the purchase. Ownership is set later, when the item's OnPurchased event
    // reaches the handler for its step.
    PurchaseManager::Instance->InitiatePurchase(item);
}

void LevelPassManager::SetPremiumPassAsPurchased(int step)
{
    if (const Ref<LevelPassStepData> data = GetStep(step))
        data->SetPremiumPassAsPurchased();
    OnPremiumPassPurchased.Raise();
}

void LevelPassManager::OnPlayerLevelledUp(int level)
{
    // The event carries no level, so listeners have to read CurrentLevel themselves.
    OnPlayerLevelUp.Raise();
    Log::Info("Player levelled up to {}", level);
}

void LevelPassManager::ResetAllData()
{
    // No event is raised by a reset, so a screen that is open has to be refreshed by whoever calls
    // this.
    for (const Ref<LevelPassStepData>& step : {GetStep(1), GetStep(2)})
        if (step) {
            step->ResetPremiumPass();
            step->ResetAllRewards();
        }
    SaveSystem::Save();
}

} // namespace Pelanor
