#pragma once

#include "game/enemies/states/EnemyState.h"

namespace Pelanor {

/// What a brain needs of any stun state.
class EnemyBaseStunState : public EnemyState {
    ENGINE_TYPE(EnemyBaseStunState, EnemyState)

public:
    enum class StunAnswer { Accepted, Refused, Resisted };

    virtual void SetStunDuration(float /*duration*/) {}
    virtual StunAnswer CanStartStun() { return m_AllowStunEffect ? StunAnswer::Accepted : StunAnswer::Refused; }
    virtual void ResetStunRuntime() {}
    virtual float GetCurrentStunDuration() const { return 0; }

protected:
    bool m_AllowStunEffect = false;
};

/// Stands dazed for a while, and cannot be stunned again until a cooldown has passed.
class EnemyGroundedStunState : public EnemyBaseStunState {
    ENGINE_TYPE(EnemyGroundedStunState, EnemyBaseStunState)

public:
    bool IsAlertedState() const override { return true; }
    bool CanTransitionTo() override { return CanStartStun() == StunAnswer::Accepted; }
    void SetStunDuration(float duration) override { _currentStunDuration = duration; }
    StunAnswer CanStartStun() override;
    void ResetStunRuntime() override;
    float GetCurrentStunDuration() const override;
    bool ShouldExitNow() override
    {
        return !m_AllowStunEffect || _canExitImmediately || _stunTimer >= _currentStunDuration;
    }

protected:
    static constexpr float LongAgo = -100;

    void Enter() override;
    void Update() override;
    void Exit() override;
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

} // namespace Pelanor
