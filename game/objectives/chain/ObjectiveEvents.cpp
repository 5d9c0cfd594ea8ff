/*
 * Lets event assets know which objective uses them, so that other code can ask an asset about its
 * place or progress. UpdateObjective copies the number, and for side quests the parent, from the
 * objective; IsPassedInSave compares that number with the saved chain index.
 */
#include "game/objectives/chain/ObjectiveEvents.h"

#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/sidequests/BaseSideQuest.h"

#include <algorithm>

namespace Pelanor {

REGISTER(BaseObjectiveEventSO, m_ObjectiveName);
REGISTER(MainObjectiveEventSO);
REGISTER(SideQuestObjectiveEventSO);

void BaseObjectiveEventSO::Validate(Problems&) const {}

int MainObjectiveEventSO::ObjectiveNumber() const
{
    // Zero means no objective has reported yet. The chain is loaded for its side effect, the
    // numbering in its OnEnable, so the result is not kept.
    if (m_ObjectiveNumber == 0)
        Assets::TryLoad<ObjectiveCollection>(ObjectiveCollection::MainChain);
    return m_ObjectiveNumber;
}

void MainObjectiveEventSO::UpdateObjective(const Objective& objective)
{
    if (objective.ObjectiveNumber() == 0)
        return;
    m_ObjectiveNumber = objective.ObjectiveNumber();
    m_IsPresentInObjectiveCollection = true;
}

void MainObjectiveEventSO::Validate(Problems& problems) const
{
    const Ref<ObjectiveCollection> chain = Assets::TryLoad<ObjectiveCollection>(ObjectiveCollection::MainChain);
    const auto usesThis = [this](const std::shared_ptr<Objective>& objective) {
        return objective && objective->ObjectiveEventSO() == this;
    };
    if (chain && std::ranges::none_of(chain->Objectives, usesThis))
        problems.Warning("no objective of the main chain uses it");
}

bool MainObjectiveEventSO::IsPassedInSave() const
{
    const int number = ObjectiveNumber();
    // The lower bound keeps an unnumbered asset from passing, since a saved index of 0 would
    // satisfy 0 >= 0. Number 3 passes from index 3 on.
    return number >= 1 && SaveSystem::GetInt(ObjectiveManager::IndexKey) >= number;
}

void SideQuestObjectiveEventSO::Validate(Problems& problems) const
{
    if (m_SideQuest && !m_SideQuest->ContainsSideQuestObjectiveEventSO(const_cast<SideQuestObjectiveEventSO*>(this)))
        problems.Warning("no step of its side quest uses it");
}

void SideQuestObjectiveEventSO::UpdateObjective(const Objective& objective)
{
    // Both a number and a parent are needed; otherwise the earlier values stay as they were.
    if (objective.ObjectiveNumber() == 0 || !objective.ParentSideQuestIfAny())
        return;
    m_SideQuest = objective.ParentSideQuestIfAny();
    m_ObjectiveNumber = objective.ObjectiveNumber();
    m_IsPresentInSideQuest = true;
}

} // namespace Pelanor
