#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace Dungeon {

/// Where the crab starts in a dungeon.
class DungeonStartPoint : public Component {
    ENGINE_TYPE(DungeonStartPoint, Component)

public:
    /// Null when the loaded scenes have none.
    static Ref<DungeonStartPoint> Instance() { return _instance; }

private:
    /// The last one loaded is used.
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<DungeonStartPoint> _instance;
};

} // namespace Dungeon

using Dungeon::DungeonStartPoint;

} // namespace Pelanor
