/*
 * Runs a base's ring: trigger events only choose a target colour, and Update fades the renderer
 * towards it frame by frame.
 */
#include "game/world/bases/PlayerBase.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "framework/utilities/VibrationController.h"
#include "game/data/upgrades/StructureInfoSo.h"
#include "game/world/bases/BaseRing.h"

namespace Pelanor {

REGISTER(PlayerBase, m_NormalColor, m_InColor, m_DashedLine, m_BaseCollider, m_IsDefaultBase, m_SubAreaId,
         m_TriggerEventLauncher, m_Icon, m_StructureInfo, m_PlayerSpawnPosition, m_UnlockedByDefault);

void PlayerBase::Start()
{
    // Update dereferences this renderer without a test, so the dashed line must carry one.
    _renderer = BaseRing::FindRenderer(*m_DashedLine);
    _targetColor = m_NormalColor;
    // An unlock made before Start is kept; the default can only add one, not take it away.
    IsUnlocked = IsUnlocked || m_UnlockedByDefault;
    BaseRing::StartRotation(m_DashedLine);
}

void PlayerBase::Update() { BaseRing::FadeTowards(*_renderer, _targetColor); }

// Only the collider goes off; the ring keeps turning and fading.
void PlayerBase::DisableBase() { m_BaseCollider->SetEnabled(false); }

void PlayerBase::EnableBase() { m_BaseCollider->SetEnabled(true); }

void PlayerBase::OnTriggerEnter(Collider& other)
{
    // Other colliders neither recolour the ring nor cause a vibration.
    if (!BaseRing::IsPlayer(other))
        return;
    _targetColor = m_InColor;
    VibrationController::PlayLightTrigger();
}

void PlayerBase::OnTriggerExit(Collider& other)
{
    if (BaseRing::IsPlayer(other))
        _targetColor = m_NormalColor;
}

} // namespace Pelanor
