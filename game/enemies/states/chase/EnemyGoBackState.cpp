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
    _phase = Phase::Waiting;
    _restTimer = RandomNumber::GetNextRandomNumber(m_RestDurationRange);
    Mover().StopMovement();
    Mover().SetSpeed(Data().m_NormalSpeed);
}

void EnemyGoBackState::Update()
{
    if (_phase == Phase::Waiting) {
        _restTimer -= Time::Delta();
        if (_restTimer <= 0)
            StartGoingBack();
    } else if (_phase == Phase::Walking && Mover().AlmostReachedDestination()) {
        StartFinalPositionAdjustment();
    }
}

void EnemyGoBackState::Exit()
{
    Tween::KillOf(&Body());
    if (_phase != Phase::Home)
        _phase = Phase::Away;
}

void EnemyGoBackState::StartGoingBack()
{
    _phase = Phase::Walking;
    Mover().MoveToPosition(Enemy().InitialPosition);
}

void EnemyGoBackState::StartFinalPositionAdjustment()
{
    constexpr float Seconds = 0.4f;
    _phase = Phase::Settling;
    Mover().StopMovement();
    Tween::Move(&Body(), Helper::ChangeY(Enemy().InitialPosition, Position().y), Seconds);
    Tween::Rotate(&Body(), Enemy().InitialRotation, Seconds).OnComplete(this, [this] { _phase = Phase::Home; });
}

} // namespace Pelanor
