/*
 * Decides when a close blow may start and whether it lands, and counts out a random series of such
 * blows. The swing cycle comes from the base state; the clip's event later calls ApplyDamage,
 * which tests range and angle again because the crab may have moved since the start. The counting
 * state adds no damage rules: it picks a number of blows on entry and compares it with
 * AttackCount, which the base raises as a swing starts.
 */
#include "game/enemies/states/attack/EnemyMeleeAttackState.h"

#include "engine/content/Register.h"
#include "engine/core/Random.h"
#include "game/boot/audio/AudioManager.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"

namespace Pelanor {

REGISTER(EnemyMeleeAttackState, m_AttackAngle, m_ExtraAttackAngleAfterAttack, m_IgnoreHeightForAttackRange,
         m_AttackSound, m_InflictDamageEffect, m_InflictDamageType, m_InflictDamageStatusAmountPercentage);
REGISTER(EnemyRandomAttackCountState, m_AttackCountRange, m_DelayToReset);

void EnemyMeleeAttackState::RegisterForAnimEvents()
{
    Base::RegisterForAnimEvents();
    RegisterAnimEvent("ApplyDamage_AnimEvent", {this, &EnemyMeleeAttackState::ApplyDamage_AnimEvent});
}

bool EnemyMeleeAttackState::IsWithinAttackRange(bool useAttackStartRange, bool useHitGraceRange) const
{
    if (!HasTarget())
        return false;
    const Vec3 offset = Position() - TargetPosition();
    // Starting and landing use different margins. With a reach of 2, a start margin of 0.5 and a
    // grace of 1, a swing starts within 2.5 but still lands within 3.
    const float reach = AttackReach() + (useAttackStartRange ? Data().m_AdditionalRangeForAttackStart : 0) +
                        (useHitGraceRange ? Data().m_AttackHitGraceRange : 0);
    return Math::Length(m_IgnoreHeightForAttackRange ? Math::Flat(offset) : offset) <= reach;
}

bool EnemyMeleeAttackState::IsWithingAttackAngle(bool useExtraAngle) const
{
    if (!HasTarget())
        return false;
    // A crab all but straight above or below counts as ahead.
    const float lengths = Math::Length(Math::Flat(TargetPosition() - Position())) * Math::Length(Body().Forward());
    const float angle = lengths < 1e-15f ? 0 : AngleToTarget();
    // With the default 20 and 15, a crab at 30 degrees does not set off a swing, yet is hit by one
    // already under way.
    return angle <= m_AttackAngle + (useExtraAngle ? m_ExtraAttackAngleAfterAttack : 0);
}

void EnemyMeleeAttackState::ApplyDamage()
{
    const Ref<PlayerEntity> player = HasTarget() ? GetCurrentTarget() : nullptr;
    if (!CanApplyDamageToPlayer(player) || !IsWithinAttackRange(false, true) || !IsWithingAttackAngle(true))
        return;
    if (m_AttackSound)
        AudioManager::Play(m_AttackSound, 1);
    const bool taken =
        player->TakeDamageFromEntity(&Enemy(), Enemy().Damage(), HealthComponent::DamageType::Normal, false, {});
    TryPerformScreenShake();
    TryApplyKnockbackToPlayer();
    // A dodged blow still sounds, shakes and may knock back, but leaves no status effect.
    if (taken && m_InflictDamageEffect)
        InflictStatus(player, m_InflictDamageType, m_InflictDamageStatusAmountPercentage);
}

void EnemyRandomAttackCountState::Enter()
{
    Base::Enter();
    _allAttackCompleted = false;
    // An interrupted series keeps its count and its target unless the state was left for at least
    // m_DelayToReset.
    if (WasCompletedSuccessfully || TimeSinceExit() >= m_DelayToReset) {
        AttackCount = 0;
        // The upper end of the draw is exclusive, hence the 1: a range of 2 to 4 gives 2, 3 or 4.
        _maxAttackCount = Random::Range(m_AttackCountRange.x, m_AttackCountRange.y + 1);
    }
    WasCompletedSuccessfully = true;
}

void EnemyRandomAttackCountState::Exit()
{
    // The flag is set as the last blow starts, so a series cut short during that blow counts as
    // finished.
    WasCompletedSuccessfully = _allAttackCompleted;
    Base::Exit();
}

} // namespace Pelanor
