#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace Notification {

/// Counts what waits for the player in one feature. It initialises itself, or a group does, whichever comes first.
struct INotificationBadge {
    virtual ~INotificationBadge() = default;

    /// After a recount.
    Event<> OnNotificationUpdate;
    int NumberOfNotification() const { return _numberOfNotification; }
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;

    /// Every source has one; it is kept here so that no source can forget it.
    bool IsInitialized() const { return _isInitialized; }

protected:
    // Only the source itself writes these; the count is 0 until its first recount.
    int _numberOfNotification = 0;
    bool _isInitialized = false;
};

} // namespace Notification

using Notification::INotificationBadge;

} // namespace Pelanor
