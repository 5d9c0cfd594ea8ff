#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// The balances and the rarer pearls both unfold in the HUD's top right corner, one over the other: the one that
/// opens folds the other away.
struct HudDropDown {
    /// Raised with the drop-down that opens.
    static inline Event<const Component*> Opened;
};

} // namespace Pelanor
