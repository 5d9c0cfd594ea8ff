#pragma once

#include "game/ui/badges/INotificationBadge.h"
#include "game/ui/badges/NotificationBadgeUI.h"

namespace Pelanor {

namespace Notification {

/// A badge source on an object of its own: it binds when made, lets go when destroyed, and shows its count on its
/// badge.
class BadgeSource : public Component, public INotificationBadge {
    ENGINE_TYPE(BadgeSource, Component)

public:
    void Initialize() final
    {
        if (!std::exchange(_isInitialized, true))
            Bind();
    }
    void Deinitialize() final
    {
        if (std::exchange(_isInitialized, false))
            Unbind();
    }

protected:
    /// Subscribes to what it counts, and counts once.
    virtual void Bind() = 0;
    virtual void Unbind() = 0;

    /// Keeps the count and shows it on the badge; `announce` also tells the group.
    void Show(const Ref<NotificationBadgeUI>& badge, int count, bool announce)
    {
        _numberOfNotification = count;
        if (badge)
            badge->ShowIfNeeded(count);
        if (announce)
            OnNotificationUpdate.Raise();
    }

    /// Moves `held` on to `next`: the owner stops hearing the old subject's event and hears the new one's.
    template<class Pointer, class Subject, class Owner>
    static void Follow(Pointer& held, Pointer next, Event<> Subject::* event, Owner* owner, void (Owner::*changed)())
    {
        if (held)
            ((*held).*event).UnsubscribeAll(owner);
        held = std::move(next);
        if (held)
            ((*held).*event).Subscribe(owner, changed);
    }

private:
    void OnCreate() override { Initialize(); }
    void OnDestroy() override { Deinitialize(); }
};

} // namespace Notification

using Notification::BadgeSource;

} // namespace Pelanor
