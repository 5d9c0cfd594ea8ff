#include "engine/content/Register.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/items/merge/ItemMergePanel.h"
#include "game/ui/badges/INotificationBadge.h"
#include "game/ui/badges/NotificationBadgeUI.h"

namespace Pelanor::Notification {

// Only content names these, so they need no header.

/// Counts the owned items still marked new; only its group shows the number.
class NotificationNewItems : public Component, public INotificationBadge {
    ENGINE_TYPE(NotificationNewItems, Component)

public:
    void Initialize() override
    {
        if (std::exchange(_isInitialized, true))
            return;
        ItemInventory::Instance->NewItemEvent.Subscribe(this, &NotificationNewItems::Refresh);
        Refresh();
    }

    void Deinitialize() override
    {
        _isInitialized = false;
        ItemInventory::Instance->NewItemEvent.UnsubscribeAll(this);
    }

private:
    void OnCreate() override { Initialize(); }
    void OnDestroy() override { Deinitialize(); }

    void Refresh()
    {
        _numberOfNotification = ItemInventory::Instance->GetTotalNewItems();
        OnNotificationUpdate.Raise();
    }
};
REGISTER(NotificationNewItems);

/// 1 while three owned items could be merged.
class NotificationItemMergeAvailable : public Component, public INotificationBadge {
    ENGINE_TYPE(NotificationItemMergeAvailable, Component)

public:
    void Initialize() override
    {
        if (std::exchange(_isInitialized, true))
            return;
        ItemInventory::Instance->ItemAddedEvent.Subscribe(this, [this](auto&&) { Refresh(true); });
        ItemInventory::Instance->ItemRemovedEvent.Subscribe(this, [this](auto&&) { Refresh(true); });
        Refresh(false);
    }

    void Deinitialize() override
    {
        _isInitialized = false;
        ItemInventory::Instance->ItemAddedEvent.UnsubscribeAll(this);
        ItemInventory::Instance->ItemRemovedEvent.UnsubscribeAll(this);
    }

private:
    void Start() override { Initialize(); }
    void OnDestroy() override { Deinitialize(); }

    /// Only a change is announced: the group reads the first count when it sets itself up.
    void Refresh(bool announce)
    {
        _numberOfNotification = ItemMergePanel::CanMerge() ? 1 : 0;
        if (m_NotificationBadgeUI)
            m_NotificationBadgeUI->ShowIfNeeded(_numberOfNotification);
        if (announce)
            OnNotificationUpdate.Raise();
    }

    OptionalRef<NotificationBadgeUI> m_NotificationBadgeUI;
};
REGISTER(NotificationItemMergeAvailable, m_NotificationBadgeUI);

} // namespace Pelanor::Notification
