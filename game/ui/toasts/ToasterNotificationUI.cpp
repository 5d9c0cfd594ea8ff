/*
 * Feeds queued messages to a set of toast panels, one at a time and with a delay between them.
 * Update gives the oldest message to the slot at the head of the free list and restarts the delay.
 * The panel shows the message until its time is up or it is hidden, then goes off and runs the
 * callback that puts its slot back on the free list.
 */
#include "game/ui/toasts/ToasterNotificationUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"

namespace Pelanor::Notification {

REGISTER(ToasterNotificationPanel, m_MessageText, m_Duration, HideNotification);
REGISTER(ToasterNotificationUI, m_DelayBetweenNotifications, m_NotificationPanels, ShowNotification);

void ToasterNotificationPanel::Show(std::string message, Action onComplete)
{
    _isShowing = true;
    m_MessageText->SetText(std::move(message));
    OnCompleteCallback = onComplete;
    SetObjectActive(true);
    _expiry = StartRoutine(WaitAndComplete());
}

Routine ToasterNotificationPanel::WaitAndComplete()
{
    co_await Seconds(m_Duration);
    // The flag lets just one of the timeout and HideNotification finish a message, so its callback
    // runs once.
    if (std::exchange(_isShowing, false))
        Complete();
}

void ToasterNotificationPanel::HideNotification()
{
    if (std::exchange(_isShowing, false))
        Complete();
}

void ToasterNotificationPanel::Complete()
{
    // Going off ends the wait, so an early hide leaves no timer behind.
    SetObjectActive(false);
    // Cleared before the call, so that a callback which shows a new message here keeps that message's callback.
    std::exchange(OnCompleteCallback, nullptr)();
}

void ToasterNotificationUI::OnCreate()
{
    Instance = this;
    UIPanel::OnCreate();
    for (int slot = 0; slot < Count(m_NotificationPanels); ++slot) {
        m_NotificationPanels[slot]->SetObjectActive(false);
        _availablePanelLists.push_back(slot);
    }
}

void ToasterNotificationUI::Start()
{
    UIPanel::Start();
    PlayShow();
}

void ToasterNotificationUI::Update()
{
    if (m_DelayBetweenNotifications.Wait() || _messageQueue.empty() || _availablePanelLists.empty())
        return;
    const int slot = _availablePanelLists.front();
    _availablePanelLists.pop_front();
    // AddUnique keeps a slot from standing twice in the free list, which would hand one panel to
    // two messages.
    m_NotificationPanels[slot]->Show(_messageQueue.front(),
                                     {this, [this, slot] { AddUnique(_availablePanelLists, slot); }});
    _messageQueue.pop_front();
    m_DelayBetweenNotifications.Reset();
}

} // namespace Pelanor::Notification
