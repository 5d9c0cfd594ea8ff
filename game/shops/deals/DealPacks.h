#pragma once

#include "game/chests/IRefreshable.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/data/time/ITimeFastForward.h"
#include "game/shops/ads/RVAdID.h"

namespace Engine {
class Sprite;
}

namespace Pelanor {

class TimeSpanData;

/// An amount of one currency, free or for an ad, that locks for a while after each claim.
class DealPackData : public Serializable, public ITimeFastForward, public IRefreshable {
    ENGINE_TYPE(DealPackData, Serializable)

public:
    /// Deals of one currency share it.
    std::string Key() const;
    std::string LastClaimKey() const { return Key() + "LastClaimed"; }
    std::string KeyToFastForward() const override { return LastClaimKey(); }
    std::string DisplayName() const;
    std::string GetLocalizedName() const;
    Ref<Engine::Sprite> GetIcon() const;

    void Initialize();
    /// Only while it is in the selection.
    void RefreshValues() override;
    int64_t GetRemainingTicks() const;
    void UpdateLastClaim();
    void UpdateLastClaimTick(int64_t tick) override { _lastClaimTick = tick; }
    bool IsRefreshNeeded() const { return true; }
    void ResetData();

    bool HasAd = false;
    RVAdID AdId = RVAdID::None;
    OptionalRef<TimeSpanData> LockFor;
    bool m_UseCurrencyIcon = false;
    OptionalRef<Engine::Sprite> m_Sprite;
    std::shared_ptr<Pelanor::CurrencyRewardData> CurrencyRewardData;

    bool IsActiveDeal = false;
    bool CanClaim = false;
    /// Negative once it can be claimed.
    int64_t RemainingTicks = 0;
    Event<> OnCanClaimStateChange;

private:
    std::string _displayName;
    int64_t _lastClaimTick = 0;
    bool _isInitialized = false;
};

using DealPackPtr = std::shared_ptr<DealPackData>;

/// The deals that the shop offers: some always, the rest drawn from a pool, more of them at higher levels.
class DealPacksList : public Asset {
    ENGINE_TYPE(DealPacksList, Asset)

public:
    static constexpr std::string_view SELECTED_DEALS_KEY = "SelectedDealPacksKeys";

    int CurrentDealsCount() const;
    bool IsAvailable() const;
    /// Drawn first when empty; a read from a listener of the change that drew it gets the list as it is.
    const std::vector<DealPackPtr>& SelectedDeals();
    void Initialize();
    void LoadOrGenerateSelection();
    void GenerateNewSelection();
    void OnPlayerLevelledUp(int level);
    DealPackPtr GetDealByKey(std::string_view key) const;
    void SaveSelection(const std::vector<std::string>& keys) const;
    void ResetData();
    void ForceRegenerate();
    std::vector<DealPackPtr> AllDeals() const;

    int m_PartialUnlockLevel = 3;
    int m_PartialUnlockDeals = 3;
    int m_FullUnlockLevel = 6;
    int m_FullUnlockDeals = 6;
    std::vector<DealPackPtr> m_MandatoryDeals;
    std::vector<DealPackPtr> m_OtherDeals;

    Event<> OnSelectedDealsChanged;

private:
    std::vector<DealPackPtr> _selectedDeals;
    bool _announcingSelection = false;
};

} // namespace Pelanor
