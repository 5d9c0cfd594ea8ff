#include "game/enemies/states/warned/InstantAttackStates.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/controls/CameraController.h"
#include "game/characters/feedback/ZodeFeedbacks.h"
#include "game/characters/health/InflictedDamageStatusEffect.h"
#include "game/characters/hitboxes/InstantHitboxCollider.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/brains/EnemyContext.h"
#include "game/enemies/entity/EnemyEntity.h"

namespace Pelanor {

REGISTER(TelegraphedInstantAttackState, m_HasHoldAnimState, m_HoldToAttackTrigger, m_HoldAttackDuration,
         m_ScreenShakeWhenCheckForDamage, m_InstantHitboxCollider, m_DamageMultiplier, m_SlashParticle, m_AttackSfx,
         m_UseInflictionDamage, m_InflictionDamageType, m_InflictionDamageStatusAmountPercentage);
REGISTER(ElectricShockAttackState, m_ChargeParticle, m_ChargeScaleTarget, m_ChargeScaleMultiplier, m_ChargeDuration,
         m_ReleaseDuration);
REGISTER(TurtleJumpAttackState, m_InstantHitboxCollider, m_DamageMultiplier, m_JumpParticle, m_DelayAfterAttack,
         m_AttackSfx);

namespace {
constexpr float BlinkLowAlpha = 0.2f;
}

void TelegraphedInstantAttackState::RegisterForAnimEvents()
{
    OnClipEvent("AttackStart", [this] { _cone.SetAlpha(1); });
    OnClipEvent("CheckForApplyDamage", [this] { CheckForApplyDamage(); });
    OnClipEvent("HideAttackCone", [this] { HideAttackCone(); });
    OnClipEvent("PlaySlashParticle", [this] {
        PlayAttackSwoosh_AnimEvent();
        Replay(m_SlashParticle);
    });
    OnClipEvent("AttackEnd", [this] {
        HideAttackCone();
        Finish();
    });
}

void TelegraphedInstantAttackState::PlayTelegraph()
{
    SetAllowAttackEvenWithoutTarget(true);
    GrowCone().AppendCallback(this, [this] { _cone.Blink(BlinkLowAlpha); });
    Tween::Delay(WhileCurrent(), m_DelayBeforeAttack, [this] { _readyToAttack = true; });
}

void TelegraphedInstantAttackState::Enter()
{
    _attackAnimationStartedAt = 0;
    _holdAnimationExited = false;
    Base::Enter();
}

void TelegraphedInstantAttackState::OnAttackAnimationTriggered() { _attackAnimationStartedAt = Time::Now(); }

void TelegraphedInstantAttackState::Update()
{
    Base::Update();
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
    SetAllowAttackEvenWithoutTarget(false);
}

void TelegraphedInstantAttackState::HideAttackCone()
{
    _cone.Hide();
    OnAttackConeHidden();
}

void TelegraphedInstantAttackState::CheckForApplyDamage()
{
    if (m_ScreenShakeWhenCheckForDamage)
        CameraController::Instance->GenerateImpulse(m_ScreenShakeIntensity);
    const auto player = m_InstantHitboxCollider->GetOverlappingEntity<PlayerEntity>();
    if (!player || Enemy().IsDead)
        return;
    const bool taken =
        player->TakeDamageFromEntity(&Enemy(), RoundedDamage(m_DamageMultiplier), DamageType(), false, {});
    if (taken && m_UseInflictionDamage && player->InflictedDamageStatusEffect)
        player->InflictedDamageStatusEffect->AddDamageStatusEffect(
            m_InflictionDamageType, RoundedDamage(m_InflictionDamageStatusAmountPercentage));
    AudioManager::Play(m_AttackSfx);
    DamageFeedbacks();
}

void ElectricShockAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _chargeBaseScale = m_ChargeScaleTarget->LocalScale();
}

void ElectricShockAttackState::OnAttackConeShown()
{
    m_ChargeParticle->Play();
    _chargeScaleSequence.Kill();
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
    _chargeScaleSequence.Kill();
    m_ChargeScaleTarget->SetLocalScale(_chargeBaseScale);
}

TurtleJumpAttackState::TurtleJumpAttackState()
{
    m_DelayBeforeAttack = 0;
    _blinkLowAlpha = BlinkLowAlpha;
}

void TurtleJumpAttackState::RegisterForAnimEvents()
{
    // Only while the jump is current: a late clip event would otherwise show the cone during a stun, or end the
    // next visit's jump before its warning has run.
    OnClipEvent("AttackStart", [this] { _cone.FadeTo(1); });
    OnClipEvent("CheckForApplyDamage", [this] { Land(); });
    OnClipEvent("AttackEnd", [this] {
        _readyToAttack = false;
        _cone.FadeTo(0);
        Tween::Delay(WhileCurrent(), m_DelayAfterAttack, [this] { Finish(); });
    });
}

void TurtleJumpAttackState::Land()
{
    if (const auto player = m_InstantHitboxCollider->GetOverlappingEntity<PlayerEntity>()) {
        player->TakeDamageFromEntity(&Enemy(), RoundedDamage(m_DamageMultiplier), HealthComponent::DamageType::Normal,
                                     false, {});
        AudioManager::Play(m_AttackSfx);
        player->m_ZodeFeedbacks->PlayerBigHitDamageParticle();
        DamageFeedbacks();
    }
    Replay(m_JumpParticle);
    CameraController::Instance->GenerateImpulse(m_ScreenShakeIntensity);
}

} // namespace Pelanor
