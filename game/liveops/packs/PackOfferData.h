#pragma once

#include "framework/singletons/ResetTasks.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/data/time/CustomTimeSpan.h"
#include "game/data/time/ITimeFastForward.h"

namespace Pelanor {

class IAPItem;
namespace Data {
class PackOfferData;
}

namespace UI {

/// The shown and hidden lengths of a recurring offer, and the time left in the shown part.
struct RepeatTimeData {
    virtual ~RepeatTimeData() = default;
    virtual void ResetRemainingTicks() { RemainingTicks = -1; }
    void TriggerOfferStateChanged() const { OnOfferStateChanged.Raise(); }

    CustomTimeSpan Duration;
    /// Only tells the data editor to grey out the interval.
    bool HideIntervalInInspector = false;
    CustomTimeSpan Interval;
    /// -1 while hidden, stopped or not yet computed.
    int64_t RemainingTicks = -1;
    Event<> OnOfferStateChanged;

    FIELDS(Duration, HideIntervalInInspector, Interval)
};

/// The clock of a pack offer: cycle n begins at the saved start plus n times duration and interval.
struct AdOfferRepeatTimeData : RepeatTimeData {
    /// Reads the saved start and cycle once; a missing or unreadable start becomes now.
    void Initialize(std::string_view unlockedAtKey, std::string_view cycleKey);
    void UpdateRemainingTicks(std::string_view unlockedAtKey, std::string_view cycleKey, Data::PackOfferData& offer);
    /// The next update reads the saved start again.
    void ResetData() { _isInitialized = false; }
    int64_t UnlockAtTick = 0;

    int _lastCycle = 0;
    bool _isInitialized = false;

    FIELDS(Duration, HideIntervalInInspector, Interval)
};

} // namespace UI

using UI::AdOfferRepeatTimeData;
using UI::RepeatTimeData;

namespace Data {

/// A recurring window in which the game offers a pack. Its state is saved under keys made of the asset's name.
class PackOfferData : public Asset, public ITimeFastForward, public ICleanupOnExitingPlaymode {
    ENGINE_TYPE(PackOfferData, Asset)

public:
    /// Recomputes the clock and the availability, at most once a second of unscaled time; raises the clock's
    /// `OnOfferStateChanged` when availability flips.
    void RefreshValue();

    bool IsUnlocked();
    void SetIsUnlocked(bool unlocked) { SetAsUnlocked(unlocked); }
    void SetAsUnlocked(bool unlocked);

    AdOfferRepeatTimeData& RepeatTimeData() { return m_RepeatTimeData; }
    const std::string& CurrentCycleKey();
    const std::string& UnlockedKey();
    const std::string& UnlockedAtKey();
    /// Restarts the clock so that cycle 0 begins at that tick.
    void ResetRepeatTimer(int64_t unlockAtTick);

    std::string KeyToFastForward() const override { return Name() + " Unlocked At Time Key"; }
    void UpdateLastClaimTick(int64_t tick) override { m_RepeatTimeData.UnlockAtTick = tick; }

    virtual bool IsRewardAvailable() = 0;
    virtual bool StopsAfterFirstDuration() { return false; }
    virtual bool CanShowAsStartingPopup();

protected:
    void OnEnable() override;

public:
    /// The developer reset: locked, clock not started.
    virtual void ResetData();
    /// A new cycle of the clock has begun.
    virtual void OnCircleChanged() {}
    void Cleanup() override;

protected:
    AdOfferRepeatTimeData m_RepeatTimeData;

public:
    bool IsOfferAvailable = false;

private:
    std::string _currentCycleKey, _unlockedKey, _unlockedAtKey;
    bool _isUnlockedInitialized = false;
    bool _isUnlocked = false;
    float _lastUpdatedTickAt = 0;
};

/// A pack sold once in the store.
class IAPPackOfferData : public PackOfferData {
    ENGINE_TYPE(IAPPackOfferData, PackOfferData)

public:
    Ref<Pelanor::IAPItem> IAPItem() const { return m_IAPItem; }
    const std::string& PurchasedKey();
    bool IsPurchased();
    void SetPackAsPurchased();

    bool IsRewardAvailable() override { return !IsPurchased(); }
    void ResetData() override;

protected:
    Ref<Pelanor::IAPItem> m_IAPItem;

private:
    std::optional<bool> _isPurchased;
    std::string _purchasedKey;
};

/// Currency rewards claimed one after another, again in every cycle: the first free, the others for ads.
class MovieNightOfferData : public PackOfferData {
    ENGINE_TYPE(MovieNightOfferData, PackOfferData)

public:
    /// How many of this cycle's rewards are claimed; an unreadable saved value counts as none.
    int CurrentRewardIndex();
    void SetCurrentRewardIndex(int index);
    const std::string& CurrentRewardIndexKey();
    /// Null when nothing is left in this cycle.
    std::shared_ptr<CurrencyRewardData> GetNextReward();
    void ResetRewardsData();

    bool IsRewardAvailable() override;
    void OnCircleChanged() override { ResetRewardsData(); }
    void ResetData() override;
    void Validate(Problems& problems) const override;

    std::vector<std::shared_ptr<CurrencyRewardData>> Rewards;

private:
    std::string _currentRewardIndexKey;
};

/// The smaller timer that the shop's special packs carry.
struct OfferTimerData : ITimeFastForward {
    std::string UnlockedAtKey() const { return m_UniqKey + "Unlocked At Time"; }
    std::string CurrentCycleKey() const { return m_UniqKey + "Current Cycle"; }
    std::string KeyToFastForward() const override { return UnlockedAtKey(); }
    void UpdateLastClaimTick(int64_t tick) override { _unlockedAtTick = tick; }
    void ResetData();

    std::string m_UniqKey;
    int m_UnlockAt = 0;
    CustomTimeSpan m_InitialDelay;
    CustomTimeSpan m_Interval;
    CustomTimeSpan m_Duration;
    int64_t RemainingTicks = -1;
    bool IsOfferAvailable = false;
    int64_t _unlockedAtTick = 0;
    Event<> OnOfferStateChange;
    Event<> OnOldCycleEnded;

    FIELDS(m_UniqKey, m_UnlockAt, m_InitialDelay, m_Interval, m_Duration)
};

} // namespace Data

using Data::IAPPackOfferData;
using Data::MovieNightOfferData;
using Data::OfferTimerData;
using Data::PackOfferData;

} // namespace Pelanor
