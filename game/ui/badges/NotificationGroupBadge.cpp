#include "game/ui/badges/NotificationGroupBadge.h"

#include "engine/content/Register.h"
#include "game/ui/badges/NotificationBadgeUI.h"

namespace Pelanor {

REGISTER(NotificationGroupBadge, m_NotificationBadgeUI, m_Transforms);

void NotificationGroupBadge::Validate(Problems& problems) const
{
    for (const Ref<Transform>& transform : m_Transforms)
        if (transform && !transform->GetComponent<INotificationBadge>())
            problems.Error("'{}' is no badge source", transform->Name());
}

void NotificationGroupBadge::Initialize()
{
    if (IsInitialized || m_Transforms.empty())
        return;
    IsInitialized = true;
    InitNotificationBadgesList();
    for (const Ref<INotificationBadge>& child : _notificationBadges) {
        child->Initialize();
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
    if (!std::exchange(IsInitialized, false))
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
    if (IsInitialized)
        Refresh();
    else
        Initialize();
}

void NotificationGroupBadge::Refresh()
{
    NumberOfNotification = 0;
    for (const Ref<INotificationBadge>& child : _notificationBadges)
        if (child)
            NumberOfNotification += child->NumberOfNotification;
    if (m_NotificationBadgeUI)
        m_NotificationBadgeUI->ShowIfNeeded(NumberOfNotification);
}

void NotificationGroupBadge::OnChildUpdated()
{
    Refresh();
    OnNotificationUpdate.Raise();
}

} // namespace Pelanor
