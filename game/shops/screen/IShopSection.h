#pragma once

#include "game/Prelude.h"
#include "game/chests/IRefreshable.h"

namespace Pelanor {

/// Decides whether a section of the shop shows, and lets it fill itself.
struct IPanelUnlocker {
    virtual ~IPanelUnlocker() = default;

    virtual bool IsUnlocked() const = 0;
    virtual void TryUnlock() = 0;

    /// The section has become available since it was made.
    Event<> OnUnlock;
};

/// A section whose entries run clocks that the shop keeps up to date.
struct IContainsRefreshable {
    virtual ~IContainsRefreshable() = default;

    /// The entries live as long as the catalogue.
    virtual std::vector<IRefreshable*> GetRefreshable() = 0;
};

} // namespace Pelanor
