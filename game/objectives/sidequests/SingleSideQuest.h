#pragma once

#include "game/objectives/sidequests/BaseSideQuest.h"

namespace Pelanor {

namespace Data {

/// A side quest of one objective.
class SingleSideQuest : public BaseSideQuest {
    ENGINE_TYPE(SingleSideQuest, BaseSideQuest)

public:
    void InitializeRuntimeState() override;
    /// A goal that is met before the quest is taken makes it ready at once.
    void CheckIfAlreadyCompleted() override;
    void CompleteQuest() override;
    void CompleteFromDebugOption(Vec3 dropPosition) override;
    std::string GetCurrentSubObjectiveTitle() const override { return Subtitle(); }
    Ref<Sprite> GetCollectIcon() const override;
    bool ContainsSideQuestObjectiveEventSO(Ref<SideQuestObjectiveEventSO> asset) const override;
    Objective* GetSubObjectiveAtIndex(int index) const override { return index == 0 ? m_Objective.get() : nullptr; }

private:
    std::shared_ptr<Objective> m_Objective;
};

} // namespace Data

using Data::SingleSideQuest;

} // namespace Pelanor
