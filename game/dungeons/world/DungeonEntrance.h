#pragma once

#include "game/world/structures/PlayerInteractionStructure.h"

namespace Pelanor {

namespace Data {
class DungeonLevel;
}
using Data::DungeonLevel;

namespace Dungeon {

/// Where a dungeon is discovered and first entered, and where the crab comes out again.
class DungeonEntrance : public PlayerInteractionStructure {
    ENGINE_TYPE(DungeonEntrance, PlayerInteractionStructure)

public:
    static Ref<DungeonEntrance> Find(Ref<DungeonLevel> dungeon);
    Ref<DungeonLevel> Dungeon() const { return m_Dungeon; }
    Ref<Transform> ExitPoint() const { return m_ExitPoint; }

    void Validate(Problems& problems) const override;

private:
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnPlayerEntered(Ref<SceneObject> trigger, Ref<Collider> other) override;
    void OnPlayerExited(Ref<SceneObject> trigger, Ref<Collider> other) override;
    void OnInteractButtonClick() override;

private:
    /// Gives the registered dungeon, or none with an error.
    Ref<DungeonLevel> Discover() const;

    static inline std::vector<Ref<DungeonEntrance>> Loaded;

    OptionalRef<DungeonLevel> m_Dungeon;
    OptionalRef<Transform> m_ExitPoint;

    std::vector<Ref<Collider>> _playerCollidersInside;
};

} // namespace Dungeon

using Dungeon::DungeonEntrance;

} // namespace Pelanor
