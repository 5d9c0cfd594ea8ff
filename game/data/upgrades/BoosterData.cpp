/*
 * Works out the multiplier and duration of a timed boost from the stat's tier and the saved state
 * of its blessing. The free-activation terms apply until the used-once flag is saved, after which
 * the ordinary ones take over. Initialize freezes one multiplier and caches the texts, while
 * GetCurrentBoost and GetDuration weigh their conditions anew on each call.
 */
#include "game/data/upgrades/BoosterData.h"

#include "framework/save/SaveSystem.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/stats/UpgradableStatSo.h"
#include "game/data/time/SavedTicks.h"
#include "game/progression/blessings/BlessingManager.h"

namespace Pelanor {

bool BoosterData::HasReachedBoostTier() const
{
    // The threshold is inclusive: with m_BoostChangesAtTier at 3, tier 3 already counts.
    return m_ChangeBoostMultiplierWithTier && m_Stat->CurrentTier >= m_BoostChangesAtTier;
}

void BoosterData::Initialize()
{
    _localizationCommons = &LocalizationManager::Instance->CommonFields;
    // Later tier changes don't reach this copy unless Initialize is called again;
    // EnsureInitialized runs it only once.
    _spawnedWithBoostMultiplier = HasReachedBoostTier() ? m_UpdatedBoostMultiplier : m_BoostMultiplier;
    _isInitialized = true;
}

void BoosterData::EnsureInitialized()
{
    if (!_isInitialized)
        Initialize();
}

float BoosterData::SpawnedWithBoostMultiplier()
{
    EnsureInitialized();
    return _spawnedWithBoostMultiplier;
}

float BoosterData::GetCurrentBoost() const
{
    if (BlessingManager::HasExistingBlessing(TempMulValueKey()))
        return BlessingManager::GetTempSavedMultiplier(TempMulValueKey());
    // A pending free activation gets the base multiplier even at or above the boost tier.
    return HasReachedBoostTier() && !IsFreeActivationPending() ? m_UpdatedBoostMultiplier : m_BoostMultiplier;
}

float BoosterData::GetDuration() const
{
    return IsFreeActivationPending() ? m_FreeActivationDuration : m_ActivationDuration;
}

std::string BoosterData::GetFormattedDuration()
{
    // The texts are cached by the initialisation, which a caller may not have run yet.
    EnsureInitialized();
    const LocalizationFields& texts = *_localizationCommons;
    const int seconds = static_cast<int>(GetDuration());
    // Whole units only, rounded down: 150 seconds give 2 minutes and 5400 give 1 hour.
    if (seconds < 60)
        return fmt::format("{} {}", seconds, texts.Sec.Get());
    if (seconds < 3600)
        return fmt::format("{} {}", seconds / 60, texts.Min.Get());
    return fmt::format("{} {}", seconds / 3600, texts.Hrs.Get());
}

// Built from the stat's key alone, so boosts over one stat share their saved state.
std::string BoosterData::Key() const { return "blessing-" + m_Stat->m_Key; }

bool BoosterData::IsUsedOnceKey() const { return SaveSystem::GetBool(UsedOnceKey()); }

void BoosterData::SetBlessingUsedOnceKey() const
{
    SaveSystem::SetBool(UsedOnceKey(), true);
    SaveSystem::Save();
}

int64_t BoosterData::GetTemporaryStartTimeTick() const { return SavedTicks::Read(TempMulStartKey()); }

void BoosterData::SetOverrideTemporaryStartTimeTick(std::string_view tick) const
{
    SaveSystem::SetString(TempMulStartKey(), tick);
    SaveSystem::Save();
}

} // namespace Pelanor
