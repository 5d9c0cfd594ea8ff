#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace Dungeon {

/// Where the crab starts in a dungeon.
class DungeonStartPoint : public Component {
    ENGINE_TYPE(DungeonStartPoint, Component)

public:
    static inline Ref<DungeonStartPoint> Instance;

private:
    /// The last one loaded is used.
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Dungeon

using Dungeon::DungeonStartPoint;

} // namespace Pelanor
