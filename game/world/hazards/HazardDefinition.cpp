/*
 * Looks up which table row is in force at a given exposure, from which level and damage are read,
 * and which hazard a sub-area has.
 */
#include "game/world/hazards/HazardDefinition.h"

#include "engine/content/Register.h"

namespace Pelanor::Hazards {

REGISTER(HazardDefinitionBase, m_DisplayName, m_DamageType, m_MaxExposure, m_BuildUpPerSecond, m_ExitRecoveryPerSecond,
         m_ReliefPerSecond, m_DamageTickInterval, m_DamageGraceAfterExit, m_Levels);
REGISTER(HeatHazardDefinition);
REGISTER(ColdHazardDefinition);
REGISTER(AreaHazardProfile, m_AreaHazards);

const HazardLevelConfig* HazardDefinitionBase::GetActiveLevelConfig(float exposure) const
{
    // Rows may be in any order; on equal thresholds the first listed wins. With thresholds 0, 50
    // and 80, an exposure of 60 gives the row at 50. The result points into m_Levels, so it holds
    // only while that table is unchanged.
    const HazardLevelConfig* active = nullptr;
    for (const HazardLevelConfig& row : m_Levels)
        if (row.m_ExposureThreshold <= exposure && (!active || row.m_ExposureThreshold > active->m_ExposureThreshold))
            active = &row;
    return active;
}

int HazardDefinitionBase::GetLevel(float exposure) const
{
    const HazardLevelConfig* row = GetActiveLevelConfig(exposure);
    // The sign is dropped, so a row with level -2 counts as level 2.
    return row ? std::abs(row->m_Level) : 0;
}

int HazardDefinitionBase::GetDamagePerTick(float exposure) const
{
    const HazardLevelConfig* row = GetActiveLevelConfig(exposure);
    return row ? row->m_DamagePerTick : 0;
}

Ref<HazardDefinitionBase> AreaHazardProfile::GetHazardForArea(SubAreaId area) const
{
    // If a sub-area is listed twice, the first entry decides.
    const auto found = std::ranges::find(m_AreaHazards, area, &AreaHazardEntry::AreaId);
    return found != m_AreaHazards.end() ? found->HazardDefinition() : nullptr;
}

} // namespace Pelanor::Hazards
