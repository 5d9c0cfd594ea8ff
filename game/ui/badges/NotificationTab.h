#pragma once

#include "game/ui/badges/INotificationBadge.h"

namespace Pelanor {

class Tab;

namespace Notification {

class NotificationBadgeUI;

/// The base of the shop tabs' sources. It counts nothing itself, but unlocks its tab as the level rises.
class NotificationTab : public Component, public INotificationBadge {
    ENGINE_TYPE(NotificationTab, Component)

public:
    void Initialize() override;
    void Deinitialize() override;
    virtual void Refresh() { OnNotificationUpdate.Raise(); }

private:
    void OnCreate() override { Initialize(); }
    void OnDestroy() override { Deinitialize(); }

protected:
    OptionalRef<NotificationBadgeUI> m_NotificationBadgeUI;
    Ref<Tab> m_Tab;

private:
    void OnXpUpdate();
};

} // namespace Notification

using Notification::NotificationTab;

} // namespace Pelanor
