#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace ObjectiveSystem::Objectives {
class Objective;
} // namespace ObjectiveSystem::Objectives
using ObjectiveSystem::Objectives::Objective;
namespace ObjectiveSystem::Objectives {
class ObjectiveFocusOnEntity;
} // namespace ObjectiveSystem::Objectives
using ObjectiveSystem::Objectives::ObjectiveFocusOnEntity;
namespace Characters::Enemy {
class EnemyEntity;
} // namespace Characters::Enemy
using Characters::Enemy::EnemyEntity;
class TargetIndicator;

namespace UI {

/// Points at the main objective's target; of a group of creatures, at the nearest.
class ObjectiveDirectionIndicator : public Component {
    ENGINE_TYPE(ObjectiveDirectionIndicator, Component)

public:
    void OnObjectiveStarted(Objective& objective);
    void OnObjectiveReadyToCollect(Objective& objective);
    void OnObjectiveFocusClicked(Objective& objective);
    void OnEntitySpawned(Ref<EnemyEntity> enemy);
    void OnEntityDied(Ref<EnemyEntity> enemy);
    void OnTargetIndicatorVisible();
    void FindClosestEnemy(bool keepLastEnemyIfClose);
    bool CheckForShowingNextTarget() const;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void Aim(Ref<Transform> target);

    /// While it aims here, the base's arrow would only say the same.
    OptionalRef<Transform> m_DisableBaseIndicatorForTransform;
    Ref<SceneObject> m_BaseIndicator;
    int m_ShowNextTargetFromObjective = 2;
    int m_ShowNextTargetTillObjective = 5;
    Ref<SceneObject> m_NextTargetTextHolder;

    Ref<TargetIndicator> _targetIndicator;
    Ref<Transform> _targetTransform;
    const ObjectiveFocusOnEntity* _lastFocusOnEntity = nullptr;
    bool _wasNextTutorialShownAfterCurrentObjective = false;
    bool _turnedOffBaseIndicator = false;
    // The crab is looked up when needed: the level's root, which holds it, may be created after this arrow.
};

} // namespace UI
using UI::ObjectiveDirectionIndicator;

} // namespace Pelanor
