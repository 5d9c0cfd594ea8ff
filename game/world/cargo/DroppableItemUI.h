#pragma once

#include "game/world/cargo/OverHeadStatItemUI.h"

namespace Pelanor {

namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;
class EnemyKillRewardBehaviour;
namespace Characters::Enemy {
class DroppableItemContainer;
}
using Characters::Enemy::DroppableItemContainer;

/// Shows over an enemy what it is sure to drop.
class DroppableItemUI : public OverHeadStatItemUI {
    ENGINE_TYPE(DroppableItemUI, OverHeadStatItemUI)

public:
    void UpdateDroppableUI() override;
    /// Fills that slot with the entry's kind and amount.
    void InitializeDroppableItem(int index, const DroppableItemContainer& entry);
    using OverHeadStatItemUI::InitializeDroppableItem;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnOwnerDied();

    Ref<EnemyEntity> _enemyEntity;
    Ref<EnemyKillRewardBehaviour> _enemyKillRewardBehaviour;
};

} // namespace Pelanor
