/*
 * Joins the authored settings of a shop chest, such as price, key and ad limit, with the running
 * state of its ad window. The settings are plain fields; the running state is a start tick in
 * memory, mirrored in the save under keys made from the asset's name. `RefreshValues` moves the
 * state on, and the events let views follow it.
 */
#pragma once

#include "engine/text/LocalizedString.h"
#include "game/Prelude.h"
#include "game/chests/IRefreshable.h"
#include "game/data/time/CustomTimeSpan.h"
#include "game/data/time/ITimeFastForward.h"
#include "game/shops/ads/RVAdID.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Pelanor {

class ChestConfig;
class Currency;

/// A chest that the shop sells, and the window in which ads may open it for free.
class ShopChestData : public Asset, public ITimeFastForward, public IRefreshable {
    ENGINE_TYPE(ShopChestData, Asset)

public:
    void Initialize();
    void ResetData();
    // Raises the event and nothing more; paying and granting are left to the caller.
    void InvokeChestOpenedEvent() const { OnChestOpened.Raise(); }

    // The ad window

    bool IsRefreshNeeded() const { return m_HasRv; }
    void RefreshValues() override;
    int64_t GetRemainingTicks() const;
    void UpdateLastClaim();
    int AdWatched() const;
    void SetAdWatched(int count);

    const std::string& ChestKey() const;
    const std::string& LastClaimKey() const;
    const std::string& ADWatchedKey() const;
    std::string KeyToFastForward() const override { return LastClaimKey(); }
    // Changes the tick in memory alone: it writes no save, and `RemainingTicks` follows at the
    // next refresh.
    void UpdateLastClaimTick(int64_t lastClaimTick) override { _lastClaimTick = lastClaimTick; }

    OptionalRef<Sprite> m_Icon;
    std::string m_ChestName;
    LocalizedString LocalizedChestName;
    OptionalRef<ChestConfig> m_ChestConfig;

    bool m_HasRv = false;
    CustomTimeSpan m_CustomTimeSpan;
    RVAdID m_AdID = RVAdID::None;
    int m_PerDayAdLimit = 0;

    OptionalRef<Currency> m_CostCurrency;
    int m_CostAmount = 0;
    bool m_CanOpen10X = false;
    int m_10XCostAmount = 0;
    bool m_HasKey = false;
    OptionalRef<Currency> m_KeyCurrency;

    /// As of the last refresh.
    int64_t RemainingTicks = 0;

    Event<> OnTimerReset;
    Event<> OnAdWatchedValueChanged;
    Event<> OnChestOpened;

private:
    // Built on first use.
    mutable std::string _chestKey, _lastClaimKey, _adWatchedKey;
    // Zero until a start is read or set, which counts as a window long past.
    int64_t _lastClaimTick = 0;
};

} // namespace Pelanor
