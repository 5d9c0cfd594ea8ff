#pragma once

#include "game/Prelude.h"
#include "game/enemies/rewards/DroppableItemContainer.h"

namespace Pelanor {

namespace Characters {
class Entity;
}
using Characters::Entity;

/// On a prey zone: makes one kill, once in the whole game, drop something extra.
class ForceDropRewardBasedOnKillCount : public Component {
    ENGINE_TYPE(ForceDropRewardBasedOnKillCount, Component)

    static constexpr int Spent = -1;

    void OnCreate() override;
    void OnEntityDied(Ref<Entity> entity);
    std::string SaveKey() const { return "preyzone_kill_" + GetSceneObject()->Id(); }

    std::vector<DroppableItemContainer> m_DroppableItemContainers;
    /// Without its upper end.
    Vec2i m_KillRange;

    int _currentKillCount = 0;
    int _targetKillCount = 0;
};

} // namespace Pelanor
