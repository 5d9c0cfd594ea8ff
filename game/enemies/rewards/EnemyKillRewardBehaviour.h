#pragma once

#include "game/enemies/rewards/DroppableItemContainer.h"

namespace Pelanor {

class DroppableItemUI;
namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;
namespace Characters {
class Entity;
}
using Characters::Entity;

/// Drops an enemy's loot when it dies.
class EnemyKillRewardBehaviour : public Component {
    ENGINE_TYPE(EnemyKillRewardBehaviour, Component)

public:
    /// The entries of the current spawn: the enemy's own run-time list.
    std::vector<DroppableItemContainer>& DroppableItemList() const;
    void OnSpawned();
    void OnDeath(Ref<Entity> entity);
    /// Drops one entry from here. The provider given is ignored: it is always the enemy.
    void ProcessDroppableItem(DroppableItemContainer& entry, Ref<ICollectibleProvider> provider,
                              std::string_view uniqueId);
    void SetExtraDroppableItem(DroppableItemContainer entry);
    /// Whatever the chance.
    bool WillDropThisCurrency(Ref<Currency> currency) const;
    void HandleMeatMultiplier();

private:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdatePreview();

    Ref<EnemyEntity> _enemyEntity;

public:
    /// Degrees, around the direction away from the crab.
    float AngleRange = 220;
    Vec2 Distance{2, 3};
    float m_MeatDropYOffset = 0;
    /// One more entry, which some zones add. It has no item by default.
    DroppableItemContainer ExtraDroppableItemContainer;

private:
    Ref<DroppableItemUI> _droppableItemUI;
};

} // namespace Pelanor
