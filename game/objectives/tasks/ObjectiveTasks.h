/*
 * Declares small actions that hang on an objective and run when it reaches one of three moments:
 * started, ready to collect or completed. Some are tied to fixed moments and override just those
 * hooks. Others let the moment be configured: all three hooks lead to one comparison with the
 * configured value, and only the matching one acts. The tasks keep no record of having run, so a
 * hook that is called twice acts twice.
 */
#pragma once

#include "game/data/keys/SaveSystemKeyFwd.h"
#include "game/objectives/model/IObjectiveTask.h"

namespace Pelanor {

class Currency;
namespace Data {
class ObjectiveGameObjectKey;
} // namespace Data
using Data::ObjectiveGameObjectKey;

namespace ObjectiveSystem::Objectives::ObjectiveTask {

/// The three moments of a task that acts at the one its designer picks: each task keeps its own `Order` and
/// `m_Order`, and this gives it the hooks that call its `Act` at that moment. Leaves the class in a private section.
#define OBJECTIVE_TASK_ACTS_AT_ITS_ORDER()                                                                             \
public:                                                                                                                \
    void DoActionForTaskStarted() override { ActIf(Order::Started); }                                                  \
    void DoActionForTaskReadyToCollect() override { ActIf(Order::ReadyToCollect); }                                    \
    void DoActionForTaskCompleted() override { ActIf(Order::Completed); }                                              \
                                                                                                                       \
private:                                                                                                               \
    void ActIf(Order moment) const                                                                                     \
    {                                                                                                                  \
        if (moment == m_Order)                                                                                         \
            Act();                                                                                                     \
    }

/// Switches one keyed object on and another off.
class ActivatorGameObjectTask : public IObjectiveTask {
    ENGINE_TYPE(ActivatorGameObjectTask, IObjectiveTask)

public:
    // The same three moments as Order elsewhere, but under other names, so this class writes out
    // its hooks instead of using the macro.
    ENGINE_NESTED_ENUM(ActionTime, OnStarted = 0, OnReadyToCollect = 1, OnCompleted = 2);

    void DoActionForTaskStarted() override { ActIf(ActionTime::OnStarted); }
    void DoActionForTaskReadyToCollect() override { ActIf(ActionTime::OnReadyToCollect); }
    void DoActionForTaskCompleted() override { ActIf(ActionTime::OnCompleted); }

private:
    // Does nothing unless the moment equals m_ActionTime.
    void ActIf(ActionTime moment) const;

    // Governs both keys: one object cannot be switched on at the start and the other off at
    // completion by a single task.
    ActionTime m_ActionTime = ActionTime::OnStarted;
    OptionalRef<ObjectiveGameObjectKey> m_ActiveGameObjectKey;
    // Switched off after the other is switched on; may be left unset.
    OptionalRef<ObjectiveGameObjectKey> m_DeactiveGameObjectKey;
};

/// Tops a balance up to a value.
class AutoCurrencyMatch : public IObjectiveTask {
    ENGINE_TYPE(AutoCurrencyMatch, IObjectiveTask)

public:
    // Must stand above the macro, whose ActIf takes an Order parameter. Act and m_Order may follow
    // it, because they are used only inside function bodies.
    ENGINE_NESTED_ENUM(Order, Started = 0, ReadyToCollect = 1, Completed = 2);
    // Static and public, so a balance can be topped up without a task object.
    static void TopUp(Ref<Currency> currency, int64_t value);

    // The macro ends in a private section, so Act and the fields below are private here.
    OBJECTIVE_TASK_ACTS_AT_ITS_ORDER()
    void Act() const { TopUp(m_Currency, m_ValueToMatch); }

    OptionalRef<Currency> m_Currency;
    // A floor for the balance, not an amount to add. At the default of 0 only a negative balance
    // would change.
    int m_ValueToMatch = 0;
    Order m_Order = Order::Started;
};

/// On completion, gives the experience that is missing for a level.
class AutoXpToReachXpLevelTask : public IObjectiveTask {
    ENGINE_TYPE(AutoXpToReachXpLevelTask, IObjectiveTask)

public:
    // The other two moments are left to the base class.
    void DoActionForTaskCompleted() override;

private:
    // The level to reach; a player at or above it gets nothing.
    int m_XPLevel = 0;
    // Added on top of the missing experience, so the balance ends this far beyond the threshold.
    int m_ExtraXP = 0;
};

/// Has a zone's creatures drop a quest currency until the objective is ready.
class DropExtraDroppableItemForPreyZoneTask : public IObjectiveTask {
    ENGINE_TYPE(DropExtraDroppableItemForPreyZoneTask, IObjectiveTask)

public:
    // The key and the currency come in through these setters and must be in place before the start
    // hook, which reads both.
    void SetPreyZoneKey(Ref<ObjectiveGameObjectKey> key) { _preyZoneKey = key; }
    void SetExtraDroppableItemSO(Ref<Currency> currency) { _extraDroppableCurrency = currency; }

    void DoActionForTaskStarted() override { SetDropping(true); }
    // The counterpart of the start hook. Nothing is done on completion, so it is this call that
    // ends the drops.
    void DoActionForTaskReadyToCollect() override { SetDropping(false); }

private:
    // Const because the change is made to the zone, not to the task.
    void SetDropping(bool dropping) const;

    // While this is null both hooks do nothing.
    Ref<ObjectiveGameObjectKey> _preyZoneKey;
    Ref<Currency> _extraDroppableCurrency;
};

/// Spawns a zone's timed units at the start.
class ForceSpawnPreyZoneTask : public IObjectiveTask {
    ENGINE_TYPE(ForceSpawnPreyZoneTask, IObjectiveTask)

public:
    void DoActionForTaskStarted() override;

private:
    // Looked up when the objective starts; a zone of another chapter is not spawned, and the task
    // does not try again later.
    OptionalRef<ObjectiveGameObjectKey> m_ForceSpawnPreyZoneKey;
};

// Writes a fixed value to a boolean key at the configured moment; without a key it does nothing.
class SaveSystemBoolKeySetterTask : public IObjectiveTask {
    ENGINE_TYPE(SaveSystemBoolKeySetterTask, IObjectiveTask)

public:
    ENGINE_NESTED_ENUM(Order, Started = 0, ReadyToCollect = 1, Completed = 2);

    OBJECTIVE_TASK_ACTS_AT_ITS_ORDER()
    void Act() const;

    OptionalRef<SaveSystemBoolKey> m_BoolKey;
    // The default clears the key, so a task meant to set it has to say so.
    bool m_ValueToSet = false;
    Order m_Order = Order::Started;
};

// Unlocks boss resummoning at the configured moment, provided its manager exists then.
class UnlockBossResummonTask : public IObjectiveTask {
    ENGINE_TYPE(UnlockBossResummonTask, IObjectiveTask)

public:
    ENGINE_NESTED_ENUM(Order, Started = 0, ReadyToCollect = 1, Completed = 2);

    OBJECTIVE_TASK_ACTS_AT_ITS_ORDER()
    void Act() const;

    // Completion is the default, where the tasks for balances and flags default to the start.
    Order m_Order = Order::Completed;
};

// Unlocks the dungeon hub at the configured moment. If the manager is absent then, the call is
// skipped and not kept for later.
class UnlockDungeonHubTask : public IObjectiveTask {
    ENGINE_TYPE(UnlockDungeonHubTask, IObjectiveTask)

public:
    // Each task has its own Order type, so a value of one cannot be passed as that of another.
    ENGINE_NESTED_ENUM(Order, Started = 0, ReadyToCollect = 1, Completed = 2);

    OBJECTIVE_TASK_ACTS_AT_ITS_ORDER()
    void Act() const;

    Order m_Order = Order::Completed;
};

// Unlocks the research lab in the same way, through the research tree manager.
class UnlockResearchLabTask : public IObjectiveTask {
    ENGINE_TYPE(UnlockResearchLabTask, IObjectiveTask)

public:
    ENGINE_NESTED_ENUM(Order, Started = 0, ReadyToCollect = 1, Completed = 2);

    // Supplies the three hooks; the class itself has to provide Act and m_Order under exactly
    // these names.
    OBJECTIVE_TASK_ACTS_AT_ITS_ORDER()
    void Act() const;

    Order m_Order = Order::Completed;
};

} // namespace ObjectiveSystem::Objectives::ObjectiveTask

using ObjectiveSystem::Objectives::ObjectiveTask::ActivatorGameObjectTask;
using ObjectiveSystem::Objectives::ObjectiveTask::AutoCurrencyMatch;
using ObjectiveSystem::Objectives::ObjectiveTask::AutoXpToReachXpLevelTask;
using ObjectiveSystem::Objectives::ObjectiveTask::DropExtraDroppableItemForPreyZoneTask;
using ObjectiveSystem::Objectives::ObjectiveTask::ForceSpawnPreyZoneTask;
using ObjectiveSystem::Objectives::ObjectiveTask::SaveSystemBoolKeySetterTask;
using ObjectiveSystem::Objectives::ObjectiveTask::UnlockBossResummonTask;
using ObjectiveSystem::Objectives::ObjectiveTask::UnlockDungeonHubTask;
using ObjectiveSystem::Objectives::ObjectiveTask::UnlockResearchLabTask;

} // namespace Pelanor
