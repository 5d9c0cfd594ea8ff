#include "game/characters/movement/PlayerLookAheadPos.h"

#include "engine/content/Register.h"
#include "game/characters/movement/PlayerMovementController.h"

namespace Pelanor {

REGISTER(PlayerLookAheadPos, m_LookAheadMagnitude, m_LookAheadSpeed, m_PlayerMovementController, m_Sphere);

void PlayerLookAheadPos::Start() { LookAheadPoint = GetTransform()->Parent()->Position(); }

void PlayerLookAheadPos::Update()
{
    _hasSeenInput = _hasSeenInput || m_PlayerMovementController->IsMoving();
    if (!_hasSeenInput)
        return;

    const Vec3 ahead =
        GetTransform()->Parent()->Position() + m_PlayerMovementController->Direction * m_LookAheadMagnitude;
    LookAheadPoint = Math::Lerp(LookAheadPoint, ahead, Time::Delta() * m_LookAheadSpeed);
}

} // namespace Pelanor
