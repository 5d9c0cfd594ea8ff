#include "engine/content/Register.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/items/merge/ItemMergePanel.h"
#include "game/ui/badges/INotificationBadge.h"
#include "game/ui/badges/NotificationBadgeUI.h"

namespace Pelanor {

// Only content names these, so they need no header.

/// Counts something about the owned items, again whenever they change.
class InventoryBadge : public Component, public INotificationBadge {
    ENGINE_TYPE(InventoryBadge, Component)

public:
    void Initialize() override
    {
        if (std::exchange(IsInitialized, true))
            return;
        ItemInventory::Instance->NewItemEvent.Subscribe(this, &Self::Refresh);
        ItemInventory::Instance->ItemRemovedEvent.Subscribe(this, &Self::Refresh);
        Refresh();
    }

    void Deinitialize() override
    {
        IsInitialized = false;
        ItemInventory::Instance->NewItemEvent.UnsubscribeAll(this);
        ItemInventory::Instance->ItemRemovedEvent.UnsubscribeAll(this);
    }

private:
    virtual int CountWaiting() const = 0;
    void Start() override { Initialize(); }

    void Refresh()
    {
        NumberOfNotification = CountWaiting();
        if (m_NotificationBadgeUI)
            m_NotificationBadgeUI->ShowIfNeeded(NumberOfNotification);
        OnNotificationUpdate.Raise();
    }

    OptionalRef<NotificationBadgeUI> m_NotificationBadgeUI;
};
REGISTER(InventoryBadge, m_NotificationBadgeUI);

class NotificationNewItems : public InventoryBadge {
    ENGINE_TYPE(NotificationNewItems, InventoryBadge)

    int CountWaiting() const override { return ItemInventory::Instance->GetTotalNewItems(); }
};
REGISTER(NotificationNewItems);

class NotificationItemMergeAvailable : public InventoryBadge {
    ENGINE_TYPE(NotificationItemMergeAvailable, InventoryBadge)

    int CountWaiting() const override { return ItemMergePanel::CanMerge() ? 1 : 0; }
};
REGISTER(NotificationItemMergeAvailable);

} // namespace Pelanor
