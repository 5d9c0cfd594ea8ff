#pragma once

#include "framework/ui/UIPanel.h"
#include "framework/utilities/Timer.h"
#include "game/Prelude.h"

#include <deque>

namespace Engine {
class Text;
}

namespace Pelanor {

namespace Notification {

/// One place for a toast.
class ToasterNotificationPanel : public Component {
    ENGINE_TYPE(ToasterNotificationPanel, Component)

public:
    void Show(std::string message, Action onComplete);
    /// Takes the message away before its time.
    void HideNotification();

    bool IsShowing() const { return _isShowing; }

private:
    Routine WaitAndComplete();
    void Complete();

    Ref<Text> m_MessageText;
    bool _isShowing = false;
    Action OnCompleteCallback;
    float m_Duration = 3;

    RoutineHandle _expiry;
};

/// Short messages over the game. They wait their turn, and are never dropped.
class ToasterNotificationUI : public UIPanel {
    ENGINE_TYPE(ToasterNotificationUI, UIPanel)

public:
    static inline Ref<ToasterNotificationUI> Instance;

    /// Takes a finished, translated text.
    void ShowNotification(std::string message) { _messageQueue.push_back(std::move(message)); }

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    Timer m_DelayBetweenNotifications;
    std::vector<Ref<ToasterNotificationPanel>> m_NotificationPanels;

    std::deque<std::string> _messageQueue;
    std::deque<int> _availablePanelLists;
};

} // namespace Notification

using Notification::ToasterNotificationPanel;
using Notification::ToasterNotificationUI;

} // namespace Pelanor
