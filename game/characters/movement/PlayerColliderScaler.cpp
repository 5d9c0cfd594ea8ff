/*
 * Resizes the crab's colliders and attack markers whenever its model or its weapons change. Each
 * event replaces one of two factors, and Apply multiplies them and rebuilds the sizes from those
 * recorded in OnCreate, so repeated events do not pile up.
 */
#include "game/characters/movement/PlayerColliderScaler.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "game/characters/model/PlayerModelHandler.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/characters/weapons/WeaponLoadout.h"

namespace Pelanor::Characters::Player {

REGISTER(PlayerColliderScaler, m_BodyCapsuleCollider, m_EnemyDetectionCollider, m_ChaseDetectionCollider,
         m_AttackVisualizeTransform, m_AttackConeTransform);

void PlayerColliderScaler::OnCreate()
{
    _playerEntity = GetComponent<PlayerEntity>();
    _initial = {
        .entityRadius = _playerEntity->EntityRadius,
        .bodyRadius = m_BodyCapsuleCollider->Radius(),
        .detectionRadius = m_EnemyDetectionCollider->Radius(),
        .chaseRadius = m_ChaseDetectionCollider->Radius(),
        .bodyCenter = m_BodyCapsuleCollider->Center(),
        .detectionCenter = m_EnemyDetectionCollider->Center(),
        .coneScale = m_AttackConeTransform->LocalScale(),
        .markerPosition = m_AttackVisualizeTransform->LocalPosition(),
    };

    _playerModelHandler = GetComponent<PlayerModelHandler>();
    _weaponLoadout = GetComponent<WeaponLoadout>();
    // The handler raises this from its Start, so the subscription has to exist by then.
    _playerModelHandler->OnCurrentModelUpdated.Subscribe(this, [this](float scale) {
        _incrementDueToModel = scale;
        Apply();
    });
    _weaponLoadout->OnLoadoutChanged.Subscribe(this, [this] {
        // The 1 keeps a range of 0 neutral in the product; a range of 0.5 gives 1.5.
        _incrementDueToWeapon = _weaponLoadout->CurrentWeaponRange + 1;
        Apply();
    });
}

void PlayerColliderScaler::Apply()
{
    _currentIncrementValue = _incrementDueToWeapon * _incrementDueToModel;
    const float increment = _currentIncrementValue;
    // A product of zero or less leaves the last sizes in place.
    if (increment <= 0)
        return;

    const Vec3 shift = Math::Forward * (increment * 0.5f);
    // The body's radius grows by addition, the sensors' by multiplication: at an increment of 2, a
    // body radius of 0.5 becomes 2.5 and a detection radius of 4 becomes 8.
    m_BodyCapsuleCollider->SetRadius(_initial.bodyRadius + increment);
    m_BodyCapsuleCollider->SetCenter(_initial.bodyCenter + shift);
    m_EnemyDetectionCollider->SetRadius(_initial.detectionRadius * increment);
    m_EnemyDetectionCollider->SetCenter(_initial.detectionCenter + shift);
    m_ChaseDetectionCollider->SetRadius(_initial.chaseRadius * increment);
    m_AttackConeTransform->SetLocalScale(_initial.coneScale * increment);
    // Twice the radius is the diameter, so the detection radius has to be set before this.
    m_AttackVisualizeTransform->SetLocalScale(2 * m_EnemyDetectionCollider->Radius());
    m_AttackVisualizeTransform->SetLocalPosition(_initial.markerPosition + shift);
    _playerEntity->SetEntityRadius(_initial.entityRadius + increment);
}

} // namespace Pelanor::Characters::Player
