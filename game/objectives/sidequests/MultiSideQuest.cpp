#include "game/objectives/sidequests/MultiSideQuest.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"
#include "framework/save/SaveSystem.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/model/Objective.h"

#include <algorithm>

namespace Pelanor {

namespace {
constexpr std::string_view IndexPostfix = "index";
constexpr std::string_view AllDonePostfix = "completeStatus";
} // namespace

REGISTER(MultiSideQuest, m_Objectives);

Objective* MultiSideQuest::GetSubObjectiveAtIndex(int index) const
{
    return InRange(m_Objectives, index) ? m_Objectives[index].get() : nullptr;
}

std::string MultiSideQuest::GetCurrentSubObjectiveTitle() const
{
    return CurrentSubObjective ? CurrentSubObjective->Title() : "";
}

Ref<Sprite> MultiSideQuest::GetCollectIcon() const
{
    return CurrentSubObjective ? CurrentSubObjective->GetIcon() : nullptr;
}

bool MultiSideQuest::ContainsSideQuestObjectiveEventSO(Ref<SideQuestObjectiveEventSO> asset) const
{
    return asset && std::ranges::any_of(m_Objectives, [&](const std::shared_ptr<Objective>& step) {
               return step && step->ObjectiveEventSO() == asset;
           });
}

float MultiSideQuest::GetCurrentObjectiveProgress() const
{
    return CurrentSubObjective ? Base::GetCurrentObjectiveProgress() : 0;
}

void MultiSideQuest::StartQuest(bool sendEvent)
{
    CurrentSubObjective = CurrentObjective();
    Base::StartQuest(sendEvent);
}

std::string MultiSideQuest::GetMainProgressText() const
{
    return fmt::format("{}/{}", CompletedObjectiveCount, m_Objectives.size());
}

float MultiSideQuest::GetProgress() const
{
    return m_Objectives.empty() ? 0
                                : static_cast<float>(CompletedObjectiveCount) / static_cast<float>(m_Objectives.size());
}

void MultiSideQuest::InitializeRuntimeState()
{
    const int last = std::max(Count(m_Objectives) - 1, 0);
    CurrentObjectiveIndex = std::clamp(SaveSystem::GetInt(GetSaveKey(IndexPostfix)), 0, last);
    AllObjectivesCompleted = SaveSystem::GetBool(GetSaveKey(AllDonePostfix));
    if (AllObjectivesCompleted && HasNextSubQuest())
        RepairSave();
    CurrentSubObjective = CurrentObjective();
    CompletedObjectiveCount = AllObjectivesCompleted ? Count(m_Objectives) : CurrentObjectiveIndex;
    Base::InitializeRuntimeState();
}

/// The quest has gained steps since the player finished what used to be its last.
void MultiSideQuest::RepairSave()
{
    AllObjectivesCompleted = false;
    SaveSystem::SetInt(GetSaveKey(IndexPostfix), ++CurrentObjectiveIndex);
    SaveSystem::SetBool(GetSaveKey(AllDonePostfix), false);
    SaveSystem::SetInt(GetSaveKey(), static_cast<int>(Status::InProgress));
    // The flag a resume wrote for the old last step would make the new one ready unplayed.
    SaveSystem::DeleteKey(GetSaveKey("sub"));
    SaveSystem::DeleteKey(GetSaveKey("sub_prog"));
    SaveSystem::Save();
}

void MultiSideQuest::ResumeQuest()
{
    // Completing the last step deleted its ready flag; without it the step would have to be played again.
    if (IsActive() && AllObjectivesCompleted)
        SaveSystem::SetBool(GetSaveKey("sub"), true);
    Base::ResumeQuest();
}

void MultiSideQuest::SubObjectiveCompleted(bool sendEvent)
{
    Base::SubObjectiveCompleted(sendEvent);
    // Counted from the index, so that a second call for the same step does not count it twice.
    CompletedObjectiveCount = std::min(CurrentObjectiveIndex + 1, Count(m_Objectives));
}

void MultiSideQuest::Teardown()
{
    for (const auto& step : m_Objectives)
        if (step) {
            LeaveStep(*step);
            step->OnDestroy();
        }
}

void MultiSideQuest::StartNextSubQuest()
{
    if (!HasNextSubQuest()) {
        AllObjectivesCompleted = true;
        SaveSystem::SetBool(GetSaveKey(AllDonePostfix), true);
        return;
    }
    SaveSystem::SetInt(GetSaveKey(IndexPostfix), ++CurrentObjectiveIndex);
    CurrentSubObjective = CurrentObjective();
    StartSubObjective(true);
    // A step met as it starts is ready already; marking the quest in progress then would hide its reward.
    if (!IsSubObjectiveDone())
        ChangeStatus(Status::InProgress);
    SendAnalytics();
}

void MultiSideQuest::CompleteFromDebugOption(Vec3 dropPosition)
{
    if (IsCompleted() || m_Objectives.empty())
        return;
    if (!IsActive())
        StartQuest(true);
    if (AllObjectivesCompleted)
        return GiveRewardThroughCollectUI(RewardData(), {this, &MultiSideQuest::CompleteMultiQuestFromDebugOption},
                                          dropPosition);
    if (!IsSubObjectiveDone())
        return CurrentSubObjective->SetAsReadyToCollect();

    const auto moveOn = [this] {
        SubObjectiveCompleted(true);
        StartNextSubQuest();
    };
    GiveRewardThroughCollectUI(CurrentSubObjective->RewardData(), {this, moveOn}, dropPosition);
}

} // namespace Pelanor
