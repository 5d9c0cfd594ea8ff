/*
 * Tries to unlock a shop tab at the start and again at each XP update until the tab is open.
 */
#include "game/ui/badges/NotificationTab.h"

#include "engine/content/Register.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/shops/screen/Tab.h"
#include "game/ui/badges/NotificationBadgeUI.h"

namespace Pelanor::Notification {

REGISTER(NotificationTab, m_NotificationBadgeUI, m_Tab);

void NotificationTab::Initialize()
{
    // The qualified call stays in this class, so a derived Deinitialize does not run and clear the
    // flag its own Initialize has just set.
    NotificationTab::Deinitialize();
    m_Tab->TryToUnlockIfNeeded();
    if (!m_Tab->IsUnlocked)
        CurrencyManager::Instance->XpCurrency->Update.Subscribe(this, &NotificationTab::OnXpUpdate);
}

void NotificationTab::Deinitialize()
{
    // Also at shutdown, when the currencies may have gone first.
    if (CurrencyManager::Instance && CurrencyManager::Instance->XpCurrency)
        CurrencyManager::Instance->XpCurrency->Update.Unsubscribe(this, &NotificationTab::OnXpUpdate);
}

void NotificationTab::OnXpUpdate()
{
    if (!m_Tab->IsUnlocked)
        m_Tab->TryToUnlockIfNeeded();
}

} // namespace Pelanor::Notification
