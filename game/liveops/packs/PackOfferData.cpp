/*
 * Keeps the clock, unlock state and saved progress of pack offers. RefreshValue drives it: for an
 * unlocked offer it lets the repeat timer work out cycle and remaining time from the saved start,
 * combines that with whether a reward is left, and raises the state event when the answer changes.
 * Remaining ticks of -1 mean that the offer is not running. The unlock, cycle, purchase and reward
 * keys are built from the offer's name, so renaming an offer leaves its progress behind.
 */
#include "game/liveops/packs/PackOfferData.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"
#include "framework/save/SaveSystem.h"
#include "game/data/time/SavedTicks.h"
#include "game/shops/purchases/IAPItem.h"

namespace Pelanor {

using namespace Data;
using namespace UI;

REGISTER(PackOfferData, m_RepeatTimeData);
REGISTER(IAPPackOfferData, m_IAPItem);
REGISTER(MovieNightOfferData, Rewards);

namespace {

/// A saved start that is no tick of the calendar counts as missing.
std::optional<int64_t> ReadStart(std::string_view key)
{
    if (!SaveSystem::HasKey(key))
        return std::nullopt;
    const std::optional<int64_t> ticks = Numbers::Parse<int64_t>(SaveSystem::GetString(key));
    if (!ticks || *ticks < 0 || *ticks > DateTime::MaxTicks) {
        Log::Warning("The saved start '{}' is unreadable; the offer's clock starts now", key);
        return std::nullopt;
    }
    return ticks;
}

} // namespace

// The clock

void AdOfferRepeatTimeData::Initialize(std::string_view unlockedAtKey, std::string_view cycleKey)
{
    if (_isInitialized)
        return;
    // A missing start is written at once, so that the next launch counts from the same moment.
    std::optional<int64_t> start = ReadStart(unlockedAtKey);
    if (!start) {
        start = Clock::UtcNow().ticks;
        SavedTicks::Write(unlockedAtKey, *start);
        SaveSystem::Save();
    }
    UnlockAtTick = *start;
    _lastCycle = SaveSystem::GetInt(cycleKey);
    _isInitialized = true;
}

void AdOfferRepeatTimeData::UpdateRemainingTicks(std::string_view unlockedAtKey, std::string_view cycleKey,
                                                 PackOfferData& offer)
{
    Initialize(unlockedAtKey, cycleKey);
    const int64_t elapsed = Clock::UtcNow().ticks - UnlockAtTick;
    const int64_t duration = Duration.TimeSpan().ticks;
    // Moves forward only: a clock set back gives a lower cycle, which is ignored. A jump over
    // several cycles calls OnCircleChanged once.
    const auto enterCycle = [&](int cycle) {
        if (_lastCycle >= cycle)
            return;
        offer.OnCircleChanged();
        SaveSystem::SetInt(cycleKey, cycle);
        SaveSystem::Save();
        _lastCycle = cycle;
    };

    // Such an offer enters cycle 1 when its duration is over, and has -1 ticks from then.
    if (offer.StopsAfterFirstDuration()) {
        enterCycle(elapsed >= duration ? 1 : 0);
        RemainingTicks = elapsed < duration ? duration - elapsed : -1;
        return;
    }
    // With a duration of 2 h and an interval of 1 h the period is 3 h. After 7 h the cycle is 2,
    // the position 1 h, and 1 h remains. After 8.5 h the position is 2.5 h, which lies in the
    // pause, so the result is -1.
    const int64_t period = duration + Interval.TimeSpan().ticks;
    // Saturated, so that a start long ago cannot wrap into a negative cycle.
    const int cycle = period == 0 ? 0 : Numbers::Saturate<int>(elapsed / period);
    enterCycle(cycle);
    // With duration and interval both zero there is no period to divide by, so the elapsed time
    // itself is the position.
    const int64_t position = period == 0 ? elapsed : elapsed % period;
    RemainingTicks = position < duration ? duration - position : -1;
}

// The offer

const std::string& PackOfferData::CurrentCycleKey()
{
    if (_currentCycleKey.empty())
        _currentCycleKey = Name() + " Current Cycle";
    return _currentCycleKey;
}

const std::string& PackOfferData::UnlockedKey()
{
    if (_unlockedKey.empty())
        _unlockedKey = Name() + " Unlocked Key";
    return _unlockedKey;
}

const std::string& PackOfferData::UnlockedAtKey()
{
    if (_unlockedAtKey.empty())
        _unlockedAtKey = KeyToFastForward();
    return _unlockedAtKey;
}

bool PackOfferData::IsUnlocked()
{
    // Read from the save once and then answered from memory; SetAsUnlocked updates both.
    if (!_isUnlockedInitialized) {
        _isUnlocked = SaveSystem::GetBool(UnlockedKey());
        _isUnlockedInitialized = true;
    }
    return _isUnlocked;
}

void PackOfferData::SetAsUnlocked(bool unlocked)
{
    SaveSystem::SetBool(UnlockedKey(), unlocked);
    SaveSystem::Save();
    _isUnlocked = unlocked;
    _isUnlockedInitialized = true;
}

void PackOfferData::RefreshValue()
{
    if (!IsUnlocked())
        return;
    const float now = Time::UnscaledNow();
    // Recomputes at most once a second. 0 stands for not yet computed, which is how
    // ResetRepeatTimer lets the next call through.
    if (_lastUpdatedTickAt > 0 && now - _lastUpdatedTickAt < 1.0f)
        return;
    _lastUpdatedTickAt = now;
    m_RepeatTimeData.UpdateRemainingTicks(UnlockedAtKey(), CurrentCycleKey(), *this);
    // Asked after the clock update, since a new cycle may have changed which rewards are left.
    const bool available = m_RepeatTimeData.RemainingTicks >= 0 && IsRewardAvailable();
    if (available == IsOfferAvailable)
        return;
    // Set before the event, so that listeners already see the new state.
    IsOfferAvailable = available;
    m_RepeatTimeData.TriggerOfferStateChanged();
}

bool PackOfferData::CanShowAsStartingPopup()
{
    RefreshValue();
    // RefreshValue leaves IsOfferAvailable alone for a locked offer, so the lock is tested as
    // well.
    return IsOfferAvailable && IsUnlocked();
}

void PackOfferData::ResetRepeatTimer(int64_t unlockAtTick)
{
    m_RepeatTimeData.UnlockAtTick = unlockAtTick;
    m_RepeatTimeData.ResetData();
    m_RepeatTimeData.ResetRemainingTicks();
    _lastUpdatedTickAt = 0;
    SavedTicks::Write(UnlockedAtKey(), unlockAtTick);
    SaveSystem::SetInt(CurrentCycleKey(), 0);
    SaveSystem::Save();
}

void PackOfferData::ResetData()
{
    IsOfferAvailable = false;
    _isUnlockedInitialized = _isUnlocked = false;
    SaveSystem::DeleteKey(UnlockedKey());
    SaveSystem::DeleteKey(UnlockedAtKey());
    m_RepeatTimeData.ResetRemainingTicks();
}

void PackOfferData::OnEnable() { CleanUpOnExitingPlayModeExtensionMethods::RegisterForCleanupOnExitingPlayMode(*this); }

// Clears the state in memory and leaves the save alone; the next IsUnlocked reads it again.
void PackOfferData::Cleanup()
{
    IsOfferAvailable = false;
    _isUnlockedInitialized = false;
    _lastUpdatedTickAt = 0;
}

// Store packs

const std::string& IAPPackOfferData::PurchasedKey()
{
    if (_purchasedKey.empty())
        _purchasedKey = Name() + " Purchased Key";
    return _purchasedKey;
}

bool IAPPackOfferData::IsPurchased()
{
    // An empty _isPurchased means not read yet, so the save is asked once even when the answer is
    // false.
    if (!_isPurchased)
        _isPurchased = SaveSystem::GetBool(PurchasedKey());
    return *_isPurchased;
}

void IAPPackOfferData::SetPackAsPurchased()
{
    _isPurchased = true;
    SaveSystem::SetBool(PurchasedKey(), true);
    SaveSystem::Save();
}

void IAPPackOfferData::ResetData()
{
    PackOfferData::ResetData();
    SaveSystem::DeleteKey(PurchasedKey());
}

// Movie night

const std::string& MovieNightOfferData::CurrentRewardIndexKey()
{
    if (_currentRewardIndexKey.empty())
        _currentRewardIndexKey = Name() + " Current Reward Index Key";
    return _currentRewardIndexKey;
}

// A negative saved index would make GetNextReward read before the first reward.
int MovieNightOfferData::CurrentRewardIndex() { return std::max(SaveSystem::GetInt(CurrentRewardIndexKey()), 0); }

// No copy is held in memory; CurrentRewardIndex reads the save again.
void MovieNightOfferData::SetCurrentRewardIndex(int index)
{
    SaveSystem::SetInt(CurrentRewardIndexKey(), index);
    SaveSystem::Save();
}

// Subtracted as int, because size_t would wrap: with 3 rewards and an index of 4 the result is -1,
// not a huge number.
bool MovieNightOfferData::IsRewardAvailable() { return static_cast<int>(Rewards.size()) - CurrentRewardIndex() > 0; }

// Does not move the index; the caller does so after taking the reward.
std::shared_ptr<CurrencyRewardData> MovieNightOfferData::GetNextReward()
{
    if (!IsRewardAvailable())
        return nullptr;
    return Rewards[static_cast<size_t>(CurrentRewardIndex())];
}

void MovieNightOfferData::ResetRewardsData() { SaveSystem::DeleteKey(CurrentRewardIndexKey()); }

void MovieNightOfferData::ResetData()
{
    PackOfferData::ResetData();
    ResetRewardsData();
}

// Empty entries are reported here because the reward strip reads amounts and icons without a null
// test.
void MovieNightOfferData::Validate(Problems& problems) const
{
    for (const std::shared_ptr<CurrencyRewardData>& reward : Rewards)
        if (!reward)
            problems.Error("a movie night reward is empty");
}

// The special packs' timer

void OfferTimerData::ResetData()
{
    SaveSystem::DeleteKey(UnlockedAtKey());
    SaveSystem::DeleteKey(CurrentCycleKey());
    RemainingTicks = -1;
}

} // namespace Pelanor
