/*
 * Runs charges that are announced by a growing, blinking strip and then carry the body along its
 * facing to a point on the navigation mesh, while a moving hitbox looks for the player. Enter
 * checks that there is room and starts the telegraph, whose last step raises _readyToAttack. The
 * charge itself is then set off by clip events or by a timer, depending on the subclass. Hitbox
 * tracking, the suspended agent and the tweens are shared state that can end in several ways
 * (arrival, a kill, completion, Exit), so the stopping methods are written to be called
 * repeatedly.
 */
#include "game/enemies/states/warned/ChargedAttackStates.h"

#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/audio/AudioManager.h"
#include "game/characters/Entity.h"
#include "game/characters/hitboxes/MovingHitboxCollider.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/brains/EnemyContext.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/EnemyRotation.h"
#include "game/enemies/movement/Planar.h"
#include "game/enemies/states/warned/WarningSequences.h"

namespace Pelanor::Characters::Enemy::FSM::States {

REGISTER(TelegraphedChargedAttackState, m_PlayerHitSfx, m_MovingHitboxCollider, m_DamageMultiplier,
         m_StopHitboxAfterFirstHit, m_AttackConeRect, m_AttackConeCanvas, m_InitialHeight, m_TargetHeight,
         m_SlashImageScaleDuration, m_DelayToShowAttackCone, m_DelayToStartBlinking, m_DelayBeforeAttack,
         m_BlinkFadeDuration, m_TelegraphFadeOutDuration, m_MinDistanceRequired, m_TravelDistance, m_ChargeDuration,
         m_DelayAfterAttack, m_ChargeEase, m_NavMeshSampleRadius, m_DisableAgentDuringCharge);
REGISTER(AnimationDrivenChargedAttackState);
REGISTER(SharkChargeAttackState, m_AttackSfx);
REGISTER(HorseshoeZodeChargeAttackState, m_ModelRoot, m_BackwardYaw, m_AimTurnDuration, m_AimHoldDuration,
         m_TurnDuration, m_ReturnTurnDuration, m_ReentryCooldown, m_MinimumChargeDistance, m_TurnEase);
REGISTER(TimeDrivenChargedAttackState, m_DelayBeforeChargeStarts, m_WindupBackstepDistance);

void TelegraphedChargedAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    if (!m_MovingHitboxCollider) {
        Log::Error("{} requires a MovingHitboxCollider. ({})", TypeName(), Enemy().Path());
    } else {
        // Unsubscribing first keeps a repeated Initialize from leaving two subscriptions, which
        // would report each collision twice.
        m_MovingHitboxCollider->OnEntityCollided.Unsubscribe(
            this, &TelegraphedChargedAttackState::OnEntityCollidedWithHitBox);
        m_MovingHitboxCollider->OnEntityCollided.Subscribe(this,
                                                           &TelegraphedChargedAttackState::OnEntityCollidedWithHitBox);
        m_MovingHitboxCollider->StopTracking();
    }
    if (!m_AttackConeRect) {
        Log::Error("{} requires an attack cone RectTransform.", TypeName());
        return;
    }
    _attackConeCanvasGroup = m_AttackConeRect->GetComponent<CanvasGroup>();
    if (!_attackConeCanvasGroup)
        Log::Error("{} requires a CanvasGroup on the attack cone RectTransform. ({})", TypeName(),
                   m_AttackConeRect->Path());
    HideTelegraphImmediately();
}

void TelegraphedChargedAttackState::HideTelegraphImmediately()
{
    _telegraphSequence.Kill();
    _attackConeBlinkSequence.Kill();
    _attackConeFadeTween.Kill();
    if (_attackConeCanvasGroup) {
        // Also stops tweens on the group that none of the three handles above refers to; one of
        // those could raise the alpha again after it is set to 0.
        Tween::KillOf(_attackConeCanvasGroup);
        _attackConeCanvasGroup->SetAlpha(0);
    }
    if (m_AttackConeRect)
        Tween::KillOf(m_AttackConeRect);
    if (m_AttackConeCanvas)
        m_AttackConeCanvas->SetEnabled(false);
}

bool TelegraphedChargedAttackState::TryGetChargeDestination(bool checkForDistance, Vec3& chargeDestination) const
{
    const Vec3 level = Math::Flat(Body().Forward());
    // A body facing almost straight up or down has no usable level direction, and normalizing it
    // would be unstable. Below a level length of 0.1 (0.1 squared is 0.01) the world's forward is
    // used instead.
    const Vec3 direction = Math::SqrLength(level) > 0.01f ? Math::Normalize(level) : Math::Forward;
    const Vec3 reached = Enemy().FarthestReachablePoint(Position() + direction * m_TravelDistance);
    const auto snapped = Navigation::Sample(reached, m_NavMeshSampleRadius, Enemy().Areas());
    if (!snapped)
        return false;
    // The distance is measured to the snapped point, not to the wished one, so a wall close ahead
    // makes the charge too short even when m_TravelDistance is long.
    if (checkForDistance && Math::Distance(Position(), *snapped) <= static_cast<float>(m_MinDistanceRequired))
        return false;
    // Keeps the body's present height, so the tween moves it level whatever the height of the mesh
    // at the far end.
    chargeDestination = Planar::AtHeight(*snapped, Position().y);
    return true;
}

void TelegraphedChargedAttackState::Enter()
{
    // Without room to charge, the state marks itself complete and skips the telegraph, the stun
    // block and the base entry. `destination` serves only as a test here; the real one is worked
    // out when the charge starts.
    if (Vec3 destination; !TryGetChargeDestination(true, destination)) {
        _isChargeAttackCompleted = true;
        return;
    }
    Enemy().SetStunAsDisabledTemporarily(true);
    _alreadyHitEntity = false;
    _isHitboxTracking = false;
    _readyToAttack = false;
    _isChargeAttackCompleted = false;
    SetAllowAttackEvenWithoutTarget(false);
    PlayTelegraph();
    Base::Enter();
}

void TelegraphedChargedAttackState::PlayTelegraph()
{
    _telegraphSequence.Kill();
    _attackConeBlinkSequence.Kill();
    _attackConeFadeTween.Kill();
    if (_attackConeCanvasGroup)
        Tween::KillOf(_attackConeCanvasGroup);
    if (m_AttackConeRect)
        Tween::KillOf(m_AttackConeRect);
    // The canvas is switched on at once but the strip stays invisible at alpha 0 and at its
    // initial length, until the first callback below shows it.
    if (m_AttackConeCanvas)
        m_AttackConeCanvas->SetEnabled(true);
    if (_attackConeCanvasGroup)
        _attackConeCanvasGroup->SetAlpha(0);
    if (m_AttackConeRect)
        Warning::SetStripLength(m_AttackConeRect, m_InitialHeight);

    // The steps run in order: wait, show, grow, wait, blink, wait, ready. Without a strip the
    // growing step is left out, so readiness comes earlier by m_SlashImageScaleDuration. From the
    // moment the warning shows, the attack is allowed to go on without a target.
    _telegraphSequence = Sequence::Create(this).AppendInterval(m_DelayToShowAttackCone).AppendCallback(this, [this] {
        SetAllowAttackEvenWithoutTarget(true);
        if (_attackConeCanvasGroup)
            _attackConeCanvasGroup->SetAlpha(1);
    });
    if (m_AttackConeRect)
        _telegraphSequence.Append(Warning::GrowStrip(m_AttackConeRect, m_TargetHeight, m_SlashImageScaleDuration));
    _telegraphSequence.AppendInterval(m_DelayToStartBlinking)
        .AppendCallback(this, [this] { StartAttackConeBlinking(); })
        .AppendInterval(m_DelayBeforeAttack)
        .AppendCallback(this, [this] {
            // Set before the hook, so an override of OnTelegraphCompleted already finds the attack
            // ready.
            _readyToAttack = true;
            OnTelegraphCompleted();
        });
}

void TelegraphedChargedAttackState::StartAttackConeBlinking()
{
    if (!_attackConeCanvasGroup)
        return;
    _attackConeBlinkSequence.Kill();
    _attackConeFadeTween.Kill();
    Tween::KillOf(_attackConeCanvasGroup);
    _attackConeBlinkSequence = Warning::Blink(this, _attackConeCanvasGroup, 0, m_BlinkFadeDuration);
}

void TelegraphedChargedAttackState::FadeOutAttackCone()
{
    // The blink has to stop first, as it loops on the same alpha and would fight the fade.
    _attackConeBlinkSequence.Kill();
    _attackConeFadeTween.Kill();
    if (!_attackConeCanvasGroup)
        return;
    Tween::KillOf(_attackConeCanvasGroup);
    _attackConeFadeTween = Tween::Fade(_attackConeCanvasGroup, 0, m_TelegraphFadeOutDuration);
}

void TelegraphedChargedAttackState::Exit()
{
    Base::Exit();
    StopHitboxTracking();
    // Started after leaving and not killed below, so the warning fades away while the next state
    // is already running.
    FadeOutAttackCone();
    _telegraphSequence.Kill();
    _chargeMovementTween.Kill();
    _completeChargeAttackHandle.Kill();
    if (m_AttackConeRect)
        Tween::KillOf(m_AttackConeRect);
    // Needed even after the kill above, for visits in which no movement tween was running.
    // RestoreAgent is therefore also called when this state has suspended nothing, and must
    // tolerate that.
    RestoreAgentAfterChargeMovement();
    _readyToAttack = false;
}

bool TelegraphedChargedAttackState::StartChargeMovement()
{
    Vec3 destination;
    // Worked out afresh from the present position and facing, which may have changed since Enter.
    // The minimum distance is waived, because the attack is already under way; only a failed mesh
    // sample ends it here.
    const bool found = TryGetChargeDestination(false, destination);
    if (found)
        StartChargeMovement(destination);
    else
        CompleteChargeAttack();
    return found;
}

void TelegraphedChargedAttackState::StartChargeMovement(Vec3 destination)
{
    // Must come before SuspendAgent: the kill callback restores the agent, and in the other order
    // it would undo the suspension meant for the new charge.
    _chargeMovementTween.Kill();
    if (m_DisableAgentDuringCharge)
        Enemy().SuspendAgent();
    // The tween writes the body's position directly, so an agent left active could pull against
    // it.
    _chargeMovementTween = Tween::Move(&Body(), destination, m_ChargeDuration)
                               .SetEase(m_ChargeEase)
                               .OnComplete(this, [this] { OnChargeMovementCompleted(); })
                               .OnKill(this, [this] { OnChargeMovementKilled(); });
}

void TelegraphedChargedAttackState::OnChargeMovementKilled()
{
    RestoreAgentAfterChargeMovement();
    // Drops the handle, so later kills do not refer to a finished tween.
    _chargeMovementTween = {};
}

void TelegraphedChargedAttackState::RestoreAgentAfterChargeMovement() const { Enemy().RestoreAgent(); }

void TelegraphedChargedAttackState::StartHitboxTracking()
{
    // A second start during tracking must change nothing: clearing _alreadyHitEntity again would
    // let one charge hit twice.
    if (!m_MovingHitboxCollider || _isHitboxTracking)
        return;
    _alreadyHitEntity = false;
    _isHitboxTracking = true;
    m_MovingHitboxCollider->StartTracking();
    OnHitboxTrackingStarted();
}

void TelegraphedChargedAttackState::StopHitboxTracking()
{
    // The flag is cleared before the hook runs, so a nested call returns at once. It is raised
    // only when a collider exists, which is why the pointer is not tested again below.
    if (!std::exchange(_isHitboxTracking, false))
        return;
    m_MovingHitboxCollider->StopTracking();
    OnHitboxTrackingStopped();
}

void TelegraphedChargedAttackState::OnEntityCollidedWithHitBox(Ref<Entity> entity)
{
    const auto player = entity.As<PlayerEntity>();
    // Collisions with other entities give a null player, which CanApplyDamageToPlayer has to
    // refuse. _alreadyHitEntity limits a tracking period to one hit.
    if (!IsActive || !IsAttacking || _alreadyHitEntity || !CanApplyDamageToPlayer(player))
        return;
    // Set before the damage is dealt, so a collision reported from within HitPlayer cannot land a
    // second blow.
    _alreadyHitEntity = true;
    HitPlayer(player, RoundedDamage(m_DamageMultiplier));
    AudioManager::Play(m_PlayerHitSfx, 1);
    OnChargeHit(entity);
    if (m_StopHitboxAfterFirstHit)
        StopHitboxTracking();
}

void TelegraphedChargedAttackState::CompleteChargeAttackAfterDelay()
{
    if (m_DelayAfterAttack <= 0)
        return CompleteChargeAttack();
    // The block on stunning set in Enter is lifted for the recovery pause, so the enemy can be
    // stunned while it waits.
    Enemy().SetStunAsDisabledTemporarily(false);
    _completeChargeAttackHandle.Kill();
    // The delay is tied to the enemy, not to this visit, hence the test of IsActive when it fires;
    // Exit also kills the handle.
    _completeChargeAttackHandle = Tween::Delay(Enemy().WhileActive(), m_DelayAfterAttack, [this] {
        if (IsActive)
            CompleteChargeAttack();
    });
}

void TelegraphedChargedAttackState::CompleteChargeAttack()
{
    // Several paths lead here, such as a failed destination and the end of the delay; only the
    // first one takes effect.
    if (_isChargeAttackCompleted)
        return;
    _readyToAttack = false;
    StopHitboxTracking();
    _chargeMovementTween.Kill();
    _attackConeBlinkSequence.Kill();
    _attackConeFadeTween.Kill();
    if (_attackConeCanvasGroup)
        Tween::KillOf(_attackConeCanvasGroup);
    SetAttackAsCompleted();
    _isChargeAttackCompleted = true;
    // Killing the blink leaves the alpha wherever it happened to be, so the canvas is switched off
    // to hide the strip.
    if (m_AttackConeCanvas)
        m_AttackConeCanvas->SetEnabled(false);
}

void AnimationDrivenChargedAttackState::RegisterForAnimEvents()
{
    Base::RegisterForAnimEvents();
    OnClipEvent("ChargeMovement", [this] { ChargeMovement_AnimEvent(); });
    // Starting needs a running attack, whereas stopping is accepted at any time, so a late clip
    // event cannot leave the hitbox on.
    OnClipEvent("StartTracking", [this] {
        if (IsAttacking)
            StartHitboxTracking();
    });
    OnClipEvent("StopTracking", [this] { StopHitboxTracking(); });
    OnClipEvent("AttackEnd", [this] { AttackEnd_AnimEvent(); });
}

void AnimationDrivenChargedAttackState::ChargeMovement_AnimEvent()
{
    if (!IsAttacking)
        return;
    StartChargeMovement();
    FadeOutAttackCone();
}

void SharkChargeAttackState::OnHitboxTrackingStarted() { AudioManager::Play(m_AttackSfx, 1); }

void HorseshoeZodeChargeAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    // Cached once only: a repeated Initialize could find the model turned round and take that pose
    // for its forward one.
    if (m_ModelRoot && !_hasCachedForwardRotation) {
        _forwardLocalRotation = m_ModelRoot->LocalRotation();
        _hasCachedForwardRotation = true;
    }
}

bool HorseshoeZodeChargeAttackState::CanTransitionTo()
{
    return Time::Now() >= _nextAllowedEntryTime && Base::CanTransitionTo() && GapToTarget() >= m_MinimumChargeDistance;
}

void HorseshoeZodeChargeAttackState::RestoreForwardPose()
{
    _modelRotationTween.Kill();
    _isFacingBackward = false;
    if (m_ModelRoot && _hasCachedForwardRotation)
        m_ModelRoot->SetLocalRotation(_forwardLocalRotation);
}

void HorseshoeZodeChargeAttackState::Enter()
{
    _hasStartedAttackThisEntry = false;
    RestoreForwardPose();
    // The facing must be settled before Base::Enter, which measures the room for the charge along
    // the body's forward. An offset shorter than 0.01 (0.0001 squared) gives no reliable direction
    // and leaves the facing alone.
    const Ref<Transform> turned = Context->EnemyRotation->RotationTransform();
    if (const Vec3 offset = HasTarget() ? Math::Flat(TargetPosition() - turned->Position()) : Math::Zero;
        Math::SqrLength(offset) > 0.0001f) {
        // The body snaps round, and the model follows at its own pace.
        const Quat shown = m_ModelRoot ? m_ModelRoot->Rotation() : Math::Identity;
        turned->SetRotation(Math::LookRotation(Math::Normalize(offset)));
        if (m_ModelRoot)
            m_ModelRoot->SetRotation(shown);
    }
    Base::Enter();
}

void HorseshoeZodeChargeAttackState::Exit()
{
    // Makes any turn still pending from this visit's telegraph out of date.
    ++_telegraphRequestVersion;
    // The cooldown counts from leaving the state, whether or not the charge took place.
    _nextAllowedEntryTime = Time::Now() + m_ReentryCooldown;
    _aimHoldTween.Kill();
    Base::Exit();
    RestoreForwardPose();
}

// Turns the model to a yaw measured from its cached forward pose, not from where it stands now, so
// repeated turns do not add up. With no model or no duration `then` runs at once, which keeps a
// chain of turns going; otherwise it waits for the tween to complete.
void HorseshoeZodeChargeAttackState::TurnModel(float yaw, float seconds, Action then)
{
    _modelRotationTween.Kill();
    const auto done = [then] {
        if (then)
            then();
    };
    if (!m_ModelRoot)
        return done();
    const Quat pose = _forwardLocalRotation * Math::AngleAxis(yaw, Math::Up);
    if (seconds <= 0) {
        m_ModelRoot->SetLocalRotation(pose);
        return done();
    }
    _modelRotationTween = Tween::LocalRotate(m_ModelRoot, pose, seconds).SetEase(m_TurnEase).OnComplete(this, done);
}

void HorseshoeZodeChargeAttackState::PlayTelegraph()
{
    // Each telegraph takes a new number. If this one gets 1, Exit moves the counter to 2 and the
    // next telegraph to 3, so a turn still holding 1 does nothing.
    const int request = ++_telegraphRequestVersion;
    HideTelegraphImmediately();
    Base::PlayTelegraph();
    const auto turnBack = [this, request] {
        if (request != _telegraphRequestVersion)
            return;
        TurnModel(m_BackwardYaw, m_TurnDuration, {this, [this] { _isFacingBackward = true; }});
    };
    const auto hold = [this, turnBack] {
        _aimHoldTween.Kill();
        if (m_AimHoldDuration <= 0)
            return turnBack();
        _aimHoldTween = Tween::Delay(this, m_AimHoldDuration, turnBack).Unscaled();
    };
    // The model turns to the target, holds, then turns its back. This chain runs beside the
    // strip's sequence and does not delay readiness, so long turns carry on into the attack.
    TurnModel(0, m_AimTurnDuration, {this, hold});
}

void HorseshoeZodeChargeAttackState::ChargeMovement_AnimEvent()
{
    Base::ChargeMovement_AnimEvent();
    // Tested again because the base call may have completed the attack on the spot when it found
    // no destination.
    if (IsActive && IsAttacking)
        StartHitboxTracking();
}

void HorseshoeZodeChargeAttackState::OnChargeMovementCompleted()
{
    // Arrival does not complete the attack here, unlike in the time-driven charge: it only stops
    // the hitbox and gives the agent back.
    StopHitboxTracking();
    RestoreAgentAfterChargeMovement();
}

void HorseshoeZodeChargeAttackState::OnChargeMovementKilled()
{
    // A charge cut short must also stop hurting, as OnChargeMovementCompleted may not run for it.
    StopHitboxTracking();
    Base::OnChargeMovementKilled();
}

void HorseshoeZodeChargeAttackState::AttackEnd_AnimEvent()
{
    if (m_ModelRoot && _hasCachedForwardRotation) {
        _isFacingBackward = false;
        TurnModel(0, m_ReturnTurnDuration, {});
    }
    Base::AttackEnd_AnimEvent();
}

void HorseshoeZodeChargeAttackState::OnAttackCompleted()
{
    Base::OnAttackCompleted();
    _isChargeAttackCompleted = true;
}

void TimeDrivenChargedAttackState::StartTimeDrivenCharge()
{
    // Without a delay there is no time for a backstep, so the charge starts straight away.
    if (m_DelayBeforeChargeStarts <= 0)
        return StartChargeNow();
    StartWindupBackstep();
    // Ends with the visit: a call left over from an earlier one would cut the next visit's wind-up short.
    Tween::Delay(WhileCurrent(), m_DelayBeforeChargeStarts, [this] { StartChargeNow(); });
}

void TimeDrivenChargedAttackState::StartWindupBackstep()
{
    _windupBackstepTween.Kill();
    if (m_WindupBackstepDistance <= 0)
        return;
    _backstepDone = 0;
    _windupBackstepTween =
        Tween::Value(WhileCurrent(), 0.0f, m_WindupBackstepDistance, m_DelayBeforeChargeStarts, [this](float done) {
            // The tween reports the total distance so far, while Move needs the part since the
            // last call: totals of 0.3 and then 0.5 give steps of 0.3 and 0.2. The total advances
            // even when the agent cannot move, so a missed step is not made up later.
            const float step = done - std::exchange(_backstepDone, done);
            const Vec3 level = Math::Flat(Body().Forward());
            if (Math::Length(level) > 0.00001f && CanNavigate())
                Enemy().m_Agent->Move(-Math::Normalize(level) * step);
        }).SetEase(Ease::OutQuad);
}

void TimeDrivenChargedAttackState::StartChargeNow()
{
    // The backstep would otherwise go on pushing the body backwards against the charge.
    _windupBackstepTween.Kill();
    if (!IsActive || !IsAttacking)
        return;
    // Tracking has to start before the movement. If no destination is found, StartChargeMovement
    // completes the attack and stops the hitbox; started afterwards, it would stay on.
    StartHitboxTracking();
    OnChargeStarted();
    StartChargeMovement();
    FadeOutAttackCone();
}

void TimeDrivenChargedAttackState::OnChargeMovementCompleted()
{
    RestoreAgentAfterChargeMovement();
    StopHitboxTracking();
    OnChargeCompleted();
    // The hitbox is already off by now, so the recovery pause does no damage.
    CompleteChargeAttackAfterDelay();
}

void TimeDrivenChargedAttackState::Exit()
{
    _windupBackstepTween.Kill();
    Base::Exit();
}

} // namespace Pelanor::Characters::Enemy::FSM::States
