/*
 * Registers the assets that hold each rarity's looks and checks that their maps cover every
 * rarity, which the getters count on.
 */
#include "game/data/chance/RarityVisuals.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"

namespace Pelanor {
namespace {

// Reports each missing rarity instead of stopping at the first, so one run lists all gaps of a
// map. The auto parameter lets it serve maps with different value types.
void RequireEveryRarity(const auto& map, std::string_view field, Problems& problems)
{
    for (const Rarity rarity : EnumValues<Rarity>())
        if (!map.contains(rarity))
            problems.Error("{} has no entry for {}", field, EnumName(rarity));
}

} // namespace

REGISTER(RarityInfoProvider, m_RarityVisualDataMap);
REGISTER(RarityBasedVisualData, m_Visuals, m_BacksideVisuals);

void RarityInfoProvider::Validate(Problems& problems) const
{
    RequireEveryRarity(m_RarityVisualDataMap, "m_RarityVisualDataMap", problems);
}

void RarityBasedVisualData::Validate(Problems& problems) const
{
    RequireEveryRarity(m_Visuals, "m_Visuals", problems);
    RequireEveryRarity(m_BacksideVisuals, "m_BacksideVisuals", problems);
}

} // namespace Pelanor
