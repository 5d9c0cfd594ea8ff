/*
 * Moves flying enemies in three ways. WalkFlyMovement walks with the agent and flies along tween
 * sequences; AerialOrbitMovement builds on it but steps the body itself in Update, from climb to
 * orbit and later to landing; EnemyFlyMovement glides straight to a point. In the first two,
 * flight suspends the agent and a finished landing restores it before the callback runs.
 * ClearFlight ends a flight where it is and does not touch the agent. The shadow follows
 * _isAirborne, which is changed through SetShadowAirborne.
 */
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
    // The base finds _enemyEntity, which the lines below use without a check, so it has to run
    // first.
    Base::OnCreate();
    // The animator sits on the model below the body, which the entity knows.
    _animator = _enemyEntity->m_Animator;
    _airborneShadow = EnemyAirborneShadow(m_Shadow);
    // Read the shadow's own scale now: the enable hook resets it to that scale before the first frame.
    _airborneShadow.Initialize(GetTransform());
    // A dead bird must not fly on under a scripted flight.
    _enemyEntity->DeathEvent.Subscribe(this, [this] { ClearFlight(); });
}

void WalkFlyMovement::Start() { ProcessShadow(); }

void WalkFlyMovement::ClearFlight()
{
    _sequence.Kill();
    Animate(0, false);
    SetShadowAirborne(false);
}

void WalkFlyMovement::Animate(float move, bool flying) const
{
    _animator->SetFloat(Move, move);
    // The flyer rig blends its flight clips only while this is set.
    _animator->SetBool("Flying", flying);
}

void WalkFlyMovement::MoveToPosition(Vec3 position)
{
    Base::MoveToPosition(position);
    Animate(0.6f, false);
}

void WalkFlyMovement::StopMovement()
{
    Base::StopMovement();
    // Stopped in the air, it keeps its flying clips.
    Animate(0, _isAirborne);
    Tween::KillOf(GetTransform());
    _sequence.Kill();
}

void WalkFlyMovement::SlowdownInternal()
{
    Base::SlowdownInternal();
    // Affects a flight already under way; BeginFlight gives new ones the same scale.
    _sequence.SetTimeScale(SpeedScale);
}

float WalkFlyMovement::GetSafeFlySpeed() const { return Planar::Safe(_flySpeed); }
float WalkFlyMovement::GetFlightY() const { return _enemyEntity->InitialPosition.y + _flyHeight; }
float WalkFlyMovement::GetMoveDuration(Vec3 position) const
{
    // Counts height as well as level distance: 12 units at speed 4 take 3 seconds.
    return Math::Distance(GetTransform()->Position(), position) / GetSafeFlySpeed();
}

void WalkFlyMovement::SetShadowAirborne(bool isAirborne)
{
    // The ground is measured only on the change from ground to air. Later the body's own height
    // would be taken for it.
    if (isAirborne && !_isAirborne)
        _airborneShadow.Prepare(GetTransform()->Position().y, _flyHeight);
    _isAirborne = isAirborne;
    ProcessShadow();
}

void WalkFlyMovement::ProcessShadow()
{
    if (!_airborneShadow.HasShadow())
        return;
    // Death hides the shadow, flight projects it down from the body, and on the ground it goes
    // back to its resting place.
    if (!_enemyEntity || _enemyEntity->IsDead)
        _airborneShadow.SetVisible(false);
    else if (_isAirborne)
        _airborneShadow.Project(GetTransform()->Position());
    else
        _airborneShadow.Reset(GetTransform());
}

Vec3 WalkFlyMovement::GetHorizontalRotation(Vec3 position) const
{
    const Ref<Transform> body = GetTransform();
    const Vec3 offset = Math::Flat(position - body->Position());
    // Almost straight above or below, the present rotation is returned, so the turn has nothing to
    // do.
    if (Math::SqrLength(offset) <= 0.001f)
        return Math::ToEuler(body->Rotation());
    return Math::ToEuler(Math::LookRotation(Math::Normalize(offset), Math::Up));
}

void WalkFlyMovement::EndScriptedFlight()
{
    // Must come before BeginFlight, which overwrites _sequence; an old flight would otherwise go
    // on pulling at the body.
    Tween::KillOf(GetTransform());
    _sequence.Kill();
}

// Handles the turn and the level travel only. Each caller inserts its own height tween, which is
// what sets the three flights apart.
Sequence WalkFlyMovement::BeginFlight(Vec3 position, float turnSeconds)
{
    const Ref<Transform> body = GetTransform();
    const float seconds = GetMoveDuration(position);
    SetShadowAirborne(true);
    const Quat facing = Math::Euler(GetHorizontalRotation(position));
    return _sequence = Sequence::Create(this)
                           .Append(Tween::Rotate(body, facing, turnSeconds).SetEase(Ease::InSine))
                           .Join(Tween::MoveX(body, position.x, seconds).SetEase(Ease::Linear))
                           .Join(Tween::MoveZ(body, position.z, seconds).SetEase(Ease::Linear))
                           .SetTimeScale(SpeedScale);
}

void WalkFlyMovement::TakeOffAndFlyToPosition(Vec3 position, Action onComplete)
{
    EndScriptedFlight();
    _enemyEntity->SuspendAgent();
    Animate(1, true);
    // The climb takes three times as long as the rise alone would need: 2 units at speed 4 give
    // 1.5 seconds. It can outlast the level travel, and the callback then waits for it.
    const float climb = 3 * std::abs(position.y - GetTransform()->Position().y) / GetSafeFlySpeed();
    BeginFlight(position, 0.1f)
        .Insert(0, Tween::MoveY(GetTransform(), position.y, climb).SetEase(Ease::OutSine))
        .OnComplete(onComplete);
}

// Neither suspends the agent nor sets the flying clip, so it relies on an earlier take-off.
void WalkFlyMovement::FlyToPosition(Vec3 position, Action onComplete)
{
    EndScriptedFlight();
    const Sequence flight = BeginFlight(position, 0.2f);
    flight.Insert(0, Tween::MoveY(GetTransform(), position.y, GetMoveDuration(position)).SetEase(Ease::Linear))
        .OnComplete(onComplete);
}

void WalkFlyMovement::FlyAndLandAtPosition(Vec3 position, Action onComplete)
{
    constexpr float Descent = 0.5f;
    EndScriptedFlight();
    const Sequence flight = BeginFlight(position, 0.2f);
    // The height drops in the last half second: a flight of 3 seconds starts down at 2.5. One
    // shorter than half a second starts down at once and ends when the descent does.
    flight.Insert(std::max(0.0f, GetMoveDuration(position) - Descent),
                  Tween::MoveY(GetTransform(), position.y, Descent).SetEase(Ease::InOutSine));
    flight.OnComplete(this, [this, onComplete] {
        // The agent and the ground state are back before the callback runs, so the callback can
        // give a walking order.
        _enemyEntity->RestoreAgent();
        // On its feet again: the flight clip must not play on until the next order.
        Animate(0, false);
        SetShadowAirborne(false);
        onComplete();
    });
}

namespace {

// Compared with squared lengths, so it stands for a distance of 0.001.
constexpr float Still = 0.000001f;

} // namespace

void AerialOrbitMovement::StopMovement()
{
    Base::StopMovement();
    ClearFlight();
}

void AerialOrbitMovement::OnEnable()
{
    Base::OnEnable();
    ClearFlight();
}

void AerialOrbitMovement::ClearFlight()
{
    // Ends whichever phase is running and drops both callbacks without calling them. The orbit's
    // centre, radius, direction and home position are kept, but its target speed is zeroed, so a
    // new orbit has to go through SetOrbit.
    _orbitCurrentRadius = 0;
    _orbitEntryDuration = 0;
    _landingElapsed = 0;
    _orbitY = 0;
    _orbitTargetY = 0;
    _orbitEntryBlend = 0;
    _orbitEntryElapsed = 0;
    _landingDuration = 0;
    _landingStartY = 0;
    _targetOrbitAngularSpeed = 0;
    _inheritedTakeOffSpeed = 0;
    _landingTarget = {};
    _inheritedForwardDirection = {};
    _lookDirection = {};
    _onOrbitMovementStarted = {};
    _onLandingCompleted = {};
    _isFlying = _isTakingOff = _isTakingOffToOrbit = _isOrbiting = _isLanding = false;
    if (_enemyEntity)
        _enemyEntity->m_IsFlyingEntity = false;
    Base::ClearFlight();
}

void AerialOrbitMovement::SetOrbit(Vec3 orbitCenter, Vec3 homeGroundPosition, float flyHeight, float radius,
                                   float angularSpeed, int direction)
{
    SetFlyHeight(flyHeight);
    _orbitCenter = orbitCenter;
    _homeGroundPosition = homeGroundPosition;
    // Zero counts as the positive direction.
    _orbitDirection = direction < 0 ? -1 : 1;
    _orbitRadius = Planar::Safe(radius);
    _targetOrbitAngularSpeed = std::max(angularSpeed, 0.0f);
}

float AerialOrbitMovement::GetCurrentOrbitRadius() const
{
    return Planar::Safe(Planar::Distance(GetTransform()->Position(), _orbitCenter));
}

Vec3 AerialOrbitMovement::GetOrbitTangentDirection(float angle) const
{
    const float radians = angle * Math::Deg2Rad;
    // The angle is measured from the X axis towards Z. At angle 0 and direction 1 the body heads
    // along positive Z, and with direction -1 along negative Z.
    return Vec3{-std::sin(radians), 0, std::cos(radians)} * static_cast<float>(_orbitDirection);
}

void AerialOrbitMovement::TakeOffAndStartOrbit(Vec3 flyPosition, Vec3 orbitCenter, Vec3 homeGroundPosition,
                                               float flyHeight, float radius, float angularSpeed, int direction,
                                               float blendDuration, Action onOrbitMovementStarted)
{
    const Ref<Transform> body = GetTransform();
    const Vec3 position = body->Position();
    // Has to come before SetShadowAirborne, which prepares the shadow with the fly height stored
    // here.
    SetOrbit(orbitCenter, homeGroundPosition, flyHeight, radius, angularSpeed, direction);
    _onOrbitMovementStarted = onOrbitMovementStarted;
    _orbitEntryDuration = Planar::Safe(blendDuration);
    _takeOffTarget = flyPosition;

    _takeOffHorizontalDistance = Planar::Distance(position, flyPosition);
    const Vec3 forward = Planar::Direction(Math::Zero, body->Forward(), Math::Forward);
    // If the target is straight overhead the body's own forward is used, so a heading is available
    // for the orbit to blend from.
    _takeOffHorizontalDirection = Planar::Direction(position, flyPosition, forward);
    _inheritedForwardDirection = _lookDirection = _takeOffHorizontalDirection;
    _inheritedTakeOffSpeed = GetSafeFlySpeed();
    _isFlying = _isTakingOff = _isTakingOffToOrbit = true;
    _isOrbiting = false;

    const float rise = std::abs(flyPosition.y - position.y);
    const float climbSeconds = 3 * rise / GetSafeFlySpeed();
    // This comes to a third of the flying speed: a rise of 4 at speed 6 takes 2 seconds, so 2
    // units a second. With almost no rise the division would fail, and the full speed is used.
    _takeOffVerticalSpeed = climbSeconds > Planar::Least ? rise / climbSeconds : GetSafeFlySpeed();

    SetShadowAirborne(true);
    // Names the agent's version on purpose: this class's own StopMovement would call ClearFlight
    // and wipe the state just set. It comes before the suspension because it acts only on a
    // running agent.
    EnemyNavMeshMovement::StopMovement();
    _enemyEntity->SuspendAgent();
    _enemyEntity->m_IsFlyingEntity = true;
    Animate(2, true);
}

// Skips the climb phase and enters the circle from wherever the body is; the height is made up
// while orbiting.
void AerialOrbitMovement::StartOrbit(Vec3 orbitCenter, Vec3 homeGroundPosition, float flyHeight, float radius,
                                     float angularSpeed, int direction, Action onOrbitStarted, float blendDuration)
{
    SetOrbit(orbitCenter, homeGroundPosition, flyHeight, radius, angularSpeed, direction);
    _onOrbitMovementStarted = onOrbitStarted;
    // Without a given duration, the entry lasts as long as flying the gap in radius would: from 2
    // to 5 units at speed 3 it is 1 second.
    _orbitEntryDuration = blendDuration > 0
                              ? blendDuration
                              : Planar::Safe(std::abs(GetCurrentOrbitRadius() - _orbitRadius) / GetSafeFlySpeed());
    _isFlying = _isTakingOff = true;
    _isTakingOffToOrbit = false;
    SetShadowAirborne(true);
    _enemyEntity->SuspendAgent();
    _enemyEntity->m_IsFlyingEntity = true;
    Animate(2, true);
    BeginOrbitFromCurrentPosition(true);
}

Vec3 AerialOrbitMovement::Radial(Vec3 position) const
{
    const Vec3 offset = Math::Flat(position - _orbitCenter);
    // On the centre itself there is no outward direction, so the body is treated as having just
    // come from behind.
    return Math::SqrLength(offset) > 0.001f ? offset : -_inheritedForwardDirection;
}

void AerialOrbitMovement::BeginOrbitFromCurrentPosition(bool notify)
{
    const Ref<Transform> body = GetTransform();
    const Vec3 radial = Radial(body->Position());
    _orbitCurrentRadius = Planar::Safe(Math::Length(radial));
    _orbitAngle = std::atan2(radial.z, radial.x) * Math::Rad2Deg;
    _orbitY = body->Position().y;
    _orbitTargetY = GetFlightY();
    // The speed of an earlier climb is kept if there is one, so the rise goes on evenly after the
    // hand-over.
    if (_takeOffVerticalSpeed <= Planar::Least)
        _takeOffVerticalSpeed = GetSafeFlySpeed();
    _orbitAngularSpeed = 0;
    _orbitEntryElapsed = 0;
    // While orbiting, _isTakingOff means that the entry blend is still running; StepOrbit clears
    // it.
    _isOrbiting = _isFlying = _isTakingOff = true;
    _orbitEntryBlend = Math::Clamp01(m_MinOrbitEntryBlend);
    if (Math::SqrLength(_inheritedForwardDirection) <= 0.001f)
        _inheritedForwardDirection = Planar::Direction(Math::Zero, body->Forward(), radial);
    _lookDirection = _inheritedForwardDirection;
    _inheritedTakeOffSpeed = GetSafeFlySpeed();
    if (notify)
        if (const Action started = std::exchange(_onOrbitMovementStarted, {}))
            started();
}

void AerialOrbitMovement::LandAtHome(Action onComplete)
{
    const Ref<Transform> body = GetTransform();
    _isLanding = _isFlying = true;
    _isTakingOff = _isTakingOffToOrbit = _isOrbiting = false;
    SetShadowAirborne(true);
    _landingElapsed = 0;
    // The home position comes from the last SetOrbit.
    _landingTarget = _homeGroundPosition;
    _landingStartY = body->Position().y;
    _landingDuration = Planar::Safe(GetMoveDuration(_landingTarget));
    _onLandingCompleted = onComplete;
    // As at take-off, the agent's version is called so that the landing state set above survives.
    EnemyNavMeshMovement::StopMovement();
    _enemyEntity->SuspendAgent();
    if (const Vec3 forward = Math::Flat(body->Forward()); Math::SqrLength(forward) > 0.001f)
        _lookDirection = Math::Normalize(forward);
    Animate(2, true);
}

void AerialOrbitMovement::Update()
{
    // The body is stepped by hand here, so a slowdown has to be applied to the time step.
    const float seconds = Time::Delta() * SpeedScale;
    // The phases are checked in this order so that a climb that hands over takes its first orbit
    // step in the same frame. The shadow comes last and sees the final position.
    if (_isTakingOffToOrbit)
        StepClimb(seconds);
    if (_isOrbiting)
        StepOrbit(seconds);
    if (_isLanding)
        StepLanding(seconds);
    ProcessShadow();
}

void AerialOrbitMovement::LateUpdate()
{
    if (!IsFlying() || Math::SqrLength(_lookDirection) <= Still)
        return;
    const Quat look = Math::LookRotation(Math::Normalize(_lookDirection));
    // Turns by a limited angle after the move of this frame: 90 degrees a second at 0.02 seconds
    // gives 1.8 degrees.
    GetTransform()->SetRotation(
        Math::RotateTowards(GetTransform()->Rotation(), look, m_OrbitTurnSpeed * Time::Delta() * SpeedScale));
}

Vec3 AerialOrbitMovement::LevelStep(Vec3 position, Vec3 goal, float seconds) const
{
    const Vec3 left = Math::Flat(goal - position);
    if (Math::SqrLength(left) <= Still)
        return {};
    const float length = Math::Length(left);
    // The step stops at the goal: at speed 5 and 0.02 seconds it is 0.1, but only 0.04 if that is
    // all that is left.
    return left / length * std::min(seconds * GetSafeFlySpeed(), length);
}

void AerialOrbitMovement::StepClimb(float seconds)
{
    const Ref<Transform> body = GetTransform();
    const Vec3 position = body->Position();
    const Vec3 step = LevelStep(position, _takeOffTarget, seconds);
    const float y = Math::MoveTowards(position.y, _takeOffTarget.y, seconds * _takeOffVerticalSpeed);
    // Once it is level with the target, the last heading is kept for the orbit to start from.
    if (Math::SqrLength(step) > Still)
        _inheritedForwardDirection = _lookDirection = Math::Normalize(step);
    const Vec3 next{position.x + step.x, y, position.z + step.z};
    body->SetPosition(next);

    const float left = Planar::Distance(next, _takeOffTarget);
    // With 10 units to cover and 2 left, progress is 0.8. A take-off with no level distance counts
    // as done.
    const float progress =
        _takeOffHorizontalDistance <= Planar::Least ? 1 : 1 - Math::Clamp01(left / _takeOffHorizontalDistance);
    // Height is not checked: a body that hands over early climbs the rest in StepOrbit at the same
    // vertical speed.
    if (left > Planar::Least && progress < m_TakeOffOrbitHandoffProgress)
        return;
    _isTakingOffToOrbit = false;
    BeginOrbitFromCurrentPosition(true);
}

void AerialOrbitMovement::StepOrbit(float seconds)
{
    _orbitY = Math::MoveTowards(_orbitY, _orbitTargetY, seconds * _takeOffVerticalSpeed);
    if (_isTakingOff) {
        const float u = (_orbitEntryElapsed + seconds) / Planar::Safe(_orbitEntryDuration);
        // Rises smoothly from the minimum to 1. With a minimum of 0.2, half the entry time gives
        // 0.6.
        _orbitEntryBlend = m_MinOrbitEntryBlend + (1 - m_MinOrbitEntryBlend) * Math::SmoothStep(0, 1, u);
        _orbitEntryElapsed += seconds;
        if (u >= 1) {
            _isTakingOff = false;
            _orbitEntryBlend = 1;
        }
    }

    const Vec3 position = GetTransform()->Position();
    // Read from the real position on each step, so small errors in the circle do not build up.
    const Vec3 radial = Radial(position);
    const float length = Math::Length(radial);
    _orbitCurrentRadius = Planar::Safe(length);
    _orbitAngle = std::atan2(radial.z, radial.x) * Math::Rad2Deg;
    // The radial can be zero when no heading is known either, and must not be divided by its
    // length then.
    const Vec3 outwards = length > 0.00001f ? radial / length : Vec3{};

    const float blend = Math::Clamp01(_orbitEntryBlend);
    _orbitAngularSpeed = _targetOrbitAngularSpeed * blend;
    const Vec3 tangent = GetOrbitTangentDirection(_orbitAngle);
    Vec3 velocity;
    if (blend >= 0.999f) {
        _orbitAngularSpeed = _targetOrbitAngularSpeed;
        // Turns degrees a second into units a second at the wanted radius: 4 units at 90 degrees a
        // second give about 6.3.
        velocity = tangent * (_orbitRadius * _orbitAngularSpeed * Math::Deg2Rad);
    } else {
        // The straight take-off fades into the circle.
        velocity = tangent * (_orbitRadius * _orbitAngularSpeed * Math::Deg2Rad) +
                   _inheritedForwardDirection * ((1 - blend) * _inheritedTakeOffSpeed);
    }
    // Pulls the body towards the wanted radius from either side. At radius 6 instead of 5, with a
    // multiplier of 2 and a blend of 0.5, it moves inwards at 0.5 units a second. Squaring the
    // blend keeps this pull weak early in the entry.
    velocity -= outwards * ((_orbitCurrentRadius - _orbitRadius) * std::max(m_RadiusCorrectionSpeedMultiplier, 0.0f) *
                            blend * blend);

    if (Math::SqrLength(velocity) > Still)
        _lookDirection = Math::Normalize(Math::Flat(velocity));
    // The height comes from _orbitY alone; the velocity has no say in it.
    GetTransform()->SetPosition({position.x + velocity.x * seconds, _orbitY, position.z + velocity.z * seconds});
}

void AerialOrbitMovement::StepLanding(float seconds)
{
    const Ref<Transform> body = GetTransform();
    _landingElapsed += seconds;
    const Vec3 position = body->Position();
    // Taken before the step, so the landing ends on the frame after the body has got there.
    const float leftBefore = Planar::Distance(position, _landingTarget);
    const Vec3 step = LevelStep(position, _landingTarget, seconds);

    // It flies level, and descends only in the last moments of the flight.
    const float window = Math::Clamp(m_LandingDescendDuration, Planar::Least, _landingDuration);
    // With a landing of 4 seconds and a window of 1, the descent starts at 3 seconds and is
    // halfway down at 3.5. The clamp keeps the window above zero and within the landing.
    const float descent =
        Math::SmoothStep(0, 1, (_landingElapsed - std::max(0.0f, _landingDuration - window)) / window);
    const float y = _landingStartY + (_landingTarget.y - _landingStartY) * descent;
    if (Math::SqrLength(step) > Still)
        _lookDirection = Math::Normalize(step);
    body->SetPosition({position.x + step.x, y, position.z + step.z});

    // Both must be met, since level travel and descent can finish at different times.
    if (leftBefore > Planar::Least || std::abs(y - _landingTarget.y) > Planar::Least)
        return;
    body->SetPosition(_landingTarget);
    _enemyEntity->RestoreAgent();
    // Taken out first because ClearFlight empties it, and called last so that it finds the body
    // grounded and free for a new order.
    const Action onLanded = std::exchange(_onLandingCompleted, {});
    ClearFlight();
    if (onLanded)
        onLanded();
}

void EnemyFlyMovement::StopMovement()
{
    Tween::KillOf(GetTransform());
    _sequence.Kill();
}

void EnemyFlyMovement::MoveToPosition(Vec3 position)
{
    // Ends the earlier glide, so that two sequences do not pull at the body.
    StopMovement();
    _targetPosition = position;
    const Ref<Transform> body = GetTransform();
    // A speed not yet set would make the glide endless.
    const float seconds = Math::Distance(body->Position(), position) / Planar::Safe(_speed);
    _sequence = Sequence::Create(this)
                    .Insert(0, Tween::Move(body, position, seconds).SetEase(Ease::Linear))
                    .SetTimeScale(SpeedScale);
    // Straight above or below, it keeps its facing.
    const Vec3 offset = Math::Flat(position - body->Position());
    const float length = Math::Length(offset);
    if (length <= 0.00001f)
        return;
    const Vec3 heading = offset / length;
    // The turn has its own length, apart from the glide: 90 degrees at a rotation speed of 180
    // take half a second.
    const float turn = Math::Angle(body->Forward(), heading) / Planar::Safe(_rotationSpeed);
    _sequence.Insert(0, Tween::Rotate(body, Math::LookRotation(heading), turn).SetEase(Ease::InSine));
}

} // namespace Pelanor
