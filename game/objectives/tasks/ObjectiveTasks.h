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

/// A task that acts at the one moment that the designer picks.
class OrderedTask : public IObjectiveTask {
    ENGINE_TYPE(OrderedTask, IObjectiveTask)

public:
    ENGINE_NESTED_ENUM(Order, Started = 0, ReadyToCollect = 1, Completed = 2);

    void DoActionForTaskStarted() final { ActIf(Order::Started); }
    void DoActionForTaskReadyToCollect() final { ActIf(Order::ReadyToCollect); }
    void DoActionForTaskCompleted() final { ActIf(Order::Completed); }

protected:
    explicit OrderedTask(Order order = Order::Started) : m_Order(order) {}
    virtual void Act() = 0;

private:
    void ActIf(Order moment);

    Order m_Order;
};

/// Switches one keyed object on and another off.
class ActivatorGameObjectTask : public IObjectiveTask {
    ENGINE_TYPE(ActivatorGameObjectTask, IObjectiveTask)

public:
    ENGINE_NESTED_ENUM(ActionTime, OnStarted = 0, OnReadyToCollect = 1, OnCompleted = 2);

    void DoActionForTaskStarted() override { ActIf(ActionTime::OnStarted); }
    void DoActionForTaskReadyToCollect() override { ActIf(ActionTime::OnReadyToCollect); }
    void DoActionForTaskCompleted() override { ActIf(ActionTime::OnCompleted); }

private:
    void ActIf(ActionTime moment) const;

    ActionTime m_ActionTime = ActionTime::OnStarted;
    OptionalRef<ObjectiveGameObjectKey> m_ActiveGameObjectKey;
    OptionalRef<ObjectiveGameObjectKey> m_DeactiveGameObjectKey;
};

/// Tops a balance up to a value.
class AutoCurrencyMatch : public OrderedTask {
    ENGINE_TYPE(AutoCurrencyMatch, OrderedTask)

public:
    static void TopUp(Ref<Currency> currency, int64_t value);

protected:
    void Act() override { TopUp(m_Currency, m_ValueToMatch); }

private:
    OptionalRef<Currency> m_Currency;
    int m_ValueToMatch = 0;
};

/// On completion, gives the experience that is missing for a level.
class AutoXpToReachXpLevelTask : public IObjectiveTask {
    ENGINE_TYPE(AutoXpToReachXpLevelTask, IObjectiveTask)

public:
    void DoActionForTaskCompleted() override;

private:
    int m_XPLevel = 0;
    int m_ExtraXP = 0;
};

/// Has a zone's creatures drop a quest currency until the objective is ready.
class DropExtraDroppableItemForPreyZoneTask : public IObjectiveTask {
    ENGINE_TYPE(DropExtraDroppableItemForPreyZoneTask, IObjectiveTask)

public:
    void SetPreyZoneKey(Ref<ObjectiveGameObjectKey> key) { _preyZoneKey = key; }
    void SetExtraDroppableItemSO(Ref<Currency> currency) { _extraDroppableCurrency = currency; }

    void DoActionForTaskStarted() override { SetDropping(true); }
    void DoActionForTaskReadyToCollect() override { SetDropping(false); }

private:
    void SetDropping(bool dropping) const;

    Ref<ObjectiveGameObjectKey> _preyZoneKey;
    Ref<Currency> _extraDroppableCurrency;
};

/// Spawns a zone's timed units at the start.
class ForceSpawnPreyZoneTask : public IObjectiveTask {
    ENGINE_TYPE(ForceSpawnPreyZoneTask, IObjectiveTask)

public:
    void DoActionForTaskStarted() override;

private:
    OptionalRef<ObjectiveGameObjectKey> m_ForceSpawnPreyZoneKey;
};

class SaveSystemBoolKeySetterTask : public OrderedTask {
    ENGINE_TYPE(SaveSystemBoolKeySetterTask, OrderedTask)

protected:
    void Act() override;

private:
    OptionalRef<SaveSystemBoolKey> m_BoolKey;
    bool m_ValueToSet = false;
};

class UnlockBossResummonTask : public OrderedTask {
    ENGINE_TYPE(UnlockBossResummonTask, OrderedTask)

public:
    UnlockBossResummonTask() : OrderedTask(Order::Completed) {}

protected:
    void Act() override;
};

class UnlockDungeonHubTask : public OrderedTask {
    ENGINE_TYPE(UnlockDungeonHubTask, OrderedTask)

public:
    UnlockDungeonHubTask() : OrderedTask(Order::Completed) {}

protected:
    void Act() override;
};

class UnlockResearchLabTask : public OrderedTask {
    ENGINE_TYPE(UnlockResearchLabTask, OrderedTask)

public:
    UnlockResearchLabTask() : OrderedTask(Order::Completed) {}

protected:
    void Act() override;
};

} // namespace ObjectiveSystem::Objectives::ObjectiveTask

using ObjectiveSystem::Objectives::ObjectiveTask::ActivatorGameObjectTask;
using ObjectiveSystem::Objectives::ObjectiveTask::AutoCurrencyMatch;
using ObjectiveSystem::Objectives::ObjectiveTask::AutoXpToReachXpLevelTask;
using ObjectiveSystem::Objectives::ObjectiveTask::DropExtraDroppableItemForPreyZoneTask;
using ObjectiveSystem::Objectives::ObjectiveTask::ForceSpawnPreyZoneTask;
using ObjectiveSystem::Objectives::ObjectiveTask::OrderedTask;
using ObjectiveSystem::Objectives::ObjectiveTask::SaveSystemBoolKeySetterTask;
using ObjectiveSystem::Objectives::ObjectiveTask::UnlockBossResummonTask;
using ObjectiveSystem::Objectives::ObjectiveTask::UnlockDungeonHubTask;
using ObjectiveSystem::Objectives::ObjectiveTask::UnlockResearchLabTask;

} // namespace Pelanor
