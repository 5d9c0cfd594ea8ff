#pragma once

#include "game/objectives/sidequests/BaseSideQuest.h"
#include "game/world/activators/Activator.h"
#include "game/world/activators/IntegerComparer.h"

namespace Pelanor {

namespace Data {
class MultiSideQuest;
} // namespace Data
using Data::MultiSideQuest;

/// Switches objects by the status of a side quest.
class ActivatorBasedOnSideQuest : public SceneObjectActivator {
    ENGINE_TYPE(ActivatorBasedOnSideQuest, SceneObjectActivator)

public:
    bool CheckConditionLogic() override { return Contains(m_FireOnStatus, m_SideQuest->CurrentStatus()); }
    /// Takes the quest of the chosen giver.
    void OnSideQuestGiverChanged();

private:
    void OnCreate() override;
    void Start() override;

protected:
    /// It waits for the quests instead.
    void OnGameplaySceneLoaded() override {}

private:
    void OnDestroy() override;
    void OnSideQuestsLoaded();
    void OnStatusChanged(Ref<BaseSideQuest>);

    OptionalRef<ISideQuestGiver> m_SideQuestGiver;
    Ref<BaseSideQuest> m_SideQuest;
    std::vector<BaseSideQuest::Status> m_FireOnStatus;
    bool m_ListenOnEvent = false;
    float m_EventActionDelay = 0;
};

/// Switches objects by the step that a side quest has reached.
class ActivatorBasedOnSideQuestObjective : public SceneObjectActivator {
    ENGINE_TYPE(ActivatorBasedOnSideQuestObjective, SceneObjectActivator)

public:
    bool CheckConditionLogic() override;
    /// Takes the number of the chosen step.
    void ObjectiveEventSoChanged();

private:
    void Start() override;
    void OnDestroy() override;
    void OnStatusChanged(Ref<BaseSideQuest>) { ProcessActivator(); }

    Ref<MultiSideQuest> m_MultiSideQuest;
    OptionalRef<SideQuestObjectiveEventSO> m_SideQuestObjectiveEventSo;
    int m_ObjectiveNumber = 0;
    IntegerComparer m_IntegerComparer;
};

/// Brings out a quest giver when its condition holds, and hides what is in the way until the quest is done.
class BaseSideQuestActivator : public Activator {
    ENGINE_TYPE(BaseSideQuestActivator, Activator)

public:
    void ProcessActivator() override;

    void Validate(Problems& problems) const override;

private:
    void Start() override;

protected:
    void OnDestroy() override;
    /// Subscribes to whatever can change the condition.
    virtual void Init() = 0;

private:
    void ShowGiver(bool shown);
    void OnGiverQuestStatusChanged(Ref<BaseSideQuest> quest);

    Ref<ISideQuestGiver> m_SideQuestGiver;
    std::vector<Ref<SceneObject>> m_HideObjectsForQuest;
};

class SideQuestActivatorBasedOnSideQuest : public BaseSideQuestActivator {
    ENGINE_TYPE(SideQuestActivatorBasedOnSideQuest, BaseSideQuestActivator)

public:
    bool CheckConditionLogic() override;

private:
    void OnDestroy() override;

protected:
    void Init() override;

private:
    void OnStatusChanged(Ref<BaseSideQuest>) { ProcessAfter(m_EventActionDelay); }

    Ref<ISideQuestGiver> m_SideQuestGiverToCheck;
    std::vector<BaseSideQuest::Status> m_FireOnStatus;
    bool m_ListenOnEvent = false;
    float m_EventActionDelay = 0;
};

class SideQuestActivatorBasedOnXPLevel : public BaseSideQuestActivator {
    ENGINE_TYPE(SideQuestActivatorBasedOnXPLevel, BaseSideQuestActivator)

public:
    bool CheckConditionLogic() override;

private:
    void OnDestroy() override;

protected:
    void Init() override;

private:
    void OnLevelledUp() { ProcessActivator(); }

    IntegerComparer m_IntegerComparer;
    int m_XPLevel = 0;
    OptionalRef<Currency> _xp;
    OptionalRef<UserLevelsData> _playerUsersLevelData;
};

} // namespace Pelanor
