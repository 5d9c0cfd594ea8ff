#pragma once

#include "game/data/ads/DailyAdsHandler.h"

namespace Pelanor {

class Currency;

/// The terms of the offer to revive.
class ReviveSystemData : public Asset, public ICleanupOnExitingPlaymode {
    ENGINE_TYPE(ReviveSystemData, Asset)

public:
    /// Call it before reading the counter; only the first call counts.
    void Initialize();
    bool IsReviveSystemUnlocked() const;

    /// Empty when the settings name none; then there is no paying.
    OptionalRef<Currency> ReviveCurrency() const { return m_ReviveCurrency; }
    int ReviveCurrencyCost() const { return m_ReviveCurrencyCost; }
    float CountdownTime() const { return m_CountdownTime; }
    float InvincibilityDurationAfterRevive() const { return m_InvincibilityDurationAfterRevive; }
    float ReviveHealthPercentage() const { return m_ReviveHealthPercentage; }

    void Validate(Problems& problems) const override { DailyAdsHandler.Validate(problems); }
    void Cleanup() override { _isInitialized = false; }

private:
    void OnEnable() override;

    int m_MinimumLevelRequired = 3;

public:
    Pelanor::DailyAdsHandler DailyAdsHandler;

private:
    OptionalRef<Currency> m_ReviveCurrency;
    int m_ReviveCurrencyCost = 50;
    float m_CountdownTime = 10;
    float m_InvincibilityDurationAfterRevive = 1;
    float m_ReviveHealthPercentage = 0.5f;
    /// Older homes of the counter's settings; the counter's own fields are the ones read.
    int m_MaxDailyReviveAds = 3;
    CustomTimeSpan m_DailyResetInterval;

    bool _isInitialized = false;
};

} // namespace Pelanor
