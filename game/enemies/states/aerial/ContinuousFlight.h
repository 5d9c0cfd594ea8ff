#pragma once

#include "game/enemies/states/EnemyState.h"

#include <optional>

namespace Pelanor {

namespace Characters::Enemy::Movement {
class EnemyFlyMovement;
} // namespace Characters::Enemy::Movement
using Characters::Enemy::Movement::EnemyFlyMovement;

namespace Characters::Enemy::FSM::States {

/// Sweeps to and fro over its spawn point, and never lands.
class ContinuousFlyState : public EnemyBaseFleeState {
    ENGINE_TYPE(ContinuousFlyState, EnemyBaseFleeState)

public:
    bool IsAlertedState() const override { return false; }
    void Initialize(EnemyContext& context) override;

protected:
    void Enter() override;
    void Update() override;

public:
    bool CanTransitionTo() override { return true; }
    bool ShouldExitNow() override { return false; }
    virtual void SetupFlyMovement();
    virtual void FlyToNextPosition();
    virtual Vec3 GetNextDirection();
    virtual Vec3 GetNextPosition(Vec3 direction);

protected:
    /// Its own agent would pull it down onto the mesh.
    void TakeToTheAir() const;
    void PlaceShadow() const;
    /// The animator forgets while the model is hidden.
    void KeepFlyingPose() const;

    // For the two flee flights, each of which keeps its own settings.
    bool HasStrayed(float lastDetectedAt, float after, float maxDistance) const;
    void ChooseGlideSpeed(bool alerted) const;
    /// Whether the glide to `next` heads for the crab's side.
    bool HeadsForCrab(Vec3 next) const;
    /// Grows while the glide heads for the crab's side, and shrinks otherwise.
    static void CountCrossing(float& crossing, bool heads);

    OptionalRef<SceneObject> m_Shadow;
    float m_FlyDistance = 40;
    float m_FlyHeight = 2;
    float m_AngleForNextFlight = 45;

    Ref<EnemyFlyMovement> _enemyFlyMovement;
};

/// Turns away from the crab, and drifts home afterwards.
class ContinuousFlyFleeState : public ContinuousFlyState {
    ENGINE_TYPE(ContinuousFlyFleeState, ContinuousFlyState)

public:
    bool IsAlertedState() const override { return HasTarget(); }
    void Initialize(EnemyContext& context) override;

protected:
    void Update() override;

public:
    bool CanTransitionTo() override { return true; }
    bool ShouldExitNow() override { return false; }
    void SetupFlyMovement() override { ContinuousFlyState::SetupFlyMovement(); }
    Vec3 GetNextDirection() override;
    Vec3 GetNextPosition(Vec3 direction) override;

protected:
    bool DoesNextPositionRequireCrossingPlayer() const;

    float m_MaxAllowedDistanceFromOrigin = 40;
    float m_FlyBackToOriginAfter = 10;
    float m_GoOppositeDirectionFromPlayerAfter = 0.5f;

    Vec3 _nextPosition;
    float _lastDetectedTargetAt = 0;
    bool _wasAlertedWhenChoseLastPosition = false;
    float _timePassedSinceNextPositionRequiredCrossingPlayer = 0;

private:
    void OnTargetChanged();
};

/// Follows the height of the ground through waypoints, and keeps above the navigation mesh.
class VultureContinuousFlyFleeState : public ContinuousFlyState {
    ENGINE_TYPE(VultureContinuousFlyFleeState, ContinuousFlyState)

public:
    bool IsAlertedState() const override { return HasTarget(); }
    void Initialize(EnemyContext& context) override;

protected:
    void Enter() override;
    void Update() override;

public:
    void FlyToNextPosition() override;
    Vec3 GetNextDirection() override;
    Vec3 GetNextPosition(Vec3 direction) override;

private:
    void OnTargetChanged();
    bool DoesNextPositionRequireCrossingPlayer() const;
    float GroundSampleDistance() const { return std::max(m_GroundSampleDistance, 0.5f); }
    std::optional<Vec3> GroundAt(Vec3 point) const;
    Vec3 GetFlightPositionAboveGround(Vec3 point) const;
    Vec3 ConstrainFlightDestination(Vec3 destination) const;
    void BuildGroundFollowingPath(Vec3 end);
    void FlyToNextWaypoint();

    float m_MaxAllowedDistanceFromOrigin = 40;
    float m_FlyBackToOriginAfter = 10;
    float m_GoOppositeDirectionFromPlayerAfter = 0.5f;

    Vec3 _nextPosition;
    float _lastDetectedTargetAt = 0;
    bool _wasAlertedWhenChoseLastPosition = false;
    float _timePassedSinceNextPositionRequiredCrossingPlayer = 0;

    float m_FlightBoundaryPadding = 1.5f;
    float m_GroundSampleDistance = 10;
    float m_GroundPathSampleSpacing = 2;
    std::vector<Vec3> _flightPath;
    int _flightPathIndex = 0;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::ContinuousFlyFleeState;
using Characters::Enemy::FSM::States::ContinuousFlyState;
using Characters::Enemy::FSM::States::VultureContinuousFlyFleeState;

} // namespace Pelanor
