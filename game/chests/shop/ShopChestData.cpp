/*
 * Runs the ad window of a shop chest from a start tick and a count of watched ads, both kept in
 * the save. `Initialize` must come first, as it reads the start tick that `RefreshValues` measures
 * against. Once the window is over, a refresh starts a new one, sets the count to zero and tells
 * the listeners.
 */
#include "game/chests/shop/ShopChestData.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"
#include "framework/save/SaveSystem.h"
#include "game/chests/contents/ChestConfig.h"
#include "game/data/currencies/Currency.h"
#include "game/data/time/SavedTicks.h"

namespace Pelanor {

REGISTER(ShopChestData, m_Icon, m_ChestName, LocalizedChestName, m_ChestConfig, m_HasRv, m_CustomTimeSpan, m_AdID,
         m_PerDayAdLimit, m_CostCurrency, m_CostAmount, m_CanOpen10X, m_10XCostAmount, m_HasKey, m_KeyCurrency);

namespace {

// The key holds the asset's name, such as "Chest Key Gold" for "Gold", so renaming the asset loses
// sight of what was saved under the old name.
const std::string& CachedKey(std::string& cache, const char* prefix, const std::string& name)
{
    if (cache.empty())
        cache = prefix + name;
    return cache;
}

} // namespace

const std::string& ShopChestData::ChestKey() const { return CachedKey(_chestKey, "Chest Key ", Name()); }
const std::string& ShopChestData::LastClaimKey() const { return CachedKey(_lastClaimKey, "Last Claim Key ", Name()); }
const std::string& ShopChestData::ADWatchedKey() const { return CachedKey(_adWatchedKey, "Rv Watched Key ", Name()); }

void ShopChestData::Initialize()
{
    RegisterForFastForwardCallback();
    if (!m_HasRv)
        return;
    // With nothing saved the start is tick 0, so the window is long over and the refresh below
    // opens the first one.
    _lastClaimTick = SavedTicks::Read(LastClaimKey(), 0);
    RefreshValues();
}

void ShopChestData::ResetData()
{
    // Emptying the caches first makes the loop below build the keys again from the present name.
    _chestKey.clear();
    _lastClaimKey.clear();
    _adWatchedKey.clear();
    RemainingTicks = 0;
    for (const std::string& key : {ChestKey(), LastClaimKey(), ADWatchedKey()})
        SaveSystem::DeleteKey(key);
}

void ShopChestData::RefreshValues()
{
    if (!m_HasRv)
        return;
    RemainingTicks = GetRemainingTicks();
    // At exactly zero the old window still stands; it is replaced once the time is below zero.
    if (RemainingTicks >= 0)
        return;
    // The new start and the count are stored before the event, so its listeners already read the
    // new window.
    UpdateLastClaim();
    SetAdWatched(0);
    OnTimerReset.Raise();
}

int64_t ShopChestData::GetRemainingTicks() const
{
    return _lastClaimTick + m_CustomTimeSpan.TimeSpan().ticks - Clock::UtcNow().ticks;
}

// With a window of 10, an old start of 23 and now at 47, 23 % 10 = 3 gives a new start of 44 and
// leaves 44 + 10 - 47 = 7 ticks.
void ShopChestData::UpdateLastClaim()
{
    const int64_t window = m_CustomTimeSpan.TimeSpan().ticks;
    const int64_t now = Clock::UtcNow().ticks;
    // The new window starts as far before now as the old start lay past a whole number of windows from tick 0: a
    // daily window keeps the old start's UTC time of day off now. A zero window would divide by zero.
    _lastClaimTick = now - (window == 0 ? _lastClaimTick : _lastClaimTick % window);
    SavedTicks::Write(LastClaimKey(), _lastClaimTick);
    SaveSystem::Save();
}

int ShopChestData::AdWatched() const { return SaveSystem::GetInt(ADWatchedKey()); }

// Takes the count as given, without holding it to `m_PerDayAdLimit`. Listeners are told last, so
// they read the new value.
void ShopChestData::SetAdWatched(int count)
{
    SaveSystem::SetInt(ADWatchedKey(), count);
    SaveSystem::Save();
    OnAdWatchedValueChanged.Raise();
}

} // namespace Pelanor
