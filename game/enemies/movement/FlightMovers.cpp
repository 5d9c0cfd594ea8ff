#include "game/enemies/movement/FlightMovers.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/tween/Ease.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/Planar.h"

namespace Pelanor {

REGISTER(WalkFlyMovement, m_Shadow);
REGISTER(AerialOrbitMovement, m_OrbitTurnSpeed, m_RadiusCorrectionSpeedMultiplier, m_TakeOffOrbitHandoffProgress,
         m_MinOrbitEntryBlend, m_LandingDescendDuration);
REGISTER(EnemyFlyMovement);

void WalkFlyMovement::OnCreate()
{
    Base::OnCreate();
    _airborneShadow = EnemyAirborneShadow(m_Shadow);
    _airborneShadow.Initialize(GetTransform());
    _enemyEntity->DeathEvent.Subscribe(this, [this] { ClearFlight(); });
}

void WalkFlyMovement::ClearFlight()
{
    _sequence.Kill();
    Animate(0, false);
    SetShadowAirborne(false);
}

void WalkFlyMovement::Animate(float move, bool flying) const
{
    _enemyEntity->m_Animator->SetFloat(EnemyEntity::Move, move);
    _enemyEntity->m_Animator->SetBool("Flying", flying);
}

void WalkFlyMovement::MoveToPosition(Vec3 position)
{
    Base::MoveToPosition(position);
    Animate(0.6f, false);
}

void WalkFlyMovement::StopMovement()
{
    Base::StopMovement();
    Animate(0, _isAirborne);
    Tween::KillOf(GetTransform());
}

void WalkFlyMovement::SlowdownInternal()
{
    Base::SlowdownInternal();
    _sequence.SetTimeScale(SpeedScale);
}

float WalkFlyMovement::GetSafeFlySpeed() const { return Planar::Safe(_flySpeed); }
float WalkFlyMovement::GetFlightY() const { return _enemyEntity->InitialPosition.y + _flyHeight; }
float WalkFlyMovement::GetMoveDuration(Vec3 position) const
{
    return Math::Distance(GetTransform()->Position(), position) / GetSafeFlySpeed();
}

void WalkFlyMovement::SetShadowAirborne(bool isAirborne)
{
    if (isAirborne && !_isAirborne)
        _airborneShadow.Prepare(GetTransform()->Position().y, _flyHeight);
    _isAirborne = isAirborne;
    ProcessShadow();
}

void WalkFlyMovement::ProcessShadow()
{
    if (_enemyEntity->IsDead)
        _airborneShadow.SetVisible(false);
    else if (_isAirborne)
        _airborneShadow.Project(GetTransform()->Position());
    else
        _airborneShadow.Reset(GetTransform());
}

Sequence WalkFlyMovement::BeginFlight(Vec3 position, float turnSeconds)
{
    const Ref<Transform> body = GetTransform();
    const float seconds = GetMoveDuration(position);
    Tween::KillOf(body);
    SetShadowAirborne(true);
    const Quat facing = Math::LookRotation(Planar::Direction(body->Position(), position, body->Forward()));
    return _sequence = Sequence::Create(this)
                           .Append(Tween::Rotate(body, facing, turnSeconds).SetEase(Ease::InSine))
                           .Join(Tween::MoveX(body, position.x, seconds).SetEase(Ease::Linear))
                           .Join(Tween::MoveZ(body, position.z, seconds).SetEase(Ease::Linear))
                           .SetTimeScale(SpeedScale);
}

void WalkFlyMovement::TakeOffAndFlyToPosition(Vec3 position, Action onComplete)
{
    _enemyEntity->SuspendAgent();
    Animate(1, true);
    const float climb = 3 * std::abs(position.y - GetTransform()->Position().y) / GetSafeFlySpeed();
    BeginFlight(position, 0.1f)
        .Insert(0, Tween::MoveY(GetTransform(), position.y, climb).SetEase(Ease::OutSine))
        .OnComplete(onComplete);
}

void WalkFlyMovement::FlyToPosition(Vec3 position, Action onComplete)
{
    const Sequence flight = BeginFlight(position, 0.2f);
    flight.Insert(0, Tween::MoveY(GetTransform(), position.y, GetMoveDuration(position)).SetEase(Ease::Linear))
        .OnComplete(onComplete);
}

void WalkFlyMovement::FlyAndLandAtPosition(Vec3 position, Action onComplete)
{
    constexpr float Descent = 0.5f;
    const Sequence flight = BeginFlight(position, 0.2f);
    flight.Insert(std::max(0.0f, GetMoveDuration(position) - Descent),
                  Tween::MoveY(GetTransform(), position.y, Descent).SetEase(Ease::InOutSine));
    flight.OnComplete(this, [this, onComplete] {
        _enemyEntity->RestoreAgent();
        Animate(0, false);
        SetShadowAirborne(false);
        onComplete();
    });
}

void AerialOrbitMovement::StopMovement()
{
    Base::StopMovement();
    ClearFlight();
}

void AerialOrbitMovement::OnEnable()
{
    Base::OnEnable();
    if (IsFlying())
        ClearFlight();
}

void AerialOrbitMovement::ClearFlight()
{
    Base::ClearFlight();
    _phase = Phase::Grounded;
    _onPhaseDone = {};
    _enemyEntity->m_IsFlyingEntity = false;
}

void AerialOrbitMovement::BeginPhase(Phase phase, Action onDone)
{
    _phase = phase;
    _onPhaseDone = onDone;
    _elapsed = 0;
    _lookDirection = Planar::Direction(Math::Zero, GetTransform()->Forward(), Math::Forward);
    SetShadowAirborne(true);
    _enemyEntity->SuspendAgent();
    _enemyEntity->m_IsFlyingEntity = true;
    Animate(2, true);
}

void AerialOrbitMovement::SetOrbit(const Orbit& orbit)
{
    _orbit = orbit;
    _orbit.radius = Planar::Safe(orbit.radius);
    _orbit.angularSpeed = std::max(orbit.angularSpeed, 0.0f);
    SetFlyHeight(orbit.flyHeight);
}

void AerialOrbitMovement::TakeOffAndStartOrbit(Vec3 flyPosition, const Orbit& orbit, Action onOrbitMovementStarted)
{
    const Vec3 position = GetTransform()->Position();
    SetOrbit(orbit);
    BeginPhase(Phase::Climb, onOrbitMovementStarted);
    _takeOffTarget = flyPosition;
    _takeOffHorizontalDistance = Planar::Distance(position, flyPosition);
    _lookDirection = Planar::Direction(position, flyPosition, _lookDirection);
    const bool climbs = 3 * std::abs(flyPosition.y - position.y) / GetSafeFlySpeed() > Planar::Least;
    _takeOffVerticalSpeed = GetSafeFlySpeed() / (climbs ? 3.0f : 1.0f);
}

void AerialOrbitMovement::StartOrbit(const Orbit& orbit, Action onOrbitStarted)
{
    SetOrbit(orbit);
    if (orbit.blendDuration <= 0)
        _orbit.blendDuration =
            std::abs(Planar::Distance(GetTransform()->Position(), orbit.center) - _orbit.radius) / GetSafeFlySpeed();
    BeginPhase(Phase::Entry, onOrbitStarted);
    BeginOrbitFromCurrentPosition();
}

void AerialOrbitMovement::BeginOrbitFromCurrentPosition()
{
    _phase = Phase::Entry;
    _elapsed = 0;
    _inheritedForwardDirection = _lookDirection;
    if (_takeOffVerticalSpeed <= Planar::Least)
        _takeOffVerticalSpeed = GetSafeFlySpeed();
    std::exchange(_onPhaseDone, {})();
}

void AerialOrbitMovement::LandAtHome(Action onComplete)
{
    BeginPhase(Phase::Landing, onComplete);
    _landingStartY = GetTransform()->Position().y;
    _landingDuration = Planar::Safe(GetMoveDuration(HomeGroundPosition()));
}

void AerialOrbitMovement::Update()
{
    const float seconds = Time::Delta() * SpeedScale;
    if (_phase == Phase::Climb)
        StepClimb(seconds);
    if (IsOrbitMovementActive())
        StepOrbit(seconds);
    if (_phase == Phase::Landing)
        StepLanding(seconds);
    ProcessShadow();
}

void AerialOrbitMovement::LateUpdate()
{
    if (IsFlying())
        GetTransform()->SetRotation(Math::RotateTowards(GetTransform()->Rotation(), Math::LookRotation(_lookDirection),
                                                        m_OrbitTurnSpeed * Time::Delta() * SpeedScale));
}

float AerialOrbitMovement::StepTowards(Vec3 goal, float y, float seconds)
{
    const Vec3 position = Planar::AtHeight(GetTransform()->Position(), y);
    const Vec3 next = Math::MoveTowards(position, Planar::AtHeight(goal, y), GetSafeFlySpeed() * seconds);
    _lookDirection = Planar::Direction(position, goal, _lookDirection);
    GetTransform()->SetPosition(next);
    return Planar::Distance(next, goal);
}

void AerialOrbitMovement::StepClimb(float seconds)
{
    const float y = Math::MoveTowards(GetTransform()->Position().y, _takeOffTarget.y, _takeOffVerticalSpeed * seconds);
    const float left = StepTowards(_takeOffTarget, y, seconds);
    if (left <= Planar::Least || 1 - left / Planar::Safe(_takeOffHorizontalDistance) >= m_TakeOffOrbitHandoffProgress)
        BeginOrbitFromCurrentPosition();
}

void AerialOrbitMovement::StepOrbit(float seconds)
{
    _elapsed += seconds;
    const float entry = _elapsed / Planar::Safe(_orbit.blendDuration);
    if (entry >= 1)
        _phase = Phase::Orbit;
    const float blend = Math::SmoothStep(Math::Clamp01(m_MinOrbitEntryBlend), 1, entry);

    const Vec3 position = GetTransform()->Position();
    const Vec3 outwards = Planar::Direction(_orbit.center, position, -_inheritedForwardDirection);
    const Vec3 tangent = Vec3{-outwards.z, 0, outwards.x} * (_orbit.direction < 0 ? -1 : 1);
    const float stray = Planar::Distance(position, _orbit.center) - _orbit.radius;
    // The straight take-off fades into the circle.
    Vec3 velocity = tangent * (_orbit.radius * _orbit.angularSpeed * Math::Deg2Rad * blend);
    velocity += _inheritedForwardDirection * ((1 - blend) * GetSafeFlySpeed());
    velocity -= outwards * (stray * std::max(m_RadiusCorrectionSpeedMultiplier, 0.0f) * blend * blend);

    _lookDirection = Planar::Direction(Math::Zero, velocity, _lookDirection);
    const float y = Math::MoveTowards(position.y, GetFlightY(), _takeOffVerticalSpeed * seconds);
    GetTransform()->SetPosition(Planar::AtHeight(position + velocity * seconds, y));
}

void AerialOrbitMovement::StepLanding(float seconds)
{
    _elapsed += seconds;
    const Vec3 home = HomeGroundPosition();
    const float window = Math::Clamp(m_LandingDescendDuration, Planar::Least, _landingDuration);
    const float y = Math::SmoothStep(_landingStartY, home.y, (_elapsed - (_landingDuration - window)) / window);
    if (StepTowards(home, y, seconds) > Planar::Least || std::abs(y - home.y) > Planar::Least)
        return;
    GetTransform()->SetPosition(home);
    _enemyEntity->RestoreAgent();
    const Action onLanded = _onPhaseDone;
    ClearFlight();
    onLanded();
}

void EnemyFlyMovement::StopMovement() { Tween::KillOf(GetTransform()); }

void EnemyFlyMovement::MoveToPosition(Vec3 position)
{
    StopMovement();
    _targetPosition = position;
    const Ref<Transform> body = GetTransform();
    const Vec3 heading = Planar::Direction(body->Position(), position, body->Forward());
    const float turn = Math::Angle(body->Forward(), heading) / Planar::Safe(_rotationSpeed);
    _sequence = Sequence::Create(this)
                    .Append(Tween::Rotate(body, Math::LookRotation(heading), turn).SetEase(Ease::InSine))
                    .Join(Tween::Move(body, position, Math::Distance(body->Position(), position) / Planar::Safe(_speed))
                              .SetEase(Ease::Linear))
                    .SetTimeScale(SpeedScale);
}

} // namespace Pelanor
