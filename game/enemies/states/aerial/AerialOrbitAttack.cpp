/*
 * Carries a flying fight through a fixed round: idle, take-off, orbit, return, and idle again.
 * Each flight state sets its completed flag when it is done, and the brain's CheckForTransition
 * picks the successor. The target comes from the detector or, failing that, from the last player
 * that did damage, and it is looked up afresh rather than trusted from entry. Stuns are switched
 * off when take-off begins and stay off through the orbit, until the aerial return state exits.
 */
#include "game/enemies/states/aerial/AerialOrbitAttack.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/core/Random.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/controls/CameraController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/FlightMovers.h"
#include "game/enemies/senses/EnemyTargetDetector.h"

namespace Pelanor {

REGISTER(EnemyAerialTakeOffState, m_RunDelay, m_RunDuration, m_RunDistance, m_RunSpeedMultiplier, m_FlyAwayDistance,
         m_TakeOffFlySpeedMultiplier, m_FlyHeight, m_OrbitRadius, m_OrbitAngularSpeed, m_OrbitBlendDuration);
REGISTER(EnemyAerialOrbitAttackState, m_MinOrbitDuration, m_LostTargetReturnDelay, m_MaxOrbitDuration,
         m_TargetRetentionRadius, m_AttackInterval, m_AttackDuration, m_HorizontalRadius, m_MaxVerticalReach,
         m_AttackAngle, m_DamageMultiplier, m_AttackAnimationTrigger, m_AttackSound, m_ScreenShakeOnDamage,
         m_ScreenShakeIntensity);
REGISTER(EnemyAerialGoBackState);
REGISTER(EnemyHybridAerialAttackBrain, m_BecomeHostileWhenTargetDetected, m_IdleState, m_AerialTakeOffState,
         m_AerialOrbitAttackState, m_AerialReturnState);

namespace {

/// A crab that hit it from beyond its senses is pursued all the same.
Ref<PlayerEntity> ResolveTarget(const EnemyContext& context)
{
    if (context.EnemyTargetDetector->HasDetectedEnemy())
        return context.EnemyTargetDetector->CurrentTarget;
    // The last attacker counts only while the detector has no target. The result can be null, so
    // callers have to test it.
    return context.SelfEntity->LastReceivedDamageFromEntity.As<PlayerEntity>();
}

} // namespace

void EnemyAerialTakeOffState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _aerialOrbitMovement = Enemy().GetComponent<AerialOrbitMovement>();
}

bool EnemyAerialTakeOffState::CanTransitionTo() { return _aerialOrbitMovement && ResolveTarget(*Context); }

void EnemyAerialTakeOffState::Enter()
{
    _enteredAt = Time::Now();
    const Ref<PlayerEntity> target = ResolveTarget(*Context);
    // Height is dropped so that the run stays level. The 0.001 below is compared with a squared
    // length, so a crab within about 0.03 units, or no crab at all, makes the enemy run the way it
    // faces instead of normalizing a vector close to zero.
    const Vec3 away = target ? Math::Flat(Position() - target->GetTransform()->Position()) : Vec3{};
    _fleeDirection =
        Math::Dot(away, away) > 0.001f ? Math::Normalize(away) : Math::Normalize(Math::Flat(Body().Forward()));
    _hasStartedRunning = _hasStartedFlying = _completed = false;
    // Finishing at once keeps the brain from waiting for a flight that can't begin. The orbit
    // state needs the same component, so the brain then goes on to the return state.
    if (!_aerialOrbitMovement) {
        Log::Error("EnemyAerialTakeOffState requires AerialOrbitMovement. ({})", Enemy().Path());
        _completed = true;
        return;
    }
    // Exit() doesn't undo this, because the orbit that follows needs it as well.
    // EnemyAerialGoBackState::Exit lifts it.
    Enemy().SetStunAsDisabledTemporarily(true);
    _aerialOrbitMovement->SetSpeed(Data().m_NormalSpeed * std::max(1.0f, m_RunSpeedMultiplier));
    _aerialOrbitMovement->SetFlySpeed(Data().m_AlertedSpeed);
    _aerialOrbitMovement->SetFlyHeight(m_FlyHeight);
}

void EnemyAerialTakeOffState::Update()
{
    if (_completed)
        return;
    const float elapsed = Time::Now() - _enteredAt;
    // Both thresholds count from entry. With the defaults the run starts at 0.5 s and the flight
    // at 0.5 + 1.5 = 2 s. After one very long frame both can pass in the same update, and the
    // take-off then follows the run order directly.
    if (!_hasStartedRunning && elapsed >= m_RunDelay) {
        _hasStartedRunning = true;
        _aerialOrbitMovement->MoveToPosition(Position() + _fleeDirection * m_RunDistance);
        SetMoveAnimation(0.6f);
    }
    if (!_hasStartedFlying && elapsed >= m_RunDelay + m_RunDuration)
        StartFlying();
}

void EnemyAerialTakeOffState::StartFlying()
{
    _hasStartedFlying = true;
    SetMoveAnimation(2);
    // An even chance decides which way round it circles.
    const int direction = Random::Value() < 0.5f ? -1 : 1;
    _aerialOrbitMovement->SetFlySpeed(Data().m_AlertedSpeed * std::max(1.0f, m_TakeOffFlySpeedMultiplier));
    const Vec3 home = Enemy().InitialPosition;
    // The goal is measured from home, not from where the run ended. With home at the origin, a
    // flee direction of (1, 0, 0) and the defaults, it is (20, 5, 0). From here on only the
    // callback completes the state.
    const Vec3 goal = home + _fleeDirection * m_FlyAwayDistance + Math::Up * m_FlyHeight;
    _aerialOrbitMovement->TakeOffAndStartOrbit(goal, home, home, m_FlyHeight, m_OrbitRadius, m_OrbitAngularSpeed,
                                               direction, m_OrbitBlendDuration, {this, [this] { _completed = true; }});
}

void EnemyAerialOrbitAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _aerialOrbitMovement = Enemy().GetComponent<AerialOrbitMovement>();
}

void EnemyAerialOrbitAttackState::RegisterForAnimEvents()
{
    OnClipEvent("ApplyDamage", [this] { ApplyDamage(); });
    OnClipEvent("AttackEnd", [this] { EndAttack(); });
}

bool EnemyAerialOrbitAttackState::CanTransitionTo()
{
    // The orbit has to be under way already, since this state never starts one itself. That is why
    // it can only follow a take-off that worked.
    return _aerialOrbitMovement && _aerialOrbitMovement->IsOrbitMovementActive() && ResolveTarget(*Context);
}

void EnemyAerialOrbitAttackState::Enter()
{
    _startedAt = Time::Now();
    _lostTargetAt = -1;
    _isAttacking = _damageApplied = false;
    _currentTarget = ResolveTarget(*Context);
    // If something needed is missing, the state is finished as it is entered, and Update() leaves
    // everything alone until the brain moves on.
    _completed = !_aerialOrbitMovement || !_aerialOrbitMovement->IsOrbitMovementActive() || !_currentTarget;
    Enemy().SetStunAsDisabledTemporarily(true);
    SetMoveAnimation(2);
}

void EnemyAerialOrbitAttackState::Update()
{
    if (_completed)
        return;
    // This may complete the state, hence the second check before any attack is handled.
    KeepTarget();
    if (_completed)
        return;
    // The dive ends by time if the clip's AttackEnd event hasn't ended it sooner. With the
    // defaults and no such event, dives start at least 0.65 + 1.5 = 2.15 s apart.
    if (_isAttacking && Time::Now() - _attackStartedAt >= m_AttackDuration)
        EndAttack();
    TryStartAttack();
}

void EnemyAerialOrbitAttackState::TryStartAttack()
{
    // A dive starts only from a settled orbit at flight height, with the pause since the last dive
    // over and the crab already within reach.
    if (_isAttacking || Time::Now() - _lastAttackCompletedAt < m_AttackInterval ||
        !_aerialOrbitMovement->IsOrbiting() || !_aerialOrbitMovement->IsAtFlightHeight() ||
        _aerialOrbitMovement->IsTakingOff() || !_currentTarget || !IsInAttackArc(*_currentTarget))
        return;
    _isAttacking = true;
    _damageApplied = false;
    _attackStartedAt = Time::Now();
    if (!m_AttackAnimationTrigger.empty())
        Enemy().m_Animator->SetTrigger(m_AttackAnimationTrigger);
}

bool EnemyAerialOrbitAttackState::IsInAttackArc(const PlayerEntity& player) const
{
    const Vec3 offset = player.GetTransform()->Position() - Position();
    const float level = Math::Length(Math::Flat(offset));
    // The player's radius widens both limits, so its rim counts, not its centre. With a radius of
    // 0.5 the default level reach is 2.5 + 0.5 = 3.
    if (std::abs(offset.y) > m_MaxVerticalReach + player.EntityRadius ||
        level > m_HorizontalRadius + player.EntityRadius)
        return false;
    // Almost straight above the crab the level direction means little, so the angle is skipped
    // there. Elsewhere m_AttackAngle applies to each side of the facing, which makes the whole arc
    // twice as wide.
    return level <= 0.1f || Math::Angle(Math::Flat(Body().Forward()), Math::Flat(offset)) <= m_AttackAngle;
}

void EnemyAerialOrbitAttackState::ApplyDamage()
{
    // The flag is set before the tests below, so a blow that misses uses up the dive too, and a
    // repeated clip event can't hurt twice.
    if (!_isAttacking || std::exchange(_damageApplied, true))
        return;
    // Target and reach are checked again, because the crab may have moved away or died since the
    // dive began.
    const Ref<PlayerEntity> player = ResolveTarget(*Context);
    if (!player || player->IsDead || Enemy().IsDead || !IsInAttackArc(*player))
        return;
    if (m_AttackSound)
        AudioManager::Play(m_AttackSound);
    // The sound above belongs to a blow that reaches the crab; the shake below also needs the
    // damage to have been accepted.
    const bool taken = player->TakeDamageFromEntity(&Enemy(), RoundedDamage(m_DamageMultiplier),
                                                    HealthComponent::DamageType::Normal, false, {});
    if (taken && m_ScreenShakeOnDamage)
        CameraController::Instance->GenerateImpulse(m_ScreenShakeIntensity);
}

void EnemyAerialOrbitAttackState::EndAttack()
{
    // Both the clip event and the timer can call this. Only the call that really ends a dive
    // stamps the time, so a second one doesn't lengthen the pause.
    if (std::exchange(_isAttacking, false))
        _lastAttackCompletedAt = Time::Now();
}

bool EnemyAerialOrbitAttackState::IsRetained(const PlayerEntity& player) const
{
    if (m_TargetRetentionRadius <= 0)
        return Detector().HasCurrentTargetInsideDetector();
    // Distance is taken from home, not from the enemy, which keeps moving round its circle. A crab
    // that stands still thus doesn't drift in and out of range.
    const Vec3 home = _aerialOrbitMovement ? _aerialOrbitMovement->HomeGroundPosition() : Enemy().InitialPosition;
    return Math::Length(Math::Flat(player.GetTransform()->Position() - home)) <=
           m_TargetRetentionRadius + player.EntityRadius;
}

void EnemyAerialOrbitAttackState::KeepTarget()
{
    const Ref<PlayerEntity> target = ResolveTarget(*Context);
    if (target && !target->IsDead && IsRetained(*target)) {
        _currentTarget = target;
        if (Detector().CurrentTarget && Detector().CurrentTarget != target)
            Detector().SetTarget(target);
        _lostTargetAt = -1;
        return;
    }
    // With the crab dead or gone there is nothing to wait for, so this ends the orbit even within
    // m_MinOrbitDuration.
    if (!_currentTarget || _currentTarget->IsDead)
        return Complete();
    const float now = Time::Now();
    // The loss clock can't start before the minimum has passed. With the defaults, a crab lost at
    // 2 s is marked lost at 7 s, and the orbit ends at 10 s unless it comes back.
    if (now - _startedAt < m_MinOrbitDuration)
        return;
    if (_lostTargetAt < 0)
        _lostTargetAt = now;
    // The maximum is tested only while the target is lost, so a crab that stays in range keeps the
    // orbit going. With the defaults, one lost at 8 s ends it at 10 s, not at 11 s.
    if (now - _lostTargetAt >= m_LostTargetReturnDelay ||
        (m_MaxOrbitDuration > 0 && now - _startedAt >= m_MaxOrbitDuration)) {
        Detector().SetTarget(nullptr);
        Complete();
    }
}

void EnemyAerialGoBackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _aerialOrbitMovement = Enemy().GetComponent<AerialOrbitMovement>();
    _walkFlyMovement = Enemy().GetComponent<WalkFlyMovement>();
}

void EnemyAerialGoBackState::Enter()
{
    _completed = false;
    Enemy().SetStunAsDisabledTemporarily(true);
    Detector().SetTarget(nullptr);
    // An enemy in orbit has to be brought down by the mover that is flying it. Otherwise the
    // walk-and-fly mover takes it home, and without that the state completes at once so that the
    // brain isn't stuck in it.
    if (_aerialOrbitMovement && _aerialOrbitMovement->IsFlying())
        return _aerialOrbitMovement->LandAtHome({this, [this] { OnLanded(); }});
    if (_walkFlyMovement) {
        _walkFlyMovement->SetFlySpeed(Data().m_NormalSpeed);
        return _walkFlyMovement->FlyAndLandAtPosition(Enemy().InitialPosition, {this, [this] { OnLanded(); }});
    }
    Log::Error("EnemyAerialGoBackState requires WalkFlyMovement. ({})", Enemy().Path());
    _completed = true;
}

void EnemyAerialGoBackState::OnLanded()
{
    SetMoveAnimation(0);
    // Snaps to the exact spawn point, so small landing errors don't add up over several flights.
    Body().SetPosition(Enemy().InitialPosition);
    _completed = true;
}

void EnemyAerialGoBackState::Exit() { Enemy().SetStunAsDisabledTemporarily(false); }

void EnemyHybridAerialAttackBrain::Start()
{
    Base::Start();
    if (m_BecomeHostileWhenTargetDetected)
        Context().EnemyTargetDetector->OnTargetChanged.Subscribe(this, &EnemyHybridAerialAttackBrain::OnTargetChanged);
    // Set last: OnDamage ignores hits until then, and OnDestroy leaves the detector alone if Start
    // never ran.
    _isStarted = true;
}

void EnemyHybridAerialAttackBrain::OnDestroy()
{
    if (_isStarted && Context().EnemyTargetDetector)
        Context().EnemyTargetDetector->OnTargetChanged.Unsubscribe(this,
                                                                   &EnemyHybridAerialAttackBrain::OnTargetChanged);
    Base::OnDestroy();
}

void EnemyHybridAerialAttackBrain::RegisterAllStates()
{
    RegisterState(m_IdleState);
    RegisterState(m_AerialTakeOffState);
    RegisterState(m_AerialOrbitAttackState);
    RegisterState(m_AerialReturnState);
    RegisterStateForCulling(m_IdleState);
}

bool EnemyHybridAerialAttackBrain::ShouldStartAerialFlow()
{
    return _isHostileNow && HasTarget() && m_AerialTakeOffState->CanTransitionTo();
}

bool EnemyHybridAerialAttackBrain::CheckForTransition()
{
    if (Base::CheckForTransition())
        return true;
    if (IsIn(m_IdleState))
        return ShouldStartAerialFlow() && ChangeTo(m_AerialTakeOffState.get());
    // Take-off also finishes when it fails, so the orbit state is asked first and the return state
    // serves as the way out.
    if (HasFinished(m_AerialTakeOffState))
        return ChangeTo(m_AerialOrbitAttackState->CanTransitionTo()
                            ? static_cast<EnemyState*>(m_AerialOrbitAttackState.get())
                            : m_AerialReturnState.get());
    if (HasFinished(m_AerialOrbitAttackState))
        return ChangeTo(m_AerialReturnState.get());
    if (HasFinished(m_AerialReturnState)) {
        // Hostility is dropped before idling. Otherwise ShouldStartAerialFlow could send the enemy
        // up again at once while a target is present.
        _isHostileNow = false;
        return ChangeTo(m_IdleState.get());
    }
    return false;
}

EnemyState& EnemyHybridAerialAttackBrain::ResolveStateAfterStun()
{
    // A fight that can go on takes precedence, and it starts over from take-off. Failing that, the
    // enemy idles only if its return state reports itself finished; otherwise it heads home first.
    if (ShouldStartAerialFlow())
        return *m_AerialTakeOffState;
    if (m_AerialReturnState->ShouldExitNow())
        return *m_IdleState;
    return *m_AerialReturnState;
}

void EnemyHybridAerialAttackBrain::TurnHostile() { SetAsHostile(true); }

void EnemyHybridAerialAttackBrain::OnTargetChanged()
{
    // Target changes on the way home are ignored, so a landing is always followed by idling, not
    // by a fight picked up in mid-flight.
    if (!IsIn(m_AerialReturnState) && Context().EnemyTargetDetector->HasDetectedEnemy())
        TurnHostile();
}

void EnemyHybridAerialAttackBrain::OnDamage(int, int, HealthComponent::DamageType, bool, std::optional<DamageType>)
{
    if (!_isStarted || IsIn(m_AerialReturnState))
        return;
    if (const auto attacker = Context().SelfEntity->LastReceivedDamageFromEntity.As<PlayerEntity>()) {
        // Taking off needs both a target and hostility, so the attacker is handed to the detector
        // before the enemy turns hostile.
        Context().EnemyTargetDetector->SetTarget(attacker);
        TurnHostile();
    }
}

} // namespace Pelanor
