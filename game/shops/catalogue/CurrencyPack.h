#pragma once

#include "engine/text/LocalizedString.h"
#include "game/chests/IRefreshable.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/data/stats/UpgradeStatTierData.h"
#include "game/data/time/CustomTimeSpan.h"
#include "game/data/time/ITimeFastForward.h"
#include "game/shops/purchases/IAPItem.h"

namespace Pelanor {

/// A duration that several packs share.
class TimeSpanData : public Asset, public CustomTimeSpan {
    ENGINE_TYPE(TimeSpanData, Asset)

public:
    /// For checking a duration by eye.
    void PrintTimeSpan() const;
};

/// An amount of one currency, for real money, for another currency, or free now and then.
class CurrencyPack : public Serializable, public ITimeFastForward, public IRefreshable {
    ENGINE_TYPE(CurrencyPack, Serializable)

public:
    Ref<Engine::Sprite> GetIcon() const;

    /// "Pack_" and the reward's currency name; packs of one currency share it, and with it their clock.
    const std::string& Key() const;
    const std::string& LastClaimKey() const;
    std::string KeyToFastForward() const override { return LastClaimKey(); }
    void Initialize();
    void RefreshValues() override;
    bool IsRefreshNeeded() const { return IsFreePack; }
    int64_t GetRemainingTicks() const;
    void UpdateLastClaim();
    /// The time skip has already saved the moved tick.
    void UpdateLastClaimTick(int64_t tick) override { _lastClaimTick = tick; }
    void ResetData();

    const OptionalRef<Pelanor::IAPItem>& IAPItem() const { return m_IAPItem; }
    void OnPurchased() const;
    void InitializePurchase();
    void DeinitializePurchase();

    // Read-only by agreement: the content files store these names, and an accessor cannot share a field's name.
    std::string DisplayName;
    LocalizedString LocalizedDisplayName;
    bool m_UseCurrencyIcon = true;
    OptionalRef<Engine::Sprite> Sprite;
    bool IsIAP = false, IsFreePack = false;
    bool CanClaim = false;
    OptionalRef<TimeSpanData> LockFor;

private:
    OptionalRef<Pelanor::IAPItem> m_IAPItem;

public:
    OptionalRef<Currency> PriceCurrency;
    int Price = 0;
    std::shared_ptr<Pelanor::CurrencyRewardData> CurrencyRewardData;

private:
    mutable std::string _key;

public:
    /// Negative once a free pack can be claimed.
    int64_t RemainingTicks = 0;

private:
    mutable std::string _lastClaimKey;
    int64_t _lastClaimTick = 0;
    bool _isInitialized = false;

public:
    Event<> OnCanClaimStateChange;
};

using CurrencyPackPtr = std::shared_ptr<CurrencyPack>;

/// Keep it in rising order of amount.
class CurrencyPacksList : public Asset {
    ENGINE_TYPE(CurrencyPacksList, Asset)

public:
    /// Lets the developer's time skips move the free packs' clocks.
    void Initialize();
    std::vector<CurrencyPackPtr> PacksOf(Ref<Currency> currency) const;
    /// The first that covers what is missing, or else the currency's last; null when it has none.
    CurrencyPackPtr GetCheapestNeededPack(const PriceInfo& price) const;
    void ResetTimes();

    std::vector<CurrencyPackPtr> m_Data;

private:
    void OnEnable() override;
};

} // namespace Pelanor
