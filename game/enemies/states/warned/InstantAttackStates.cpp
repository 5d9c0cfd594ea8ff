/*
 * Runs two kinds of strike that hit whoever overlaps a hitbox at one clip event, after a disc on
 * the ground has warned of it. Enter clears the flags and starts tween sequences that show, grow
 * and blink the disc and then set _readyToAttack, which lets the attack begin. From there clip
 * events take over: they steady the disc, test the hitbox and mark the attack as completed so that
 * the state can be left. The electric variant hooks into the disc's showing and hiding to drive
 * its particles and swelling. Exit undoes the warning, because a visit may be cut short at any
 * step.
 */
#include "game/enemies/states/warned/InstantAttackStates.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/controls/CameraController.h"
#include "game/characters/feedback/ZodeFeedbacks.h"
#include "game/characters/health/InflictedDamageStatusEffect.h"
#include "game/characters/hitboxes/InstantHitboxCollider.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/brains/EnemyContext.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/states/warned/WarningSequences.h"

namespace Pelanor {

// Only the m_ fields are listed. The fields with a leading underscore are run-time state that the
// class sets itself.
REGISTER(TelegraphedInstantAttackState, m_HasHoldAnimState, m_HoldToAttackTrigger, m_HoldAttackDuration,
         m_ScreenShakeWhenCheckForDamage, m_InstantHitboxCollider, m_DamageMultiplier, m_SlashParticle,
         m_DelayToShowAttackCone, m_DelayBeforeAttack, m_AttackSfx, m_UseInflictionDamage, m_InflictionDamageType,
         m_InflictionDamageStatusAmountPercentage, m_AttackConeTransform, m_AttackConeCanvas);
REGISTER(ElectricShockAttackState, m_ChargeParticle, m_ChargeScaleTarget, m_ChargeScaleMultiplier, m_ChargeDuration,
         m_ReleaseDuration);
REGISTER(TurtleJumpAttackState, m_InstantHitboxCollider, m_DamageMultiplier, m_JumpParticle, m_DelayToShowAttackCone,
         m_DelayBeforeAttack, m_DelayAfterAttack, m_AttackSfx, m_AttackConeTransform, m_AttackConeCanvas);

namespace {
// Low point of the blink for both disc attacks. Being above 0, it keeps the disc faintly visible
// between flashes.
constexpr float BlinkLowAlpha = 0.2f;
}

void TelegraphedInstantAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    // Looked up once and kept. It stays null when there is no cone transform, so each use of the
    // group tests it first.
    _attackConeCanvasGroup =
        m_AttackConeTransform ? m_AttackConeTransform->GetComponentInChildren<CanvasGroup>() : nullptr;
}

void TelegraphedInstantAttackState::RegisterForAnimEvents()
{
    OnClipEvent("AttackStart", [this] {
        // The blink has to stop before the alpha is set, or its next step would overwrite the
        // steady 1.
        _attackConeBlinkSequence.Kill();
        if (_attackConeCanvasGroup)
            _attackConeCanvasGroup->SetAlpha(1);
    });
    OnClipEvent("AttackEnd", [this] {
        // Readiness is withdrawn along with completion, so the finished warning cannot set off a
        // second strike.
        _readyToAttack = false;
        SetAttackAsCompleted();
        HideAttackCone();
        _isTelegraphedAttackCompleted = true;
    });
    OnClipEvent("CheckForApplyDamage", [this] { CheckForApplyDamage(); });
    OnClipEvent("PlaySlashParticle", [this] {
        PlayAttackSwoosh_AnimEvent();
        if (m_SlashParticle)
            m_SlashParticle->Play();
    });
    OnClipEvent("HideAttackCone", [this] { HideAttackCone(); });
}

void TelegraphedInstantAttackState::Enter()
{
    // Everything a previous visit may have left is cleared before the sequences start, since that
    // visit could have ended before AttackEnd.
    _attackAnimationStartedAt = 0;
    _holdAnimationExited = _readyToAttack = _isTelegraphedAttackCompleted = false;
    PlayAttackSequence();
    Base::Enter();
}

// Runs two independent timers from the same moment. With 0.5 to show the cone and 1.2 before the
// attack, the disc appears at 0.5 and the strike is allowed at 1.2, whether or not the disc has
// finished growing. Any older pair is killed first so that it cannot arm the new visit early.
void TelegraphedInstantAttackState::PlayAttackSequence()
{
    _attackConeSequence.Kill();
    _attackSequence.Kill();
    SetAllowAttackEvenWithoutTarget(true);
    _attackConeSequence = Sequence::Create(this).AppendInterval(m_DelayToShowAttackCone).AppendCallback(this, [this] {
        Warning::ShowConeFromNothing(m_AttackConeCanvas, _attackConeCanvasGroup, m_AttackConeTransform);
        OnAttackConeShown();
    });
    // Without a transform there is nothing to grow, and the blink callback follows the showing
    // directly.
    if (m_AttackConeTransform)
        _attackConeSequence.Append(Warning::GrowCone(m_AttackConeTransform));
    _attackConeSequence.AppendCallback(this, [this] { StartAttackConeBlinking(); });
    // Counted from the entry too, alongside the cone.
    _attackSequence = Sequence::Create(this).AppendInterval(m_DelayBeforeAttack).AppendCallback(this, [this] {
        _readyToAttack = true;
    });
}

void TelegraphedInstantAttackState::StartAttackConeBlinking()
{
    _attackConeBlinkSequence.Kill();
    if (!_attackConeCanvasGroup)
        return;
    _attackConeBlinkSequence = Warning::Blink(this, _attackConeCanvasGroup, BlinkLowAlpha, 0.25f);
}

// Starting point for the hold timer in Update. It is taken when the animation is triggered, not on
// entry, so the warning time does not eat into the hold.
void TelegraphedInstantAttackState::OnAttackAnimationTriggered() { _attackAnimationStartedAt = Time::Now(); }

void TelegraphedInstantAttackState::Update()
{
    Base::Update();
    // Leaves the hold pose once per visit. With the animation started at 10 and a hold of 0.8, the
    // trigger is set in the first Update after 10.8, and the flag keeps later frames from setting
    // it again.
    if (m_HasHoldAnimState && IsAttacking && !_holdAnimationExited &&
        Time::Now() > _attackAnimationStartedAt + m_HoldAttackDuration) {
        _holdAnimationExited = true;
        Enemy().m_Animator->SetTrigger(m_HoldToAttackTrigger);
    }
}

void TelegraphedInstantAttackState::Exit()
{
    Base::Exit();
    HideAttackCone();
    // These sequences are bound to the object and not to the visit, so they must be killed here;
    // otherwise a pending callback would show the cone or set _readyToAttack after the state was
    // left.
    _attackConeSequence.Kill();
    _attackSequence.Kill();
    SetAllowAttackEvenWithoutTarget(false);
}

// Reached from two clip events and from Exit, so it can run several times in one visit. An
// override of OnAttackConeHidden must put up with being called again.
void TelegraphedInstantAttackState::HideAttackCone()
{
    _attackConeBlinkSequence.Kill();
    if (_attackConeCanvasGroup)
        _attackConeCanvasGroup->SetAlpha(0);
    if (m_AttackConeCanvas)
        m_AttackConeCanvas->SetEnabled(false);
    OnAttackConeHidden();
}

void TelegraphedInstantAttackState::CheckForApplyDamage()
{
    // Comes before the overlap test, so the camera shakes on a miss as well.
    if (m_ScreenShakeWhenCheckForDamage)
        CameraController::Instance->GenerateImpulse(m_ScreenShakeIntensity);
    const auto player = m_InstantHitboxCollider->GetOverlappingEntity<PlayerEntity>();
    if (!player || Enemy().IsDead)
        return;
    const bool taken =
        player->TakeDamageFromEntity(&Enemy(), RoundedDamage(m_DamageMultiplier), DamageType(), false, {});
    // The status effect builds up only when the hit was accepted and the player has the component
    // for it. Its amount goes through RoundedDamage, just as the direct damage does.
    if (taken && m_UseInflictionDamage && player->InflictedDamageStatusEffect)
        player->InflictedDamageStatusEffect->AddDamageStatusEffect(
            m_InflictionDamageType, RoundedDamage(m_InflictionDamageStatusAmountPercentage));
    // Reached for any player caught by a living enemy, even when TakeDamageFromEntity returned
    // false.
    AudioManager::Play(m_AttackSfx, 1);
    DamageFeedbacks();
}

void ElectricShockAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    // The resting scale is taken before any swelling, so repeated charges start from the same size
    // and do not build on each other.
    _chargeBaseScale = m_ChargeScaleTarget->LocalScale();
}

void ElectricShockAttackState::OnAttackConeShown()
{
    m_ChargeParticle->Play();
    _chargeScaleSequence.Kill();
    // Swells and then snaps back. With a base of 2 and the defaults, the scale goes to 2.3 over
    // 0.5 and returns to 2 over 0.15, where OutBack dips slightly past the base before settling.
    // Bound to the visit, so it does not outlive it.
    _chargeScaleSequence =
        Sequence::Create(WhileCurrent())
            .Append(Tween::Scale(m_ChargeScaleTarget, _chargeBaseScale * m_ChargeScaleMultiplier, m_ChargeDuration)
                        .SetEase(Ease::OutQuad))
            .Append(Tween::Scale(m_ChargeScaleTarget, _chargeBaseScale, m_ReleaseDuration).SetEase(Ease::OutBack));
}

void ElectricShockAttackState::OnAttackConeHidden() { m_ChargeParticle->Stop(); }

void ElectricShockAttackState::Exit()
{
    Base::Exit();
    // Killed before the scale is restored, since a running tween would write over the value set on
    // the next line.
    _chargeScaleSequence.Kill();
    m_ChargeScaleTarget->SetLocalScale(_chargeBaseScale);
}

void TurtleJumpAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _attackConeCanvasGroup =
        m_AttackConeTransform ? m_AttackConeTransform->GetComponentInChildren<CanvasGroup>() : nullptr;
}

void TurtleJumpAttackState::RegisterForAnimEvents()
{
    // Only while the jump is current: a late clip event would otherwise show the cone during a stun, or end the
    // next visit's jump before its warning has run.
    OnClipEvent("AttackStart", [this] { FadeAttackCone(1); });
    // Recovery begins here: the disc fades over 0.2 while the state waits. With m_DelayAfterAttack
    // at 0.6, the canvas is switched off and the state completes 0.4 after the fade has ended. If
    // the visit ends during the wait, the callback does not run, and the next Enter clears the
    // flags.
    OnClipEvent("AttackEnd", [this] {
        _readyToAttack = false;
        FadeAttackCone(0);
        Tween::Delay(WhileCurrent(), m_DelayAfterAttack, [this] {
            if (m_AttackConeCanvas)
                m_AttackConeCanvas->SetEnabled(false);
            SetAttackAsCompleted();
            _isJumpAttackCompleted = true;
        });
    });
    OnClipEvent("CheckForApplyDamage", [this] { CheckForApplyDamage(); });
}

void TurtleJumpAttackState::Enter()
{
    _readyToAttack = _isJumpAttackCompleted = false;
    PlayWarningSequence();
    Base::Enter();
}

// Puts all steps on one chain, so each delay starts where the step before it ends. With 0.5 to
// show the cone, a growth of 0.3 and 0.4 before the attack, the jump is allowed at 1.2 from the
// entry.
void TurtleJumpAttackState::PlayWarningSequence()
{
    // Ends with the visit, so that a stun or a death cannot show the cone or arm the jump afterwards.
    const Sequence warning =
        Sequence::Create(WhileCurrent()).AppendInterval(m_DelayToShowAttackCone).AppendCallback(this, [this] {
            Warning::ShowConeFromNothing(m_AttackConeCanvas, _attackConeCanvasGroup, m_AttackConeTransform);
            SetAllowAttackEvenWithoutTarget(true);
        });
    if (m_AttackConeTransform)
        warning.Append(Warning::GrowCone(m_AttackConeTransform));
    warning.AppendCallback(this, [this] { StartAttackConeBlinking(); })
        .AppendInterval(m_DelayBeforeAttack)
        .AppendCallback(this, [this] { _readyToAttack = true; });
}

void TurtleJumpAttackState::StartAttackConeBlinking()
{
    _attackConeBlinkSequence.Kill();
    if (!_attackConeCanvasGroup)
        return;
    _attackConeBlinkSequence = Warning::Blink(this, _attackConeCanvasGroup, BlinkLowAlpha, 0.25f);
}

void TurtleJumpAttackState::FadeAttackCone(float alpha)
{
    // Stopped first because the blink and the fade would both write the same alpha.
    _attackConeBlinkSequence.Kill();
    if (_attackConeCanvasGroup)
        Tween::Fade(_attackConeCanvasGroup, alpha, 0.2f);
}

void TurtleJumpAttackState::CheckForApplyDamage()
{
    if (const auto player = m_InstantHitboxCollider->GetOverlappingEntity<PlayerEntity>()) {
        player->TakeDamageFromEntity(&Enemy(), RoundedDamage(m_DamageMultiplier), HealthComponent::DamageType::Normal,
                                     false, {});
        AudioManager::Play(m_AttackSfx, 1);
        player->m_ZodeFeedbacks->PlayerBigHitDamageParticle();
        DamageFeedbacks();
    }
    // Outside the player test: the landing raises its particles and shakes the camera whether or
    // not it hit anyone.
    if (m_JumpParticle)
        m_JumpParticle->Play();
    CameraController::Instance->GenerateImpulse(m_ScreenShakeIntensity);
}

void TurtleJumpAttackState::Exit()
{
    Base::Exit();
    // Also ends the blink, which is bound to the object and would otherwise go on after the visit.
    FadeAttackCone(0);
    _readyToAttack = false;
}

} // namespace Pelanor
