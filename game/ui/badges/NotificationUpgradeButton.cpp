/*
 * Shows the number of available upgrades and counts again whenever a currency changes, starting
 * once the upgrade system is ready.
 */
#include "game/ui/badges/NotificationUpgradeButton.h"

#include "engine/content/Register.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/progression/upgrades/PlayerUpgradeData.h"
#include "game/progression/upgrades/UpgradeSystem.h"
#include "game/ui/badges/NotificationBadgeUI.h"

namespace Pelanor::Notification {

REGISTER(NotificationUpgradeButton, m_NotificationBadgeUI, m_UpgradeSystem);

void NotificationUpgradeButton::OnCreate()
{
    // A system that is already initialized will not raise its event for this component, so
    // counting starts at once; otherwise the event starts it.
    if (m_UpgradeSystem->IsInitialized)
        Initialize();
    else
        m_UpgradeSystem->OnInitialize.Subscribe(this, &NotificationUpgradeButton::Initialize);
}

// No once-only flag: only the upgrade system's one set-up calls it.
void NotificationUpgradeButton::Initialize()
{
    _isInitialized = true;
    CurrencyManager::Instance->OnCurrencyUpdateEvent.Subscribe(this, &NotificationUpgradeButton::Refresh);
    Refresh();
}

void NotificationUpgradeButton::Deinitialize()
{
    _isInitialized = false;
    // Also at shutdown, when the currency manager may have gone first.
    if (CurrencyManager::Instance)
        CurrencyManager::Instance->OnCurrencyUpdateEvent.UnsubscribeAll(this);
}

void NotificationUpgradeButton::Refresh()
{
    // The number is asked for anew rather than adjusted, so spending and earning are handled
    // alike.
    _numberOfNotification = m_UpgradeSystem->PlayerData()->NoOfAvailableUpgrade();
    m_NotificationBadgeUI->ShowIfNeeded(_numberOfNotification);
}

} // namespace Pelanor::Notification
