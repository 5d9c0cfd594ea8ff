#pragma once

#include "engine/audio/SoundName.h"
#include "engine/tween/Tween.h"
#include "game/enemies/states/attack/EnemySimpleAttackState.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Pelanor {

namespace Characters {
class Entity;
}
using Characters::Entity;
class MovingHitboxCollider;

namespace Characters::Enemy::FSM::States {

/// A heavy blow after a warning strip that grows and blinks. Each hitbox window of the clip can hurt the crab once,
/// so a two-blow clip hits up to twice.
class EnemyGiantDoubleAttackState : public EnemySimpleAttackState {
    ENGINE_TYPE(EnemyGiantDoubleAttackState, EnemySimpleAttackState)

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
    void PlayAttackSequence();
    void StartAttackConeBlinking();
    void FadeAttackCone(float alpha);
    void SetAttackConeAlpha(float alpha) const;
    /// The warning's steps act only while this visit lasts and the enemy lives.
    bool IsLive() const;
    void OnEntityCollidedWithHitBox(Ref<Entity> entity);

    Ref<MovingHitboxCollider> m_MovingHitboxCollider;
    OptionalRef<RectTransform> m_AttackConeRect;
    float m_InitialHeight = 100;
    float m_TargetHeight = 300;
    float m_DelayToShowAttackCone = 0.5f;
    float m_DelayToStartBlinking = 0.5f;
    float m_DelayBeforeAttack = 0.5f;
    float m_SlashImageScaleDuration = 0.75f;
    SoundName m_AttackSfx;
    OptionalRef<Canvas> m_AttackConeCanvas;

    Ref<CanvasGroup> _attackConeCanvasGroup;
    Sequence _attackConeBlinkSequence;
    Sequence _attackSequence;
    bool _readyToAttack = false;
    bool _isDoubleAttackCompleted = false;
    bool _alreadyHitPlayer = false;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::EnemyGiantDoubleAttackState;

} // namespace Pelanor
