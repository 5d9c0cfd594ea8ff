#pragma once

#include <memory>
#include <vector>

namespace Pelanor {

class DroppableItemContainer;

using DropContainers = std::vector<std::shared_ptr<DroppableItemContainer>>;

/// The content of a drop entry that stands for several entries.
class IContainersHolder {
public:
    virtual ~IContainersHolder() = default;

    /// Rolls afresh on every call.
    virtual DropContainers GetContainers() = 0;
};

} // namespace Pelanor
