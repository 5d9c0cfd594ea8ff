#pragma once

#include "engine/tween/Tween.h"
#include "game/characters/BaseEntityMovement.h"

namespace Engine {
class NavAgent;
}

namespace Pelanor {

class EnemyEntity;

namespace Characters::Enemy::Movement {

/// The base of every enemy's mover; it knows about being slowed.
class EnemyMovement : public BaseEntityMovement {
    ENGINE_TYPE(EnemyMovement, BaseEntityMovement)

public:
    /// Slows it and its animation for a while. Another call restarts the clock.
    void Slowdown();

    float SpeedScale = 1;
    Event<> OnSlowDown;

protected:
    void OnCreate() override;
    void OnEnable() override { SpeedScale = 1; }
    /// `SpeedScale` has changed.
    virtual void SlowdownInternal() = 0;

    Ref<EnemyEntity> _enemyEntity;

private:
    void SetSpeedScale(float scale);

    float m_SlowDuration = 5;
    float m_SlowPercentage = 0.5f;
    Tween _slowdownTween;
};

/// Walks and swims with a navigation agent.
class EnemyNavMeshMovement : public EnemyMovement {
    ENGINE_TYPE(EnemyNavMeshMovement, EnemyMovement)

public:
    void MoveToPosition(Vec3 position) override;
    void StopMovement() override;
    bool AlmostReachedDestination() override;
    void SetSpeed(float speed) override;
    float GetProperSpeed() const { return _speed * SpeedScale; }

protected:
    void OnCreate() override;
    void SlowdownInternal() override { SetSpeed(_speed); }
    bool IsAgentRunning() const;

    Ref<NavAgent> _navMeshAgent;
    /// As the states asked for it.
    float _speed = 0;
};

} // namespace Characters::Enemy::Movement

using Characters::Enemy::Movement::EnemyMovement;
using Characters::Enemy::Movement::EnemyNavMeshMovement;

} // namespace Pelanor
