#include "game/characters/attack/ArmReach.h"

#include "engine/animation/AimRig.h"
#include "engine/content/Register.h"
#include "game/characters/attack/IKArmAttackController.h"
#include "game/enemies/entity/EnemyEntity.h"

namespace Pelanor {

REGISTER(ArmReach, m_Arm, m_ArmRig, m_AimSpeed);

void ArmReach::Update()
{
    const bool attacking = m_Arm->m_IsAttacking;
    // The last target is kept while the arm lowers, so that it does not jump.
    if (attacking && m_Arm->CurrentTarget)
        m_ArmRig->Target = m_Arm->CurrentTarget->GetTransform();
    m_ArmRig->Weight = Math::MoveTowards(m_ArmRig->Weight, attacking ? 1.0f : 0.0f, m_AimSpeed * Time::Delta());
    if (m_ArmRig->Weight == 0)
        m_ArmRig->Target = {};
}

} // namespace Pelanor
