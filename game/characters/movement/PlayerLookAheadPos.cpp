/*
 * Eases a point toward a spot ahead of the parent, in the steering direction. Until the first
 * movement input the point stays where the parent started.
 */
#include "game/characters/movement/PlayerLookAheadPos.h"

#include "engine/content/Register.h"
#include "game/characters/movement/PlayerMovementController.h"

namespace Pelanor::Characters::Player {

REGISTER(PlayerLookAheadPos, m_LookAheadMagnitude, m_LookAheadSpeed, m_PlayerMovementController, m_Sphere);

void PlayerLookAheadPos::Start() { _lookAheadPos = LookAheadPoint = GetTransform()->Parent()->Position(); }

void PlayerLookAheadPos::Update()
{
    _hasSeenInput = _hasSeenInput || m_PlayerMovementController->IsMoving();
    if (!_hasSeenInput)
        return;

    _lookAheadPos = GetTransform()->Parent()->Position() + m_PlayerMovementController->Direction * m_LookAheadMagnitude;
    // Covers a share of the remaining gap: at 0.02 seconds and speed 5, a tenth.
    LookAheadPoint = Math::Lerp(LookAheadPoint, _lookAheadPos, Time::Delta() * m_LookAheadSpeed);
}

} // namespace Pelanor::Characters::Player
