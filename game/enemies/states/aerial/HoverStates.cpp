/*
 * Drives flying enemies through idle wandering, fleeing, returning home, chasing and two kinds of
 * melee attack. All but the swoop give their orders to an EnemyFlyIdleMovement fetched in
 * Initialize, so Initialize has to run before the other methods. Apart from the chase, an order
 * carries a callback that clears what was pending or starts the next step, and ShouldExitNow reads
 * the resulting flags. The swoop gives no movement orders: it poses the model's local position
 * from a timed tween, while the enemy itself stays put.
 */
#include "game/enemies/states/aerial/HoverStates.h"

#include "engine/content/Register.h"
#include "engine/core/Random.h"
#include "framework/utilities/Helper.h"
#include "framework/utilities/RandomNumber.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/brains/EnemyContext.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/EnemyFlyIdleMovement.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/enemies/movement/EnemyRotation.h"
#include "game/enemies/movement/Planar.h"
#include "game/enemies/senses/EnemyTargetDetector.h"
#include "game/world/zones/EnemySpawnZone.h"
#include "game/world/zones/PreyZone.h"

namespace Pelanor {

// The lists name the m_ tuning fields and leave out the underscored ones, which the states manage
// themselves while running.
REGISTER(EnemyFlyIdleState, m_MoveDistance, m_MoveHeight, m_FlySpeedMultiplier, m_RestDurationRange);
REGISTER(EnemyFlyIdleFleeState, m_FlyHeight, m_LandOnComplete, m_FleeTurnSpeed, m_MaxFleeTurnDuration,
         m_DelayBetweenFleeFlights);
REGISTER(EnemyFlyIdleGoBackState, m_CanGoBackToInitialPosition, m_RestDurationRange, m_MoveHeight,
         m_FlySpeedMultiplier);
REGISTER(EnemyAerialChaseState, m_CanChase, m_FlightHeight, m_ChaseInfinite, m_ChaseDistance, m_RepathDistance,
         m_OverrideChaseTurnDuration, m_ChaseTurnDuration, m_AttackAlignTurnSpeedMultiplier,
         m_RotateTowardsTargetWhileChasing, m_ChaseTargetTurnSpeed);
REGISTER(EnemyAerialMeleeAttackState, m_LandAfterAttack, m_DamageDelay);
REGISTER(EnemySwoopAttackState, m_Model, m_StrikePoint, m_ContactHeight, m_ContactGap, m_ImpactTime, m_WindUpDuration,
         m_WindUpOffset, m_HoldDuration, m_ReturnDuration, m_InterruptReturnDuration, m_WindUpEase, m_DiveEase,
         m_ReturnEase);

void EnemyFlyIdleState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _flyIdleMovement = Enemy().GetComponent<EnemyFlyIdleMovement>();
}

void EnemyFlyIdleState::OnExitingForStunState()
{
    // The flight is stopped through the mover, and the destination goes with it, so no order is
    // remembered that nobody is carrying out.
    _flyIdleMovement->StopFlyIdleMoveForStun();
    _destination.reset();
}

void EnemyFlyIdleState::Enter()
{
    _destination.reset();
    // Any negative value means that no rest is running, so the first thought after entering may
    // already choose a destination.
    _restTimer = -999;
    _frameOffset = Random::Range(_updateFrequency / 2, _updateFrequency);
    Mover().StopMovement();
    SetFlySpeed();
}

void EnemyFlyIdleState::SetFlySpeed() const
{
    _flyIdleMovement->SetSpeed(Data().m_NormalSpeed * Planar::Safe(m_FlySpeedMultiplier));
}

void EnemyFlyIdleState::Update()
{
    // Idle flyers come in flocks; each thinks on its own frame.
    if (Time::FrameCount() % _updateFrequency != _frameOffset)
        return;
    if (_restTimer >= 0) {
        // A thought comes once in _updateFrequency frames, so it takes off the time of all of
        // them, estimated from the current frame. With 5 and frames of 0.02 s each thought removes
        // 0.1 s, and a rest of 1 s lasts about ten thoughts.
        _restTimer -= Time::Delta() * static_cast<float>(_updateFrequency);
        return;
    }
    // A mover that is free while a destination is still set is no longer carrying out that order.
    // Dropping it lets the next check order a new flight within the same thought, without a rest.
    if (_destination && _flyIdleMovement->CanMoveNow())
        _destination.reset();
    if (!_destination && _flyIdleMovement->CanMoveNow())
        MoveToPosition(ChooseDestination());
}

Vec3 EnemyFlyIdleState::ChooseDestination() const
{
    // The point gives only the direction; the length is drawn from m_MoveDistance. With a zone
    // point 20 away and a draw of 5, the enemy aims 5 units towards that point.
    const Vec3 toward = Context->PreyZone ? Context->PreyZone->GetRandomPos() : Position() + Random::InsideUnitSphere();
    Vec3 direction = Math::Flat(toward - Position());
    // A squared length up to 0.001, about 0.03 units, is too short to give a direction. A random
    // circle point is tried next, then the body's forward, and if that fails too the direction is
    // zero and the search starts from the enemy's own position.
    if (Math::SqrLength(direction) <= 0.001f) {
        const Vec2 circle = Random::InsideUnitCircle();
        direction = {circle.x, 0, circle.y};
    }
    if (Math::SqrLength(direction) <= 0.001f)
        direction = Math::Flat(Body().Forward());
    direction = Math::SqrLength(direction) <= 0.001f ? Math::Zero : Math::Normalize(direction);
    // A negative draw would send the enemy away from the chosen direction, so it counts as zero.
    const float distance = std::max(RandomNumber::GetNextRandomNumber(m_MoveDistance), 0.0f);
    return Enemy().FarthestReachablePoint(Position() + direction * distance,
                                          EnemyFlyIdleMovement::LandingNavMeshSampleDistance);
}

void EnemyFlyIdleState::MoveToPosition(Vec3 destination)
{
    _destination = destination;
    SetFlySpeed();
    // The turn takes angle divided by speed, so the rate stays the same for small and large turns:
    // 90 degrees at a speed of 360 takes 0.25 s.
    _flyIdleMovement->SetTurnDuration(AngleTo(destination) / Planar::Safe(Data().m_TurnSpeed));
    // Runs when the flight is over. The destination is dropped in any case, but a rest begins only
    // while the state is active.
    const auto rest = [this] {
        _destination.reset();
        if (IsActive)
            _restTimer = RandomNumber::GetNextRandomNumber(m_RestDurationRange);
    };
    // The closing true is the argument that the flee state fills from m_LandOnComplete: each idle
    // flight ends on the ground.
    _flyIdleMovement->FlyToPosition(destination, m_MoveHeight, {this, rest}, true);
}

// Fleeing by air.
EnemyFlyIdleFleeState::EnemyFlyIdleFleeState()
{
    // These fields belong to the base flee state; the constructor replaces their defaults with
    // values for a flyer.
    m_CanFlee = true;
    m_MaxDistanceFromOrigin = 15;
    m_AngleRange = 60;
    m_Distance = {3, 8};
    m_TryTimes = 4;
    m_IntervalBetweenChangeEscapePoint = 2;
    m_MinDistanceForEscapePoints = 2;
}

void EnemyFlyIdleFleeState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _flyMovement = Enemy().GetComponent<EnemyFlyIdleMovement>();
}

void EnemyFlyIdleFleeState::OnExitingForStunState()
{
    // A flag left set would keep ShouldExitNow answering no and Update idle until the next Enter,
    // so both are cleared along with the stopped flight.
    _flyMovement->StopFlyIdleMoveForStun();
    _destination.reset();
    _isFlyingToEscapePoint = false;
    _isLandingBeforeFlee = false;
}

// A target alone is not enough: one that is remembered but has left the detector is no threat.
bool EnemyFlyIdleFleeState::HasThreat() const { return HasTarget() && Detector().HasCurrentTargetInsideDetector(); }

void EnemyFlyIdleFleeState::ForgetDistantTarget() const
{
    if (HasTarget() && !HasThreat())
        Detector().SetTarget(nullptr);
}

// This query also changes the detector's target. It drops one that has gone out of range, and it
// may take the last attacker as the new target, which stays set only when the answer is yes.
bool EnemyFlyIdleFleeState::CanTransitionTo()
{
    if (!m_CanFlee)
        return false;
    if (HasThreat())
        return true;
    ForgetDistantTarget();
    const auto attacker = Enemy().LastReceivedDamageFromEntity.As<PlayerEntity>();
    // Full health means that there is no wound to react to, so an old attacker is then ignored.
    if (Enemy().m_Health->Health >= Enemy().m_Health->MaxHealth || !attacker || attacker->IsDead)
        return false;
    // Taking the attacker as target alerts the detector first, which may widen it to reach the attacker.
    Detector().SetTarget(attacker);
    if (HasThreat())
        return true;
    // The attacker is out of reach even now, so the trial target is withdrawn and other states do
    // not see it.
    Detector().SetTarget(nullptr);
    return false;
}

bool EnemyFlyIdleFleeState::ShouldExitNow()
{
    // A flight or a landing under way is finished first, even if the threat has gone. After that
    // the state holds while the threat lasts, or until an escape point is reached where the base
    // setting demands it.
    return !m_CanFlee || !(_isFlyingToEscapePoint || _isLandingBeforeFlee || HasThreat() ||
                           (m_RequiresReachingEscapePointBeforeExit && !_hasReachedEscapePoint));
}

void EnemyFlyIdleFleeState::Enter()
{
    if (!m_CanFlee)
        return;
    _hasReachedEscapePoint = false;
    _isFlyingToEscapePoint = false;
    _isLandingBeforeFlee = false;
    _destination.reset();
    _escapeTimer = 0;
    _nextAllowedFleeTime = Time::Now();
    Mover().SetSpeed(Data().m_AlertedSpeed);
    // The first flight starts at once, without the waits that Update applies to later ones.
    if (HasThreat())
        StartEscapeFlight();
}

void EnemyFlyIdleFleeState::Exit()
{
    Base::Exit();
    _isFlyingToEscapePoint = false;
    _isLandingBeforeFlee = false;
}

// The wait for the next flight does not run while it flies, nor while it lands before fleeing.
void EnemyFlyIdleFleeState::Update()
{
    if (!m_CanFlee || _isFlyingToEscapePoint || _isLandingBeforeFlee)
        return;
    _escapeTimer += Time::Delta();
    // Both waits must be over, so the longer one decides. After a flight, with the defaults of 1.5
    // s and 2 s, the next comes no sooner than 2 s later.
    if (Time::Now() >= _nextAllowedFleeTime && _escapeTimer >= m_IntervalBetweenChangeEscapePoint && HasThreat())
        StartEscapeFlight();
}

// Starts a flight from the ground. An enemy still aloft is told to land first, and the landing
// callback calls this method again, provided the state is active and the threat remains.
void EnemyFlyIdleFleeState::StartEscapeFlight()
{
    if (!_flyMovement)
        return;
    if (_flyMovement->IsAloft()) {
        if (_isLandingBeforeFlee)
            return;
        _isLandingBeforeFlee = true;
        _escapeTimer = 0;
        const auto landed = [this] {
            // Left set, the flag would hold the state in its flight for ever.
            _isLandingBeforeFlee = false;
            if (!IsActive || !m_CanFlee || !HasThreat())
                return;
            // Lifts any delay left from an earlier flight, so if no escape point is found now,
            // only _escapeTimer holds back the next try.
            _nextAllowedFleeTime = Time::Now();
            StartEscapeFlight();
        };
        return _flyMovement->Land({this, landed});
    }
    // Reset before the search, so a failed search is repeated after the full interval and not on
    // every frame.
    _escapeTimer = 0;
    _destination = GetEscapePosition(true);
    if (!_destination)
        return;
    Mover().SetSpeed(Data().m_AlertedSpeed);
    // The cap keeps a slow turn from delaying the escape. At 720 a half turn takes exactly the
    // default cap of 0.25 s; at 360 it would need 0.5 s and is cut to 0.25 s.
    _flyMovement->SetTurnDuration(
        std::min(AngleTo(*_destination) / Planar::Safe(m_FleeTurnSpeed), m_MaxFleeTurnDuration));
    // The flags are set before the order is given, so a callback that came during the call would
    // still have the last word.
    _hasReachedEscapePoint = false;
    _isFlyingToEscapePoint = true;
    _flyMovement->FlyToPosition(*_destination, m_FlyHeight, {this, [this] { OnFlightCompleted(); }}, m_LandOnComplete);
}

void EnemyFlyIdleFleeState::OnFlightCompleted()
{
    _destination.reset();
    _hasReachedEscapePoint = true;
    _isFlyingToEscapePoint = false;
    _escapeTimer = 0;
    _nextAllowedFleeTime = Time::Now() + m_DelayBetweenFleeFlights;
    // If the flight has carried the enemy out of the detector's reach of its target, the target is
    // let go here.
    ForgetDistantTarget();
}

std::optional<Vec3> EnemyFlyIdleFleeState::GetEscapePosition(bool)
{
    // The parameter is ignored and accurate sampling is always asked for. The base's point counts
    // only if it lies inside the prey zone, when there is one.
    const std::optional<Vec3> found = Base::GetEscapePosition(true);
    if (found && (!Context->PreyZone || Context->PreyZone->CheckIfIsInsideZone(*found)))
        return found;
    // Measured from the target if there is one, so the enemy gets away from it and not just from
    // its own spot. At least 8 tries are made, even with m_TryTimes at 4. The result may still be
    // empty, and StartEscapeFlight checks for that.
    return FarthestZonePoint(HasTarget() ? TargetPosition() : Position(), std::max(m_TryTimes, 8));
}

void EnemyFlyIdleGoBackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _flyMovement = Enemy().GetComponent<EnemyFlyIdleMovement>();
}

void EnemyFlyIdleGoBackState::SetFlySpeed() const
{
    if (_flyMovement)
        _flyMovement->SetSpeed(Data().m_NormalSpeed * Planar::Safe(m_FlySpeedMultiplier));
    else
        Mover().SetSpeed(Data().m_NormalSpeed);
}

// With a mover the return starts at once. Without one the enemy stands still for a random rest,
// and Update starts the return when that has run out.
void EnemyFlyIdleGoBackState::Enter()
{
    if (!m_CanGoBackToInitialPosition)
        return;
    _waitingToGetBack = false;
    _returningByAir = false;
    _isDoingFinalPositionAdjustment = false;
    _reachedDestination = false;
    SetFlySpeed();
    if (_flyMovement)
        return StartReturn();
    Mover().StopMovement();
    _waitingToGetBack = true;
    _restTimer = RandomNumber::GetNextRandomNumber(m_RestDurationRange);
}

void EnemyFlyIdleGoBackState::Update()
{
    if (!m_CanGoBackToInitialPosition || !_waitingToGetBack)
        return;
    _restTimer -= Time::Delta();
    if (_restTimer > 0)
        return;
    _waitingToGetBack = false;
    StartReturn();
}

void EnemyFlyIdleGoBackState::StartReturn()
{
    if (!_flyMovement)
        return StartFinalPositionAdjustment();
    _returningByAir = true;
    Mover().StopMovement();
    SetFlySpeed();
    _flyMovement->SetTurnDuration(AngleTo(Enemy().InitialPosition) / Planar::Safe(Data().m_TurnSpeed));
    // Only the end of the flight leads to the final adjustment, and the WhileCurrent() handle ties
    // that step to the current stay in this state.
    _flyMovement->FlyToPosition(Enemy().InitialPosition, m_MoveHeight,
                                {WhileCurrent(), [this] { StartFinalPositionAdjustment(); }}, true);
}

// Both ways home end here. The slide and the turn run side by side for 0.4 s, and only then is
// _reachedDestination set, which lets the state be left.
void EnemyFlyIdleGoBackState::StartFinalPositionAdjustment()
{
    constexpr float Seconds = 0.4f;
    _returningByAir = false;
    _isDoingFinalPositionAdjustment = true;
    Mover().StopMovement();
    // The enemy keeps its present height, so the slide is level even if the spawn point lies
    // higher or lower.
    Tween::Move(&Body(), Helper::ChangeY(Enemy().InitialPosition, Position().y), Seconds);
    // Both tweens have the same length, so the end of the turn stands for the end of both.
    Tween::Rotate(&Body(), Math::ToEuler(Enemy().InitialRotation), Seconds, RotateMode::Shortest)
        .OnComplete(this, [this] {
            _isDoingFinalPositionAdjustment = false;
            _reachedDestination = true;
        });
}

void EnemyFlyIdleGoBackState::Exit()
{
    // Without this a slide or turn still running would go on moving the body under the next state.
    Tween::KillOf(&Body());
    _waitingToGetBack = false;
    _returningByAir = false;
    _isDoingFinalPositionAdjustment = false;
    // Killing the body's tweens ends the flight too, and the mover must not go on waiting for its end.
    if (_flyMovement)
        _flyMovement->AbandonMove();
}

void EnemyAerialChaseState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _flyMovement = Enemy().GetComponent<EnemyFlyIdleMovement>();
}

bool EnemyAerialChaseState::CanTransitionTo() { return m_CanChase && _flyMovement && HasTarget() && IsChaseAllowed(); }

bool EnemyAerialChaseState::IsChaseAllowed() const
{
    // The leash is measured from the spawn point to the target, not to the enemy. With 10, a
    // target 9 away may be chased and one at exactly 10 may not; 0 allows no chase at all, while a
    // negative value lifts the limit.
    return m_ChaseInfinite || m_ChaseDistance < 0 ||
           Planar::Distance(Enemy().InitialPosition, TargetPosition()) < m_ChaseDistance;
}

void EnemyAerialChaseState::Enter()
{
    _destination.reset();
    if (!m_CanChase || !_flyMovement)
        return;
    _flyMovement->SetSpeed(Data().m_AlertedSpeed);
    if (HasTarget())
        OrderChase(GetAttackPosition());
}

// Needs a target, which both callers check first. With the enemy at x = 0 and a target of radius 1
// at x = 10, the goal is x = 9. The body's forward serves when the two stand on the same spot.
Vec3 EnemyAerialChaseState::GetAttackPosition() const
{
    const Vec3 inwards = Planar::Direction(Position(), TargetPosition(), Body().Forward());
    return TargetPosition() - inwards * GetCurrentTarget()->EntityRadius;
}

void EnemyAerialChaseState::OrderChase(Vec3 goal)
{
    // Update compares later goals with this one, so it must change together with the order.
    _destination = goal;
    if (m_OverrideChaseTurnDuration)
        _flyMovement->SetTurnDuration(m_ChaseTurnDuration);
    // The last argument is false when Update turns the enemy itself, so the mover and the state do
    // not both steer the rotation.
    _flyMovement->ChaseHoverToPosition(goal, m_FlightHeight, {}, !m_RotateTowardsTargetWhileChasing);
}

void EnemyAerialChaseState::Update()
{
    if (!m_CanChase || !_flyMovement || !HasTarget())
        return;
    // The target must be more than 0.01 units away on the level, since a shorter vector gives no
    // usable facing.
    if (const Vec3 level = Math::Flat(TargetPosition() - Position());
        m_RotateTowardsTargetWhileChasing && Math::SqrLength(level) > 0.0001f) {
        // Turns by at most the speed times the frame time: at 360 and 0.02 s that is 7.2 degrees.
        const Ref<Transform> turned = Context->EnemyRotation->RotationTransform();
        turned->SetRotation(Math::RotateTowards(turned->Rotation(), Math::LookRotation(Math::Normalize(level)),
                                                m_ChaseTargetTurnSpeed * Time::Delta()));
    }
    // The goal is compared with the one last ordered, not with the last frame's, so slow drift
    // adds up. At 0.3 per frame and a repath distance of 1, the fourth frame, at 1.2, brings a new
    // order.
    const Vec3 goal = GetAttackPosition();
    // A flyer that has come down must be ordered up again, however little the crab moved.
    if (_destination && Planar::Distance(goal, *_destination) < m_RepathDistance && _flyMovement->IsFlying) {
        // Once arrived, the enemy keeps turning towards the target; the aerial melee attack can
        // only start within its attack angle.
        if (!_flyMovement->ConsideredMoving)
            Context->EnemyRotation->RotateTowardsRamped(TargetPosition(),
                                                        m_AttackAlignTurnSpeedMultiplier * Data().m_TurnSpeed);
        return;
    }
    // An order given during a rise is ignored, so it is not worth remembering.
    if (_flyMovement->IsMovingUp())
        return;
    OrderChase(goal);
}

void EnemyAerialMeleeAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _flyMovement = Enemy().GetComponent<EnemyFlyIdleMovement>();
}

bool EnemyAerialMeleeAttackState::CanTransitionTo()
{
    // The enemy must be up and at rest in the air, so a blow never starts during the approach. The
    // cheap checks come before the base's own.
    return _flyMovement && _flyMovement->IsFlying && !_flyMovement->ConsideredMoving && IsWithingAttackAngle(false) &&
           Base::CanTransitionTo();
}

void EnemyAerialMeleeAttackState::Enter()
{
    Base::Enter();
    _isLandingAfterAttack = _attackCycleCompleted = _isExiting = false;
}

void EnemyAerialMeleeAttackState::Exit()
{
    // Set before the base exits, because ending a running attack there may reach
    // OnAttackCompleted.
    _isExiting = true;
    Base::Exit();
    _isLandingAfterAttack = _attackCycleCompleted = _isExiting = false;
}

void EnemyAerialMeleeAttackState::OnAttackStarted()
{
    // The delay is bound to the enemy and not to this state, so it can outlast the swing. It
    // therefore checks again that the state is active and attacking before it deals damage.
    Tween::Delay(Enemy().WhileActive(), m_DamageDelay, [this] {
        if (IsActive && IsAttacking)
            ApplyDamage();
    });
}

void EnemyAerialMeleeAttackState::OnAttackCompleted()
{
    // A swing cut short by the exit starts no landing.
    if (_isExiting)
        return;
    if (m_LandAfterAttack && _flyMovement) {
        // While this is set the state can neither be left nor start another attack. The callback
        // then marks the cycle as done, which asks for the exit.
        _isLandingAfterAttack = true;
        _flyMovement->Land({WhileCurrent(), [this] {
                                _isLandingAfterAttack = false;
                                _attackCycleCompleted = true;
                            }});
        return;
    }
    _attackCycleCompleted = true;
}

void EnemySwoopAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    if (m_Model)
        _restLocalPosition = m_Model->LocalPosition();
}

void EnemySwoopAttackState::SnapToRest() const
{
    if (m_Model)
        m_Model->SetLocalPosition(_restLocalPosition);
}

void EnemySwoopAttackState::OnAttackStarted()
{
    if (!m_Model || !HasTarget())
        return;
    // Killing a leftover tween snaps the model to rest through OnKill, so this has to come before
    // the strike offset is measured.
    _swoopTween.Kill();
    _strikeOffset = m_StrikePoint ? m_StrikePoint->Position() - m_Model->Position() : Math::Zero;
    _swoopTime = 0;
    // Gives ContactPoint and the return a starting value until the first dive pose replaces it.
    _returnFromLocal = _restLocalPosition + m_WindUpOffset;
    // The value runs linearly from 0 to the total over that same total, so PoseAt receives elapsed
    // seconds. The easing is applied there, separately for each phase.
    _swoopTween = Tween::Value(Enemy().WhileActive(), 0.0f, TotalDuration(), TotalDuration(),
                               [this](float time) { PoseAt(time); })
                      .SetEase(Ease::Linear)
                      .OnKill(this, &EnemySwoopAttackState::SnapToRest);
}

void EnemySwoopAttackState::PoseAt(float time)
{
    _swoopTime = time;
    // The dive's floor also keeps a zero return time from dividing by zero; no wind-up of zero is ever entered.
    const auto blend = [time](Vec3 from, Vec3 to, Ease ease, float start, float seconds) {
        return Math::Lerp(from, to, Eased(ease, Math::Clamp01((time - start) / std::max(seconds, 0.0001f))));
    };
    const Vec3 woundUp = _restLocalPosition + m_WindUpOffset;
    if (time < m_WindUpDuration)
        return m_Model->SetLocalPosition(blend(_restLocalPosition, woundUp, m_WindUpEase, 0, m_WindUpDuration));
    // The hold needs no branch of its own, since the blend is clamped at 1 after the impact. At
    // 0.198 s the dive is half through its time, and InCubic turns 0.5 into 0.125 of the way. The
    // contact point is worked out anew each time, so the dive follows a moving target.
    if (time < ReturnStartTime()) {
        const Vec3 dived =
            blend(woundUp, ContactPoint(), m_DiveEase, m_WindUpDuration, m_ImpactTime - m_WindUpDuration);
        m_Model->SetLocalPosition(dived);
        // The return starts from the last pose actually shown, so the model does not jump when the
        // phase changes.
        _returnFromLocal = dived;
        return;
    }
    m_Model->SetLocalPosition(
        blend(_returnFromLocal, _restLocalPosition, m_ReturnEase, ReturnStartTime(), m_ReturnDuration));
}

Vec3 EnemySwoopAttackState::ContactPoint() const
{
    if (!HasTarget())
        return _returnFromLocal;
    const Vec3 away = Math::Flat(Position() - TargetPosition());
    // When the enemy stands on the target's spot, the side it came from is taken as the reverse of
    // its forward.
    const Vec3 outwards = Math::Normalize(Math::SqrLength(away) > 0.0001f ? away : -Math::Flat(Body().Forward()));
    // A negative gap reaches inside the rim: radius 1 and gap -0.4 place the contact 0.6 from the
    // centre.
    const Vec3 rim = outwards * (GetCurrentTarget()->EntityRadius + m_ContactGap);
    // Subtracting the strike offset brings the strike point, not the model's pivot, to the
    // contact. The result is in the parent's space because the model is moved by its local
    // position, so the model needs a parent.
    return m_Model->Parent()->InverseTransformPoint(TargetPosition() + rim + Math::Up * m_ContactHeight -
                                                    _strikeOffset);
}

void EnemySwoopAttackState::Exit()
{
    // Past this time the tween is already bringing the model back, so it is left to finish after
    // the exit.
    if (_swoopTween && _swoopTime < ReturnStartTime()) {
        // The position is read before the kill and put back after it, since OnKill snaps the model
        // to rest. The short tween can then start from where the swoop was cut off.
        const Vec3 at = m_Model->LocalPosition();
        _swoopTween.Kill();
        m_Model->SetLocalPosition(at);
        _swoopTween = Tween::LocalMove(m_Model, _restLocalPosition, m_InterruptReturnDuration)
                          .SetEase(m_ReturnEase)
                          .BoundTo(Enemy().WhileActive())
                          .OnKill(this, &EnemySwoopAttackState::SnapToRest);
    }
    Base::Exit();
}

} // namespace Pelanor
