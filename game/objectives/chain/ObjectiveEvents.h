#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace Data {
class BaseSideQuest;
} // namespace Data
using Data::BaseSideQuest;
namespace ObjectiveSystem::Objectives {
class Objective;
} // namespace ObjectiveSystem::Objectives
using ObjectiveSystem::Objectives::Objective;

/// Lets a feature hear of one objective without knowing the list that holds it.
class BaseObjectiveEventSO : public Asset {
    ENGINE_TYPE(BaseObjectiveEventSO, Asset)

public:
    /// The language that the name is written in.
    static constexpr std::string_view SourceLocaleCode = "en";

    const std::string& ObjectiveName() const { return m_ObjectiveName; }
    /// Counted from 1; 0 while no objective uses the asset.
    virtual int ObjectiveNumber() const { return m_ObjectiveNumber; }
    virtual void UpdateObjective(const Objective&) {}
    void Validate(Problems& problems) const override;
    bool CanRefreshObjectiveName() const { return false; }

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
    void Validate(Problems& problems) const override;
    /// Whether its objective has been completed.
    bool IsPassedInSave() const;
    /// No objective of the chain uses it.
    bool ShowInfoBox() const { return !m_IsPresentInObjectiveCollection; }

private:
    bool m_IsPresentInObjectiveCollection = false;
};

class SideQuestObjectiveEventSO : public BaseObjectiveEventSO {
    ENGINE_TYPE(SideQuestObjectiveEventSO, BaseObjectiveEventSO)

public:
    Ref<BaseSideQuest> SideQuest() const { return m_SideQuest; }
    void UpdateObjective(const Objective& objective) override;
    void Validate(Problems& problems) const override;
    /// No step of its side quest uses it.
    bool ShowInfoBox() const { return !m_IsPresentInSideQuest; }

private:
    Ref<BaseSideQuest> m_SideQuest;
    bool m_IsPresentInSideQuest = false;
};

} // namespace Pelanor
