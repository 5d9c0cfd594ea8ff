#include "game/ui/toasts/ToasterNotificationUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"

namespace Pelanor {

REGISTER(ToasterNotificationPanel, m_MessageText, m_Duration, HideNotification);
REGISTER(ToasterNotificationUI, m_DelayBetweenNotifications, m_NotificationPanels, ShowNotification);

void ToasterNotificationPanel::Show(std::string message, Action onComplete)
{
    IsShowing = true;
    m_MessageText->SetText(std::move(message));
    OnCompleteCallback = onComplete;
    SetObjectActive(true);
    _expiry.Stop();
    _expiry = CallAfter(m_Duration, &ToasterNotificationPanel::HideNotification);
}

void ToasterNotificationPanel::HideNotification()
{
    if (!std::exchange(IsShowing, false))
        return;
    _expiry.Stop();
    SetObjectActive(false);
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
    m_NotificationPanels[slot]->Show(_messageQueue.front(),
                                     {this, [this, slot] { AddUnique(_availablePanelLists, slot); }});
    _messageQueue.pop_front();
    m_DelayBetweenNotifications.Reset();
}

} // namespace Pelanor
