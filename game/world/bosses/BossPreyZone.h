#pragma once

#include "game/data/keys/SaveSystemKeyFwd.h"
#include "game/enemies/data/EntityTier.h"
#include "game/world/zones/PreyZone.h"

namespace Engine {
class VirtualCamera;
} // namespace Engine

namespace Kestra {
namespace Utilities {
class TriggerEventLauncher;
}
using Utilities::TriggerEventLauncher;
} // namespace Kestra

namespace Pelanor {

class BossResummonHandler;
class CurrencyRewardData;
namespace Characters::Enemy {
class DroppableItemContainer;
}
using Characters::Enemy::DroppableItemContainer;
namespace Characters::Enemy {
class EnemyEntityData;
}
using Characters::Enemy::EnemyEntityData;
class ReviveHandler;

/// A timed zone that remembers its boss's defeats, gives an item for the first, and lets it be summoned again.
class BossPreyZone : public PreyZone {
    ENGINE_TYPE(BossPreyZone, PreyZone)

public:
    bool HasBossBeenKilled() const;
    Ref<VirtualCamera> BossIntroCamera() const { return m_BossIntroCamera; }

    bool CanOfferReSummon() const;
    /// False while a boss lives.
    bool TrySummonTier(const EntityTier& tier);
    /// What a boss of the tier would drop; each is null when there is none of it, and both without a tier.
    void GetResummonRewardPreview(const EntityTier* tier, std::shared_ptr<CurrencyRewardData>& meatReward,
                                  std::shared_ptr<CurrencyRewardData>& gemReward) const;
    static bool IsResummonRewardDrop(const DroppableItemContainer& drop);

public:
    void OnEntityDied(Ref<Entity> entity) override;
    void OnAllEntitiesDeath() override;

protected:
    void ConfigureSpawnedEntity(Ref<EnemyEntity> enemyEntity) override;
    bool CanSpawnReadyTimedUnits() const override { return _summonedBossCount == 0; }

private:
    void Start() override;
    void OnDestroy() override;

    void OnPlayerRespawn(bool isRevive);
    void GrantFirstKillItem();
    int AreaNumber() const;

    OptionalRef<SaveSystemBoolKey> m_SaveSystemBoolKey;
    OptionalRef<ICollectibleItemData> m_FirstTimeKillRewardItem;
    OptionalRef<VirtualCamera> m_BossIntroCamera;
    Ref<TriggerEventLauncher> m_IntroTriggerEventLauncher, m_OutroTriggerEventLauncher;
    OptionalRef<BossResummonHandler> m_ResummonHandler;

public:
    Ref<EnemyEntityData> BossData;
    Event<> OnBossAreaEnterEvent;
    Event<> OnBossAreaExitEvent;

private:
    int _summonedBossCount = 0;
    std::optional<EntityTier> _pendingSpawnTier;
    Ref<ReviveHandler> _reviveHandler;
};

} // namespace Pelanor
