/*
 * Works out which reward steps of a diary page are reached, claimed or next, and stores the
 * claimed count in the save under the subject's data name. Each call looks the ladder up again
 * through the subject's tier in `DiaryManager`, so that singleton must exist first. A claim goes
 * through `IncreaseCurrentBonusIndex`, which reports, saves and then notifies. The collection
 * indexes its pages by subject and resets them together.
 */
#include "game/progression/diary/DiaryCollection.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "game/items/catalogue/ItemData.h"
#include "game/progression/diary/DiaryManager.h"

namespace Pelanor {

REGISTER(DiaryRewardsCollection, m_DiaryRewards);
REGISTER(DiaryCollection, m_DiariesInfo);

const DiscoveryReward& DiaryRewardsCollection::GetReward(DiscoveryRewardTier tier) const
{
    if (const DiscoveryReward* reward = m_DiaryRewards.Find(tier))
        return *reward;
    // A configuration fault, but one that leaves the page without steps rather than ending the game.
    Log::Error("{} has no rewards for {}", Name(), EnumName(tier));
    // Static because the caller gets a reference, which must outlive this call.
    static const DiscoveryReward none;
    return none;
}

std::span<const DiscoveryBonusData> DiaryInfoData::BonusData() const
{
    if (!m_Subject)
        return {};
    // The span views the steps inside the rewards asset and copies nothing, so it holds only while
    // that ladder is unchanged.
    return DiaryManager::Instance->m_DiaryRewardsCollection->GetReward(m_Subject->GetDiscoveryRewardTier()).m_BonusData;
}

int DiaryInfoData::CurrentBonusIndex() const
{
    // A negative value from an edited save would index before the first step.
    return m_Subject ? std::max(SaveSystem::GetInt(m_Subject->GetDataName()), 0) : 0;
}

void DiaryInfoData::SetCurrentBonusIndex(int index) const
{
    if (!m_Subject)
        return;
    // The data name is the save key, so a renamed subject starts again with no claimed steps.
    SaveSystem::SetInt(m_Subject->GetDataName(), index);
    SaveSystem::Save();
}

int DiaryInfoData::GetNoOfCurrentlyClaimableReward(int* totalRewardAmount) const
{
    const std::span<const DiscoveryBonusData> steps = BonusData();
    const int progress = m_Subject ? m_Subject->GetCurrentProgressValue() : 0;
    int count = 0;
    int total = 0;
    // Counting stops at the first unreached step, so targets should ascend. With targets 5, 10 and
    // 20, one step claimed and a progress of 12, only the second step counts.
    for (int i = CurrentBonusIndex(); i < Count(steps) && steps[i].m_Target <= progress; ++i) {
        total += steps[i].m_Reward;
        ++count;
    }
    if (totalRewardAmount)
        *totalRewardAmount = total;
    return count;
}

const DiscoveryBonusData* DiaryInfoData::NextStep() const
{
    const auto steps = BonusData();
    return CurrentBonusIndex() < std::ssize(steps) ? &steps[CurrentBonusIndex()] : nullptr;
}

float DiaryInfoData::StepFill() const
{
    const DiscoveryBonusData* step = NextStep();
    if (!step || step->m_Target < 1)
        return 0;
    // A step exists only for a page with a subject, so the subject needs no test here.
    return std::min(static_cast<float>(m_Subject->GetCurrentProgressValue()) / step->m_Target, 1.0f);
}

void DiaryInfoData::IncreaseCurrentBonusIndex(int increaseAmount)
{
    // Events are numbered from the index before the increase, so they must go out first. From
    // index 2, an increase of 2 reports steps 3 and 4.
    SendAnalytics(increaseAmount);
    SetCurrentBonusIndex(CurrentBonusIndex() + increaseAmount);
    OnCurrentBonusIndexUpdate.Raise(*this, increaseAmount);
}

void DiaryInfoData::SendAnalytics(int increaseAmount) const
{
    if (!m_Subject)
        return;
    const auto send = m_Subject.As<ItemData>() ? AnalyticsController::SendItemDiaryRewardClaimedEvent
                                               : AnalyticsController::SendEnemyDiaryRewardClaimedEvent;
    for (int step = 1; step <= increaseAmount; ++step)
        send(m_Subject->GetDataName(), CurrentBonusIndex() + step);
}

void DiaryCollection::Init()
{
    // Without the clearing, a second `Init` would report every page as repeated. The map then
    // holds addresses of elements of `m_DiariesInfo`, so that vector must not grow or shrink
    // afterwards.
    Data.clear();
    // A bad entry is reported and left out, rather than stopping the build halfway and leaving the later pages out.
    for (DiaryInfoData& entry : m_DiariesInfo)
        if (!entry.m_Subject || !Data.try_emplace(entry.m_Subject, &entry).second)
            Log::Error("{} has an empty or repeated subject", Name());
}

void DiaryCollection::CleanUp()
{
    for (DiaryInfoData& entry : m_DiariesInfo)
        entry.View = nullptr;
}

void DiaryCollection::ResetReward() const
{
    for (const DiaryInfoData& entry : m_DiariesInfo)
        entry.ResetReward();
}

// A repeated subject would lose its page in `Init` at play; the check finds it before that.
void DiaryCollection::Validate(Problems& problems) const
{
    std::vector<Ref<IDiarySubject>> subjects;
    for (const DiaryInfoData& entry : m_DiariesInfo)
        if (entry.m_Subject && !AddUnique(subjects, entry.m_Subject))
            problems.Error("{} is listed twice", entry.m_Subject->GetDataName());
}

} // namespace Pelanor
