/*
 * Brings the listed side quests back to life once the scenes are loaded, and passes their events
 * on to listeners that know just this manager. Start waits for the loader if it is busy, then
 * LoadQuests sets up the listed quests, hooks the active ones and resumes them. A quest started
 * later joins through AddAsActiveSideQuest, and leaves the list when its status becomes completed.
 * OnDestroy unhooks and tears down the quests, since the assets outlive the scene.
 */
#include "game/objectives/sidequests/AllSideQuestManager.h"

#include "engine/content/Register.h"
#include "game/boot/loading/SceneLoader.h"
#include "game/objectives/sidequests/BaseSideQuest.h"
#include "game/objectives/sidequests/SideQuestCollection.h"

namespace Pelanor::ObjectiveSystem {

namespace {

std::vector<Ref<BaseSideQuest>> ListedQuests()
{
    if (!SideQuestCollection::Instance)
        return {};
    std::vector<Ref<BaseSideQuest>> quests = SideQuestCollection::Instance->SideQuests();
    // Works on the copy, so the collection keeps its empty slots while callers can use the entries
    // unchecked.
    std::erase(quests, nullptr);
    return quests;
}

} // namespace

REGISTER(AllSideQuestManager);

void AllSideQuestManager::OnCreate()
{
    Instance = this;
    // The switch is static and would otherwise stay on from one scene to the next.
    CompleteSideQuestFromDebugOption = false;
}

void AllSideQuestManager::Start()
{
    const Ref<SceneLoader> loader = SceneLoader::Instance;
    if (loader && loader->IsLoading)
        loader->OnAllSceneLoadedButWaitingOnProcessCompleted.Subscribe(this, &AllSideQuestManager::OnScenesLoaded);
    else
        OnScenesLoaded();
}

void AllSideQuestManager::OnDestroy()
{
    if (SceneLoader::Instance)
        SceneLoader::Instance->OnAllSceneLoadedButWaitingOnProcessCompleted.UnsubscribeAll(this);
    // Every listed quest, not only the active ones: each was set up at start-up, and one left set up would skip its
    // set-up in the next scene and keep this scene's giver.
    for (const Ref<BaseSideQuest>& quest : ListedQuests())
        AddUnique(SideQuests, quest);
    for (const Ref<BaseSideQuest>& quest : SideQuests) {
        Unhook(*quest);
        quest->Teardown();
    }
}

void AllSideQuestManager::OnScenesLoaded()
{
    if (SceneLoader::Instance)
        SceneLoader::Instance->OnAllSceneLoadedButWaitingOnProcessCompleted.UnsubscribeAll(this);
    // The givers start first.
    CallAfterFrames(1, &AllSideQuestManager::LoadQuests);
}

void AllSideQuestManager::LoadQuests()
{
    const std::vector<Ref<BaseSideQuest>> listed = ListedQuests();
    for (const Ref<BaseSideQuest>& quest : listed)
        quest->InitializeRuntimeState();
    // Activity is judged from the saved status, so this pass must come after the one that reads
    // it.
    for (const Ref<BaseSideQuest>& quest : listed)
        if (quest->IsActive())
            AddAsActiveSideQuest(quest);
    // A copy: a quest that completes as it resumes leaves the list meanwhile.
    for (const Ref<BaseSideQuest>& quest : std::vector(SideQuests))
        quest->ResumeQuest();
    OnAllSideQuestGotLoaded.Raise();
}

void AllSideQuestManager::AddAsActiveSideQuest(Ref<BaseSideQuest> quest)
{
    if (!quest)
        return;
    AddUnique(SideQuests, quest);
    // Dropping old hooks first lets a quest be added twice without its events arriving twice.
    quest->StatusChangeEvent.UnsubscribeAll(this);
    quest->StatusChangeEvent.Subscribe(this, &AllSideQuestManager::OnStatusChanged);
    const auto listeners = OnSideQuestsFocusClicked.List();
    for (const Callback<Ref<BaseSideQuest>>& listener : listeners)
        quest->OnSideQuestFocusClickedEvent.Unsubscribe(listener);
    for (const Callback<Ref<BaseSideQuest>>& listener : listeners)
        quest->OnSideQuestFocusClickedEvent.Subscribe(listener);
    // The quest became active before this manager was listening, so the news is passed on by hand.
    OnStatusChanged(quest);
}

void AllSideQuestManager::OnStatusChanged(Ref<BaseSideQuest> quest)
{
    if (quest->IsCompleted()) {
        // Leaves the list before the event below, so listeners that redraw from SideQuests no
        // longer find it.
        RemoveFirst(SideQuests, quest);
        Unhook(*quest);
    }
    OnSideQuestStatusChanged.Raise(quest);
}

void AllSideQuestManager::Unhook(BaseSideQuest& quest)
{
    quest.StatusChangeEvent.UnsubscribeAll(this);
    for (const Callback<Ref<BaseSideQuest>>& listener : OnSideQuestsFocusClicked.List())
        quest.OnSideQuestFocusClickedEvent.Unsubscribe(listener);
}

} // namespace Pelanor::ObjectiveSystem
