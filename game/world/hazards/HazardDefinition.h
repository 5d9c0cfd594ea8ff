/*
 * Holds the tuning data for heat and cold, and the list that assigns such a hazard to a sub-area.
 * A hazard combines its rates with a table of levels, and callers pass in an exposure to learn the
 * level and the damage per tick. Nothing here keeps the player's current exposure, so one
 * definition can serve many readers. AreaHazardProfile is the way from a sub-area to its
 * definition.
 */
#pragma once

#include "game/characters/health/HealthComponent.h"
#include "game/data/areas/AreaId.h"

namespace Pelanor::Hazards {

/// A row of a hazard's table, in force from its threshold on.
struct HazardLevelConfig {
    int Level() const { return m_Level; }
    float ExposureThreshold() const { return m_ExposureThreshold; }
    int DamagePerTick() const { return m_DamagePerTick; }

    // May be negative in the table; GetLevel gives it without the sign, while Level gives it as
    // stored.
    int m_Level = 0;
    float m_ExposureThreshold = 0;
    int m_DamagePerTick = 0;
    FIELDS(m_Level, m_ExposureThreshold, m_DamagePerTick)
};

/// How fast exposure to heat or cold comes and goes, and how much it hurts.
class HazardDefinitionBase : public Asset {
    ENGINE_TYPE(HazardDefinitionBase, Asset)

public:
    const std::string& DisplayName() const { return m_DisplayName; }
    HealthComponent::DamageType DamageType() const { return m_DamageType; }
    // The getters limit what the asset holds, so code that reads through them never sees a maximum
    // below 1 or a negative rate. A stored maximum of 0 reads as 1, and a stored rate of -4 reads
    // as 0.
    float MaxExposure() const { return std::max(1.0f, m_MaxExposure); }
    float BuildUpPerSecond() const { return std::max(0.0f, m_BuildUpPerSecond); }
    float ExitRecoveryPerSecond() const { return std::max(0.0f, m_ExitRecoveryPerSecond); }
    float ReliefPerSecond() const { return std::max(0.0f, m_ReliefPerSecond); }
    // Kept at 0.1 seconds or more, so an interval of 0 in the asset cannot ask for endless ticks.
    float DamageTickInterval() const { return std::max(0.1f, m_DamageTickInterval); }
    float DamageGraceAfterExit() const { return std::max(0.0f, m_DamageGraceAfterExit); }

    /// Null below the lowest threshold.
    const HazardLevelConfig* GetActiveLevelConfig(float exposure) const;
    // 0 when no row is in force, just as for the damage below.
    int GetLevel(float exposure) const;
    int GetDamagePerTick(float exposure) const;

private:
    // Raw values as stored; the limits are applied only in the getters above.
    std::string m_DisplayName;
    HealthComponent::DamageType m_DamageType = HealthComponent::DamageType::Normal;
    float m_MaxExposure = 100;
    float m_BuildUpPerSecond = 4;
    float m_ExitRecoveryPerSecond = 100;
    float m_ReliefPerSecond = 10;
    float m_DamageTickInterval = 1;
    float m_DamageGraceAfterExit = 1;
    // Needs no sorting, as the lookup compares every row.
    std::vector<HazardLevelConfig> m_Levels;
};

// Adds no data: the type itself marks a hazard as heat, and the heat relief sources name it when
// they match hazards.
class HeatHazardDefinition : public HazardDefinitionBase {
    ENGINE_TYPE(HeatHazardDefinition, HazardDefinitionBase)
};

// The counterpart for cold, named by ColdHazardReliefSource in its match.
class ColdHazardDefinition : public HazardDefinitionBase {
    ENGINE_TYPE(ColdHazardDefinition, HazardDefinitionBase)
};

struct AreaHazardEntry {
    SubAreaId AreaId() const { return m_AreaId; }
    Ref<HazardDefinitionBase> HazardDefinition() const { return m_HazardDefinition; }

    SubAreaId m_AreaId;
    Ref<HazardDefinitionBase> m_HazardDefinition;
    FIELDS(m_AreaId, m_HazardDefinition)
};

/// Says which sub-areas are hot or cold.
class AreaHazardProfile : public Asset {
    ENGINE_TYPE(AreaHazardProfile, Asset)

public:
    // Null when the sub-area has no entry, which callers must expect.
    Ref<HazardDefinitionBase> GetHazardForArea(SubAreaId area) const;

private:
    std::vector<AreaHazardEntry> m_AreaHazards;
};

} // namespace Pelanor::Hazards

namespace Pelanor {
using Hazards::AreaHazardEntry;
using Hazards::AreaHazardProfile;
using Hazards::ColdHazardDefinition;
using Hazards::HazardDefinitionBase;
using Hazards::HazardLevelConfig;
using Hazards::HeatHazardDefinition;
} // namespace Pelanor
