/*
 * Holds the settings of the revive offer and prepares its ad counter once, on the first call to
 * Initialize.
 */
#include "game/data/ads/ReviveSystemData.h"

#include "engine/content/Register.h"
#include "game/data/currencies/Currency.h"
#include "game/data/levels/PlayerLevelManager.h"

namespace Pelanor {

REGISTER(ReviveSystemData, m_MinimumLevelRequired, DailyAdsHandler, m_ReviveCurrency, m_ReviveCurrencyCost,
         m_CountdownTime, m_InvincibilityDurationAfterRevive, m_ReviveHealthPercentage, m_MaxDailyReviveAds,
         m_DailyResetInterval);

void ReviveSystemData::OnEnable()
{
    CleanUpOnExitingPlayModeExtensionMethods::RegisterForCleanupOnExitingPlayMode(*this);
}

void ReviveSystemData::Initialize()
{
    if (std::exchange(_isInitialized, true))
        return;
    // Loads the key and the saved values, so it must precede the check, which would otherwise
    // judge the period by a start tick of zero and clear the count.
    DailyAdsHandler.Initialize("ReviveSystem");
    DailyAdsHandler.RegisterForFastForwardCallback();
    DailyAdsHandler.CheckForDailyReset();
}

bool ReviveSystemData::IsReviveSystemUnlocked() const
{
    return PlayerLevelManager::Instance->CurrentPlayerXPLevel() >= m_MinimumLevelRequired;
}

} // namespace Pelanor
