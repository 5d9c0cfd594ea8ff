#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// Whether the crab carries a main-quest item on its back.
class PlayerBackpackSystem : public Component {
    ENGINE_TYPE(PlayerBackpackSystem, Component)

public:
    /// Clearing it this way raises nothing.
    void SetHasItemBack(bool state);
    void DropItem();

    bool HasItemOnBack = false;
    Event<> OnReceivedCallback;
    Event<> OnDropCallback;
};

} // namespace Pelanor
