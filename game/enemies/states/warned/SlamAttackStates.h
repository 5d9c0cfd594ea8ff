#pragma once

#include "engine/audio/SoundName.h"
#include "game/enemies/states/warned/WarnedAttackState.h"

namespace Engine {
class ParticleSystem;
}

namespace Pelanor {

class ColliderExpansion;
namespace Characters {
class Entity;
}
using Characters::Entity;
class MovingHitboxBase;
class MovingHitboxCollider;
class MovingHitboxColliders;

/// A warned clip that opens hitbox windows, each of which can hurt the crab once.
class SlamAttackState : public StretchingConeAttackState {
    ENGINE_TYPE(SlamAttackState, StretchingConeAttackState)

protected:
    void RegisterForAnimEvents() override;
    void Enter() override;
    void Exit() override;
    virtual Ref<MovingHitboxBase> Hitbox() const = 0;
    void OnEntityCollidedWithHitBox(Ref<Entity> entity);

private:
    SoundName m_AttackSfx;
    bool _alreadyHitPlayer = false;
};

/// The tentacle's slam, whose hitbox stretches along it.
class TentacleAttackState : public SlamAttackState {
    ENGINE_TYPE(TentacleAttackState, SlamAttackState)

public:
    void Initialize(EnemyContext& context) override;

private:
    void RegisterForAnimEvents() override;
    void Exit() override;
    Ref<MovingHitboxBase> Hitbox() const override;

    Ref<MovingHitboxColliders> m_MovingHitboxCollider;
    Ref<ColliderExpansion> m_ColliderExpansion;
};

namespace Characters::Enemy::FSM::States {

/// One wide sweep, for a whole multiple of the enemy's damage.
class TelegraphedSweepAttackState : public GrowingConeAttackState {
    ENGINE_TYPE(TelegraphedSweepAttackState, GrowingConeAttackState)

public:
    void Initialize(EnemyContext& context) override;

private:
    void RegisterForAnimEvents() override;
    void Enter() override;
    void Exit() override;
    void OnEntityCollidedWithHitBox(Ref<Entity> entity);

    Ref<MovingHitboxCollider> m_MovingHitboxCollider;
    int m_SweepDamageMultiplier = 2;
    OptionalRef<ParticleSystem> m_SlashParticleSystem;
    SoundName m_AttackSfx;
    bool _alreadyHitPlayer = false;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::TelegraphedSweepAttackState;

} // namespace Pelanor
