#pragma once

#include "engine/audio/SoundName.h"
#include "engine/tween/Tween.h"
#include "game/enemies/states/attack/EnemySimpleAttackState.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class ParticleSystem;
class RectTransform;
} // namespace Engine

namespace Pelanor {

namespace Characters::Enemy {
class ColliderExpansion;
}
using Characters::Enemy::ColliderExpansion;
namespace Characters {
class Entity;
}
using Characters::Entity;
class MovingHitboxCollider;
class MovingHitboxColliders;

namespace Characters::Enemy::FSM::States {

/// The tentacle's slam: a strip on the ground lengthens and blinks, then the clip opens hitbox windows, each of which
/// can hurt the crab once, while the hit volume stretches along the tentacle.
class TentacleAttackState : public EnemySimpleAttackState {
    ENGINE_TYPE(TentacleAttackState, EnemySimpleAttackState)

public:
    void Initialize(EnemyContext& context) override;

protected:
    void RegisterForAnimEvents() override;
    void Enter() override;
    void Exit() override;

public:
    bool ShouldExitNow() override { return _isDoubleAttackCompleted; }

protected:
    bool CanStartThisAttack() override { return _readyToAttack; }

private:
    void PlayTelegraph();
    void StartAttackConeBlinking();
    void FadeAttackCone(float alpha);
    void OnEntityCollidedWithHitBox(Ref<Entity> entity);

    Ref<MovingHitboxColliders> m_MovingHitboxCollider;
    OptionalRef<RectTransform> m_AttackConeRect;
    OptionalRef<Canvas> m_AttackConeCanvas;
    float m_InitialHeight = 100;
    float m_TargetHeight = 300;
    float m_DelayToShowAttackCone = 0.5f;
    float m_SlashImageScaleDuration = 0.75f;
    float m_DelayToStartBlinking = 0.5f;
    float m_DelayBeforeAttack = 0.5f;
    SoundName m_AttackSfx;
    Ref<ColliderExpansion> m_ColliderExpansion;

    Ref<CanvasGroup> _attackConeCanvasGroup;
    Sequence _attackConeBlinkSequence;
    bool _readyToAttack = false;
    bool _isDoubleAttackCompleted = false;
    bool _alreadyHitPlayer = false;
    Sequence _telegraph;
    Tween _attackConeFade;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::TentacleAttackState;

namespace Characters::Enemy::FSM::States {

/// One wide sweep, for a whole multiple of the enemy's damage, after a disc on the ground has grown and blinked.
class TelegraphedSweepAttackState : public EnemySimpleAttackState {
    ENGINE_TYPE(TelegraphedSweepAttackState, EnemySimpleAttackState)

public:
    void Initialize(EnemyContext& context) override;

protected:
    void RegisterForAnimEvents() override;
    void Enter() override;
    void Exit() override;

public:
    bool ShouldExitNow() override { return _isSweepAttackCompleted; }

protected:
    bool CanStartThisAttack() override { return _readyToAttack; }

private:
    void PlayAttackSequence();
    void StartAttackConeBlinking();
    /// Stops the blink first, so that a fade never fights a blink still running.
    Tween FadeAttackCone(float alpha);
    bool IsActiveAndAlive() const;
    void OnEntityCollidedWithHitBox(Ref<Entity> entity);

    Ref<MovingHitboxCollider> m_MovingHitboxCollider;
    int m_SweepDamageMultiplier = 2;
    OptionalRef<Transform> m_AttackConeTransform;
    OptionalRef<ParticleSystem> m_SlashParticleSystem;
    float m_DelayToShowAttackCone = 0.5f;
    float m_DelayBeforeAttack = 0.5f;
    SoundName m_AttackSfx;
    OptionalRef<Canvas> m_AttackConeCanvas;

    bool _readyToAttack = false;
    bool _isSweepAttackCompleted = false;
    bool _alreadyHitPlayer = false;
    Ref<CanvasGroup> _attackConeCanvasGroup;
    Sequence _attackConeBlinkSequence;
    Sequence _attackSequence;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::TelegraphedSweepAttackState;

} // namespace Pelanor
