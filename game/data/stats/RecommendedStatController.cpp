/*
 * Listens for the start of main objectives and passes the recommended level of each matching stat
 * on to that stat. The recommendation asset supplies both the events to listen to and the levels,
 * so it must be set before the component is created and stay in place until it is destroyed.
 */
#include "engine/content/Register.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/chain/ObjectiveStatRecommendation.h"

namespace Pelanor::Controllers {

/// Marks the stats that are worth raising for the main objective that has just started.
class RecommendedStatController : public Component {
    ENGINE_TYPE(RecommendedStatController, Component)

    void OnCreate() override
    {
        for (const MainObjectiveStatRecommendation& entry : m_ObjectiveStatRecommendation->Entries())
            if (entry.MainObjectiveEvent)
                entry.MainObjectiveEvent->ObjectiveStartedEvent.Subscribe(
                    this, &RecommendedStatController::OnObjectiveStarted);
    }

    void OnDestroy() override
    {
        // Walks the same entries as OnCreate, so the asset's list must not lose entries in
        // between, or their events would keep a handler to a destroyed component.
        for (const MainObjectiveStatRecommendation& entry : m_ObjectiveStatRecommendation->Entries())
            if (entry.MainObjectiveEvent)
                entry.MainObjectiveEvent->ObjectiveStartedEvent.Unsubscribe(
                    this, &RecommendedStatController::OnObjectiveStarted);
    }

    void OnObjectiveStarted(Objective& objective)
    {
        for (const auto& [stat, level] : m_ObjectiveStatRecommendation->GetUpgradeStatWithLevelForObjective(objective))
            if (stat)
                stat->SetRecommendedLevel(level);
    }

    Ref<ObjectiveStatRecommendation> m_ObjectiveStatRecommendation;
};

REGISTER(RecommendedStatController, m_ObjectiveStatRecommendation);

} // namespace Pelanor::Controllers
