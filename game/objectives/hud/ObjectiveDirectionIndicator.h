#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace ObjectiveSystem::Objectives {
class Objective;
} // namespace ObjectiveSystem::Objectives
using ObjectiveSystem::Objectives::Objective;
class ObjectiveFocusOnEntity;
class TargetIndicator;

/// Points at the main objective's target; of a group of creatures, at the nearest.
class ObjectiveDirectionIndicator : public Component {
    ENGINE_TYPE(ObjectiveDirectionIndicator, Component)

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnObjectiveStarted(Objective& objective);
    void FindClosestEnemy(bool keepLastEnemyIfClose);
    bool CheckForShowingNextTarget() const;

    /// While it aims here, the base's arrow would only say the same.
    OptionalRef<Transform> m_DisableBaseIndicatorForTransform;
    Ref<SceneObject> m_BaseIndicator;
    int m_ShowNextTargetFromObjective = 2;
    int m_ShowNextTargetTillObjective = 5;
    Ref<SceneObject> m_NextTargetTextHolder;

    Ref<TargetIndicator> _targetIndicator;
    const ObjectiveFocusOnEntity* _lastFocusOnEntity = nullptr;
    bool _wasNextTutorialShownAfterCurrentObjective = false;
    bool _turnedOffBaseIndicator = false;
};

} // namespace Pelanor
