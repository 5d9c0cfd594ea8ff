#pragma once

#include "engine/text/LocalizedString.h"
#include "framework/singletons/ResetTasks.h"
#include "framework/singletons/ScriptableSingletonBase.h"
#include "framework/utilities/PersistedDictionary.h"
#include "game/data/stats/IGlobalStatSource.h"

#include <optional>

namespace Engine {
class Sprite;
}

namespace Pelanor {

class ItemEquipmentSystem;
namespace ItemInventorySystem {
class ItemRuntimeData;
}
namespace Data {
class PowerUpData;
}
using Data::PowerUpData;

ENGINE_ENUM(StatDisplaySourceType, Manual = 0, FromStatData = 1);
ENGINE_ENUM(StatValueDisplayMode, Raw = 0, Percentage = 1, Bool = 2);

/// How a stat is shown: with an icon and label of its own, or with those of `StatReference`.
struct StatDisplayInfo {
    StatDisplaySourceType SourceType = StatDisplaySourceType::Manual;
    OptionalRef<Sprite> Icon;
    std::string Label;
    LocalizedString LocalizedLabel;
    OptionalRef<UpgradableStatSo> StatReference;
    StatValueDisplayMode DisplayMode = StatValueDisplayMode::Raw;

    FIELDS(SourceType, Icon, Label, LocalizedLabel, StatReference, DisplayMode)
};

using StatsValueDictionary = PersistedDictionary<StatsType, int>;
using StatDisplayDictionary = PersistedDictionary<StatsType, StatDisplayInfo>;

namespace Controllers {

/// The one place where the player's stats are worked out from upgrades, items, boosts and the chapter.
class StatsManager : public ScriptableSingletonBase<StatsManager>, public ICleanupOnExitingPlaymode {
    ENGINE_TYPE(StatsManager, Asset)

public:
    // Declared outside the manager so that the many headers keyed by it need not include the manager.
    using StatsType = Pelanor::StatsType;

    void CalculateStats();
    float GetStatValue(StatsType type) const { return _stats.ValueOr(type); }
    /// A boost of 25 gives 1.25.
    float GetValueAsBoostMultiplier(StatsType type) const { return GetStatValue(type) / 100 + 1; }

    /// While the count is above 0, requests to calculate are dropped, not postponed.
    void IncreaseSusequentWaitingCount() { ++_waitingForSubsequentUpdateCount; }
    void DecreaseSusequentWaitingCount() { --_waitingForSubsequentUpdateCount; }

    /// In percent; false and 0 for a stat without a cap.
    bool TryGetMaxPercentCap(StatsType type, float& capPercent) const;
    float ApplyMaxCap(StatsType type, float percentValue) const;

    const StatDisplayDictionary& CustomStatDisplayData() const { return m_CustomStatDisplayData; }
    /// False without a display entry, the value still given.
    bool TryGetDisplayData(StatsType type, Ref<Sprite>& icon, std::string& label, float& value,
                           StatValueDisplayMode& mode) const;
    bool TryGetDisplayData(StatsType type, Ref<Sprite>& icon, std::string& label, float& value,
                           StatValueDisplayMode& mode, bool& isAtMaxCap) const;
    /// False for an entry without an icon.
    bool TryGetDisplayIcon(StatsType type, Ref<Sprite>& icon) const;
    /// False for a blank label.
    bool TryGetDisplayLabel(StatsType type, std::string& label) const;
    static std::string GetLocalizedLabel(const LocalizedString& localized, std::string_view fallback);

    void LogAllStats() const;
    /// Listens to everything that changes a stat, then calculates once.
    void Initialize();
    /// Stops listening; the values stay.
    void Cleanup() override;

protected:
    void OnSingletonEnabled() override;

private:
    void OnStatUpgraded(Ref<UpgradableStatSo>) { CalculateStats(); }

    /// None before initialisation.
    std::span<const std::shared_ptr<ItemInventorySystem::ItemRuntimeData>> EquippedItems() const;
    float SourceSum(StatsType type) const;
    void CalculateMainStats();
    void CalculatePercentages();
    void CalculateBoosts();
    void ApplyChapterModifiers();
    int CalculateScore() const;

    ItemEquipmentSystem* _itemEquipmentSystem = nullptr;
    Ref<PowerUpData> m_BonusAttackData;
    Ref<PowerUpData> m_BonusExpData;
    Ref<PowerUpData> m_BonusResourceData;
    std::vector<Ref<IGlobalStatSource>> _statSources;
    std::vector<StatValues> _sourceContribs;
    Ref<UpgradableStatSo> m_BlessingAttack;
    Ref<UpgradableStatSo> m_BlessingStorage;
    Ref<UpgradableStatSo> m_BlessingMovement;
    int _waitingForSubsequentUpdateCount = 0;
    StatValues _stats;

public:
    int OverallStatScore = 0;

private:
    /// Each stat's weight in the score.
    StatsValueDictionary m_OverallStatModifiers;
    StatsValueDictionary m_StatMaxPercentCaps;
    StatDisplayDictionary m_CustomStatDisplayData;

public:
    Event<> OnStatsUpdated;
};

} // namespace Controllers

using Controllers::StatsManager;

} // namespace Pelanor
