#pragma once

#include "game/ui/badges/INotificationBadge.h"

namespace Kestra {
namespace UI {
class UIPanel;
}
using UI::UIPanel;
} // namespace Kestra

namespace Pelanor {

class NavButton;

struct INavButtonUnlocker;

namespace Notification {

/// Counts 1 from the moment a shop section unlocks until the player has seen it.
class NotificationNavButton : public Component, public INotificationBadge {
    ENGINE_TYPE(NotificationNavButton, Component)

public:
    void Initialize() override;
    void Deinitialize() override;
    void OnUnlock() { SetCount(1); }
    void Hide() { SetCount(0); }

private:
    void OnCreate() override { Initialize(); }
    void OnDestroy() override { Deinitialize(); }
    void SetCount(int count);

    Ref<NavButton> m_NavButton;
    Ref<UIPanel> m_ShopUI;

    Ref<INavButtonUnlocker> _navButtonUnlocker;
};

} // namespace Notification

using Notification::NotificationNavButton;

} // namespace Pelanor
