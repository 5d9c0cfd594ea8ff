/*
 * Holds a table that pairs main objectives, named by their event assets, with the stat levels to
 * recommend for them. A lookup takes an objective and walks the table in order.
 */
#pragma once

#include "game/data/stats/UpgradableStatSo.h"

namespace Pelanor {

class MainObjectiveEventSO;
namespace ObjectiveSystem::Objectives {
class Objective;
} // namespace ObjectiveSystem::Objectives
using ObjectiveSystem::Objectives::Objective;

namespace Data {

struct MainObjectiveStatRecommendation {
    // May be unset; the lookup then passes over the entry.
    OptionalRef<MainObjectiveEventSO> MainObjectiveEvent;
    std::vector<UpgradeStatWithLevel> StatsToRecommend;

    FIELDS(MainObjectiveEvent, StatsToRecommend)
};

/// The stat levels that the game recommends for some of the main objectives.
class ObjectiveStatRecommendation : public Asset {
    ENGINE_TYPE(ObjectiveStatRecommendation, Asset)

public:
    const std::vector<MainObjectiveStatRecommendation>& Entries() const { return m_ObjectiveRecommendationData; }
    // Returns a copy that the caller may change freely, empty when the objective has no entry.
    std::vector<UpgradeStatWithLevel> GetUpgradeStatWithLevelForObjective(const Objective& objective) const;

private:
    std::vector<MainObjectiveStatRecommendation> m_ObjectiveRecommendationData;
};

} // namespace Data

using Data::MainObjectiveStatRecommendation;
using Data::ObjectiveStatRecommendation;

} // namespace Pelanor
