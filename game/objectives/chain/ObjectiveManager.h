#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace ObjectiveSystem::Objectives {
class Objective;
} // namespace ObjectiveSystem::Objectives
using ObjectiveSystem::Objectives::Objective;
namespace Data {
class ObjectiveCollection;
} // namespace Data
using Data::ObjectiveCollection;
class ObjectiveIconCollection;

namespace ObjectiveSystem {

/// Runs the main chain, one objective at a time, from the end of the first tutorial on. It rests in dungeons.
class ObjectiveManager : public Component {
    ENGINE_TYPE(ObjectiveManager, Component)

public:
    static constexpr std::string_view IndexKey = "CurrentObjectiveIndex";
    static constexpr std::string_view ReadyKey = "ObjectiveCompleted";

    static inline Ref<ObjectiveManager> Instance;

    Ref<Data::ObjectiveCollection> ObjectiveCollection() const { return m_ObjectiveCollection; }
    Ref<ObjectiveIconCollection> IconCollection() const { return m_IconCollection; }
    int CurrentObjectiveNumber() const { return CurrentObjectiveIndex + 1; }
    /// 0 outside a scene with the chain.
    static int RunningObjectiveNumber() { return Instance ? Instance->CurrentObjectiveNumber() : 0; }

    void Initialize(bool sendStartEvent);
    void StartObjective(bool sendStartEvent = true);
    /// Moves on; the caller has run the objective's `Complete`.
    void CompleteObjective(Objective& objective);
    void ObjectiveFocusCallback();

    // For developer tools.
    void ForceCompleteObjective();
    void ForceGoToNextObjective();
    void StartPreviousObjective();

    /// Null before the first start.
    Objective* CurrentObjective = nullptr;

private:
    Ref<Data::ObjectiveCollection> m_ObjectiveCollection;

public:
    int CurrentObjectiveIndex = 0;

private:
    Ref<ObjectiveIconCollection> m_IconCollection;

public:
    Event<Objective&> OnObjectiveStarted;
    Event<Objective&> OnObjectiveFocusClicked;
    Event<Objective&> OnObjectiveReadyToCollect;
    Event<> OnInitialized;
    bool IsInitialized = false;

private:
    void OnCreate() override { Instance = this; }
    void Start() override;
    void OnDestroy() override;

    RoutineHandle _nextStart;
};

} // namespace ObjectiveSystem

using ObjectiveSystem::ObjectiveManager;

} // namespace Pelanor
