#pragma once

#include "game/enemies/states/EnemyState.h"

#include <optional>

namespace Pelanor {

namespace Characters::Enemy::FSM::States {

/// Pauses, walks home, and settles into the pose that it was spawned in.
class EnemyGoBackState : public EnemyBaseGoBackState {
    ENGINE_TYPE(EnemyGoBackState, EnemyBaseGoBackState)

public:
    bool IsAlertedState() const override { return false; }

protected:
    void Enter() override;
    void Exit() override;
    void Update() override;

public:
    bool CanTransitionTo() override { return m_CanGoBackToInitialPosition; }
    bool ShouldExitNow() override { return !m_CanGoBackToInitialPosition || HasCompletedGoingBack(); }
    void StartGoingBack();
    void StartFinalPositionAdjustment();
    bool HasCompletedGoingBack() const { return _reachedDestination; }

protected:
    bool m_CanGoBackToInitialPosition = true;
    Vec2 m_RestDurationRange{1, 3};

    /// Pausing before the walk.
    bool _waitingToGetBack = false;
    float _restTimer = 0;
    /// The spawn point, once the walk has begun.
    std::optional<Vec3> _destination;
    bool _isDoingFinalPositionAdjustment = false;
    /// Home and settled; it stays so until the state is entered again.
    bool _reachedDestination = false;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::EnemyGoBackState;

} // namespace Pelanor
