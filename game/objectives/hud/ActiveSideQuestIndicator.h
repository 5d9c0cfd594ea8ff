#pragma once

#include "game/objectives/model/Capabilities.h"

namespace Pelanor {

namespace Data {
class BaseSideQuest;
} // namespace Data
using Data::BaseSideQuest;
namespace ObjectiveSystem::Objectives {
class Objective;
} // namespace ObjectiveSystem::Objectives
using ObjectiveSystem::Objectives::Objective;
namespace ObjectiveSystem::Objectives {
class ObjectiveFocusOnEntity;
} // namespace ObjectiveSystem::Objectives
using ObjectiveSystem::Objectives::ObjectiveFocusOnEntity;
class TargetIndicator;

namespace UI {

/// Decides which one target is tracked, the main objective's or a side quest's, and points at it.
class ActiveSideQuestIndicator : public Component {
    ENGINE_TYPE(ActiveSideQuestIndicator, Component)

public:
    static inline Ref<ActiveSideQuestIndicator> Instance;

    /// Targets belong to assets, and so outlive it.
    IFocusTarget* ActiveTarget = nullptr;
    Ref<BaseSideQuest> ActiveSideQuest() const;

    void SetActiveTarget(IFocusTarget* target);
    void ShowIndicatorForActiveTarget();
    Ref<Transform> GetTargetTransform() const;
    void ShowTargetIndicator(Ref<Transform> aim);
    static bool IsTargetCompleted(const IFocusTarget* target);
    static bool IsValidActiveTarget(const IFocusTarget* target);
    void CheckAndSetActiveTarget(const Objective* objective);
    bool TrySetActiveTargetFromObjective(const Objective& objective);
    void TrySetFirstAvailableSideQuest();
    void OnObjectiveItemClicked(const Objective& objective) { TrySetActiveTargetFromObjective(objective); }
    void OnSideQuestItemClicked(Ref<BaseSideQuest> quest);
    void OnSideQuestStatusChanged(Ref<BaseSideQuest> quest);
    void OnObjectiveStarted(Objective& objective) { CheckAndSetActiveTarget(&objective); }
    void OnObjectiveReadyToCollect(Objective& objective);
    /// What would best be tracked now; it changes nothing.
    static IFocusTarget* GetActiveTarget();
    void FindClosestEnemy(bool keepLastEnemy);
    void OnEntitySpawned() { FindClosestEnemy(true); }
    void OnEntityDied() { FindClosestEnemy(false); }
    void OnTargetIndicatorVisible() { FindClosestEnemy(false); }

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    static bool IsValidSideQuest(const BaseSideQuest& quest);
    static bool IsValidCurrentObjective(const Objective* objective);
    bool ShouldKeepCurrentEnemy() const;
    void UpdateTargetToClosestEnemy();
    Vec3 PlayerPoint() const;

    Ref<TargetIndicator> _targetIndicator;
    Ref<Transform> _targetTransform;
    const ObjectiveFocusOnEntity* _lastFocusOnEntity = nullptr;
    mutable Ref<Transform> _playerTransform;
};

/// Gives each active side quest an arrow of its own, while they last.
class AllSideQuestsTargetIndicatorUI : public Component {
    ENGINE_TYPE(AllSideQuestsTargetIndicatorUI, Component)

public:
    void UpdateTargetIndicatorForSideQuest(Ref<BaseSideQuest> quest);

private:
    void OnCreate() override;

    std::vector<Ref<TargetIndicator>> _idle;
    OrderedMap<Ref<BaseSideQuest>, Ref<TargetIndicator>> _activeTargetIndicatorDict;
};

} // namespace UI

using UI::ActiveSideQuestIndicator;
using UI::AllSideQuestsTargetIndicatorUI;

} // namespace Pelanor
