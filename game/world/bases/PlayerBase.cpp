#include "game/world/bases/PlayerBase.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Sprite.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "framework/utilities/VibrationController.h"
#include "game/data/upgrades/StructureInfoSo.h"

namespace Pelanor {

REGISTER(PlayerBase, m_BaseCollider, m_IsDefaultBase, m_SubAreaId, m_TriggerEventLauncher, m_Icon, m_StructureInfo,
         m_PlayerSpawnPosition, m_UnlockedByDefault);

void PlayerBase::Start()
{
    BaseRing::Start();
    IsUnlocked = IsUnlocked || m_UnlockedByDefault;
}

void PlayerBase::DisableBase() { m_BaseCollider->SetEnabled(false); }

void PlayerBase::EnableBase() { m_BaseCollider->SetEnabled(true); }

void PlayerBase::OnTriggerEnter(Collider& other)
{
    if (!IsPlayer(other))
        return;
    SetRingLit(true);
    VibrationController::PlayLightTrigger();
}

void PlayerBase::OnTriggerExit(Collider& other)
{
    if (IsPlayer(other))
        SetRingLit(false);
}

} // namespace Pelanor
