#pragma once

#include "game/Prelude.h"
#include "game/data/stats/UpgradableStatFwd.h"
#include "game/shops/ads/RVAdID.h"

namespace Pelanor {

struct LocalizationFields;

/// What a world booster or a blessing raises.
ENGINE_ENUM(StatBoostType, Damage = 0, Cargo = 1, Movement = 2);

namespace Data {

/// The terms of one timed boost, and the keys under which a blessing of it is saved.
class BoosterData {
public:
    Ref<UpgradableStatSo> Stat() const { return m_Stat; }
    float BoostMultiplier() const { return m_BoostMultiplier; }
    RVAdID AdId() const { return m_AdId; }
    float ActivationDuration() const { return m_ActivationDuration; }
    bool UseFreeActivation() const { return m_UseFreeActivation; }
    float FreeActivationDuration() const { return m_FreeActivationDuration; }
    StatBoostType BoostType() const { return m_BoostType; }
    std::string Key() const;
    std::string TempMulStartKey() const { return Key() + "_temp_mul_start_at"; }
    std::string TempMulValueKey() const { return Key() + "_temp_mul_val"; }
    std::string UsedOnceKey() const { return Key() + "_used_once"; }

    /// Fixes the multiplier by the stat's tier as it is now.
    void Initialize();
    /// Initialises on first use.
    void EnsureInitialized();
    float SpawnedWithBoostMultiplier();

    float GetDuration() const;
    std::string GetFormattedDuration();
    /// The running blessing's multiplier, or else the one that a start would give.
    float GetCurrentBoost() const;

    bool IsUsedOnceKey() const;
    void SetBlessingUsedOnceKey() const;
    /// Now, when no start is saved.
    int64_t GetTemporaryStartTimeTick() const;
    void SetOverrideTemporaryStartTimeTick(std::string_view tick) const;

    Ref<UpgradableStatSo> m_Stat;
    float m_BoostMultiplier = 1.5f;
    bool m_ChangeBoostMultiplierWithTier = false;
    int m_BoostChangesAtTier = 0;
    float m_UpdatedBoostMultiplier = 1.5f;
    RVAdID m_AdId = RVAdID::None;
    float m_ActivationDuration = 180;
    bool m_UseFreeActivation = false;
    float m_FreeActivationDuration = 180;
    StatBoostType m_BoostType = StatBoostType::Damage;

    FIELDS(m_Stat, m_BoostMultiplier, m_ChangeBoostMultiplierWithTier, m_BoostChangesAtTier, m_UpdatedBoostMultiplier,
           m_AdId, m_ActivationDuration, m_UseFreeActivation, m_FreeActivationDuration, m_BoostType)

private:
    bool HasReachedBoostTier() const;
    bool IsFreeActivationPending() const { return m_UseFreeActivation && !IsUsedOnceKey(); }

    float _spawnedWithBoostMultiplier = 0;
    const LocalizationFields* _localizationCommons = nullptr;
    bool _isInitialized = false;
};

} // namespace Data

using Data::BoosterData;

} // namespace Pelanor
