#pragma once

#include "engine/tween/Tween.h"
#include "game/enemies/entity/EnemyEntity.h"

namespace Engine {
class ParticleSystem;
class TailAnimator;
} // namespace Engine

namespace Pelanor {

namespace Characters::Enemy {

/// One hittable part of a tentacled creature; it follows the tail segment of its own name.
class TentacleLegEntity : public EnemyEntity {
    ENGINE_TYPE(TentacleLegEntity, EnemyEntity)

private:
    void Update() override;

public:
    void OnDeath() override;
    void HitEffect() override;
    /// Back on its feet for the creature's next spawn.
    void Revive();

private:
    OptionalPrefab<ParticleSystem> m_HitParticle;

public:
    Ref<Transform> CorrespondingTail;
    Vec3 ProceduralPosition;
};

/// A creature made of parts: its tentacle waves on a procedural tail, and losing any part sinks the whole.
class TentacleParentEntity : public EnemyEntity {
    ENGINE_TYPE(TentacleParentEntity, EnemyEntity)

private:
    void OnEnable() override;
    void Start() override;

public:
    using EnemyEntity::OnDeath;
    /// Any part's death is the whole creature's.
    void OnDeath(Ref<Entity> leg);
    void DeathEffect();
    /// Fills the parts with every leg below it.
    void GetTentacleLegEntities();

private:
    void WireLegs();

    std::vector<Ref<TentacleLegEntity>> m_TentacleLegEntities;
    Ref<TailAnimator> m_Tail;
    OptionalRef<SceneObject> m_HealthBarUI;
    Tween _sinking;
};

} // namespace Characters::Enemy

using Characters::Enemy::TentacleLegEntity;
using Characters::Enemy::TentacleParentEntity;

} // namespace Pelanor
