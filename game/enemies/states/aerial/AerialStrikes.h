/*
 * Declares a flying enemy's strike and the brain that alternates it with a single flight state.
 * The brain asks the strike whether it may begin and whether it is over, while the strike keeps
 * its own clock and its one-blow flag. Its settings come first below, then the values that change
 * at run time.
 */
#pragma once

#include "engine/audio/SoundName.h"
#include "engine/tween/Tween.h"
#include "game/enemies/brains/EnemyFleeBrain.h"
#include "game/enemies/states/EnemyState.h"

namespace Pelanor {

namespace Characters::Enemy::Movement {
class EnemyFlyMovement;
} // namespace Characters::Enemy::Movement
using Characters::Enemy::Movement::EnemyFlyMovement;
class PlayerEntity;

namespace Characters::Enemy::FSM::States {

/// One strike at a crab below: the enemy keeps flying, and the strike is only its clip.
class VultureAerialAttackState : public EnemyBaseAttackState {
    ENGINE_TYPE(VultureAerialAttackState, EnemyBaseAttackState)

public:
    bool IsAlertedState() const override { return true; }
    void Initialize(EnemyContext& context) override;

protected:
    void RegisterForAnimEvents() override;
    void Enter() override;
    void Exit() override;
    void Update() override;

public:
    bool CanTransitionTo() override;
    bool ShouldExitNow() override;

    // Must run on each spawn, since Enter leaves the time of the last strike alone.
    void ResetRuntime();

private:
    bool IsInStrikeArc(const PlayerEntity& player) const;
    void Complete();
    void ApplyDamage();

    // Counted from the completion of the last strike, not from its start.
    float m_AttackInterval = 1.5f;
    // The longest a strike runs before Update completes it; the clip may end it sooner.
    float m_AttackDuration = 0.65f;
    // Counted from completion; a negative value acts as zero.
    float m_ReturnDelayAfterAttack = 1.5f;
    float m_HorizontalRadius = 2.5f;
    float m_MaxVerticalReach = 3;
    // Degrees to either side of forward, so 90 spans 180 in all.
    float m_AttackAngle = 90;
    float m_DamageMultiplier = 1;
    std::string m_AttackAnimationTrigger = "Attack";
    SoundName m_AttackSound;
    bool m_ScreenShakeOnDamage = false;
    float m_ScreenShakeIntensity = 1;

    // Only its presence is tested; the strike gives it no orders.
    Ref<EnemyFlyMovement> _flyMovement;
    float _startedAt = 0;
    // Holds -1 until the strike completes, and is read only once `_completed` is set.
    float _completedAt = -1;
    float _lastAttackCompletedAt = -9999;
    bool _damageApplied = false;
    bool _completed = false;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::VultureAerialAttackState;

namespace Characters::Enemy::FSM::Brains {

/// Breaks off its endless flight whenever the crab is below it.
class EnemyContinuousFlyAttackBrain : public EnemyOneStateBrain {
    ENGINE_TYPE(EnemyContinuousFlyAttackBrain, EnemyOneStateBrain)

protected:
    void OnSpawnedEvent() override;
    void RegisterAllStates() override;
    bool CheckForTransition() override;

private:
    /// Optional.
    Slot<VultureAerialAttackState> m_AttackState;
};

} // namespace Characters::Enemy::FSM::Brains

using Characters::Enemy::FSM::Brains::EnemyContinuousFlyAttackBrain;

} // namespace Pelanor
