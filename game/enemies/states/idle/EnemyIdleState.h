#pragma once

#include "game/enemies/states/EnemyState.h"

#include <optional>

namespace Pelanor {

namespace Characters::Enemy::FSM::States {

/// Stands at home, or wanders about with rests in between.
class EnemyIdleState : public EnemyBaseIdleState {
    ENGINE_TYPE(EnemyIdleState, EnemyBaseIdleState)

public:
    ENGINE_NESTED_ENUM(WanderOrigin, PreyZone = 0, SpawnPoint = 1);

    bool IsAlertedState() const override { return false; }

protected:
    void Enter() override;
    void Update() override;

public:
    bool CanTransitionTo() override { return true; }
    bool ShouldExitNow() override { return false; }

    virtual void MoveToPosition(Vec3 point);
    virtual std::optional<Vec3> GetRandomDestination();
    virtual bool CanWanderNow() { return CanWander && !Destination; }
    virtual bool ShouldWonderingStopNow();
    void StopMovement(bool rollForRest);

    bool CanWander = false;

protected:
    WanderOrigin m_WanderOrigin = WanderOrigin::PreyZone;
    /// The side of the square around the spawn point.
    float m_WanderDistance = 5;
    /// The time limit of one wander.
    Vec2 m_WonderingRange{2.5f, 4};
    float m_RestProbability = 0.5f;
    Vec2 m_RestDurationRange{1, 3};

    /// Most enemies are idle most of the time, so each works on one frame in this many.
    int _updateFrequency = 5;
    int _frameOffset = 0;
    float _wanderingTimer = 0;
    float _wanderingDuration = 0;
    bool _isWandering = false;
    /// Negative when not resting.
    float _restTimer = NotResting;
    std::optional<Vec3> Destination;
    static constexpr float NotResting = -999;

private:
    void StartWandering();
};

/// Stays where it is and alternates between its plain idle clip and a random other one.
class IdleAnimState : public EnemyBaseIdleState {
    ENGINE_TYPE(IdleAnimState, EnemyBaseIdleState)

public:
    bool IsAlertedState() const override { return false; }

protected:
    void Enter() override;
    void Exit() override { Show(0); }
    void Update() override;

public:
    bool CanTransitionTo() override { return true; }
    bool ShouldExitNow() override { return true; }
    void StartRandomIdleAnimationFrequency();

private:
    void Show(int variant) const;

    float m_ChangeIdleDelay = 3;
    int m_TotalIdleAnimations = 3;

    int _lastIdleId = 0;
    float _idleTimer = 0;

public:
    static constexpr std::string_view IdleHash = "Idle";
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::EnemyIdleState;
using Characters::Enemy::FSM::States::IdleAnimState;

} // namespace Pelanor
