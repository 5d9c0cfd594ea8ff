#pragma once

#include "game/Prelude.h"

#include <optional>

namespace Pelanor {

namespace Utilities {

/// Marks a place where a reward that falls into the world may land.
class WorldRewardItemDropPosition : public Component {
    ENGINE_TYPE(WorldRewardItemDropPosition, Component)

    void Start() override;
};

class WorldRewardItemDropPositionManager : public Component {
    ENGINE_TYPE(WorldRewardItemDropPositionManager, Component)

public:
    static inline Ref<WorldRewardItemDropPositionManager> Instance;

    void AddDropPosition(Ref<WorldRewardItemDropPosition> point) { _dropPositions.push_back(point); }
    /// It is an error if the level has points, but none that near.
    bool GetClosestDropPosition(Vec3 origin, int maxDistance, Vec3& dropPosition) const;

private:
    void OnCreate() override { Instance = this; }

    std::vector<Ref<WorldRewardItemDropPosition>> _dropPositions;
};

} // namespace Utilities

using Utilities::WorldRewardItemDropPosition;
using Utilities::WorldRewardItemDropPositionManager;

} // namespace Pelanor
