#pragma once

#include "engine/tween/Tween.h"
#include "game/enemies/movement/EnemyAirborneShadow.h"
#include "game/enemies/movement/EnemyMovement.h"

namespace Engine {
class Animator;
}

namespace Pelanor {

namespace Characters::Enemy::Movement {

/// Walks with its agent, and flies scripted flights.
class WalkFlyMovement : public EnemyNavMeshMovement {
    ENGINE_TYPE(WalkFlyMovement, EnemyNavMeshMovement)

public:
    void MoveToPosition(Vec3 position) override;
    void StopMovement() override;
    void SetFlySpeed(float flySpeed) { _flySpeed = flySpeed; }
    void SetFlyHeight(float flyHeight) { _flyHeight = flyHeight; }
    float GetSafeFlySpeed() const;
    float GetFlightY() const;
    float GetMoveDuration(Vec3 position) const;
    /// Euler angles facing the point across the ground; the present rotation when the point is straight above or below.
    Vec3 GetHorizontalRotation(Vec3 position) const;

    // A flight that is cut short never calls back.
    void TakeOffAndFlyToPosition(Vec3 position, Action onComplete);
    void FlyToPosition(Vec3 position, Action onComplete);
    void FlyAndLandAtPosition(Vec3 position, Action onComplete);

    void SetShadowAirborne(bool isAirborne);
    void ProcessShadow();

    Ref<Pelanor::EnemyEntity> EnemyEntity() const { return _enemyEntity; }
    Ref<Engine::Animator> GetAnimator() const { return _animator; }
    static std::string_view MoveAnimationField() { return Move; }

private:
    void OnCreate() override;

protected:
    void SlowdownInternal() override;

private:
    void Update() override { ProcessShadow(); }

protected:
    /// A flyer may die in the air, and must come back on its feet.
    virtual void ClearFlight();
    void Animate(float move, bool flying) const;

private:
    void Start() override;
    /// Stops the flight under way, before the next one is ordered.
    void EndScriptedFlight();
    /// The turn and the level part of a flight.
    Sequence BeginFlight(Vec3 position, float turnSeconds);

    OptionalRef<SceneObject> m_Shadow;
    float _flyHeight = 7;
    Ref<Engine::Animator> _animator;
    float _flySpeed = 0;
    Sequence _sequence;
    EnemyAirborneShadow _airborneShadow;
    bool _isAirborne = false;

public:
    /// The animator float that carries the way it moves: 0 still, 0.6 walking, 1 taking off, 2 in frame-driven flight.
    static constexpr std::string_view Move = "Move";
};

/// Takes off, eases into a circle round a centre, and lands at home again.
class AerialOrbitMovement : public WalkFlyMovement {
    ENGINE_TYPE(AerialOrbitMovement, WalkFlyMovement)

public:
    bool IsFlying() const { return _isFlying; }
    /// The climb or the entry into the orbit.
    bool IsTakingOff() const { return _isTakingOff; }
    bool IsOrbitMovementActive() const { return _isFlying && _isOrbiting; }
    bool IsOrbiting() const { return _isFlying && _isOrbiting && !_isTakingOff; }
    bool IsAtFlightHeight() const { return std::abs(GetTransform()->Position().y - GetFlightY()) <= 0.25f; }
    Vec3 HomeGroundPosition() const { return _homeGroundPosition; }

    /// `angularSpeed` in degrees a second; a negative `direction` circles the other way.
    void TakeOffAndStartOrbit(Vec3 flyPosition, Vec3 orbitCenter, Vec3 homeGroundPosition, float flyHeight,
                              float radius, float angularSpeed, int direction, float blendDuration,
                              Action onOrbitMovementStarted);
    /// From where it is, without a climb.
    void StartOrbit(Vec3 orbitCenter, Vec3 homeGroundPosition, float flyHeight, float radius, float angularSpeed,
                    int direction, Action onOrbitStarted, float blendDuration);
    void LandAtHome(Action onComplete);
    void StopMovement() override;
    float GetCurrentOrbitRadius() const;
    /// For an angle in degrees.
    Vec3 GetOrbitTangentDirection(float angle) const;
    static Vec3 Flatten(Vec3 value) { return Math::Flat(value); }

private:
    void OnEnable() override;

protected:
    /// As a walking flyer's: the ground speed and a scripted flight follow the slowdown.
    void SlowdownInternal() override { Base::SlowdownInternal(); }

private:
    void Update() override;
    void LateUpdate() override;

protected:
    void ClearFlight() override;

private:
    void SetOrbit(Vec3 orbitCenter, Vec3 homeGroundPosition, float flyHeight, float radius, float angularSpeed,
                  int direction);
    void BeginOrbitFromCurrentPosition(bool notify);
    /// From the centre out, or back along the flight where it is at the centre.
    Vec3 Radial(Vec3 position) const;
    /// A level step toward the goal, none once there.
    Vec3 LevelStep(Vec3 position, Vec3 goal, float seconds) const;
    void StepClimb(float seconds);
    void StepOrbit(float seconds);
    void StepLanding(float seconds);

    float m_OrbitTurnSpeed = 360;
    float m_RadiusCorrectionSpeedMultiplier = 0.35f;
    float m_TakeOffOrbitHandoffProgress = 0.9f;
    float m_MinOrbitEntryBlend = 0.08f;
    float m_LandingDescendDuration = 0.5f;

    Vec3 _takeOffTarget;
    Vec3 _takeOffHorizontalDirection;
    float _takeOffHorizontalDistance = 0;
    float _takeOffVerticalSpeed = 0;

    Vec3 _orbitCenter;
    Vec3 _homeGroundPosition;
    float _orbitRadius = 0;
    float _orbitCurrentRadius = 0;
    float _orbitAngularSpeed = 0;
    float _targetOrbitAngularSpeed = 0;
    float _inheritedTakeOffSpeed = 0;
    float _orbitEntryBlend = 0;
    float _orbitEntryElapsed = 0;
    float _orbitEntryDuration = 0;
    float _orbitAngle = 0;
    float _orbitY = 0;
    float _orbitTargetY = 0;
    int _orbitDirection = 1;
    Vec3 _inheritedForwardDirection;
    Vec3 _lookDirection;

    Vec3 _landingTarget;
    float _landingElapsed = 0;
    float _landingDuration = 0;
    float _landingStartY = 0;

    Action _onOrbitMovementStarted;
    Action _onLandingCompleted;

    bool _isFlying = false;
    bool _isTakingOff = false;
    bool _isTakingOffToOrbit = false;
    bool _isOrbiting = false;
    bool _isLanding = false;
};

/// Never lands: each destination is one turn and glide.
class EnemyFlyMovement : public EnemyMovement {
    ENGINE_TYPE(EnemyFlyMovement, EnemyMovement)

public:
    void MoveToPosition(Vec3 position) override;
    void StopMovement() override;
    bool AlmostReachedDestination() override
    {
        return Math::Distance(GetTransform()->Position(), _targetPosition) < 0.3f;
    }
    void SetSpeed(float speed) override { _speed = speed; }
    void SetRotationSpeed(float speed) { _rotationSpeed = speed; }

protected:
    void SlowdownInternal() override { _sequence.SetTimeScale(SpeedScale); }

private:
    Vec3 _targetPosition;
    Sequence _sequence;
    float _speed = 0;
    float _rotationSpeed = 10;
};

} // namespace Characters::Enemy::Movement

using Characters::Enemy::Movement::AerialOrbitMovement;
using Characters::Enemy::Movement::EnemyFlyMovement;
using Characters::Enemy::Movement::WalkFlyMovement;

} // namespace Pelanor
