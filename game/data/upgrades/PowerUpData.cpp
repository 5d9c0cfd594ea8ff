/*
 * Loads, raises, saves and resets a power-up's tier, and builds and checks the table of values and
 * prices behind it. Lookups clamp by m_TierCount and then index m_PowerUpStats, so the two must
 * agree; GenerateTiers refills the table from the count, and Validate reports a mismatch.
 */
#include "game/data/upgrades/PowerUpData.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Sprite.h"
#include "framework/save/SaveSystem.h"
#include "game/data/currencies/CurrencyManager.h"

#include <algorithm>

namespace Pelanor {

REGISTER(PowerUpData, m_Icon, m_DisplayName, LocalizedName, m_Key, m_TierCount, m_PowerUpStats, m_PriceDefaultCurrency,
         m_BonusPercentageTiersGenerator, m_PriceTiersGenerator);

// The lower bound is applied last, so a count of 0 gives index 0 and not -1.
int PowerUpData::ClampTier(int tier) const { return std::max(std::min(tier, m_TierCount - 1), 0); }

const PowerUpStat& PowerUpData::GetTier(int tier) const { return m_PowerUpStats.at(ClampTier(tier)); }

void PowerUpData::Upgrade()
{
    if (IsMax())
        return;
    // The tier is raised and saved before the event, so listeners find the new value in both
    // places.
    SaveSystem::SetInt(TierKey(), ++CurrentTier);
    SaveSystem::Save();
    OnTierUpgradeEvent.Raise(CurrentTier);
    AnalyticsController::SendPowerUpBoostEvent(this);
}

void PowerUpData::LoadData() { CurrentTier = SaveSystem::GetInt(TierKey()); }

void PowerUpData::ResetData()
{
    // Only the saved value goes; CurrentTier stays as it is until LoadData.
    if (SaveSystem::HasKey(TierKey()))
        SaveSystem::DeleteKey(TierKey());
}

void PowerUpData::GenerateTiers()
{
    const auto currency = m_PriceDefaultCurrency ? m_PriceDefaultCurrency : CurrencyManager::Instance->MeatCurrency;
    m_PowerUpStats.clear();
    const std::vector<double> values = m_BonusPercentageTiersGenerator.GenerateTiers(m_TierCount);
    const std::vector<double> prices = m_PriceTiersGenerator.GenerateTiers(m_TierCount);
    // Value and price pair up by index; both lists were asked for the same number of tiers.
    for (size_t i = 0; i < values.size(); ++i)
        m_PowerUpStats.push_back({static_cast<float>(values[i]), {currency, Numbers::ToLong(prices[i])}});
}

void PowerUpData::Validate(Problems& problems) const
{
    if (m_TierCount < 1 || Count(m_PowerUpStats) != m_TierCount)
        problems.Error("m_TierCount is {} but the table has {} tiers; run 'pelanor-content tiers'", m_TierCount,
                       m_PowerUpStats.size());
}

} // namespace Pelanor
