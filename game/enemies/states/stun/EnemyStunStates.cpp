/*
 * Roots an enemy for a given or random time, then refuses another stun until the cooldown has
 * passed. A duration handed to SetStunDuration before entry is kept by Enter, which rolls one only
 * when none is set; Exit stamps the end time and clears the rest, so a duration serves one visit.
 */
#include "game/enemies/states/stun/EnemyStunStates.h"

#include "engine/content/Register.h"
#include "framework/utilities/RandomNumber.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/enemies/movement/EnemyMovement.h"

namespace Pelanor {

REGISTER(EnemyBaseStunState, m_AllowStunEffect);
REGISTER(EnemyGroundedStunState, m_StunDurationRange, m_StunCooldown, m_StunResistance);

bool EnemyGroundedStunState::CanStartStun(bool& resisted)
{
    resisted = false;
    if (!m_AllowStunEffect || _isAlreadyStunned || Time::Now() < _lastStunEndTime + m_StunCooldown)
        return false;
    // The roll comes last, so `resisted` is true only when nothing else stood in the way.
    resisted = RandomNumber::CheckProbability(m_StunResistance);
    return !resisted;
}

float EnemyGroundedStunState::GetCurrentStunDuration() const
{
    // Before a duration is known this gives the middle of the range: 4.5 for 4 to 5.
    return _currentStunDuration > 0 ? _currentStunDuration : (m_StunDurationRange.x + m_StunDurationRange.y) / 2;
}

void EnemyGroundedStunState::Enter()
{
    _canExitImmediately = false;
    _stunTimer = 0;
    if (!m_AllowStunEffect) {
        _canExitImmediately = true;
        return;
    }
    _isAlreadyStunned = true;
    if (_currentStunDuration <= 0)
        _currentStunDuration = RandomNumber::GetNextRandomNumber(m_StunDurationRange);
    Mover().SetSpeed(0);
    Mover().StopMovement();
}

void EnemyGroundedStunState::Update()
{
    if (_isAlreadyStunned)
        _stunTimer += Time::Delta();
}

void EnemyGroundedStunState::Exit()
{
    // A visit entered while stunning was off never set this flag, and so starts no cooldown.
    if (_isAlreadyStunned)
        _lastStunEndTime = Time::Now();
    ClearStun();
    Mover().SetSpeed(Data().m_NormalSpeed);
}

void EnemyGroundedStunState::ResetStunRuntime()
{
    ClearStun();
    // Far enough back that the default cooldown of 8 is over at time 0 (-100 + 8 = -92).
    _lastStunEndTime = LongAgo;
}

void EnemyGroundedStunState::ClearStun()
{
    _isAlreadyStunned = _canExitImmediately = false;
    _stunTimer = _currentStunDuration = 0;
}

} // namespace Pelanor
