#pragma once

#include "game/enemies/states/EnemyState.h"

#include <optional>

namespace Pelanor {

/// Sweeps to and fro over its spawn point, and never lands.
class ContinuousFlyState : public EnemyBaseFleeState {
    ENGINE_TYPE(ContinuousFlyState, EnemyBaseFleeState)

public:
    void Initialize(EnemyContext& context) override;
    bool IsAlertedState() const override { return false; }
    bool CanTransitionTo() override { return true; }
    bool ShouldExitNow() override { return false; }

protected:
    void Enter() override;
    void Update() override;
    virtual void FlyToNextPosition();
    virtual Vec3 AtFlightHeight(Vec3 point) const { return {point.x, m_FlyHeight, point.z}; }
    virtual Vec3 GetNextDirection();
    virtual Vec3 GetNextPosition(Vec3 direction);
    virtual void GlideTo(Vec3 point);
    virtual void OnArrived() { FlyToNextPosition(); }

    OptionalRef<SceneObject> m_Shadow;
    float m_FlyDistance = 40;
    float m_FlyHeight = 2;
    float m_AngleForNextFlight = 45;
};

/// Turns away from the crab, and drifts home afterwards.
class ContinuousFlyFleeState : public ContinuousFlyState {
    ENGINE_TYPE(ContinuousFlyFleeState, ContinuousFlyState)

public:
    void Initialize(EnemyContext& context) override;
    bool IsAlertedState() const override { return HasTarget(); }

protected:
    Vec3 GetNextPosition(Vec3 direction) override;
    /// A stray heads home within this many degrees.
    virtual float StrayedTurn() const;

    Vec3 _nextPosition;

private:
    void Update() override;
    Vec3 GetNextDirection() override;
    void OnTargetChanged();

    float m_MaxAllowedDistanceFromOrigin = 40;
    float m_FlyBackToOriginAfter = 10;
    float m_GoOppositeDirectionFromPlayerAfter = 0.5f;

    float _lastDetectedTargetAt = 0;
    bool _wasAlertedWhenChoseLastPosition = false;
    float _timeHeadingForPlayer = 0;
};

/// Follows the height of the ground, and keeps above the navigation mesh.
class VultureContinuousFlyFleeState : public ContinuousFlyFleeState {
    ENGINE_TYPE(VultureContinuousFlyFleeState, ContinuousFlyFleeState)

    float StrayedTurn() const override;

    Vec3 AtFlightHeight(Vec3 point) const override;
    Vec3 GetNextPosition(Vec3 direction) override;
    void GlideTo(Vec3 point) override;
    void OnArrived() override;
    std::optional<Vec3> GroundAt(Vec3 point) const;
    Vec3 ConstrainFlightDestination(Vec3 goal) const;

    float m_FlightBoundaryPadding = 1.5f;
    float m_GroundSampleDistance = 10;
    float m_GroundPathSampleSpacing = 2;

    /// The next waypoint is the last.
    std::vector<Vec3> _flightPath;
};

} // namespace Pelanor
