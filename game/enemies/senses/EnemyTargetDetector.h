#pragma once

#include "game/Prelude.h"

namespace Engine {
class SphereCollider;
}
namespace Kestra {
namespace Utilities {
class TriggerEventLauncher;
}
using Utilities::TriggerEventLauncher;
} // namespace Kestra

namespace Pelanor {

class CullChecker;
namespace Characters::Enemy::FSM::Brains {
class EnemyBrain;
}
using Characters::Enemy::FSM::Brains::EnemyBrain;
namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;
class EnemySpawnZone;
namespace Characters::Enemy::FSM::States {
class EnemyState;
}
using Characters::Enemy::FSM::States::EnemyState;
class PlayerEntity;

namespace Characters::Enemy {

/// An enemy's sense of the crab: a sphere that can widen when alerted and, for flyers, a volume on the ground below.
class EnemyTargetDetector : public Component {
    ENGINE_TYPE(EnemyTargetDetector, Component)

public:
    Ref<Kestra::TriggerEventLauncher> TriggerEventLauncher() const { return m_TriggerEventLauncher; }
    bool HasDetectedEnemy() const { return static_cast<bool>(CurrentTarget); }
    bool HasCurrentTargetInsideDetector() const { return IsTargetInsideAnyDetector(CurrentTarget); }
    bool IsTargetInsideAnyDetector(Ref<PlayerEntity> target) const;
    void SetTarget(Ref<PlayerEntity> target);

    /// For hiding; the next calm state restores it.
    void ShortenSphereColliderToAvoidDetection();
    void SetBodyDetectorsActive(bool active);
    void SetFlightGroundDetectorActive(bool active);
    void OnTargetEntityDead() { SetTarget(nullptr); }
    /// For content tools: takes the sphere's present shape as the alerted one.
    void GetCurrentColliderInfo();

private:
    using Launcher = Kestra::TriggerEventLauncher;

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    /// Gives its collider.
    Ref<Collider> Listen(Ref<Launcher> launcher);
    void ListenToFlightVolumes();
    void ListenForAlerts();
    void OnVolumeEntered(Ref<SceneObject> volume, Ref<Collider> other);
    void OnVolumeLeft(Ref<SceneObject> volume, Ref<Collider> other);
    Ref<PlayerEntity> FallbackTarget() const;

    void OnStateChanged(EnemyState* state);
    void UpdateColliderToAlertedState(bool wholeGroup);
    void ResetSphereCollider(bool force);
    void ShapeSphere(Vec3 center, float radius);
    void UpdateFlightGroundDetection();
    void SwitchVolume(Ref<Collider> volume, bool on) const;

    Ref<Launcher> m_TriggerEventLauncher;
    bool m_KeepTargetOnceDetected = false;
    bool m_UpdateDetectionColliderWhenAlerted = false;
    Vec3 m_UpdatedColliderCenter;
    float m_UpdatedColliderRadius = 0;
    bool m_UpdateDetectionForWholeGroup = false;
    bool m_UseFlightGroundDetection = false;
    OptionalRef<Launcher> m_FlightGroundTriggerEventLauncher;
    float m_MinHeightForFlightGroundDetection = 1;
    bool m_DisableBodyColliderDuringFlightGroundDetection = true;
    std::vector<OptionalRef<Launcher>> m_AdditionalBodyTriggerEventLaunchers;
    bool m_ToggleDetectorObjectsWithFlightState = false;
    /// An alert lasts at least this long, unless an idle state ends it.
    static constexpr float DELAY_FOR_RESETTING_COLLIDER = 1;

public:
    Ref<PlayerEntity> CurrentTarget;

private:
    std::vector<Ref<PlayerEntity>> _detectedTargets;
    bool _isAlreadyAlerted = false;
    float _gotAlertedAt = 0;
    Ref<SphereCollider> _sphereCollider;
    Vec3 _initialColliderCenter;
    float _initialColliderRadius = 0;
    Ref<Collider> _flightGroundCollider;
    Vec3 _flightGroundInitialColliderCenter;
    /// One for each launcher, empty where a launcher is missing.
    std::vector<Ref<Collider>> _additionalBodyColliders;
    Ref<EnemyEntity> _enemyEntity;
    Ref<EnemyBrain> _enemyBrain;
    Ref<EnemySpawnZone> _spawnZone;
    Ref<CullChecker> _cullChecker;
    bool _hasCullChecker = false;

public:
    Event<> OnTargetChanged;
    /// At every `SetTarget`, so also on each frame without a target.
    Event<> TargetFoundEvent;
};

} // namespace Characters::Enemy

using Characters::Enemy::EnemyTargetDetector;

} // namespace Pelanor
