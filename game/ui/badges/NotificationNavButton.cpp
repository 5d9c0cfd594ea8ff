/*
 * Sets a count to 1 when a shop section unlocks and back to 0 when the button is clicked or the
 * shop panel has finished hiding, and tells listeners such as a group badge each time.
 */
#include "game/ui/badges/NotificationNavButton.h"

#include "engine/content/Register.h"
#include "framework/ui/UIPanel.h"
#include "game/shops/screen/NavButton.h"

namespace Pelanor::Notification {

REGISTER(NotificationNavButton, m_NavButton, m_ShopUI);

void NotificationNavButton::Initialize()
{
    if (std::exchange(_isInitialized, true))
        return;
    _navButtonUnlocker = GetComponentInParent<INavButtonUnlocker>();
    // The unlocker is looked up among the parents and may be absent; then no unlock event raises
    // the count.
    if (_navButtonUnlocker)
        _navButtonUnlocker->OnUnlock.Subscribe(this, &NotificationNavButton::OnUnlock);
    m_NavButton->OnClick.Subscribe(this, &NotificationNavButton::Hide);
    m_ShopUI->OnHideCompletedEvent.Subscribe(this, &NotificationNavButton::Hide);
}

void NotificationNavButton::Deinitialize()
{
    if (_navButtonUnlocker)
        _navButtonUnlocker->OnUnlock.UnsubscribeAll(this);
    if (m_NavButton)
        m_NavButton->OnClick.UnsubscribeAll(this);
    if (m_ShopUI)
        m_ShopUI->OnHideCompletedEvent.UnsubscribeAll(this);
}

void NotificationNavButton::SetCount(int count)
{
    _numberOfNotification = count;
    OnNotificationUpdate.Raise();
}

} // namespace Pelanor::Notification
