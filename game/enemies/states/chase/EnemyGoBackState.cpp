/*
 * Brings an enemy home in three steps: a random pause, a walk to the spawn point, and a short
 * tween into the spawn pose. `Update` moves from one step to the next through the flags, and the
 * end of the tween sets the one that `ShouldExitNow` waits for.
 */
#include "game/enemies/states/chase/EnemyGoBackState.h"

#include "engine/content/Register.h"
#include "framework/utilities/Helper.h"
#include "framework/utilities/RandomNumber.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/EnemyMovement.h"

namespace Pelanor {

REGISTER(EnemyGoBackState, m_CanGoBackToInitialPosition, m_RestDurationRange);

void EnemyGoBackState::Enter()
{
    if (!m_CanGoBackToInitialPosition)
        return;
    _destination.reset();
    _waitingToGetBack = true;
    _isDoingFinalPositionAdjustment = false;
    // Left over from the last visit, since `Exit` keeps it; uncleared, it would end the state at
    // once.
    _reachedDestination = false;
    _restTimer = RandomNumber::GetNextRandomNumber(m_RestDurationRange);
    Mover().StopMovement();
    Mover().SetSpeed(Data().m_NormalSpeed);
}

void EnemyGoBackState::Update()
{
    if (!m_CanGoBackToInitialPosition || _isDoingFinalPositionAdjustment)
        return;
    if (_waitingToGetBack) {
        if (_restTimer > 0)
            _restTimer -= Time::Delta();
        // Tested again after the countdown, so the frame that uses up the pause also starts the
        // walk.
        if (_restTimer > 0)
            return;
        _waitingToGetBack = false;
        StartGoingBack();
    }
    if (_destination && Mover().AlmostReachedDestination())
        StartFinalPositionAdjustment();
}

void EnemyGoBackState::Exit()
{
    // Otherwise a settling tween could go on moving the body under the next state.
    Tween::KillOf(&Body());
    _waitingToGetBack = false;
    _destination.reset();
    _isDoingFinalPositionAdjustment = false;
}

void EnemyGoBackState::StartGoingBack()
{
    _destination = Enemy().InitialPosition;
    Mover().MoveToPosition(*_destination);
}

void EnemyGoBackState::StartFinalPositionAdjustment()
{
    constexpr float Seconds = 0.4f;
    // Makes `Update` return early, so the tweens are not started again on each frame.
    _isDoingFinalPositionAdjustment = true;
    Mover().StopMovement();
    // Keeps the current height and corrects only the horizontal offset.
    Tween::Move(&Body(), Helper::ChangeY(Enemy().InitialPosition, Position().y), Seconds);
    Tween::Rotate(&Body(), Math::ToEuler(Enemy().InitialRotation), Seconds, RotateMode::Shortest)
        .OnComplete(this, [this] {
            _isDoingFinalPositionAdjustment = false;
            _reachedDestination = true;
        });
}

} // namespace Pelanor
