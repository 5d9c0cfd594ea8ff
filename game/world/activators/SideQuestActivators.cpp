/*
 * Ties scene objects and quest givers to the state of side quests or to the player's level. Two
 * activators build on SceneObjectActivator and add a condition and the events that trigger it. The
 * other two share BaseSideQuestActivator, whose Start registers the clients, hides the giver, lets
 * Init prepare the subclass and then processes once. From then on events lead back to
 * ProcessActivator, which shows or hides the giver, while completion of the giver's quest brings
 * the hidden objects back.
 */
#include "game/world/activators/SideQuestActivators.h"

#include "engine/content/Register.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/sidequests/AllSideQuestManager.h"
#include "game/objectives/sidequests/MultiSideQuest.h"

namespace Pelanor {

REGISTER(ActivatorBasedOnSideQuest, m_SideQuestGiver, m_SideQuest, m_FireOnStatus, m_ListenOnEvent, m_EventActionDelay);
REGISTER(ActivatorBasedOnSideQuestObjective, m_MultiSideQuest, m_SideQuestObjectiveEventSo, m_ObjectiveNumber,
         m_IntegerComparer);
REGISTER(BaseSideQuestActivator, m_SideQuestGiver, m_HideObjectsForQuest);
REGISTER(SideQuestActivatorBasedOnSideQuest, m_SideQuestGiverToCheck, m_FireOnStatus, m_ListenOnEvent,
         m_EventActionDelay);
REGISTER(SideQuestActivatorBasedOnXPLevel, m_IntegerComparer, m_XPLevel);

void ActivatorBasedOnSideQuest::OnSideQuestGiverChanged()
{
    // A chosen giver replaces whatever quest content had set. Without one, m_SideQuest must be set
    // itself, because the condition dereferences it.
    if (m_SideQuestGiver)
        m_SideQuest = m_SideQuestGiver->SideQuest();
}

// Without an editor, the chosen giver's quest is taken as the activator comes in.
void ActivatorBasedOnSideQuest::OnCreate() { OnSideQuestGiverChanged(); }

void ActivatorBasedOnSideQuest::Start()
{
    SceneObjectActivator::Start();
    if (AllSideQuestManager::Instance)
        AllSideQuestManager::Instance->OnAllSideQuestGotLoaded.Subscribe(
            this, &ActivatorBasedOnSideQuest::OnSideQuestsLoaded);
}

void ActivatorBasedOnSideQuest::OnDestroy()
{
    SceneObjectActivator::OnDestroy();
    if (AllSideQuestManager::Instance)
        AllSideQuestManager::Instance->OnAllSideQuestGotLoaded.Unsubscribe(
            this, &ActivatorBasedOnSideQuest::OnSideQuestsLoaded);
    m_SideQuest->StatusChangeEvent.Unsubscribe(this, &ActivatorBasedOnSideQuest::OnStatusChanged);
}

void ActivatorBasedOnSideQuest::OnSideQuestsLoaded()
{
    // Detaching here makes this a one-time step: a second load neither processes again nor
    // subscribes twice to the status event.
    AllSideQuestManager::Instance->OnAllSideQuestGotLoaded.Unsubscribe(this,
                                                                       &ActivatorBasedOnSideQuest::OnSideQuestsLoaded);
    // This one reads its frame delay as seconds, and content is tuned to that.
    if (m_InitializationFrameDelay <= 0)
        ProcessActivator();
    else
        CallAfter(static_cast<float>(m_InitializationFrameDelay), &ActivatorBasedOnSideQuest::ProcessActivator);
    // Listening begins only now, so status changes raised before the quests were loaded do not
    // reach OnStatusChanged.
    if (m_ListenOnEvent)
        m_SideQuest->StatusChangeEvent.Subscribe(this, &ActivatorBasedOnSideQuest::OnStatusChanged);
}

void ActivatorBasedOnSideQuest::OnStatusChanged(Ref<BaseSideQuest>)
{
    // Zero or a negative delay acts inside the status event itself; a positive one waits that many
    // seconds.
    if (m_EventActionDelay <= 0)
        ProcessActivator();
    else
        CallAfter(m_EventActionDelay, &ActivatorBasedOnSideQuest::ProcessActivator);
}

void ActivatorBasedOnSideQuestObjective::ObjectiveEventSoChanged()
{
    if (m_SideQuestObjectiveEventSo)
        m_ObjectiveNumber = m_SideQuestObjectiveEventSo->ObjectiveNumber();
}

void ActivatorBasedOnSideQuestObjective::Start()
{
    // Attached ahead of the base Start, so a status change raised during it is already heard.
    m_MultiSideQuest->StatusChangeEvent.Subscribe(this, &ActivatorBasedOnSideQuestObjective::OnStatusChanged);
    SceneObjectActivator::Start();
}

void ActivatorBasedOnSideQuestObjective::OnDestroy()
{
    SceneObjectActivator::OnDestroy();
    m_MultiSideQuest->StatusChangeEvent.Unsubscribe(this, &ActivatorBasedOnSideQuestObjective::OnStatusChanged);
}

bool ActivatorBasedOnSideQuestObjective::CheckConditionLogic()
{
    const MultiSideQuest& quest = *m_MultiSideQuest;
    // A completed quest counts as having reached its last step, whatever its index says: with 4
    // objectives it gives 4. Otherwise the zero-based index is raised by one, so index 3 gives 4
    // too, and Equal with 4 holds both during the last step and after it.
    const int reached = quest.IsCompleted() ? Count(quest.Objectives()) : quest.CurrentObjectiveIndex + 1;
    // The step learns its number only once its quest has loaded, so it is read here rather than copied at the start.
    const int wanted = m_SideQuestObjectiveEventSo ? m_SideQuestObjectiveEventSo->ObjectiveNumber() : m_ObjectiveNumber;
    return m_IntegerComparer.IsSuccessful(reached, wanted);
}

void BaseSideQuestActivator::Validate(Problems& problems) const
{
    Base::Validate(problems);
    ValidateList(problems, "m_HideObjectsForQuest", m_HideObjectsForQuest);
}

void BaseSideQuestActivator::Start()
{
    AddClients({m_SideQuestGiver.As<Component>()->GetSceneObject()});
    AddClients(m_HideObjectsForQuest);
    m_SideQuestGiver->SideQuest()->StatusChangeEvent.Subscribe(this,
                                                               &BaseSideQuestActivator::OnGiverQuestStatusChanged);
    // The giver starts hidden, and Init has to run before ProcessActivator because the subclass
    // conditions read what it prepares, such as the level sources or the other quest's status.
    ShowGiver(false);
    Init();
    ProcessActivator();
}

void BaseSideQuestActivator::OnDestroy()
{
    // Subclasses that override OnDestroy must call this one, or the quest would keep a handler to
    // a destroyed object.
    m_SideQuestGiver->SideQuest()->StatusChangeEvent.Unsubscribe(this,
                                                                 &BaseSideQuestActivator::OnGiverQuestStatusChanged);
}

void BaseSideQuestActivator::OnGiverQuestStatusChanged(Ref<BaseSideQuest> quest)
{
    // Other status changes, such as the quest being taken, leave the giver and the objects as they
    // are.
    if (!quest->IsCompleted())
        return;
    Switch(m_HideObjectsForQuest, true);
    ShowGiver(false);
}

void BaseSideQuestActivator::ProcessActivator()
{
    // A condition that no longer holds hides the giver but does not switch the hidden objects back
    // on; that is left to the quest's completion.
    if (!CheckConditionLogic())
        return ShowGiver(false);

    const Ref<BaseSideQuest> quest = m_SideQuestGiver->SideQuest();
    quest->SetAsAvailableToTake();
    // The status is read back after the request instead of being assumed. Unless the quest is now
    // available or already active, the giver and the objects stay untouched.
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
    // Without this flag the other quest's status is checked at the start only, not when it changes
    // later.
    if (m_ListenOnEvent)
        m_SideQuestGiverToCheck->SideQuest()->StatusChangeEvent.Subscribe(
            this, &SideQuestActivatorBasedOnSideQuest::OnStatusChanged);
}

void SideQuestActivatorBasedOnSideQuest::OnDestroy()
{
    BaseSideQuestActivator::OnDestroy();
    m_SideQuestGiverToCheck->SideQuest()->StatusChangeEvent.Unsubscribe(
        this, &SideQuestActivatorBasedOnSideQuest::OnStatusChanged);
}

bool SideQuestActivatorBasedOnSideQuest::CheckConditionLogic()
{
    // One listed status is enough; an empty list never matches, so the giver stays hidden.
    return Contains(m_FireOnStatus, m_SideQuestGiverToCheck->SideQuest()->CurrentStatus());
}

void SideQuestActivatorBasedOnXPLevel::Init()
{
    TakePlayerLevelSources(_xp, _playerUsersLevelData);
    // This listening lasts until destruction, so each level-up is judged afresh. With Equal and 5,
    // the giver comes out at level 5 and is hidden again at 6.
    PlayerLevelManager::Instance->OnPlayerLevelledUp.Subscribe(this, &SideQuestActivatorBasedOnXPLevel::OnLevelledUp);
}

void SideQuestActivatorBasedOnXPLevel::OnDestroy()
{
    BaseSideQuestActivator::OnDestroy();
    if (PlayerLevelManager::Instance)
        PlayerLevelManager::Instance->OnPlayerLevelledUp.Unsubscribe(this,
                                                                     &SideQuestActivatorBasedOnXPLevel::OnLevelledUp);
}

bool SideQuestActivatorBasedOnXPLevel::CheckConditionLogic()
{
    const std::optional<int> level = PlayerLevelOf(_xp, _playerUsersLevelData);
    // An unknown level counts as a failed condition, which keeps the giver hidden.
    return level && m_IntegerComparer.IsSuccessful(*level, m_XPLevel);
}

} // namespace Pelanor
