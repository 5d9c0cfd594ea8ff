#pragma once

#include "game/characters/health/HealthComponent.h"
#include "game/enemies/states/EnemyState.h"

#include <optional>

namespace Pelanor {

namespace Characters::Enemy::FSM::States {

/// Circles the crab in a few arcs with its face towards it, then closes in again.
class EnemyStrafeState : public EnemyState {
    ENGINE_TYPE(EnemyStrafeState, EnemyState)

public:
    bool IsAlertedState() const override { return true; }
    void Initialize(EnemyContext& context) override;

protected:
    void Enter() override;
    void Exit() override;
    void Update() override;

public:
    bool CanTransitionTo() override { return m_CanStrafe && HasTarget(); }
    bool ShouldExitNow() override { return !m_CanStrafe || _finished || _hitAfterGrace; }

    static constexpr int RouteFindAttempts = 8;
    /// The routes that it still runs after losing sight of the crab.
    static constexpr int LossRouteAllowance = 2;
    static constexpr float MinTravelDistance = 0.05f;
    static constexpr float MinProgressDistance = 0.08f;
    static constexpr float MinDestinationTimeout = 0.75f;
    static constexpr float DestinationTimeoutBuffer = 0.75f;

private:
    void ClearRunFlags();
    void GiveBackAgentRotation();
    void OnDamage(int amount, HealthComponent::DamageType type);

    void FollowTarget();
    void AdvanceRoute();
    bool TryStartNextRoute();
    bool TryStartFinalReengageRoute();
    std::optional<Vec3> TryGenerateRoutePoint() const;
    Vec3 FarthestReachablePoint(Vec3 goal) const;
    void StartRoute(Vec3 point);
    bool IsRouteStuck();
    void FinishStrafe();

    bool m_CanStrafe = true;
    // Whole-number ranges include both ends.
    Vec2i m_RouteCountRange{2, 4};
    Vec2i m_DistanceFromPlayerRange{3, 5};
    float m_AngleStepPerRoute = 45;
    Vec2i m_RouteTravelDistanceRange{2, 4};
    bool m_AlignFinalRouteToTarget = true;
    float m_FinalRouteAngleStep = 0;
    /// A hit later than this ends the strafe.
    float m_HitReengageGraceDuration = 0.5f;
    float m_StuckTimeout = 0.75f;

    int _routesRemaining = 0;
    /// The routes given up while the crab is out of sight.
    int _truncationLoss = 0;
    bool _truncatedOnLoss = false;
    bool _isFinalReengageRoute = false;
    bool _finished = false;
    bool _hitAfterGrace = false;
    Vec3 _orbitCenter;
    std::optional<Vec3> _destination;
    bool _previousAgentUpdateRotation = false;
    bool _changedAgentRotation = false;
    float _destinationStartedTime = 0;
    float _destinationTimeout = 0;
    float _lastProgressTime = 0;
    Vec3 _lastProgressPosition;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::EnemyStrafeState;

} // namespace Pelanor
