#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace Data {
class BaseSideQuest;
} // namespace Data
using Data::BaseSideQuest;

namespace ObjectiveSystem {

/// Resumes the side quests after a load, and keeps the list of those that are active.
class AllSideQuestManager : public Component {
    ENGINE_TYPE(AllSideQuestManager, Component)

public:
    static inline Ref<AllSideQuestManager> Instance;
    /// The developer's switch that makes a tap on a quest's row complete it.
    static inline bool CompleteSideQuestFromDebugOption = false;

    void AddAsActiveSideQuest(Ref<BaseSideQuest> quest);

    /// In the order in which they became active.
    std::vector<Ref<BaseSideQuest>> SideQuests;

    /// Also for a completed quest, after it has left the list.
    Event<Ref<BaseSideQuest>> OnSideQuestStatusChanged;
    Event<Ref<BaseSideQuest>> OnSideQuestsFocusClicked;
    Event<> OnAllSideQuestGotLoaded;

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void OnScenesLoaded();
    void LoadQuests();
    void OnStatusChanged(Ref<BaseSideQuest> quest);
    void Unhook(BaseSideQuest& quest);
};

} // namespace ObjectiveSystem

using ObjectiveSystem::AllSideQuestManager;

} // namespace Pelanor
