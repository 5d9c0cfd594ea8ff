#pragma once

#include "game/enemies/data/EntityTier.h"
#include "game/enemies/rewards/DroppableItemContainer.h"

namespace Pelanor {

namespace Characters::Enemy {
class EnemyEntityData;
}
using Characters::Enemy::EnemyEntityData;

/// The numbers of one spawn: its kind's, scaled by a tier.
struct EnemyRuntimeData {
    void Initialize(Ref<EnemyEntityData> data, const EntityTier& tier);

    static int GetMaxHealth(Ref<EnemyEntityData> data, const EntityTier& tier);
    static int GetDamage(Ref<EnemyEntityData> data, const EntityTier& tier);
    static DroppableItemContainer CreateRuntimeDrop(const DroppableItemContainer& entry, const EntityTier& tier);
    static float GetDropMultiplier(const DroppableItemContainer& entry, const EntityTier& tier);
    /// Raises the first meat entry only, and leaves its split alone. Dungeons have no such multiplier.
    static void ApplyAreaMeatMultiplier(std::vector<DroppableItemContainer>& drops, int areaNumber);
    /// An entry that holds other entries is replaced by a fresh draw of those.
    void AddRuntimeDrops(const std::vector<DroppableItemContainer>& source, const EntityTier& tier);

    int MaxHealth = 0;
    int Damage = 0;
    std::vector<DroppableItemContainer> DroppableItems;
};

} // namespace Pelanor
