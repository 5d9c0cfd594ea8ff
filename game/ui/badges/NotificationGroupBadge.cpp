/*
 * Adds up the counts of child badge sources and shows the sum on an optional badge. Initialize
 * finds one source per transform, initializes it and subscribes to its event. A child's event then
 * leads to a new sum and to the group's own event, so nested groups pass a change upwards.
 * Deinitialize keeps the subscriptions; only OnDestroy drops them.
 */
#include "game/ui/badges/NotificationGroupBadge.h"

#include "engine/content/Register.h"
#include "game/ui/badges/NotificationBadgeUI.h"

namespace Pelanor::Notification {

REGISTER(NotificationGroupBadge, m_NotificationBadgeUI, m_Transforms);

void NotificationGroupBadge::Validate(Problems& problems) const
{
    // Reported rather than dropped: with no editor to save the list back, removing it here would only hide the slip.
    for (const Ref<Transform>& transform : m_Transforms)
        if (transform && !transform->GetComponent<INotificationBadge>())
            problems.Error("'{}' is no badge source", transform->Name());
}

void NotificationGroupBadge::Initialize()
{
    // An empty list leaves the flag unset, so a later call still works once the transforms have
    // been filled in.
    if (_isInitialized || m_Transforms.empty())
        return;
    _isInitialized = true;
    InitNotificationBadgesList();
    for (const Ref<INotificationBadge>& child : _notificationBadges) {
        child->Initialize();
        // The subscribed list outlives Deinitialize, so a second Initialize does not add a second
        // handler to the same child.
        if (AddUnique(_subscribedNotificationBadges, child))
            child->OnNotificationUpdate.Subscribe(this, &NotificationGroupBadge::OnChildUpdated);
    }
    Refresh();
}

void NotificationGroupBadge::InitNotificationBadgesList()
{
    _notificationBadges.clear();
    for (const Ref<Transform>& transform : m_Transforms)
        if (const Ref<INotificationBadge> source = transform ? transform->GetComponent<INotificationBadge>() : nullptr)
            _notificationBadges.push_back(source);
}

void NotificationGroupBadge::Deinitialize()
{
    if (!std::exchange(_isInitialized, false))
        return;
    for (const Ref<INotificationBadge>& child : _notificationBadges)
        if (child)
            child->Deinitialize();
}

void NotificationGroupBadge::OnDestroy()
{
    Deinitialize();
    // A child that outlives the group must not call it any more.
    for (const Ref<INotificationBadge>& child : _subscribedNotificationBadges)
        if (child)
            child->OnNotificationUpdate.UnsubscribeAll(this);
    _subscribedNotificationBadges.clear();
}

void NotificationGroupBadge::SetNotificationBadgeUI(Ref<NotificationBadgeUI> notificationBadgeUI)
{
    m_NotificationBadgeUI = notificationBadgeUI;
    if (_isInitialized)
        Refresh();
    else
        Initialize();
}

void NotificationGroupBadge::Refresh()
{
    _numberOfNotification = 0;
    for (const Ref<INotificationBadge>& child : _notificationBadges)
        if (child)
            _numberOfNotification += child->NumberOfNotification();
    if (m_NotificationBadgeUI)
        m_NotificationBadgeUI->ShowIfNeeded(_numberOfNotification);
}

void NotificationGroupBadge::OnChildUpdated()
{
    // The new sum must be stored before the event goes out, because a parent group reads it in its
    // handler.
    Refresh();
    OnNotificationUpdate.Raise();
}

} // namespace Pelanor::Notification
