#include "game/enemies/states/aerial/HoverStates.h"

#include "engine/content/Register.h"
#include "engine/core/Random.h"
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

REGISTER(EnemyFlyIdleState, m_MoveDistance, m_MoveHeight, m_FlySpeedMultiplier, m_RestDurationRange);
REGISTER(EnemyFlyIdleFleeState, m_FlyHeight, m_LandOnComplete, m_FleeTurnSpeed, m_MaxFleeTurnDuration,
         m_DelayBetweenFleeFlights);
REGISTER(EnemyFlyIdleGoBackState, m_MoveHeight, m_FlySpeedMultiplier);
REGISTER(EnemyAerialChaseState, m_CanChase, m_FlightHeight, m_ChaseInfinite, m_ChaseDistance, m_RepathDistance,
         m_OverrideChaseTurnDuration, m_ChaseTurnDuration, m_AttackAlignTurnSpeedMultiplier,
         m_RotateTowardsTargetWhileChasing, m_ChaseTargetTurnSpeed);
REGISTER(EnemyAerialMeleeAttackState, m_LandAfterAttack, m_DamageDelay);
REGISTER(EnemySwoopAttackState, m_Model, m_StrikePoint, m_ContactHeight, m_ContactGap, m_ImpactTime, m_WindUpDuration,
         m_WindUpOffset, m_HoldDuration, m_ReturnDuration, m_InterruptReturnDuration, m_WindUpEase, m_DiveEase,
         m_ReturnEase);

namespace {
/// An idle flyer thinks on one frame in this many.
constexpr int UpdateFrequency = 5;
} // namespace

void EnemyFlyIdleState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _flyIdleMovement = Enemy().GetComponent<EnemyFlyIdleMovement>();
}

void EnemyFlyIdleState::OnExitingForStunState() { _flyIdleMovement->StopFlyIdleMoveForStun(); }

void EnemyFlyIdleState::Enter()
{
    _restUntil = 0;
    _frameOffset = Random::Range(UpdateFrequency / 2, UpdateFrequency);
    Mover().StopMovement();
}

void EnemyFlyIdleState::Update()
{
    if (Time::FrameCount() % UpdateFrequency != _frameOffset || Time::Now() < _restUntil ||
        !_flyIdleMovement->CanMoveNow())
        return;
    const Vec3 anywhere = Planar::Turned(Math::Forward, Random::Range(0.0f, 360.0f));
    const Vec3 direction = Context->PreyZone ? Planar::Direction(Position(), RandomHomePoint(), anywhere) : anywhere;
    const Vec3 goal = Position() + direction * RandomNumber::GetNextRandomNumber(m_MoveDistance);
    _flyIdleMovement->SetSpeed(Data().m_NormalSpeed * Planar::Safe(m_FlySpeedMultiplier));
    _flyIdleMovement->SetTurnDuration(AngleTo(goal) / Planar::Safe(Data().m_TurnSpeed));
    const auto rest = [this] { _restUntil = Time::Now() + RandomNumber::GetNextRandomNumber(m_RestDurationRange); };
    _flyIdleMovement->FlyToPosition(goal, m_MoveHeight, {WhileCurrent(), rest}, true);
}

void EnemyFlyIdleFleeState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _flyMovement = Enemy().GetComponent<EnemyFlyIdleMovement>();
}

void EnemyFlyIdleFleeState::OnExitingForStunState() { _flyMovement->StopFlyIdleMoveForStun(); }

bool EnemyFlyIdleFleeState::HasThreat() const { return HasTarget() && Detector().HasCurrentTargetInsideDetector(); }

void EnemyFlyIdleFleeState::ForgetDistantTarget() const
{
    if (HasTarget() && !HasThreat())
        Detector().SetTarget(nullptr);
}

bool EnemyFlyIdleFleeState::CanTransitionTo()
{
    if (!m_CanFlee)
        return false;
    ForgetDistantTarget();
    const auto attacker = Enemy().LastReceivedDamageFromEntity.As<PlayerEntity>();
    const bool isHurt = Enemy().m_Health->Health < Enemy().m_Health->MaxHealth;
    if (!HasTarget() && isHurt && attacker && !attacker->IsDead && Detector().IsTargetInsideAnyDetector(attacker))
        Detector().SetTarget(attacker);
    return HasThreat();
}

bool EnemyFlyIdleFleeState::ShouldExitNow()
{
    return !m_CanFlee ||
           !(_isUnderWay || HasThreat() || (m_RequiresReachingEscapePointBeforeExit && !_hasReachedEscapePoint));
}

void EnemyFlyIdleFleeState::Enter()
{
    if (!m_CanFlee)
        return;
    BeginFlight();
    _nextAllowedFleeTime = Time::Now();
    StartEscapeFlight();
}

void EnemyFlyIdleFleeState::ProcessFleeing()
{
    if (!_isUnderWay && Time::Now() >= _nextAllowedFleeTime && _escapeTimer >= m_IntervalBetweenChangeEscapePoint)
        StartEscapeFlight();
}

void EnemyFlyIdleFleeState::StartEscapeFlight()
{
    _isUnderWay = false;
    if (!_flyMovement || !HasThreat())
        return;
    _escapeTimer = 0;
    if (_flyMovement->IsAloft()) {
        _isUnderWay = true;
        return _flyMovement->Land({WhileCurrent(), [this] { StartEscapeFlight(); }});
    }
    _destination = GetEscapePosition(true);
    if (!_destination)
        return;
    _isUnderWay = true;
    _hasReachedEscapePoint = false;
    _flyMovement->SetSpeed(Data().m_AlertedSpeed);
    _flyMovement->SetTurnDuration(
        std::min(AngleTo(*_destination) / Planar::Safe(m_FleeTurnSpeed), m_MaxFleeTurnDuration));
    _flyMovement->FlyToPosition(*_destination, m_FlyHeight, {WhileCurrent(), [this] { OnFlightCompleted(); }},
                                m_LandOnComplete);
}

void EnemyFlyIdleFleeState::OnFlightCompleted()
{
    _isUnderWay = false;
    _hasReachedEscapePoint = true;
    _escapeTimer = 0;
    _nextAllowedFleeTime = Time::Now() + m_DelayBetweenFleeFlights;
    ForgetDistantTarget();
}

std::optional<Vec3> EnemyFlyIdleFleeState::GetEscapePosition(bool)
{
    const std::optional<Vec3> found = Base::GetEscapePosition(true);
    if (found && (!Context->PreyZone || Context->PreyZone->CheckIfIsInsideZone(*found)))
        return found;
    return FarthestZonePoint(HasTarget() ? TargetPosition() : Position(), std::max(m_TryTimes, 8));
}

void EnemyFlyIdleGoBackState::Enter()
{
    if (!m_CanGoBackToInitialPosition)
        return;
    Base::Enter();
    const Action settle{WhileCurrent(), [this] { StartFinalPositionAdjustment(); }};
    const auto flyer = Enemy().GetComponent<EnemyFlyIdleMovement>();
    if (!flyer) {
        Tween::Delay(_restTimer, settle);
        return;
    }
    flyer->SetSpeed(Data().m_NormalSpeed * Planar::Safe(m_FlySpeedMultiplier));
    flyer->SetTurnDuration(AngleTo(Enemy().InitialPosition) / Planar::Safe(Data().m_TurnSpeed));
    flyer->FlyToPosition(Enemy().InitialPosition, m_MoveHeight, settle, true);
}

void EnemyFlyIdleGoBackState::Exit()
{
    Base::Exit();
    // The flight has just been killed, and the mover must not go on waiting for its end.
    if (const auto flyer = Enemy().GetComponent<EnemyFlyIdleMovement>())
        flyer->AbandonMove();
}

void EnemyAerialChaseState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _flyMovement = Enemy().GetComponent<EnemyFlyIdleMovement>();
}

bool EnemyAerialChaseState::CanTransitionTo()
{
    if (!m_CanChase || !_flyMovement || !HasTarget())
        return false;
    return m_ChaseInfinite || m_ChaseDistance < 0 ||
           Planar::Distance(Enemy().InitialPosition, TargetPosition()) < m_ChaseDistance;
}

void EnemyAerialChaseState::Enter()
{
    _destination.reset();
    Mover().SetSpeed(Data().m_AlertedSpeed);
}

void EnemyAerialChaseState::Update()
{
    if (!m_CanChase || !_flyMovement || !HasTarget())
        return;
    const Vec3 inwards = Planar::Direction(Position(), TargetPosition(), Body().Forward());
    if (m_RotateTowardsTargetWhileChasing) {
        const Ref<Transform> turned = Context->EnemyRotation->RotationTransform();
        turned->SetRotation(Math::RotateTowards(turned->Rotation(), Math::LookRotation(inwards),
                                                m_ChaseTargetTurnSpeed * Time::Delta()));
    }
    const Vec3 goal = TargetPosition() - inwards * GetCurrentTarget()->EntityRadius;
    if (_destination && Planar::Distance(goal, *_destination) < m_RepathDistance && _flyMovement->IsFlying) {
        if (!_flyMovement->ConsideredMoving)
            Context->EnemyRotation->RotateTowardsRamped(TargetPosition(),
                                                        m_AttackAlignTurnSpeedMultiplier * Data().m_TurnSpeed);
        return;
    }
    // An order given during a rise is ignored, so it is not worth remembering.
    if (_flyMovement->IsMovingUp())
        return;
    _destination = goal;
    if (m_OverrideChaseTurnDuration)
        _flyMovement->SetTurnDuration(m_ChaseTurnDuration);
    _flyMovement->ChaseHoverToPosition(goal, m_FlightHeight, {}, !m_RotateTowardsTargetWhileChasing);
}

void EnemyAerialMeleeAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _flyMovement = Enemy().GetComponent<EnemyFlyIdleMovement>();
}

bool EnemyAerialMeleeAttackState::CanTransitionTo()
{
    return _flyMovement && _flyMovement->IsFlying && !_flyMovement->ConsideredMoving && Base::CanTransitionTo() &&
           IsWithingAttackAngle(false);
}

void EnemyAerialMeleeAttackState::Enter()
{
    Base::Enter();
    _isLandingAfterAttack = false;
    _attackCycleCompleted = false;
}

void EnemyAerialMeleeAttackState::Exit()
{
    // A swing that is cut short starts no landing.
    _attackCycleCompleted = true;
    Base::Exit();
}

void EnemyAerialMeleeAttackState::OnAttackStarted()
{
    Tween::Delay(WhileCurrent(), m_DamageDelay, [this] { ApplyDamage(); });
}

void EnemyAerialMeleeAttackState::OnAttackCompleted()
{
    if (std::exchange(_attackCycleCompleted, true) || !m_LandAfterAttack)
        return;
    _isLandingAfterAttack = true;
    _flyMovement->Land({WhileCurrent(), [this] { _isLandingAfterAttack = false; }});
}

void EnemySwoopAttackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _restLocalPosition = m_Model->LocalPosition();
}

void EnemySwoopAttackState::OnAttackStarted()
{
    _swoopTween.Kill();
    _strikeOffset = m_StrikePoint ? m_StrikePoint->Position() - m_Model->Position() : Math::Zero;
    _returnFromLocal = _restLocalPosition + m_WindUpOffset;
    const float seconds = ReturnStartTime() + Planar::Safe(m_ReturnDuration);
    _swoopTween =
        Tween::Value(this, 0.0f, seconds, seconds, [this](float time) { PoseAt(time); }).SetEase(Ease::Linear);
}

void EnemySwoopAttackState::PoseAt(float time)
{
    const auto blend = [time](Vec3 from, Vec3 to, Ease ease, float start, float seconds) {
        return Math::Lerp(from, to, Eased(ease, Math::Clamp01((time - start) / Planar::Safe(seconds))));
    };
    const Vec3 woundUp = _restLocalPosition + m_WindUpOffset;
    if (time < m_WindUpDuration)
        return m_Model->SetLocalPosition(blend(_restLocalPosition, woundUp, m_WindUpEase, 0, m_WindUpDuration));
    if (time >= ReturnStartTime())
        return m_Model->SetLocalPosition(
            blend(_returnFromLocal, _restLocalPosition, m_ReturnEase, ReturnStartTime(), m_ReturnDuration));
    _returnFromLocal = blend(woundUp, ContactPoint(), m_DiveEase, m_WindUpDuration, m_ImpactTime - m_WindUpDuration);
    m_Model->SetLocalPosition(_returnFromLocal);
}

Vec3 EnemySwoopAttackState::ContactPoint() const
{
    if (!HasTarget())
        return _returnFromLocal;
    const Vec3 rim = Planar::Direction(TargetPosition(), Position(), -Body().Forward()) *
                     (GetCurrentTarget()->EntityRadius + m_ContactGap);
    return m_Model->Parent()->InverseTransformPoint(TargetPosition() + rim + Math::Up * m_ContactHeight -
                                                    _strikeOffset);
}

void EnemySwoopAttackState::Exit()
{
    if (_swoopTween && _swoopTween.Elapsed() < ReturnStartTime()) {
        _swoopTween.Kill();
        _swoopTween = Tween::LocalMove(m_Model, _restLocalPosition, m_InterruptReturnDuration).SetEase(m_ReturnEase);
    }
    Base::Exit();
}

} // namespace Pelanor
