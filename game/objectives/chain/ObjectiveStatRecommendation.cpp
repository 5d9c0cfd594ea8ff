/*
 * Finds the recommended stats by comparing objective numbers, not by comparing assets.
 */
#include "game/objectives/chain/ObjectiveStatRecommendation.h"

#include "engine/content/Register.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/model/Objective.h"

namespace Pelanor {

REGISTER(ObjectiveStatRecommendation, m_ObjectiveRecommendationData);

std::vector<UpgradeStatWithLevel>
ObjectiveStatRecommendation::GetUpgradeStatWithLevelForObjective(const Objective& objective) const
{
    // The first entry with a matching number wins. Entries without an event are skipped, and no
    // match gives an empty list.
    for (const auto& [event, stats] : m_ObjectiveRecommendationData)
        if (event && event->ObjectiveNumber() == objective.ObjectiveNumber())
            return stats;
    return {};
}

} // namespace Pelanor
