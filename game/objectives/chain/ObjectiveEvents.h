#pragma once

#include "game/Prelude.h"

namespace Pelanor {

class BaseSideQuest;
namespace ObjectiveSystem::Objectives {
class Objective;
} // namespace ObjectiveSystem::Objectives
using ObjectiveSystem::Objectives::Objective;

/// Lets a feature hear of one objective without knowing the list that holds it.
class BaseObjectiveEventSO : public Asset {
    ENGINE_TYPE(BaseObjectiveEventSO, Asset)

public:
    const std::string& ObjectiveName() const { return m_ObjectiveName; }
    /// Counted from 1; 0 while no objective uses the asset.
    virtual int ObjectiveNumber() const { return m_ObjectiveNumber; }
    virtual void UpdateObjective(const Objective&) {}

    void FireObjectiveStartedEvent(Objective& objective) const { ObjectiveStartedEvent.Raise(objective); }
    void FireObjectiveReadyToCollectEvent(Objective& objective) const { ObjectiveReadToCollectEvent.Raise(objective); }
    void FireObjectiveCompletedEvent(Objective& objective) const { ObjectiveCompletedEvent.Raise(objective); }

    Event<Objective&> ObjectiveStartedEvent;
    Event<Objective&> ObjectiveReadToCollectEvent;
    Event<Objective&> ObjectiveCompletedEvent;

protected:
    std::string m_ObjectiveName;
    int m_ObjectiveNumber = 0;
};

class MainObjectiveEventSO : public BaseObjectiveEventSO {
    ENGINE_TYPE(MainObjectiveEventSO, BaseObjectiveEventSO)

public:
    /// Loads the chain if need be, since features ask before any scene has.
    int ObjectiveNumber() const override;
    void UpdateObjective(const Objective& objective) override;
    /// Whether its objective has been completed.
    bool IsPassedInSave() const;
};

class SideQuestObjectiveEventSO : public BaseObjectiveEventSO {
    ENGINE_TYPE(SideQuestObjectiveEventSO, BaseObjectiveEventSO)

public:
    Ref<BaseSideQuest> SideQuest() const { return m_SideQuest; }
    void UpdateObjective(const Objective& objective) override;

private:
    Ref<BaseSideQuest> m_SideQuest;
};

} // namespace Pelanor
