#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// Counts what waits for the player in one feature. It initialises itself, or a group does, whichever comes first.
struct INotificationBadge {
    virtual ~INotificationBadge() = default;

    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;

    /// After a recount.
    Event<> OnNotificationUpdate;
    /// Only the source itself writes these.
    int NumberOfNotification = 0;
    bool IsInitialized = false;
};

} // namespace Pelanor
