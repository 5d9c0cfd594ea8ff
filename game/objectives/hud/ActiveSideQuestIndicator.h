#pragma once

#include "game/objectives/model/Capabilities.h"

namespace Pelanor {

class BaseSideQuest;
namespace ObjectiveSystem::Objectives {
class Objective;
} // namespace ObjectiveSystem::Objectives
using ObjectiveSystem::Objectives::Objective;
class ObjectiveFocusOnEntity;
class TargetIndicator;

/// Decides which one target is tracked, the main objective's or a side quest's, and points at it.
class ActiveSideQuestIndicator : public Component {
    ENGINE_TYPE(ActiveSideQuestIndicator, Component)

public:
    static inline Ref<ActiveSideQuestIndicator> Instance;

    Ref<BaseSideQuest> ActiveSideQuest() const;
    void SetActiveTarget(IFocusTarget* target);
    void OnObjectiveItemClicked(const Objective& objective) { TrySetActiveTargetFromObjective(objective); }

    /// What would best be tracked now; it changes nothing.
    static IFocusTarget* GetActiveTarget();
    static bool IsTargetCompleted(const IFocusTarget* target);
    static bool IsValidActiveTarget(const IFocusTarget* target);

    /// Targets belong to assets, and so outlive it.
    IFocusTarget* ActiveTarget = nullptr;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void CheckAndSetActiveTarget(const Objective* objective);
    bool TrySetActiveTargetFromObjective(const Objective& objective);
    void TrySetFirstAvailableSideQuest();
    void OnObjectiveReadyToCollect(Objective& objective);
    void OnSideQuestStatusChanged(Ref<BaseSideQuest> quest);

    void OnObjectiveStarted(Objective& objective) { CheckAndSetActiveTarget(&objective); }
    void OnSideQuestItemClicked(Ref<BaseSideQuest> quest);
    void OnEntitySpawned() { FindClosestEnemy(true); }
    void OnEntityDied() { FindClosestEnemy(false); }
    void OnTargetIndicatorVisible() { FindClosestEnemy(false); }

    void ShowIndicatorForActiveTarget();
    Ref<Transform> GetTargetTransform() const;
    void ShowTargetIndicator(Ref<Transform> aim);
    void FindClosestEnemy(bool keepLastEnemy);

    Ref<TargetIndicator> _targetIndicator;
    const ObjectiveFocusOnEntity* _lastFocusOnEntity = nullptr;
};

/// Gives each active side quest an arrow of its own, while they last.
class AllSideQuestsTargetIndicatorUI : public Component {
    ENGINE_TYPE(AllSideQuestsTargetIndicatorUI, Component)

    void OnCreate() override;
    void UpdateTargetIndicatorForSideQuest(Ref<BaseSideQuest> quest);

    std::vector<Ref<TargetIndicator>> _idle;
    OrderedMap<Ref<BaseSideQuest>, Ref<TargetIndicator>> _activeTargetIndicatorDict;
};

} // namespace Pelanor
