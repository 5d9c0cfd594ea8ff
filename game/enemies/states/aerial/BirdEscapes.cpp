/*
 * Runs the escape of a ground bird: it flees on foot, takes off, flies away, then flies back and
 * lands. The shared flee state sets the speeds and an escape point on entry, and its crow and
 * seagull versions time the run in Update and call StartFlying when it is over. The end of that
 * flight heals the bird, drops its target and marks the state as finished, which lets the brain
 * move on to the flight back. Landing in turn finishes that state and returns the brain to idle.
 */
#include "game/enemies/states/aerial/BirdEscapes.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "engine/tween/Tween.h"
#include "framework/utilities/RandomNumber.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/enemies/movement/FlightMovers.h"
#include "game/enemies/movement/Planar.h"
#include "game/enemies/senses/EnemyTargetDetector.h"

namespace Pelanor {

REGISTER(FlyFleeState, m_FlyDistance, m_FlyHeight);
REGISTER(CrowFleeState, m_ScaredDurationRange, m_RunDuration);
REGISTER(SeagullFleeState, m_RunDelay, m_RunDuration, m_InvincibilityStartDelay);
REGISTER(EnemyFlyBackState);
REGISTER(EnemyFlyAwayBrain, m_IdleAnimState, m_FlyFleeState, m_EnemyFlyBackState);

void FlyFleeState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    // The member has the same name as its type, so the type has to be qualified here.
    WalkFlyMovement = Enemy().GetComponent<Pelanor::WalkFlyMovement>();
}

void FlyFleeState::Enter()
{
    _isFlying = false;
    _isFlyingCompleted = false;
    _destination.reset();
    WalkFlyMovement->SetSpeed(Data().m_NormalSpeed);
    WalkFlyMovement->SetFlySpeed(Data().m_AlertedSpeed);
    WalkFlyMovement->SetFlyHeight(m_FlyHeight);
    // Comes from the target at the moment of entry and is not updated as the crab moves.
    _destination = GetEscapePosition();
}

void FlyFleeState::Exit()
{
    _isFlying = false;
    _destination.reset();
}

std::optional<Vec3> FlyFleeState::GetEscapePosition()
{
    constexpr float Distance = 5;
    if (!HasTarget())
        return {};
    // Five units straight away from the target. The seagull runs to this point, while StartFlying
    // only tests that there is one.
    return Position() - DirectionToTarget() * Distance;
}

void FlyFleeState::StartFlying()
{
    if (!_destination)
        return;
    // Measured from the spawn point, not from where the run ended: spawned at the origin and
    // facing along z, the defaults give a goal 15 along z and 7 up.
    const Vec3 goal = Enemy().InitialPosition + Body().Forward() * m_FlyDistance + Math::Up * m_FlyHeight;
    WalkFlyMovement->TakeOffAndFlyToPosition(goal, {this, [this] { OnFlyComplete(); }});
    _isFlying = true;
    SetMoveAnimation(2);
}

void FlyFleeState::OnFlyComplete()
{
    _isFlying = false;
    _isFlyingCompleted = true;
    // Lifts the protection that the seagull's run switches on.
    Enemy().SetCanBeAttacked(true);
    Enemy().m_Health->SetHealthToMaximum();
    Detector().ShortenSphereColliderToAvoidDetection();
    // The flee state can be entered only with a target, so the bird must notice a crab again
    // before its next escape.
    Detector().SetTarget(nullptr);
}

void CrowFleeState::Enter()
{
    Base::Enter();
    _isScared = _hasStartedRunning = false;
    _scaredTimer = _runTimer = 0;
    // Kept for the whole visit, so the crow can go on facing and fleeing this crab even if the
    // detector loses it.
    _lastTarget = GetCurrentTarget();
    _scaredDuration = RandomNumber::GetNextRandomNumber(m_ScaredDurationRange);
    SetScared(true);
    Mover().StopMovement();
}

void CrowFleeState::Update()
{
    if (_isScared) {
        _scaredTimer += Time::Delta();
        if (_lastTarget)
            RotateTowards(_lastTarget->GetTransform()->Position());
        if (_scaredTimer >= _scaredDuration)
            SetScared(false);
    } else if (!_hasStartedRunning) {
        if (!Enemy().IsDead)
            StartRunning();
    } else if (!_isFlying) {
        _runTimer += Time::Delta();
        // Blends with the agent's speed: 0.4 gives 1.4, and 1 or more gives 2, the value the
        // flight uses.
        if (Enemy().m_Animator && Enemy().m_Animator->IsEnabled())
            SetMoveAnimation(1 + std::min(1.0f, Enemy().m_Agent->Speed));
        if (_runTimer >= m_RunDuration)
            StartFlying();
    }
}

void CrowFleeState::Exit()
{
    Base::Exit();
    // Clears the animator's bool too, in case the crow is taken out of the state in mid-fright.
    SetScared(false);
    _lastTarget = nullptr;
    _hasStartedRunning = false;
    _runTimer = 0;
}

void CrowFleeState::SetScared(bool scared)
{
    _isScared = scared;
    Enemy().m_Animator->SetBool(Scared, scared);
}

void CrowFleeState::StartRunning()
{
    constexpr float Distance = 6;
    _hasStartedRunning = true;
    Enemy().SetStunAsDisabledTemporarily(true);
    _runTimer = 0;
    Mover().SetSpeed(Data().m_AlertedSpeed);
    // The direction runs from the crab to the crow, so it points away. Without a crab no move is
    // ordered, but the run timer still counts towards take-off.
    if (_lastTarget)
        Mover().MoveToPosition(Position() +
                               Planar::Direction(_lastTarget->GetTransform()->Position(), Position()) * Distance);
}

void SeagullFleeState::Enter()
{
    Base::Enter();
    _hasStartedRunning = _isInvincibilitySet = _isInvokeScheduled = false;
    // The timer counts up to zero before the run. This value holds it back when there is no escape
    // point; otherwise it starts at minus the delay, so -0.5 means half a second's wait.
    _runTimer = -99999;
    if (_destination)
        _runTimer = -m_RunDelay;
}

void SeagullFleeState::Update()
{
    _runTimer += Time::Delta();
    if (_runTimer >= 0 && !_hasStartedRunning && !_isFlying && !Enemy().IsDead && _destination) {
        Enemy().SetStunAsDisabledTemporarily(true);
        WalkFlyMovement->MoveToPosition(*_destination);
        _hasStartedRunning = true;
        // From here the timer measures the run itself. With the defaults the seagull can no longer
        // be attacked 1 second into it, and takes off at 2.
        _runTimer = 0;
    }
    if (_hasStartedRunning && !_isInvincibilitySet && _runTimer >= m_InvincibilityStartDelay) {
        Enemy().SetCanBeAttacked(false);
        _isInvincibilitySet = true;
    }
    if (_hasStartedRunning && !_isFlying && _runTimer >= m_RunDuration)
        StartFlying();
}

void SeagullFleeState::Exit()
{
    Base::Exit();
    _hasStartedRunning = false;
}

void EnemyFlyBackState::Initialize(EnemyContext& context)
{
    Base::Initialize(context);
    _walkFlyMovement = Enemy().GetComponent<WalkFlyMovement>();
}

void EnemyFlyBackState::Enter()
{
    // Both flags are set before the flight is ordered, so a landing reported at once would not be
    // overwritten.
    _isFlying = true;
    _hasLanded = false;
    const auto onLanded = [this] {
        _isFlying = false;
        // This alone lets the state end, so the brain stays here until the bird is down.
        _hasLanded = true;
        Mover().StopMovement();
        SetMoveAnimation(0);
    };
    // Without a zone it lands where it was spawned.
    _walkFlyMovement->FlyAndLandAtPosition(RandomHomePoint(), {this, onLanded});
}

void EnemyFlyBackState::Exit()
{
    _isFlying = false;
    _hasLanded = false;
}

void EnemyFlyAwayBrain::RegisterAllStates()
{
    RegisterState(m_IdleAnimState);
    RegisterState(m_FlyFleeState);
    RegisterState(m_EnemyFlyBackState);
    // Of the three states, only idle is registered for culling as well.
    RegisterStateForCulling(m_IdleAnimState);
}

// Goes round in one direction: idle to flee when there is a target, flee to flight back when the
// flight is done, and back to idle after landing. A crab met on the way back does not restart the
// escape from here.
bool EnemyFlyAwayBrain::CheckForTransition()
{
    if (Base::CheckForTransition())
        return true;
    if (IsIn(m_IdleAnimState))
        return m_FlyFleeState->CanTransitionTo() && ChangeTo(m_FlyFleeState.get());
    if (HasFinished(m_FlyFleeState))
        return ChangeTo(m_EnemyFlyBackState.get());
    return HasFinished(m_EnemyFlyBackState) && ChangeTo(m_IdleAnimState.get());
}

} // namespace Pelanor
