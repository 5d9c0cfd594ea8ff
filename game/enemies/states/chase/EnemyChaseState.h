#pragma once

#include "game/enemies/states/EnemyState.h"

#include <optional>

namespace Pelanor {

namespace Characters::Enemy::FSM::States {

/// Runs at the crab, as far as its leash allows.
class EnemyChaseState : public EnemyBaseChaseState {
    ENGINE_TYPE(EnemyChaseState, EnemyBaseChaseState)

public:
    ENGINE_NESTED_ENUM(ChaseOrigin, SpawnPoint = 0, Self = 1, PreyZoneBound = 2, PreyZoneCircleBound = 3);

    bool IsAlertedState() const override { return true; }
    void Initialize(EnemyContext& context) override;

protected:
    void Enter() override;
    void Exit() override;
    void Update() override;

public:
    bool CanTransitionTo() override { return m_CanChase && HasTarget() && CanChaseToTarget(); }
    bool ShouldExitNow() override;

protected:
    // All of these need a target.
    void StartChasing();
    void ProcessChasing();
    /// `leashPoint` is where to stand when the answer is no: the crab itself without a leash.
    bool CanChaseToTarget(Vec3& leashPoint) const;
    bool CanChaseToTarget() const
    {
        Vec3 leashPoint;
        return CanChaseToTarget(leashPoint);
    }
    Vec3 GetChaseOrigin() const;
    /// The point of the crab's rim that faces the enemy.
    Vec3 AttackPosition() const;
    /// Where the leash ends on the way to the crab.
    Vec3 LeashEnd() const;
    bool IsAtLeashEnd() const;

    bool m_CanChase = true;
    bool m_ChaseInfinite = false;
    /// Negative for no leash.
    float m_ChaseDistance = -1;
    /// The two zone origins fall back on the spawn point.
    ChaseOrigin m_ChaseOrigin = ChaseOrigin::SpawnPoint;
    bool m_RequiresReachingDestinationBeforeExit = false;
    bool m_AddExtraAnimationSpeed = false;

    /// The point that it last ran for.
    std::optional<Vec3> _attackPosition;
    /// On its way to the crab or to the end of its leash.
    bool _isChasing = false;
    /// Absent on enemies whose walk is not driven by their agent.
    Ref<NavmeshToAnimator> _navmeshToAnimator;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::EnemyChaseState;

} // namespace Pelanor
