/*
 * Declares the attacks that test a hitbox at a single moment of their clip after a disc on the
 * ground has warned of them. TelegraphedInstantAttackState times the disc and the strike side by
 * side and offers hooks for the damage type and for the disc's showing and hiding, which
 * ElectricShockAttackState fills in. TurtleJumpAttackState stands apart and runs its warning as
 * one chain, with a recovery at the end. In both families a ready flag lets the attack start and a
 * completed flag lets the state be left.
 */
#pragma once

#include "engine/audio/SoundName.h"
#include "engine/tween/Tween.h"
#include "game/characters/health/HealthComponent.h"
#include "game/enemies/states/attack/EnemySimpleAttackState.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class ParticleSystem;
} // namespace Engine

namespace Pelanor {

// Declared outside the states' namespace because the class belongs to Pelanor itself; inside it,
// the name would declare a different type.
class InstantHitboxCollider;

namespace Characters::Enemy::FSM::States {

/// Hurts whoever stands in a hitbox at one moment of its clip, after a disc on the ground has grown and blinked. Both
/// of its delays count from the entry.
class TelegraphedInstantAttackState : public EnemySimpleAttackState {
    ENGINE_TYPE(TelegraphedInstantAttackState, EnemySimpleAttackState)

public:
    void Initialize(EnemyContext& context) override;

protected:
    void RegisterForAnimEvents() override;
    void Enter() override;
    void Exit() override;
    void Update() override;

public:
    // Set by the clip's AttackEnd event and cleared on entry, so a clip without that event would
    // not end the state through this test.
    bool ShouldExitNow() override { return _isTelegraphedAttackCompleted; }

protected:
    bool CanStartThisAttack() override { return _readyToAttack; }
    // Uses up the readiness as the attack begins, so one warning pays for one strike.
    void OnBeforeAttackStarted() override { _readyToAttack = false; }
    void OnAttackAnimationTriggered() override;
    // Chooses the type of the direct hit only. The build-up of a status effect has its own type in
    // m_InflictionDamageType.
    virtual HealthComponent::DamageType DamageType() const { return HealthComponent::DamageType::Normal; }
    // Called right after the disc is shown and before it starts to grow, which makes it the place
    // for effects that accompany the charge.
    virtual void OnAttackConeShown() {}
    // Can be called more than once in a visit and also on leaving before the disc was shown, so an
    // override must not count on a matching OnAttackConeShown.
    virtual void OnAttackConeHidden() {}

private:
    void PlayAttackSequence();
    void StartAttackConeBlinking();
    void CheckForApplyDamage();
    void HideAttackCone();

    // While this is false, the trigger name and the hold duration below go unused.
    bool m_HasHoldAnimState = false;
    std::string m_HoldToAttackTrigger;
    float m_HoldAttackDuration = 0;
    bool m_ScreenShakeWhenCheckForDamage = false;
    // Must be set: the damage check uses it without a test, unlike the OptionalRef fields, which
    // may be left empty.
    Ref<InstantHitboxCollider> m_InstantHitboxCollider;
    float m_DamageMultiplier = 1;
    OptionalRef<ParticleSystem> m_SlashParticle;
    float m_DelayToShowAttackCone = 0.5f;
    // Counted from the entry, not from the disc's appearance, so a value below
    // m_DelayToShowAttackCone lets the strike begin before the disc is seen.
    float m_DelayBeforeAttack = 0;
    SoundName m_AttackSfx;
    bool m_UseInflictionDamage = false;
    HealthComponent::DamageType m_InflictionDamageType = HealthComponent::DamageType::Normal;
    // Used as a multiplier on the rounded damage, in the same way as m_DamageMultiplier, so 0.5
    // stands for half and not 50.
    float m_InflictionDamageStatusAmountPercentage = 0;
    OptionalRef<Transform> m_AttackConeTransform;
    OptionalRef<Canvas> m_AttackConeCanvas;

    float _attackAnimationStartedAt = 0;
    bool _holdAnimationExited = false;
    bool _readyToAttack = false;
    bool _isTelegraphedAttackCompleted = false;
    Ref<CanvasGroup> _attackConeCanvasGroup;
    // Three handles because the blink, the disc's growth and the strike's timer end at different
    // moments; AttackStart, for one, stops only the blink.
    Sequence _attackConeBlinkSequence;
    Sequence _attackConeSequence;
    Sequence _attackSequence;
};

/// Swells and crackles while it charges.
class ElectricShockAttackState : public TelegraphedInstantAttackState {
    ENGINE_TYPE(ElectricShockAttackState, TelegraphedInstantAttackState)

public:
    void Initialize(EnemyContext& context) override;

protected:
    void Exit() override;
    // Affects the direct hit; the rest of the damage check is inherited unchanged.
    HealthComponent::DamageType DamageType() const override { return HealthComponent::DamageType::Electric; }
    void OnAttackConeShown() override;
    void OnAttackConeHidden() override;

private:
    Ref<ParticleSystem> m_ChargeParticle;
    Ref<Transform> m_ChargeScaleTarget;
    // Relative to the scale found in Initialize, so 1.15 means 15 percent larger at the peak.
    float m_ChargeScaleMultiplier = 1.15f;
    float m_ChargeDuration = 0.5f;
    float m_ReleaseDuration = 0.15f;
    Sequence _chargeScaleSequence;
    Vec3 _chargeBaseScale;
};

/// Jumps onto the spot in front of it, after a disc on the ground has grown and blinked.
class TurtleJumpAttackState : public EnemySimpleAttackState {
    ENGINE_TYPE(TurtleJumpAttackState, EnemySimpleAttackState)

public:
    void Initialize(EnemyContext& context) override;

protected:
    void RegisterForAnimEvents() override;
    void Enter() override;
    void Exit() override;

public:
    bool ShouldExitNow() override { return _isJumpAttackCompleted; }

protected:
    bool CanStartThisAttack() override { return _readyToAttack; }

private:
    void PlayWarningSequence();
    void StartAttackConeBlinking();
    void FadeAttackCone(float alpha);
    void CheckForApplyDamage();

    Ref<InstantHitboxCollider> m_InstantHitboxCollider;
    float m_DamageMultiplier = 1;
    OptionalRef<ParticleSystem> m_JumpParticle;
    float m_DelayToShowAttackCone = 0.5f;
    // Counted from the end of the disc's growth, unlike the field of the same name in
    // TelegraphedInstantAttackState.
    float m_DelayBeforeAttack = 0;
    // Time between the clip's AttackEnd and the completion of the state, during which the enemy
    // stays in the jump.
    float m_DelayAfterAttack = 0;
    SoundName m_AttackSfx;
    OptionalRef<Transform> m_AttackConeTransform;
    OptionalRef<Canvas> m_AttackConeCanvas;

    bool _readyToAttack = false;
    bool _isJumpAttackCompleted = false;
    Ref<CanvasGroup> _attackConeCanvasGroup;
    Sequence _attackConeBlinkSequence;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::ElectricShockAttackState;
using Characters::Enemy::FSM::States::TelegraphedInstantAttackState;
using Characters::Enemy::FSM::States::TurtleJumpAttackState;

} // namespace Pelanor
