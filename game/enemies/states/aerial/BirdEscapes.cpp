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

void FlyFleeState::Enter()
{
    _isFlyingCompleted = false;
    const auto flyer = Enemy().GetComponent<WalkFlyMovement>();
    flyer->SetSpeed(Data().m_NormalSpeed);
    flyer->SetFlySpeed(Data().m_AlertedSpeed);
    flyer->SetFlyHeight(m_FlyHeight);
    _destination = GetEscapePosition();
}

std::optional<Vec3> FlyFleeState::GetEscapePosition()
{
    constexpr float Distance = 5;
    if (!HasTarget())
        return {};
    return Position() - DirectionToTarget() * Distance;
}

void FlyFleeState::StartFlying()
{
    if (!_destination)
        return;
    const Vec3 goal = Enemy().InitialPosition + Body().Forward() * m_FlyDistance + Math::Up * m_FlyHeight;
    Enemy().GetComponent<WalkFlyMovement>()->TakeOffAndFlyToPosition(goal, {this, [this] { OnFlyComplete(); }});
    SetMoveAnimation(2);
}

void FlyFleeState::OnFlyComplete()
{
    _isFlyingCompleted = true;
    Enemy().SetCanBeAttacked(true);
    Enemy().m_Health->SetHealthToMaximum();
    Detector().ShortenSphereColliderToAvoidDetection();
    Detector().SetTarget(nullptr);
}

void CrowFleeState::Enter()
{
    Base::Enter();
    _lastTarget = GetCurrentTarget();
    SetScared(true);
    Mover().StopMovement();
    Tween::Delay(WhileCurrent(), RandomNumber::GetNextRandomNumber(m_ScaredDurationRange), [this] { StartRunning(); });
}

void CrowFleeState::Update()
{
    if (_isScared && _lastTarget)
        RotateTowards(_lastTarget->GetTransform()->Position());
    else if (CanNavigate())
        SetMoveAnimation(1 + std::min(1.0f, Enemy().m_Agent->Speed));
}

void CrowFleeState::SetScared(bool scared)
{
    _isScared = scared;
    Enemy().m_Animator->SetBool("Scared", scared);
}

void CrowFleeState::StartRunning()
{
    constexpr float Distance = 6;
    SetScared(false);
    Enemy().SetStunAsDisabledTemporarily(true);
    Mover().SetSpeed(Data().m_AlertedSpeed);
    if (_lastTarget)
        Mover().MoveToPosition(Position() +
                               Planar::Direction(_lastTarget->GetTransform()->Position(), Position()) * Distance);
    Tween::Delay(WhileCurrent(), m_RunDuration, [this] { StartFlying(); });
}

void SeagullFleeState::Enter()
{
    Base::Enter();
    if (_destination)
        Tween::Delay(WhileCurrent(), m_RunDelay, [this] { StartRunning(); });
}

void SeagullFleeState::StartRunning()
{
    Enemy().SetStunAsDisabledTemporarily(true);
    Mover().MoveToPosition(*_destination);
    Tween::Delay(WhileCurrent(), m_InvincibilityStartDelay, [this] { Enemy().SetCanBeAttacked(false); });
    Tween::Delay(WhileCurrent(), m_RunDuration, [this] { StartFlying(); });
}

void EnemyFlyBackState::Enter()
{
    _hasLanded = false;
    const auto onLanded = [this] {
        _hasLanded = true;
        Mover().StopMovement();
    };
    Enemy().GetComponent<WalkFlyMovement>()->FlyAndLandAtPosition(RandomHomePoint(), {this, onLanded});
}

void EnemyFlyAwayBrain::RegisterAllStates()
{
    RegisterState(m_IdleAnimState);
    RegisterState(m_FlyFleeState);
    RegisterState(m_EnemyFlyBackState);
    RegisterStateForCulling(m_IdleAnimState);
}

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
