#include "game/objectives/chain/ObjectiveEvents.h"

#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/model/Objective.h"

namespace Pelanor {

REGISTER(BaseObjectiveEventSO, m_ObjectiveName);
REGISTER(MainObjectiveEventSO);
REGISTER(SideQuestObjectiveEventSO);

int MainObjectiveEventSO::ObjectiveNumber() const
{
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

bool MainObjectiveEventSO::IsPassedInSave() const
{
    const int number = ObjectiveNumber();
    return number >= 1 && SaveSystem::GetInt(ObjectiveManager::IndexKey) >= number;
}

void SideQuestObjectiveEventSO::UpdateObjective(const Objective& objective)
{
    if (objective.ObjectiveNumber() == 0 || !objective.ParentSideQuestIfAny())
        return;
    m_SideQuest = objective.ParentSideQuestIfAny();
    m_ObjectiveNumber = objective.ObjectiveNumber();
    m_IsPresentInSideQuest = true;
}

} // namespace Pelanor
