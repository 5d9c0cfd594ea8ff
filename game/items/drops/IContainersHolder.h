#pragma once

#include "game/enemies/rewards/DroppableItemContainer.h"

namespace Pelanor {

using DropContainers = std::vector<DroppableItemContainer>;

/// The content of a drop entry that stands for several entries.
class IContainersHolder {
public:
    virtual ~IContainersHolder() = default;

    /// Rolls afresh on every call.
    virtual DropContainers GetContainers() = 0;
};

} // namespace Pelanor
