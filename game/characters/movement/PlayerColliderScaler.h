/*
 * Keeps the authored sizes apart from the two growth factors, so the result depends on the latest
 * factors and not on how many changes came before.
 */
#pragma once

#include "game/Prelude.h"

namespace Engine {
class CapsuleCollider;
class SphereCollider;
} // namespace Engine

namespace Pelanor {

class PlayerEntity;
class WeaponLoadout;

namespace Characters::Player {

class PlayerModelHandler;

/// Grows the crab's body and its sensors with its size and its weapons' reach.
class PlayerColliderScaler : public Component {
    ENGINE_TYPE(PlayerColliderScaler, Component)

    void OnCreate() override;
    void Apply();

    Ref<PlayerEntity> _playerEntity;
    Ref<PlayerModelHandler> _playerModelHandler;
    Ref<WeaponLoadout> _weaponLoadout;
    Ref<CapsuleCollider> m_BodyCapsuleCollider;
    Ref<CapsuleCollider> m_EnemyDetectionCollider;
    Ref<SphereCollider> m_ChaseDetectionCollider;
    Ref<Transform> m_AttackVisualizeTransform;
    Ref<Transform> m_AttackConeTransform;

    struct Sizes {
        float entityRadius, bodyRadius, detectionRadius, chaseRadius;
        Vec3 bodyCenter, detectionCenter, coneScale, markerPosition;
    };

    // Filled once in OnCreate; reading the colliders again later would take in growth already
    // applied.
    Sizes _initial{};
    float _incrementDueToWeapon = 1;
    float _incrementDueToModel = 1;
    // The product of the two factors above, stored even when Apply then stops because it is not
    // positive.
    float _currentIncrementValue = 1;
};

} // namespace Characters::Player

using Characters::Player::PlayerColliderScaler;

} // namespace Pelanor
