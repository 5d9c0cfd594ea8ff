#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// Where the crab starts in a dungeon.
class DungeonStartPoint : public Component {
    ENGINE_TYPE(DungeonStartPoint, Component)

public:
    static inline Ref<DungeonStartPoint> Instance;

private:
    void OnCreate() override { Instance = this; }
};

} // namespace Pelanor
