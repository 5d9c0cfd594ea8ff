#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// A tab of the shop that opens at a player level.
class Tab : public Component {
    ENGINE_TYPE(Tab, Component)

public:
    // TODO: shop screen: its looks.
    void TryToUnlockIfNeeded();

    int UnlocksAt = 0;
    bool IsUnlocked = false;
    Event<> OnUnlock;
};

} // namespace Pelanor
