#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace Characters::Enemy::FSM::Brains {
class EnemyBrain;
}
using Characters::Enemy::FSM::Brains::EnemyBrain;
namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;
namespace Characters::Enemy::Movement {
class EnemyMovement;
} // namespace Characters::Enemy::Movement
using Characters::Enemy::Movement::EnemyMovement;
class EnemyRotation;
class EnemySpawnZone;
namespace Characters::Enemy {
class EnemyTargetDetector;
} // namespace Characters::Enemy
using Characters::Enemy::EnemyTargetDetector;

namespace Characters::Enemy::FSM {

/// The parts of an enemy, as its states see them.
struct EnemyContext {
    virtual ~EnemyContext() = default;
    virtual void Initialize(EnemyBrain& brain);
    /// Any zone may take a pooled enemy, so each spawn looks again.
    void FindZone();

    /// The engine's animator takes parameters by name, so no hash of it is kept.
    std::string m_AnimatorMoveField = "Move";

    Ref<Pelanor::EnemyMovement> EnemyMovement;
    Ref<Pelanor::EnemyRotation> EnemyRotation;
    Ref<Pelanor::EnemyTargetDetector> EnemyTargetDetector;
    Ref<EnemyEntity> SelfEntity;
    /// May be empty.
    Ref<EnemySpawnZone> PreyZone;

    FIELDS(m_AnimatorMoveField)
};

} // namespace Characters::Enemy::FSM
using Characters::Enemy::FSM::EnemyContext;

} // namespace Pelanor
