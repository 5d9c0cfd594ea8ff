#pragma once

#include "game/Prelude.h"
#include "game/chests/IRefreshable.h"

namespace Pelanor {

/// Decides whether a section of the shop shows, and lets it fill itself.
struct IPanelUnlocker {
    virtual ~IPanelUnlocker() = default;

    /// The section has become available since it was made.
    Event<> OnUnlock;

    virtual void TryUnlock() = 0;
};

/// A section whose entries run clocks that the shop keeps up to date.
struct IContainsRefreshable {
    virtual ~IContainsRefreshable() = default;

    /// The entries live as long as the catalogue.
    virtual std::vector<IRefreshable*> GetRefreshable() = 0;
};

} // namespace Pelanor
