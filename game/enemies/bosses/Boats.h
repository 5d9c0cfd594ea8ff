#pragma once

#include "engine/tween/Tween.h"
#include "game/characters/health/HealthComponent.h"
#include "game/enemies/entity/EnemyEntity.h"

namespace Engine {
class ParticleSystem;
}

namespace Pelanor {

class CurrencyCollectible;
namespace Characters::Enemy {
class EnemyTargetDetector;
} // namespace Characters::Enemy
using Characters::Enemy::EnemyTargetDetector;
class NavMeshUltra;

namespace Characters::Enemy {

/// A boss boat with a crew on board, who go down with it.
class BoatBoss : public EnemyEntity, public IHitEffect {
    ENGINE_TYPE(BoatBoss, EnemyEntity)

private:
    void OnCreate() override;

public:
    void OnDeath() override;

private:
    // After the death: the entity adds its enable hook behind its own overrides.
    void OnEnable() override;

public:
    void OnDamage(int damageAmount, int currentHealth, HealthComponent::DamageType damageType, bool isCritical,
                  std::optional<DamageType> weaponDamageType) override;

private:
    /// A crew member killed before the boat sank comes back with it, whole.
    void ReviveCrew();

    std::vector<Ref<EnemyEntity>> m_BoatEnemies;
    Sequence _sinking;
};

/// A fishing boat that spills its catch at every hit, and all of it when it sinks.
class FishermanEntity : public EnemyEntity, public IHitEffect {
    ENGINE_TYPE(FishermanEntity, EnemyEntity)

private:
    void Start() override;

public:
    void OnDeath() override;
    void OnDamage(int damageAmount, int currentHealth, HealthComponent::DamageType damageType, bool isCritical,
                  std::optional<DamageType> weaponDamageType) override;
    /// Fills the catch with the pickups below it.
    void Get();

private:
    void ThrowFish();

    std::vector<Ref<CurrencyCollectible>> m_Fishes;
    OptionalRef<Transform> m_FishesDirectionTransform;
    float m_AngleRange = 180;
    float m_Distance = 5;
    int m_FishDropCountPerAttack = 0;
    OptionalRef<SceneObject> m_PlayerBody;
    OptionalRef<ParticleSystem> m_EngineParticle;
    OptionalRef<ParticleSystem> m_ItemSparkParticle;
    int _fishIndex = 0;
    Sequence _sinking;
};

/// Sails round its patrol points until it has a target, and leaves the fighting to its brain.
class PirateBoatRange : public EnemyEntity, public IHitEffect {
    ENGINE_TYPE(PirateBoatRange, EnemyEntity)

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

public:
    void OnDeath() override;
    void OnDamage(int damageAmount, int currentHealth, HealthComponent::DamageType damageType, bool isCritical,
                  std::optional<DamageType> weaponDamageType) override;

private:
    void NextLeg();
    void OnLegReached();
    /// Points drawn below the boat itself stay behind in its zone, around wherever it spawned.
    void LayOutPatrol();

    OptionalRef<SceneObject> m_EnemyBodyMesh;
    bool m_DelayAtStart = false;
    float m_RestDelay = 0;
    std::vector<Ref<Transform>> m_PatrolPoints;
    Ref<NavMeshUltra> m_NavmeshUltra;
    Ref<EnemyTargetDetector> m_EnemyTargetDetector;
    int _pointIndex = -1;
    float _restDelay = 0;
    bool _isPatrolling = false;
    Tween _legDelay;
    std::vector<std::pair<Ref<Transform>, Vec3>> _authoredPoints;
    Sequence _sinking;
};

} // namespace Characters::Enemy

using Characters::Enemy::BoatBoss;
using Characters::Enemy::FishermanEntity;
using Characters::Enemy::PirateBoatRange;

} // namespace Pelanor
