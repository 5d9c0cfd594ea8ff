/*
 * Declares attack states that warn with a strip on the ground and then dash with a tracked hitbox.
 * The first class holds the shared flags, tuning values and tween handles; the others mostly
 * decide what sets the dash off. In the animation-driven branch the clip's events start the dash
 * and end the attack, while the time-driven branch goes into its wind-up as soon as the attack
 * starts. Readiness to strike and completion are two separate flags, read by CanStartThisAttack
 * and ShouldExitNow.
 */
#pragma once

#include "engine/audio/SoundName.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/enemies/states/attack/EnemySimpleAttackState.h"

#include <optional>

namespace Engine {
// Forward declarations are enough here because the header holds these types only through Ref and
// OptionalRef. Code that calls into them has to include their full headers.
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

/// Warns with a strip on the ground that lengthens and blinks, dashes straight ahead with a hitbox that hurts once,
/// and recovers.
class TelegraphedChargedAttackState : public EnemySimpleAttackState {
    ENGINE_TYPE(TelegraphedChargedAttackState, EnemySimpleAttackState)

public:
    void Initialize(EnemyContext& context) override;

protected:
    void Enter() override;
    void Exit() override;

public:
    // Reports the end of the dash through a flag, so the state stays until
    // _isChargeAttackCompleted is set, whatever the clip is doing.
    bool ShouldExitNow() override { return _isChargeAttackCompleted; }

protected:
    // The gate between warning and strike. HorseshoeZodeChargeAttackState narrows it with further
    // conditions.
    bool CanStartThisAttack() override { return _readyToAttack; }

    virtual void PlayTelegraph();
    // This hook and the other empty ones below let a subclass react to one phase without having to
    // repeat the phase itself.
    virtual void OnTelegraphCompleted() {}
    virtual void StartAttackConeBlinking();
    virtual void OnHitboxTrackingStarted() {}
    virtual void OnHitboxTrackingStopped() {}
    virtual void OnChargeHit(Ref<Entity> /*entity*/) {}
    // Shares its name with the overload below that takes no argument. A subclass that declares
    // only one of them hides the other from unqualified calls in its own scope.
    virtual void StartChargeMovement(Vec3 destination);
    // The default gives the agent back once the dash is over. An override that does not call this
    // version has to see to RestoreAgentAfterChargeMovement itself.
    virtual void OnChargeMovementCompleted() { RestoreAgentAfterChargeMovement(); }
    virtual void OnChargeMovementKilled();

    // The result tells whether chargeDestination may be used, so test it before reading the
    // vector.
    bool TryGetChargeDestination(bool checkForDistance, Vec3& chargeDestination) const;
    /// Along the present facing; an attack with nowhere to go ends at once.
    bool StartChargeMovement();
    void RestoreAgentAfterChargeMovement() const;
    void StartHitboxTracking();
    void StopHitboxTracking();
    void OnEntityCollidedWithHitBox(Ref<Entity> entity);
    void HideTelegraphImmediately();
    void FadeOutAttackCone();
    void CompleteChargeAttackAfterDelay();
    void CompleteChargeAttack();

    SoundName m_PlayerHitSfx;
    OptionalRef<MovingHitboxCollider> m_MovingHitboxCollider;
    float m_DamageMultiplier = 1;
    bool m_StopHitboxAfterFirstHit = true;
    OptionalRef<RectTransform> m_AttackConeRect;
    OptionalRef<Canvas> m_AttackConeCanvas;
    float m_InitialHeight = 100;
    float m_TargetHeight = 300;
    float m_SlashImageScaleDuration = 0.75f;
    float m_DelayToShowAttackCone = 0.5f;
    float m_DelayToStartBlinking = 0.5f;
    float m_DelayBeforeAttack = 0.5f;
    float m_BlinkFadeDuration = 0.25f;
    float m_TelegraphFadeOutDuration = 0.2f;
    int m_MinDistanceRequired = 1;
    float m_TravelDistance = 4;
    float m_ChargeDuration = 3;
    float m_DelayAfterAttack = 1;
    Ease m_ChargeEase = Ease::Linear;
    float m_NavMeshSampleRadius = 2;
    bool m_DisableAgentDuringCharge = true;

    bool _readyToAttack = false;
    bool _isChargeAttackCompleted = false;
    Ref<CanvasGroup> _attackConeCanvasGroup;
    // Separate handles let the strip, its blink, its fade and the dash be stopped one by one,
    // since they can overlap in time.
    Sequence _telegraphSequence;
    Sequence _attackConeBlinkSequence;
    Tween _chargeMovementTween;
    Tween _attackConeFadeTween;
    Tween _completeChargeAttackHandle;
    bool _alreadyHitEntity = false;
    bool _isHitboxTracking = false;
};

/// The clip's events start the dash and end the attack.
class AnimationDrivenChargedAttackState : public TelegraphedChargedAttackState {
    ENGINE_TYPE(AnimationDrivenChargedAttackState, TelegraphedChargedAttackState)

protected:
    void RegisterForAnimEvents() override;
    // Virtual so that a subclass can put its own steps around the dash while the event stays the
    // same.
    virtual void ChargeMovement_AnimEvent();
    // The clip's end does not complete the state directly; it goes through the delayed completion,
    // which leaves room for a recovery after the animation.
    virtual void AttackEnd_AnimEvent() { CompleteChargeAttackAfterDelay(); }
};

// Differs from its parent only in what happens when hitbox tracking starts, for which it has a
// sound of its own.
class SharkChargeAttackState : public AnimationDrivenChargedAttackState {
    ENGINE_TYPE(SharkChargeAttackState, AnimationDrivenChargedAttackState)

protected:
    void OnHitboxTrackingStarted() override;

private:
    SoundName m_AttackSfx;
};

/// Turns its back on the crab and charges tail first.
class HorseshoeZodeChargeAttackState : public AnimationDrivenChargedAttackState {
    ENGINE_TYPE(HorseshoeZodeChargeAttackState, AnimationDrivenChargedAttackState)

public:
    void Initialize(EnemyContext& context) override;

protected:
    void Enter() override;
    void Exit() override;

public:
    bool CanTransitionTo() override;

protected:
    // All three conditions must hold: no attack begun in this entry, the warning done, and the
    // back turned. Once OnAttackStarted has set its flag, the answer stays false even if
    // _readyToAttack is set again, which keeps it to one charge until the flag is cleared.
    bool CanStartThisAttack() override { return !_hasStartedAttackThisEntry && _readyToAttack && _isFacingBackward; }
    void OnAttackStarted() override { _hasStartedAttackThisEntry = true; }
    void OnAttackCompleted() override;
    void PlayTelegraph() override;
    void OnChargeMovementCompleted() override;
    void OnChargeMovementKilled() override;
    void ChargeMovement_AnimEvent() override;
    void AttackEnd_AnimEvent() override;

private:
    void RestoreForwardPose();
    /// Calls back once the model has turned, at once without a model.
    void TurnModel(float yaw, float seconds, Action then);

    OptionalRef<Transform> m_ModelRoot;
    float m_BackwardYaw = 180;
    float m_AimTurnDuration = 0.25f;
    float m_AimHoldDuration = 0.25f;
    float m_TurnDuration = 0.25f;
    float m_ReturnTurnDuration = 1;
    float m_ReentryCooldown = 1.25f;
    float m_MinimumChargeDistance = 3;
    Ease m_TurnEase = Ease::OutQuad;

    Quat _forwardLocalRotation;
    Tween _aimHoldTween;
    Tween _modelRotationTween;
    int _telegraphRequestVersion = 0;
    float _nextAllowedEntryTime = 0;
    // Tells a cached rotation from the initial value of _forwardLocalRotation, which by itself
    // could pass for a real pose.
    bool _hasCachedForwardRotation = false;
    bool _hasStartedAttackThisEntry = false;
    bool _isFacingBackward = false;
};

/// Dashes after a fixed wind-up, during which it may back off.
class TimeDrivenChargedAttackState : public TelegraphedChargedAttackState {
    ENGINE_TYPE(TimeDrivenChargedAttackState, TelegraphedChargedAttackState)

protected:
    void Exit() override;
    // Starting the attack is the trigger here, so the dash does not wait for a clip event as in
    // the animation-driven branch.
    void OnAttackStarted() override { StartTimeDrivenCharge(); }
    void OnChargeMovementCompleted() override;
    virtual void StartTimeDrivenCharge();
    virtual void OnChargeStarted() {}
    virtual void OnChargeCompleted() {}

private:
    void StartWindupBackstep();
    void StartChargeNow();

    // With this and the backstep distance both at 0, the defaults ask for neither a wait nor a
    // step back.
    float m_DelayBeforeChargeStarts = 0;
    float m_WindupBackstepDistance = 0;
    Tween _windupBackstepTween;
    float _backstepDone = 0;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::AnimationDrivenChargedAttackState;
using Characters::Enemy::FSM::States::HorseshoeZodeChargeAttackState;
using Characters::Enemy::FSM::States::SharkChargeAttackState;
using Characters::Enemy::FSM::States::TelegraphedChargedAttackState;
using Characters::Enemy::FSM::States::TimeDrivenChargedAttackState;

} // namespace Pelanor
