/*
 * Runs a telegraphed giant attack: a warning strip appears, grows and blinks, and only then is the
 * attack marked ready. A timed sequence started in Enter drives the warning, while events in the
 * animation clip open and close the hitbox, fade the strip and end the attack. Each tracking
 * window can hurt the player once. The strip, its canvas group and its canvas are optional, but
 * the moving hitbox has to be set.
 */
#include "game/enemies/states/attack/EnemyGiantDoubleAttackState.h"

#include "engine/content/Register.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/audio/AudioManager.h"
#include "game/characters/Entity.h"
#include "game/characters/hitboxes/MovingHitboxCollider.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/states/warned/WarningSequences.h"

namespace Pelanor {

REGISTER(EnemyGiantDoubleAttackState, m_MovingHitboxCollider, m_AttackConeRect, m_InitialHeight, m_TargetHeight,
         m_DelayToShowAttackCone, m_DelayToStartBlinking, m_DelayBeforeAttack, m_SlashImageScaleDuration, m_AttackSfx,
         m_AttackConeCanvas);

namespace {

constexpr float BlinkHalfPeriod = 0.25f;
constexpr float ConeFadeSeconds = 0.2f;

} // namespace

void EnemyGiantDoubleAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    // Subscribed once for the state's whole life; which contacts count is decided by the tracking
    // windows and the handler's own checks.
    m_MovingHitboxCollider->OnEntityCollided.Subscribe(this, &EnemyGiantDoubleAttackState::OnEntityCollidedWithHitBox);
    if (m_AttackConeRect)
        _attackConeCanvasGroup = m_AttackConeRect->GetComponent<CanvasGroup>();
}

void EnemyGiantDoubleAttackState::RegisterForAnimEvents()
{
    OnClipEvent("AttackEnd", [this] {
        SetAttackAsCompleted();
        _readyToAttack = false;
        _isDoubleAttackCompleted = true;
        if (m_AttackConeCanvas)
            m_AttackConeCanvas->SetEnabled(false);
    });
    // Each window clears the hit mark, so a clip with two windows can hurt the player twice, but
    // never twice within one window.
    OnClipEvent("StartTracking", [this] {
        _alreadyHitPlayer = false;
        m_MovingHitboxCollider->StartTracking();
    });
    OnClipEvent("StopTracking", [this] { m_MovingHitboxCollider->StopTracking(); });
    // The strip holds solid for the blows, and goes once they are dealt.
    OnClipEvent("FixAttackCone", [this] { FadeAttackCone(1); });
    OnClipEvent("DisableAttackCone", [this] { FadeAttackCone(0); });
}

void EnemyGiantDoubleAttackState::Enter()
{
    _readyToAttack = false;
    _isDoubleAttackCompleted = false;
    _alreadyHitPlayer = false;
    // Until the strip is shown the attack still depends on having a target; the sequence lifts
    // that later.
    SetAllowAttackEvenWithoutTarget(false);
    PlayAttackSequence();
    Base::Enter();
}

// The steps run one after another: wait, show, grow, wait, blink, wait, ready. With delays of 0.5,
// 0.3 and 0.4 s and a growth of 0.2 s, the attack is ready after 1.4 s.
void EnemyGiantDoubleAttackState::PlayAttackSequence()
{
    if (m_AttackConeCanvas)
        m_AttackConeCanvas->SetEnabled(true);
    // The strip is hidden and set to its initial height before the wait, so the last attack's
    // strip does not show during it.
    SetAttackConeAlpha(0);
    if (m_AttackConeRect)
        Warning::SetStripLength(m_AttackConeRect, m_InitialHeight);
    // A sequence left from an earlier attack could otherwise mark this one ready too soon.
    _attackSequence.Kill();

    _attackSequence =
        Sequence::Create(WhileCurrent()).AppendInterval(m_DelayToShowAttackCone).AppendCallback(this, [this] {
            if (!IsLive())
                return;
            // Once the strip shows, the blow comes even if the crab has stepped away.
            SetAllowAttackEvenWithoutTarget(true);
            SetAttackConeAlpha(1);
        });
    // Without a strip the growth is left out, and the later steps come that much sooner.
    if (m_AttackConeRect)
        _attackSequence.Append(Warning::GrowStrip(m_AttackConeRect, m_TargetHeight, m_SlashImageScaleDuration));
    _attackSequence.AppendInterval(m_DelayToStartBlinking)
        .AppendCallback(this,
                        [this] {
                            if (IsLive())
                                StartAttackConeBlinking();
                        })
        .AppendInterval(m_DelayBeforeAttack)
        .AppendCallback(this, [this] {
            if (IsLive())
                _readyToAttack = true;
        });
}

void EnemyGiantDoubleAttackState::StartAttackConeBlinking()
{
    // Stopped even when there is no canvas group, and before a new blink starts, so two never run
    // at once.
    _attackConeBlinkSequence.Kill();
    if (!_attackConeCanvasGroup)
        return;
    _attackConeBlinkSequence = Warning::Blink(_attackConeCanvasGroup, _attackConeCanvasGroup, 0, BlinkHalfPeriod);
}

void EnemyGiantDoubleAttackState::FadeAttackCone(float alpha)
{
    // The blink and any earlier fade are ended first, since they would go on writing the same
    // alpha and fight the new fade.
    _attackConeBlinkSequence.Kill();
    if (!_attackConeCanvasGroup)
        return;
    Tween::KillOf(_attackConeCanvasGroup);
    Tween::Fade(_attackConeCanvasGroup, alpha, ConeFadeSeconds);
}

void EnemyGiantDoubleAttackState::SetAttackConeAlpha(float alpha) const
{
    if (_attackConeCanvasGroup)
        _attackConeCanvasGroup->SetAlpha(alpha);
}

// The sequence checks this at each step, because an enemy may die while the state still counts as
// active.
bool EnemyGiantDoubleAttackState::IsLive() const { return IsActive && !Enemy().IsDead; }

void EnemyGiantDoubleAttackState::OnEntityCollidedWithHitBox(Ref<Entity> entity)
{
    const auto player = entity.As<PlayerEntity>();
    if (!player || _alreadyHitPlayer || !CanApplyDamageToPlayer(player))
        return;
    // Marked before the damage is dealt, so a further contact reported during that call is
    // ignored.
    _alreadyHitPlayer = true;
    player->TakeDamageFromEntity(&Enemy(), Enemy().Damage(), HealthComponent::DamageType::Normal, false, {});
    AudioManager::Play(m_AttackSfx);
    DamageFeedbacks();
}

void EnemyGiantDoubleAttackState::Exit()
{
    // Stopped first, so no step can show the strip again or mark the attack ready while the state
    // is closing.
    _attackSequence.Kill();
    if (_attackConeCanvasGroup)
        Tween::KillOf(_attackConeCanvasGroup);
    Base::Exit();
    // Comes after the tweens were killed, so this fade survives the exit and takes the strip away
    // over 0.2 s.
    FadeAttackCone(0);
    // An attack that is cut short may never reach its StopTracking event, so the hitbox is closed
    // here as well.
    m_MovingHitboxCollider->StopTracking();
}

} // namespace Pelanor
