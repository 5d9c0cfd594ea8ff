/*
 * Declares a badge source that waits for the upgrade system, then recounts and shows its number at
 * currency updates.
 */
#pragma once

#include "game/Prelude.h"
#include "game/ui/badges/INotificationBadge.h"

namespace Pelanor {

class UpgradeSystem;

namespace Notification {

class NotificationBadgeUI;

/// Counts the stat upgrades that the player can afford.
class NotificationUpgradeButton : public Component, public INotificationBadge {
    ENGINE_TYPE(NotificationUpgradeButton, Component)

public:
    void Initialize() override;
    void Deinitialize() override;

private:
    void OnCreate() override;
    void OnDestroy() override { Deinitialize(); }
    // Updates the count and the badge; it does not raise the source's update event.
    void Refresh();

    Ref<NotificationBadgeUI> m_NotificationBadgeUI;
    Ref<UpgradeSystem> m_UpgradeSystem;
};

} // namespace Notification

using Notification::NotificationUpgradeButton;

} // namespace Pelanor
