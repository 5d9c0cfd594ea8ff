#pragma once

#include "game/enemies/states/EnemyState.h"

namespace Pelanor {

namespace Characters::Enemy::FSM::States {

/// What a brain needs of any stun state.
class EnemyBaseStunState : public EnemyState {
    ENGINE_TYPE(EnemyBaseStunState, EnemyState)

public:
    virtual void SetStunDuration(float /*duration*/) {}
    /// `resisted` tells a refusal by the roll, which shows its own label, from a silent one.
    virtual bool CanStartStun(bool& resisted)
    {
        resisted = false;
        return m_AllowStunEffect;
    }
    virtual void ResetStunRuntime() {}
    virtual float GetCurrentStunDuration() const { return 0; }
    bool CanStartStun()
    {
        bool resisted = false;
        return CanStartStun(resisted);
    }

protected:
    bool m_AllowStunEffect = false;
};

} // namespace Characters::Enemy::FSM::States
using Characters::Enemy::FSM::States::EnemyBaseStunState;

namespace Characters::Enemy::FSM::States {

/// Stands dazed for a while, and cannot be stunned again until a cooldown has passed.
class EnemyGroundedStunState : public EnemyBaseStunState {
    ENGINE_TYPE(EnemyGroundedStunState, EnemyBaseStunState)

public:
    bool IsAlertedState() const override { return true; }

protected:
    void Enter() override;
    void Exit() override;
    void Update() override;

public:
    bool CanTransitionTo() override { return CanStartStun(); }
    bool ShouldExitNow() override
    {
        return !m_AllowStunEffect || _canExitImmediately || _stunTimer >= _currentStunDuration;
    }
    void SetStunDuration(float duration) override { _currentStunDuration = duration; }
    using EnemyBaseStunState::CanStartStun;
    bool CanStartStun(bool& resisted) override;
    void ResetStunRuntime() override;
    float GetCurrentStunDuration() const override;

protected:
    static constexpr float LongAgo = -100;

    void ClearStun();

    /// For requests that name no duration.
    Vec2 m_StunDurationRange{4, 5};
    float m_StunCooldown = 8;
    float m_StunResistance = 0;

    float _stunTimer = 0;
    float _currentStunDuration = 0;
    bool _isAlreadyStunned = false;
    /// Entered while stunning is off.
    bool _canExitImmediately = false;
    float _lastStunEndTime = LongAgo;
};

} // namespace Characters::Enemy::FSM::States
using Characters::Enemy::FSM::States::EnemyGroundedStunState;

} // namespace Pelanor
