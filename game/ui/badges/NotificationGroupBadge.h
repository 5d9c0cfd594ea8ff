#pragma once

#include "game/ui/badges/INotificationBadge.h"

namespace Pelanor {

namespace Notification {

class NotificationBadgeUI;

/// Sums other sources, groups too. With no transforms it waits for a screen to give it some.
class NotificationGroupBadge : public Component, public INotificationBadge {
    ENGINE_TYPE(NotificationGroupBadge, Component)

public:
    void Initialize() override;
    void Deinitialize() override;
    void SetNotificationBadgeUI(Ref<NotificationBadgeUI> notificationBadgeUI);
    /// Sums and shows, without raising the event.
    void Refresh();

    void Validate(Problems& problems) const override;

private:
    void OnCreate() override { Initialize(); }
    void OnDestroy() override;

    void InitNotificationBadgesList();
    void OnChildUpdated();

    OptionalRef<NotificationBadgeUI> m_NotificationBadgeUI;

public:
    /// Each gives its first source.
    std::vector<OptionalRef<Transform>> m_Transforms;

private:
    std::vector<Ref<INotificationBadge>> _notificationBadges;
    std::vector<Ref<INotificationBadge>> _subscribedNotificationBadges;
};

} // namespace Notification

using Notification::NotificationGroupBadge;

} // namespace Pelanor
