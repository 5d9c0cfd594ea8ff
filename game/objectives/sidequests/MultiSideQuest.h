#pragma once

#include "game/objectives/sidequests/BaseSideQuest.h"

namespace Pelanor {

namespace Data {

/// A side quest of several steps, each with a reward of its own before the quest's.
class MultiSideQuest : public BaseSideQuest {
    ENGINE_TYPE(MultiSideQuest, BaseSideQuest)

public:
    const std::vector<std::shared_ptr<Objective>>& Objectives() const { return m_Objectives; }
    Objective* CurrentObjective() const { return GetSubObjectiveAtIndex(CurrentObjectiveIndex); }
    bool HasNextSubQuest() const { return CurrentObjectiveIndex < Count(m_Objectives) - 1; }
    std::string GetMainProgressText() const;
    float GetProgress() const;
    void StartNextSubQuest();

    void InitializeRuntimeState() override;
    void StartQuest(bool sendEvent) override;
    void SubObjectiveCompleted(bool sendEvent) override;
    void CompleteFromDebugOption(Vec3 dropPosition) override;
    float GetCurrentObjectiveProgress() const override;
    std::string GetCurrentSubObjectiveTitle() const override;
    Ref<Sprite> GetCollectIcon() const override;
    bool ContainsSideQuestObjectiveEventSO(Ref<SideQuestObjectiveEventSO> asset) const override;
    Objective* GetSubObjectiveAtIndex(int index) const override;
    /// Ends every step, and keeps the quest's own state for the next scene.
    void Teardown() override;
    void ResumeQuest() override;

private:
    void RepairSave();
    void CompleteMultiQuestFromDebugOption() { CompleteQuest(); }

    std::vector<std::shared_ptr<Objective>> m_Objectives;

public:
    int CurrentObjectiveIndex = 0;
    int CompletedObjectiveCount = 0;
    bool AllObjectivesCompleted = false;
};

} // namespace Data

using Data::MultiSideQuest;

} // namespace Pelanor
