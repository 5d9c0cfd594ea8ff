/*
 * Runs two melee attacks that warn on the ground and then hurt the player through a moving hitbox,
 * which clip events switch on and off. Enter clears the flags and starts a sequence that reveals,
 * grows and blinks the warning before setting _readyToAttack. While tracking is on, the hitbox
 * reports collisions to a handler that picks out the player and uses _alreadyHitPlayer to stop
 * repeated hits. The tentacle clears that flag for every tracking window, the sweep only on entry
 * and at its end. Exit fades the warning and stops tracking, since an interrupted clip may not
 * reach its closing events.
 */
#include "game/enemies/states/warned/SlamAttackStates.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/audio/AudioManager.h"
#include "game/characters/Entity.h"
#include "game/characters/feedback/ZodeFeedbacks.h"
#include "game/characters/hitboxes/MovingHitboxCollider.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/brains/EnemyContext.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/reactions/ColliderExpansion.h"
#include "game/enemies/states/warned/WarningSequences.h"

namespace Pelanor {

REGISTER(TentacleAttackState, m_MovingHitboxCollider, m_AttackConeRect, m_AttackConeCanvas, m_InitialHeight,
         m_TargetHeight, m_DelayToShowAttackCone, m_SlashImageScaleDuration, m_DelayToStartBlinking,
         m_DelayBeforeAttack, m_AttackSfx, m_ColliderExpansion);
REGISTER(TelegraphedSweepAttackState, m_MovingHitboxCollider, m_SweepDamageMultiplier, m_AttackConeTransform,
         m_SlashParticleSystem, m_DelayToShowAttackCone, m_DelayBeforeAttack, m_AttackSfx, m_AttackConeCanvas);

void TentacleAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    // Subscribed here and not in Enter, so that repeated visits do not add further handlers and
    // multiply the hits.
    m_MovingHitboxCollider->OnEnemyCollided.Subscribe(this, &TentacleAttackState::OnEntityCollidedWithHitBox);
    _attackConeCanvasGroup = m_AttackConeRect ? m_AttackConeRect->GetComponent<CanvasGroup>() : nullptr;
}

void TentacleAttackState::RegisterForAnimEvents()
{
    // Only its own events: the slam's swoosh is not the simple attack's. Only the tracking windows wait for the
    // state to be current.
    RegisterAnimEvent("AttackEnd_AnimEvent", {this, [this] {
                                                  // Completion and the end of readiness go together,
                                                  // so the slam is not started again while the state
                                                  // waits to be left. This event does not wait for the
                                                  // state to be current, which is one more reason for
                                                  // Enter to reset the same flags.
                                                  SetAttackAsCompleted();
                                                  _readyToAttack = false;
                                                  _isDoubleAttackCompleted = true;
                                                  if (m_AttackConeCanvas)
                                                      m_AttackConeCanvas->SetEnabled(false);
                                              }});
    OnClipEvent("StartTracking", [this] {
        // Opens a new window with a fresh hit. A clip with two StartTracking events can therefore
        // hurt the player twice, once in each window.
        _alreadyHitPlayer = false;
        m_MovingHitboxCollider->StartTracking();
    });
    OnClipEvent("StopTracking", [this] { m_MovingHitboxCollider->StopTracking(); });
    // Holds the strip steady at full alpha, which also ends the blink.
    RegisterAnimEvent("FixAttackCone_AnimEvent", {this, [this] { FadeAttackCone(1); }});
    RegisterAnimEvent("DisableAttackCone_AnimEvent", {this, [this] { FadeAttackCone(0); }});
    RegisterAnimEvent("ExpandCollider_AnimEvent", {this, [this] { m_ColliderExpansion->CanExpand = true; }});
    RegisterAnimEvent("RetractCollider_AnimEvent", {this, [this] { m_ColliderExpansion->CanExpand = false; }});
}

void TentacleAttackState::Enter()
{
    _isDoubleAttackCompleted = false;
    _alreadyHitPlayer = false;
    // A slam cut short before its end event leaves the flag set, and the next visit would strike before its warning.
    _readyToAttack = false;
    // Withdrawn until the strip is visible; the telegraph grants it again in its first callback.
    SetAllowAttackEvenWithoutTarget(false);
    PlayTelegraph();
    Base::Enter();
}

// Plays the whole warning as one chain. With the defaults the strip appears at 0.5, reaches full
// length at 1.25, starts to blink at 1.75 and arms the slam at 2.25. Without a strip the growth
// drops out and the slam is armed at 1.5.
void TentacleAttackState::PlayTelegraph()
{
    _telegraph.Kill();
    if (m_AttackConeCanvas)
        m_AttackConeCanvas->SetEnabled(true);
    // The canvas is already on during the first delay, so the alpha of 0 is what keeps the strip
    // hidden until the callback.
    if (_attackConeCanvasGroup)
        _attackConeCanvasGroup->SetAlpha(0);
    // Bound to the visit: a warning still running after the state is left would blink the cone back up.
    _telegraph = Sequence::Create(WhileCurrent()).AppendInterval(m_DelayToShowAttackCone).AppendCallback(this, [this] {
        SetAllowAttackEvenWithoutTarget(true);
        if (_attackConeCanvasGroup)
            _attackConeCanvasGroup->SetAlpha(1);
    });
    if (m_AttackConeRect) {
        // Put back to the starting length at once, because the previous visit may have left the
        // strip fully grown.
        Warning::SetStripLength(m_AttackConeRect, m_InitialHeight);
        _telegraph.Append(Warning::GrowStrip(m_AttackConeRect, m_TargetHeight, m_SlashImageScaleDuration));
    }
    _telegraph.AppendInterval(m_DelayToStartBlinking)
        .AppendCallback(this, [this] { StartAttackConeBlinking(); })
        .AppendInterval(m_DelayBeforeAttack)
        .AppendCallback(this, [this] { _readyToAttack = true; });
}

void TentacleAttackState::StartAttackConeBlinking()
{
    _attackConeBlinkSequence.Kill();
    if (!_attackConeCanvasGroup)
        return;
    _attackConeBlinkSequence = Warning::Blink(WhileCurrent(), _attackConeCanvasGroup, 0, 0.25f);
}

// The blink and any earlier fade are killed first, so only one tween drives the alpha. This
// matters when Exit fades to 0 while a fade to 1 is still running.
void TentacleAttackState::FadeAttackCone(float alpha)
{
    _attackConeBlinkSequence.Kill();
    _attackConeFade.Kill();
    if (_attackConeCanvasGroup)
        _attackConeFade = Tween::Fade(_attackConeCanvasGroup, alpha, 0.2f);
}

void TentacleAttackState::Exit()
{
    Base::Exit();
    FadeAttackCone(0);
    // Closes a window whose StopTracking event was cut off, so the hitbox does not go on reporting
    // hits after the slam.
    m_MovingHitboxCollider->StopTracking();
    // A slam cut short before its retract event would leave the hit volume stretched.
    m_ColliderExpansion->CanExpand = false;
}

void TentacleAttackState::OnEntityCollidedWithHitBox(Ref<Entity> entity)
{
    const auto player = entity.As<PlayerEntity>();
    if (!player || _alreadyHitPlayer)
        return;
    // A fallen crab, or a creature already sinking, is left out of the slam.
    if (player->IsDead || Enemy().IsDead)
        return;
    // Set only after the tests above, so a refused contact does not use up the window's hit, and
    // before the damage, so a contact reported in the meantime is ignored.
    _alreadyHitPlayer = true;
    player->TakeDamageFromEntity(&Enemy(), Enemy().Damage(), HealthComponent::DamageType::Normal, false, {});
    AudioManager::Play(m_AttackSfx, 1);
    DamageFeedbacks();
}

void TelegraphedSweepAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    // Listens for any entity; the handler itself sorts out the player.
    m_MovingHitboxCollider->OnEntityCollided.Subscribe(this, &TelegraphedSweepAttackState::OnEntityCollidedWithHitBox);
    _attackConeCanvasGroup =
        m_AttackConeTransform ? m_AttackConeTransform->GetComponentInChildren<CanvasGroup>() : nullptr;
}

void TelegraphedSweepAttackState::RegisterForAnimEvents()
{
    // Not the simple attack's swoosh: the slash event plays only the particles.
    OnClipEvent("PlaySlashParticle", [this] {
        if (m_SlashParticleSystem)
            m_SlashParticleSystem->Play();
    });
    OnClipEvent("AttackStart", [this] { FadeAttackCone(1); });
    OnClipEvent("AttackEnd", [this] {
        _readyToAttack = false;
        _alreadyHitPlayer = false;
        if (m_AttackConeCanvas)
            m_AttackConeCanvas->SetEnabled(false);
        // Completes the state once the disc has faded. The visit may end during the fade, hence
        // the IsActive test, without which a late callback would mark an attack as completed that
        // is no longer running.
        const auto finish = [this] {
            if (!IsActive)
                return;
            SetAttackAsCompleted();
            _isSweepAttackCompleted = true;
        };
        // An empty tween tests false when there is no canvas group. Finishing directly in that
        // case matters, as no completion callback would come and the state would not be marked as
        // completed.
        if (const Tween fade = FadeAttackCone(0))
            fade.OnComplete(this, finish);
        else
            finish();
    });
    OnClipEvent("StartTracking", [this] {
        // A creature that dies during the swing does not open its hitbox.
        if (!Enemy().IsDead)
            m_MovingHitboxCollider->StartTracking();
    });
    OnClipEvent("StopTracking", [this] {
        FadeAttackCone(0);
        m_MovingHitboxCollider->StopTracking();
    });
}

void TelegraphedSweepAttackState::Enter()
{
    // _alreadyHitPlayer is not cleared by StartTracking here, so the sweep hurts at most once
    // between its entry and its end event, even if tracking is switched on twice.
    _readyToAttack = _isSweepAttackCompleted = _alreadyHitPlayer = false;
    SetAllowAttackEvenWithoutTarget(false);
    PlayAttackSequence();
    Base::Enter();
}

// Guard for the sequence callbacks. The sequence is bound to the object, so neither leaving the
// state nor the enemy's death ends it by that binding alone.
bool TelegraphedSweepAttackState::IsActiveAndAlive() const { return IsActive && !Enemy().IsDead; }

void TelegraphedSweepAttackState::PlayAttackSequence()
{
    Warning::ShowConeFromNothing(m_AttackConeCanvas, _attackConeCanvasGroup, m_AttackConeTransform);
    // Ends a fade left over from the last Exit, which would otherwise keep pulling the new disc's
    // alpha towards 0.
    if (_attackConeCanvasGroup)
        Tween::KillOf(_attackConeCanvasGroup);
    // The disc is prepared at once and grows after the first delay. With delays of 0.5 and 0.5 and
    // a growth of 0.3, the sweep is armed at 1.3. The steps check for themselves whether the enemy
    // is still active and alive, and skip their effect if not.
    _attackSequence.Kill();
    _attackSequence = Sequence::Create(this).AppendInterval(m_DelayToShowAttackCone).AppendCallback(this, [this] {
        if (IsActiveAndAlive())
            SetAllowAttackEvenWithoutTarget(true);
    });
    if (m_AttackConeTransform)
        _attackSequence.Append(Warning::GrowCone(m_AttackConeTransform));
    _attackSequence
        .AppendCallback(this,
                        [this] {
                            if (IsActiveAndAlive())
                                StartAttackConeBlinking();
                        })
        .AppendInterval(m_DelayBeforeAttack)
        .AppendCallback(this, [this] {
            if (IsActiveAndAlive())
                _readyToAttack = true;
        });
}

void TelegraphedSweepAttackState::StartAttackConeBlinking()
{
    _attackConeBlinkSequence.Kill();
    if (!_attackConeCanvasGroup)
        return;
    _attackConeBlinkSequence = Warning::Blink(this, _attackConeCanvasGroup, 0, 0.25f);
}

Tween TelegraphedSweepAttackState::FadeAttackCone(float alpha)
{
    // Done even without a canvas group, so callers can rely on this method to end the blink.
    _attackConeBlinkSequence.Kill();
    if (!_attackConeCanvasGroup)
        return {};
    return Tween::Fade(_attackConeCanvasGroup, alpha, 0.2f);
}

void TelegraphedSweepAttackState::Exit()
{
    // Stopped before anything else, so that no pending step can start the blink or arm the sweep
    // while the state is being left.
    _attackSequence.Kill();
    // Clears running fades first; the fade to 0 further down is then the only one left on the
    // group and carries on after the exit.
    if (_attackConeCanvasGroup)
        Tween::KillOf(_attackConeCanvasGroup);
    Base::Exit();
    FadeAttackCone(0);
    m_MovingHitboxCollider->StopTracking();
    _readyToAttack = false;
}

void TelegraphedSweepAttackState::OnEntityCollidedWithHitBox(Ref<Entity> entity)
{
    const auto player = entity.As<PlayerEntity>();
    // CanApplyDamageToPlayer is asked last and before the flag is set, so a refused contact leaves
    // the sweep's one hit available.
    if (!player || _alreadyHitPlayer || !CanApplyDamageToPlayer(player))
        return;
    _alreadyHitPlayer = true;
    // A whole multiple of the enemy's damage: with 15 and the default multiplier of 2, the sweep
    // deals 30.
    player->TakeDamageFromEntity(&Enemy(), Enemy().Damage() * m_SweepDamageMultiplier,
                                 HealthComponent::DamageType::Normal, false, {});
    AudioManager::Play(m_AttackSfx, 1);
    player->m_ZodeFeedbacks->PlayerBigHitDamageParticle();
    DamageFeedbacks();
}

} // namespace Pelanor
