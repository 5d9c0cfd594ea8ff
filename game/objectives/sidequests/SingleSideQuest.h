#pragma once

#include "game/objectives/sidequests/BaseSideQuest.h"

namespace Pelanor {

/// A side quest of one objective.
class SingleSideQuest : public BaseSideQuest {
    ENGINE_TYPE(SingleSideQuest, BaseSideQuest)

public:
    std::string GetCurrentSubObjectiveTitle() const override { return Subtitle(); }
    Objective* GetSubObjectiveAtIndex(int index) const override { return index == 0 ? m_Objective.get() : nullptr; }

    void InitializeRuntimeState() override;
    /// A goal that is met before the quest is taken makes it ready at once.
    void CheckIfAlreadyCompleted() override;
    void CompleteQuest() override;
    void CompleteFromDebugOption(Vec3 dropPosition) override;

private:
    std::shared_ptr<Objective> m_Objective;
};

} // namespace Pelanor
