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
};

/// An amount of one currency, for real money, for another currency, or free now and then.
class CurrencyPack : public Serializable, public ITimeFastForward, public IRefreshable {
    ENGINE_TYPE(CurrencyPack, Serializable)

public:
    Ref<Engine::Sprite> GetIcon() const;

    // The clock of a free pack, which all packs of its currency share
    std::string KeyToFastForward() const override;
    void Initialize();
    void RefreshValues() override;
    bool IsRefreshNeeded() const { return IsFreePack; }
    int64_t GetRemainingTicks() const;
    void UpdateLastClaim();
    /// The claim tick is read from the save each time, so a skip leaves no copy to refresh.
    void UpdateLastClaimTick(int64_t) override {}
    void ResetData();

    std::string DisplayName;
    LocalizedString LocalizedDisplayName;
    bool m_UseCurrencyIcon = true;
    OptionalRef<Engine::Sprite> Sprite;
    bool IsIAP = false, IsFreePack = false;
    OptionalRef<TimeSpanData> LockFor;
    OptionalRef<IAPItem> m_IAPItem;
    OptionalRef<Currency> PriceCurrency;
    int Price = 0;
    std::shared_ptr<Pelanor::CurrencyRewardData> CurrencyRewardData;

    bool CanClaim = false;
    Event<> OnCanClaimStateChange;

private:
    std::string_view ClaimKey() const;

    bool _isInitialized = false;
    mutable std::string _claimKey;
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

    std::vector<CurrencyPackPtr> m_Data;

private:
    void OnEnable() override;
};

} // namespace Pelanor
