/*
 * Runs two idle behaviours. EnemyIdleState wanders: its Update picks a destination, moves there
 * through the Mover, and on arrival or timeout stops and perhaps rests before the next wander.
 * Destination, _isWandering and _restTimer together tell which phase it is in. IdleAnimState stays
 * put and switches the animator's idle variant on a timer.
 */
#include "game/enemies/states/idle/EnemyIdleState.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "framework/utilities/RandomNumber.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/world/zones/EnemySpawnZone.h"

namespace Pelanor {

REGISTER(EnemyIdleState, CanWander, m_WanderOrigin, m_WanderDistance, m_WonderingRange, m_RestProbability,
         m_RestDurationRange);
REGISTER(IdleAnimState, m_ChangeIdleDelay, m_TotalIdleAnimations);

void EnemyIdleState::Enter()
{
    _wanderingTimer = 0;
    _restTimer = NotResting;
    StopMovement(false);
    _frameOffset = Random::Range(_updateFrequency / 2, _updateFrequency);
    Mover().SetSpeed(Data().m_NormalSpeed);
}

void EnemyIdleState::Update()
{
    if (Time::FrameCount() % _updateFrequency != _frameOffset)
        return;
    // Makes up for the skipped frames: at 0.02 s a frame and a frequency of 5, each step counts
    // 0.1 s.
    const float step = Time::Delta() * static_cast<float>(_updateFrequency);
    // Any negative value means not resting, so a rest ends by itself once the countdown passes
    // zero.
    if (_restTimer >= 0) {
        _restTimer -= step;
    } else if (CanWanderNow()) {
        StartWandering();
    } else if (_isWandering) {
        _wanderingTimer += step;
        if (ShouldWonderingStopNow())
            StopMovement(true);
    }
}

void EnemyIdleState::StartWandering()
{
    Destination = GetRandomDestination();
    // Nothing else is set on failure, and the empty Destination lets CanWanderNow pass again on a
    // later update.
    if (!Destination)
        return;
    _wanderingDuration = RandomNumber::GetNextRandomNumber(m_WonderingRange);
    _isWandering = true;
    MoveToPosition(*Destination);
}

void EnemyIdleState::MoveToPosition(Vec3 point)
{
    Destination = point;
    Mover().MoveToPosition(point);
}

std::optional<Vec3> EnemyIdleState::GetRandomDestination()
{
    // One placed without a zone wanders about its spawn point instead.
    if (m_WanderOrigin == WanderOrigin::PreyZone && Context->PreyZone)
        return Context->PreyZone->GetRandomPos();
    // A distance of 5 gives offsets from -2.5 to 2.5 on x and z.
    const float reach = m_WanderDistance / 2;
    return Enemy().InitialPosition + Vec3{Random::Range(-reach, reach), 0, Random::Range(-reach, reach)};
}

bool EnemyIdleState::ShouldWonderingStopNow()
{
    return _wanderingTimer >= _wanderingDuration || Mover().AlmostReachedDestination();
}

void EnemyIdleState::StopMovement(bool rollForRest)
{
    _wanderingTimer = 0;
    _isWandering = false;
    Destination.reset();
    Mover().StopMovement();
    if (rollForRest && RandomNumber::CheckProbability(m_RestProbability))
        _restTimer = RandomNumber::GetNextRandomNumber(m_RestDurationRange);
}

void IdleAnimState::Enter()
{
    Show(0);
    _idleTimer = 0;
}

void IdleAnimState::Update()
{
    _idleTimer += Time::Delta();
    if (_idleTimer < m_ChangeIdleDelay)
        return;
    StartRandomIdleAnimationFrequency();
    _idleTimer = 0;
}

void IdleAnimState::StartRandomIdleAnimationFrequency()
{
    // A variant other than 0 goes back to 0 first, so two of the other clips never follow each
    // other directly.
    _lastIdleId = _lastIdleId != 0 ? 0 : Random::Range(0, m_TotalIdleAnimations);
    Show(_lastIdleId);
}

void IdleAnimState::Show(int variant) const { Enemy().m_Animator->SetInt(IdleHash, variant); }

} // namespace Pelanor
