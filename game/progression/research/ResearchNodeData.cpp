/*
 * Looks up a node's tiers by number and takes its name and icon from the shared stat display data,
 * falling back to the asset's own.
 */
#include "game/progression/research/ResearchNodeData.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"
#include "game/data/stats/StatsManager.h"

namespace Pelanor {

REGISTER(ResearchNodeData, m_NodeId, m_UseExistingIcons, m_Icon, m_Buff, m_Tiers, m_GeneratedTierCount,
         m_GeneratedTierMode, m_ValueTiersGenerator, m_CostTiersGenerator, m_DurationSecondsTiersGenerator);

const ResearchTierData* ResearchNodeData::TryGetTier(int tierNumber) const
{
    // Tier 1 is index 0, so with 3 tiers the numbers 1 to 3 are valid and 0 or 4 gives null.
    return tierNumber >= 1 && tierNumber <= MaxTier() ? &m_Tiers[tierNumber - 1] : nullptr;
}

std::string ResearchNodeData::DisplayName() const
{
    std::string label;
    return StatsManager::Instance->TryGetDisplayLabel(m_Buff, label) ? label : Name();
}

Ref<Sprite> ResearchNodeData::Icon() const
{
    // A successful lookup may still yield a null icon, hence the last test.
    if (Ref<Sprite> icon; m_UseExistingIcons && StatsManager::Instance->TryGetDisplayIcon(m_Buff, icon) && icon)
        return icon;
    return m_Icon;
}

} // namespace Pelanor
