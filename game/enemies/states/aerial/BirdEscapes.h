#pragma once

#include "game/enemies/brains/EnemyBrain.h"
#include "game/enemies/states/EnemyState.h"
#include "game/enemies/states/idle/EnemyIdleState.h"

#include <optional>

namespace Pelanor {

namespace Characters {
class Entity;
}
using Characters::Entity;
namespace Characters::Enemy::Movement {
class WalkFlyMovement;
} // namespace Characters::Enemy::Movement
using Characters::Enemy::Movement::WalkFlyMovement;

namespace Characters::Enemy::FSM::States {

/// The flight with which a shore bird's escape ends. A derived state runs first, and calls `StartFlying`.
class FlyFleeState : public EnemyBaseFleeState {
    ENGINE_TYPE(FlyFleeState, EnemyBaseFleeState)

public:
    bool IsAlertedState() const override { return true; }
    void Initialize(EnemyContext& context) override;

protected:
    void Enter() override;
    void Exit() override;

public:
    bool CanTransitionTo() override { return HasTarget(); }
    bool ShouldExitNow() override { return _isFlyingCompleted; }
    virtual void OnFlyComplete();
    virtual std::optional<Vec3> GetEscapePosition();
    void StartFlying();

protected:
    float m_FlyDistance = 15;
    float m_FlyHeight = 7;
    bool _isFlying = false;
    bool _isFlyingCompleted = false;
    Ref<Pelanor::WalkFlyMovement> WalkFlyMovement;
    std::optional<Vec3> _destination;
};

/// Freezes in fright before it runs.
class CrowFleeState : public FlyFleeState {
    ENGINE_TYPE(CrowFleeState, FlyFleeState)

protected:
    void Enter() override;
    void Exit() override;
    void Update() override;

private:
    void SetScared(bool scared);
    void StartRunning();

    Vec2 m_ScaredDurationRange{1, 3};
    float m_RunDuration = 1.5f;
    bool _isScared = false;
    float _scaredTimer = 0;
    float _scaredDuration = 0;
    bool _hasStartedRunning = false;
    float _runTimer = 0;
    /// The crab seen on entry.
    Ref<Entity> _lastTarget;

public:
    /// The animator's bool for the fright.
    static constexpr std::string_view Scared = "Scared";
};

/// Is out of reach soon after it starts to run.
class SeagullFleeState : public FlyFleeState {
    ENGINE_TYPE(SeagullFleeState, FlyFleeState)

protected:
    void Enter() override;
    void Exit() override;
    void Update() override;

private:
    float m_RunDelay = 0.5f;
    float m_RunDuration = 2;
    float m_InvincibilityStartDelay = 1;
    bool _hasStartedRunning = false;
    float _runTimer = 0;
    bool _isInvincibilitySet = false;
    // The run waits on its timer here, so nothing is ever scheduled; the flag is kept and cleared with the others.
    bool _isInvokeScheduled = false;
};

/// Flies back to its zone and lands.
class EnemyFlyBackState : public EnemyBaseGoBackState {
    ENGINE_TYPE(EnemyFlyBackState, EnemyBaseGoBackState)

public:
    bool IsAlertedState() const override { return true; }
    void Initialize(EnemyContext& context) override;

protected:
    void Enter() override;
    void Exit() override;
    void Update() override {}

public:
    bool CanTransitionTo() override { return true; }
    bool ShouldExitNow() override { return _hasLanded; }

private:
    bool _isFlying = false;
    bool _hasLanded = false;
    Ref<WalkFlyMovement> _walkFlyMovement;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::CrowFleeState;
using Characters::Enemy::FSM::States::EnemyFlyBackState;
using Characters::Enemy::FSM::States::FlyFleeState;
using Characters::Enemy::FSM::States::SeagullFleeState;

namespace Characters::Enemy::FSM::Brains {

/// Idle, then flee on foot and by air, then fly back and settle.
class EnemyFlyAwayBrain : public EnemyBrain {
    ENGINE_TYPE(EnemyFlyAwayBrain, EnemyBrain)

protected:
    EnemyState* DefaultState() const override { return m_IdleAnimState.get(); }
    void RegisterAllStates() override;
    bool CheckForTransition() override;

private:
    Slot<IdleAnimState> m_IdleAnimState;
    Slot<FlyFleeState> m_FlyFleeState;
    Slot<EnemyFlyBackState> m_EnemyFlyBackState;
};

} // namespace Characters::Enemy::FSM::Brains

using Characters::Enemy::FSM::Brains::EnemyFlyAwayBrain;

} // namespace Pelanor
