/*
 * Numbers the main chain's objectives by their place in the list when the asset is enabled, and
 * offers lookup, logging and validation over that list. Reordering the list therefore renumbers
 * the objectives.
 */
#include "game/objectives/chain/ObjectiveCollection.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/model/Objective.h"

namespace Pelanor {

REGISTER(ObjectiveCollection, Objectives);
REGISTER(ObjectiveIconCollection, GeneralIcon, UpgradeAnyStatsIcon, AnyKillsIcon, ReachXpLevel);

// Numbers start at 1 because the event assets treat 0 as not yet numbered.
void ObjectiveCollection::OnEnable()
{
    for (int index = 0; index < Count(Objectives); ++index)
        Objectives[index]->SetObjectiveNumber(index + 1);
}

void ObjectiveCollection::SetObjectiveEventSO(int objectiveNumber, Ref<BaseObjectiveEventSO> asset)
{
    // Assets are read from their files, so there is nothing to mark as changed.
    if (InRange(Objectives, objectiveNumber - 1) && Objectives[objectiveNumber - 1])
        Objectives[objectiveNumber - 1]->SetObjectiveEventSO(asset);
}

void ObjectiveCollection::PrintObjectiveName() const
{
    std::string names;
    for (const auto& objective : Objectives)
        if (objective)
            names += objective->Title() + "\n";
    Log::Info("{}", names);
}

void ObjectiveCollection::Validate(Problems& problems) const
{
    std::vector<Ref<BaseObjectiveEventSO>> events;
    for (const auto& objective : Objectives) {
        // An objective without an event is accepted. AddUnique fails when the event is already in
        // the list, so three objectives sharing one event give two errors.
        if (!objective)
            problems.Error("an objective is empty");
        else if (const auto event = objective->ObjectiveEventSO(); event && !AddUnique(events, event))
            problems.Error("two objectives share the event {}", event->Name());
    }
}

} // namespace Pelanor
