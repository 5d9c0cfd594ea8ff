#include "game/world/activators/SideQuestActivators.h"

#include "engine/content/Register.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/sidequests/AllSideQuestManager.h"
#include "game/objectives/sidequests/MultiSideQuest.h"

namespace Pelanor {

REGISTER(ActivatorBasedOnSideQuest, m_SideQuest, m_FireOnStatus, m_ListenOnEvent, m_EventActionDelay);
REGISTER(ActivatorBasedOnSideQuestObjective, m_MultiSideQuest, m_SideQuestObjectiveEventSo, m_ObjectiveNumber,
         m_IntegerComparer);
REGISTER(BaseSideQuestActivator, m_SideQuestGiver, m_HideObjectsForQuest);
REGISTER(SideQuestActivatorBasedOnSideQuest, m_SideQuestGiverToCheck, m_FireOnStatus, m_ListenOnEvent,
         m_EventActionDelay);
REGISTER(SideQuestActivatorBasedOnXPLevel, m_IntegerComparer, m_XPLevel);

void ActivatorBasedOnSideQuest::Start()
{
    SceneObjectActivator::Start();
    if (AllSideQuestManager::Instance)
        AllSideQuestManager::Instance->OnAllSideQuestGotLoaded.Subscribe(
            this, &ActivatorBasedOnSideQuest::OnSideQuestsLoaded);
}

void ActivatorBasedOnSideQuest::OnSideQuestsLoaded()
{
    AllSideQuestManager::Instance->OnAllSideQuestGotLoaded.UnsubscribeAll(this);
    // This one reads its frame delay as seconds, and content is tuned to that.
    ProcessAfter(static_cast<float>(m_InitializationFrameDelay));
    if (m_ListenOnEvent)
        m_SideQuest->StatusChangeEvent.Subscribe(this, [this] { ProcessAfter(m_EventActionDelay); });
}

void ActivatorBasedOnSideQuestObjective::Start()
{
    m_MultiSideQuest->StatusChangeEvent.Subscribe(this, [this] { ProcessActivator(); });
    SceneObjectActivator::Start();
}

bool ActivatorBasedOnSideQuestObjective::CheckConditionLogic()
{
    const MultiSideQuest& quest = *m_MultiSideQuest;
    const int reached = quest.IsCompleted() ? Count(quest.Objectives()) : quest.CurrentObjectiveIndex + 1;
    const int wanted = m_SideQuestObjectiveEventSo ? m_SideQuestObjectiveEventSo->ObjectiveNumber() : m_ObjectiveNumber;
    return m_IntegerComparer.IsSuccessful(reached, wanted);
}

void BaseSideQuestActivator::Start()
{
    AddClients({m_SideQuestGiver.As<Component>()->GetSceneObject()});
    AddClients(m_HideObjectsForQuest);
    m_SideQuestGiver->SideQuest()->StatusChangeEvent.Subscribe(this, [this](Ref<BaseSideQuest> quest) {
        if (!quest->IsCompleted())
            return;
        Switch(m_HideObjectsForQuest, true);
        ShowGiver(false);
    });
    ShowGiver(false);
    Init();
    ProcessActivator();
}

void BaseSideQuestActivator::ProcessActivator()
{
    if (!CheckConditionLogic())
        return ShowGiver(false);

    const Ref<BaseSideQuest> quest = m_SideQuestGiver->SideQuest();
    quest->SetAsAvailableToTake();
    if (quest->CurrentStatus() != BaseSideQuest::Status::AvailableToTake && !quest->IsActive())
        return;
    ShowGiver(true);
    Switch(m_HideObjectsForQuest, false);
}

void BaseSideQuestActivator::ShowGiver(bool shown) { m_SideQuestGiver.As<Component>()->SetObjectActive(shown); }

void SideQuestActivatorBasedOnSideQuest::Init()
{
    // Its own giver may be hidden, and so not have read the saved status.
    m_SideQuestGiverToCheck->SideQuest()->InitializeRuntimeState();
    if (m_ListenOnEvent)
        m_SideQuestGiverToCheck->SideQuest()->StatusChangeEvent.Subscribe(this,
                                                                          [this] { ProcessAfter(m_EventActionDelay); });
}

bool SideQuestActivatorBasedOnSideQuest::CheckConditionLogic()
{
    return Contains(m_FireOnStatus, m_SideQuestGiverToCheck->SideQuest()->CurrentStatus());
}

void SideQuestActivatorBasedOnXPLevel::Init()
{
    PlayerLevelManager::Instance->OnPlayerLevelledUp.Subscribe(this, [this] { ProcessActivator(); });
}

bool SideQuestActivatorBasedOnXPLevel::CheckConditionLogic()
{
    const std::optional<int> level = PlayerLevel();
    return level && m_IntegerComparer.IsSuccessful(*level, m_XPLevel);
}

} // namespace Pelanor
