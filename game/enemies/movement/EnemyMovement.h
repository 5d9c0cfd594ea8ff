#pragma once

#include "engine/tween/Tween.h"
#include "game/characters/BaseEntityMovement.h"

namespace Engine {
class NavAgent;
}

namespace Pelanor {

namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;

namespace Characters::Enemy::Movement {

/// The base of every enemy's mover; it knows about being slowed.
class EnemyMovement : public BaseEntityMovement {
    ENGINE_TYPE(EnemyMovement, BaseEntityMovement)

public:
    /// Slows it and its animation for a while. Another call restarts the clock.
    void Slowdown();

protected:
    void OnCreate() override;
    void OnEnable() override { SpeedScale = 1; }
    /// `SpeedScale` has changed.
    virtual void SlowdownInternal() = 0;

private:
    void SetSpeedScale(float scale);

    float m_SlowDuration = 5;
    float m_SlowPercentage = 0.5f;

public:
    float SpeedScale = 1;

protected:
    Ref<EnemyEntity> _enemyEntity;

private:
    Tween _slowdownTween;

public:
    Event<> OnSlowDown;
};

/// Walks and swims with a navigation agent.
class EnemyNavMeshMovement : public EnemyMovement {
    ENGINE_TYPE(EnemyNavMeshMovement, EnemyMovement)

public:
    void MoveToPosition(Vec3 position) override;
    void StopMovement() override;
    bool AlmostReachedDestination() override;
    void SetSpeed(float speed) override;

protected:
    void OnCreate() override;
    void SlowdownInternal() override;

public:
    float GetProperSpeed() const { return _speed * SpeedScale; }

protected:
    bool IsAgentRunning() const;

    Ref<NavAgent> _navMeshAgent;
    /// As the states asked for it.
    float _speed = 0;
};

} // namespace Characters::Enemy::Movement

using Characters::Enemy::Movement::EnemyMovement;
using Characters::Enemy::Movement::EnemyNavMeshMovement;

} // namespace Pelanor
