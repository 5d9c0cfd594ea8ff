#pragma once

#include "game/objectives/sidequests/BaseSideQuest.h"

namespace Pelanor {

/// A side quest of several steps, each with a reward of its own before the quest's.
class MultiSideQuest : public BaseSideQuest {
    ENGINE_TYPE(MultiSideQuest, BaseSideQuest)

public:
    const std::vector<std::shared_ptr<Objective>>& Objectives() const { return m_Objectives; }
    Objective* CurrentObjective() const { return GetSubObjectiveAtIndex(CurrentObjectiveIndex); }
    Objective* GetSubObjectiveAtIndex(int index) const override;
    bool HasNextSubQuest() const { return CurrentObjectiveIndex < Count(m_Objectives) - 1; }

    std::string GetCurrentSubObjectiveTitle() const override;
    std::string GetMainProgressText() const;
    float GetProgress() const;

    void InitializeRuntimeState() override;
    void ResumeQuest() override;
    void SubObjectiveCompleted(bool sendEvent) override;
    void StartNextSubQuest();
    void CompleteFromDebugOption(Vec3 dropPosition) override;
    /// Ends every step, and keeps the quest's own state for the next scene.
    void Teardown() override;

    int CurrentObjectiveIndex = 0;
    int CompletedObjectiveCount = 0;
    bool AllObjectivesCompleted = false;

private:
    void RepairSave();
    void CompleteMultiQuestFromDebugOption() { CompleteQuest(); }

    std::vector<std::shared_ptr<Objective>> m_Objectives;
};

} // namespace Pelanor
