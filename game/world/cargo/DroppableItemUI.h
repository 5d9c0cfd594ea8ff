#pragma once

#include "game/world/cargo/OverHeadStatItemUI.h"

namespace Pelanor {

class EnemyEntity;
class EnemyKillRewardBehaviour;

/// Shows over an enemy what it is sure to drop.
class DroppableItemUI : public OverHeadStatItemUI {
    ENGINE_TYPE(DroppableItemUI, OverHeadStatItemUI)

public:
    void UpdateDroppableUI() override;

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<EnemyEntity> _enemyEntity;
    Ref<EnemyKillRewardBehaviour> _enemyKillRewardBehaviour;
};

} // namespace Pelanor
