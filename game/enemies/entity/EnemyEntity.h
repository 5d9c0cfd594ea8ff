#pragma once

#include "engine/audio/SoundName.h"
#include "game/characters/Entity.h"
#include "game/characters/pickups/ICollectibleProvider.h"
#include "game/enemies/data/EnemyRuntimeData.h"

namespace Engine {
class Animator;
struct NavAreaMask;
} // namespace Engine

namespace Pelanor {

class Area;
namespace Characters::Enemy::FSM::Brains {
class EnemyBrain;
}
using Characters::Enemy::FSM::Brains::EnemyBrain;
class EnemyKillRewardBehaviour;
class HealthBarUIEntity;
class IKnockbackable;
class PoolReleaser;
namespace Utilities {
class QuestTargetIndicator;
} // namespace Utilities
using Utilities::QuestTargetIndicator;

namespace Characters::Enemy {

/// A pooled creature that the crab can hunt. What it does is up to the brain beside it.
class EnemyEntity : public Entity, public ICollectibleProvider {
    ENGINE_TYPE(EnemyEntity, Entity)

protected:
    void OnCreate() override;

public:
    // A spawner places it, registers it with the monitor, applies a tier and then marks it as spawned.
    /// Without an area it keeps the number that it had.
    void SetAsSpawned(Ref<Area> area);
    void ResetForSpawn();
    void ApplyRuntimeTier(const EntityTier& tier) { RuntimeData.Initialize(m_EnemyData, tier); }
    void SetSpawnArea(Ref<Area> area);

    bool TakeDamageFromEntity(Ref<Entity> attackingEntity, int damageAmount, HealthComponent::DamageType damageType,
                              bool isCritical = false, std::optional<DamageType> weaponDamageType = {}) override;
    void OnDeath() override;
    /// Back to the pool at once, with no events, records or rewards.
    void DespawnWithoutDeath();
    void PoolRelease();

    /// A duration of 0 leaves it to the stun state.
    bool TryApplyStun(float duration);
    /// Until the brain next changes state.
    void SetStunAsDisabledTemporarily(bool disabled);

    void SetAsPlayerTarget(bool isTarget);
    void SetHealthBarVisibilitySuppressed(bool suppressed);
    void ShowQuestTargetIndicator(bool show);
    void SetCanBeAttacked(bool canBeAttacked) { CanBeAttacked = canBeAttacked; }
    void SetFlyingEntityState(bool flying) { m_IsFlyingEntity = flying; }
    void SetAnimationToIdle();
    bool TryGetKnockbackable(Ref<IKnockbackable>& knockbackable) const
    {
        knockbackable = _knockbackable;
        return static_cast<bool>(knockbackable);
    }
    void CopyEntityData(const EnemyEntity& other);

    /// The ground that its agent may use; all of it without an agent.
    NavAreaMask Areas() const;
    Vec3 FarthestReachablePoint(Vec3 goal, float sampleRadius = 1) const;
    /// For dashes, jumps and flights, which move the body themselves.
    void SuspendAgent();
    /// Puts a suspended agent back where the body now is.
    void RestoreAgent();

    std::string CollectibleProviderName() const override { return EntityName; }

protected:
    void OnEnable() override;

public:
    OptionalRef<PoolReleaser> m_PoolReleaser;
    Ref<EnemyEntityData> m_EnemyData;
    Ref<Animator> m_Animator;
    OptionalRef<SceneObject> m_Mesh;
    OptionalRef<Collider> m_Collider;
    SoundName m_GetHitSfx;
    bool m_IsFlyingEntity = false;
    bool m_RequiresPreciseHitBox = false;

    EnemyRuntimeData RuntimeData;
    int Damage() const { return RuntimeData.Damage; }
    /// While false, other characters' hits are refused; damage over time still hurts.
    bool CanBeAttacked = true;
    bool IsPlayerTarget = false;
    bool IsGettingAttacked = false;
    int AreaNumber = 0;
    Ref<EnemyKillRewardBehaviour> KillRewardBehaviour;

private:
    Ref<HealthBarUIEntity> _healthBarUIEntity;
    Ref<QuestTargetIndicator> _questTargetIndicator;
    Ref<IKnockbackable> _knockbackable;
    Ref<EnemyBrain> _enemyBrain;

public:
    Event<> OnSpawned;
    /// The animator's parameter for the walking speed. The engine's animator takes parameters by name, not by hash.
    static constexpr std::string_view Move = "Move";
};

} // namespace Characters::Enemy
using Characters::Enemy::EnemyEntity;

} // namespace Pelanor
