#include "game/boot/levels/LevelManager.h"

#include "analytics/game/EventHelpers.h"
#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/loading/SceneLoader.h"
#include "game/boot/loading/SceneLoadingUI.h"
#include "game/data/areas/AreaId.h"
#include "game/data/areas/ChapterLevel.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/ui/popups/AlertWindow.h"

namespace Pelanor {
namespace {
/// Three of the warm-up, and the crab's placement.
constexpr int ProcessesOfALevel = 4;
} // namespace

REGISTER(LevelManager, m_SceneLoaderScene, m_MainSceneRef, m_CutSceneRef, m_SplashSceneRef, m_DefaultChapterId,
         m_ChapterLevels, m_TotalUnlockedChapters, m_LoadFailedTitle, m_LoadFailedMessage, m_RetryText);

void LevelManager::Initialize()
{
    _currentChapterId = GetSavedChapterId();
    _currentDungeon = nullptr;
}

Ref<ChapterLevel> LevelManager::GetChapterById(ChapterId id) const
{
    return m_ChapterLevels.contains(id) ? m_ChapterLevels.at(id) : nullptr;
}

bool LevelManager::TryGetChapterId(Ref<ChapterLevel> chapter, ChapterId& id) const
{
    for (const auto& [key, level] : m_ChapterLevels)
        if (level == chapter) {
            id = key;
            return true;
        }
    id = m_DefaultChapterId;
    return false;
}

ChapterId LevelManager::GetSavedChapterId() const
{
    const ChapterId saved{SaveSystem::GetInt(CurrentChapterKey, static_cast<int>(m_DefaultChapterId))};
    return GetChapterById(saved) ? saved : m_DefaultChapterId;
}

void LevelManager::SetChapterId(ChapterId id)
{
    _currentChapterId = id;
    SaveSystem::SetInt(CurrentChapterKey, static_cast<int>(id));
    SaveSystem::Save();
}

int LevelManager::GetTotalUnlockedChapterCount() const
{
    return m_TotalUnlockedChapters ? m_TotalUnlockedChapters->GetValue() : 1;
}

void LevelManager::RaiseTotalUnlockedChapters(ChapterId id)
{
    if (m_TotalUnlockedChapters && m_TotalUnlockedChapters->GetValue() < ChapterNumber(id))
        m_TotalUnlockedChapters->SetValue(ChapterNumber(id));
}

std::vector<SceneRef> LevelManager::GetCurrentSceneRefs() const
{
    if (_currentDungeon)
        return _currentDungeon->GetAllSceneRefs();
    return CurrentChapter() ? CurrentChapter()->GetAllSceneRefs() : std::vector<SceneRef>();
}

bool LevelManager::AreGameScenesLoaded() const
{
    // A count alone is fooled by a scene that has stayed open; the essential scene comes last, and what starts on
    // this moment looks for its objects.
    const std::vector<SceneRef> scenes = GetCurrentSceneRefs();
    if (!scenes.empty() && !Scenes::Find(scenes.back().name))
        return false;
    return Count(Scenes::Loaded()) - (IsSceneLoaderSceneLoaded() ? 1 : 0) >= Count(scenes) + 1;
}

bool LevelManager::IsSceneLoaderSceneLoaded() const
{
    for (const Ref<Scene>& scene : Scenes::Loaded())
        if (scene->BuildIndex() == m_SceneLoaderScene.BuildIndex())
            return true;
    return false;
}

Routine LevelManager::EnsureSceneLoaderSceneLoaded()
{
    if (!IsSceneLoaderSceneLoaded())
        co_await Finished(Scenes::Load(m_SceneLoaderScene.BuildIndex(), LoadMode::Additive));
}

void LevelManager::LoadChapter(ChapterId id)
{
    Log::Info("Loading Chapter: {}", EnumName(id));
    _currentDungeon = nullptr;
    SetChapterId(id);
    RaiseTotalUnlockedChapters(id);
    Routines::Start(this, SwitchLevel());
}

void LevelManager::GoToAnotherChapter()
{
    LoadChapter(_currentChapterId == ChapterId::Chapter1 ? ChapterId::Chapter2 : ChapterId::Chapter1);
}

void LevelManager::LoadDungeon(Ref<DungeonLevel> dungeon)
{
    if (!dungeon)
        return;
    Log::Info("Loading Dungeon: {}", dungeon->Name());
    _currentDungeon = dungeon;
    Routines::Start(this, SwitchLevel());
}

Routine LevelManager::SwitchLevel()
{
    // The loader is idle for a few frames before the unloading starts, so its own flag cannot keep a second switch out.
    _isSwitchingLevel = true;
    co_await EnsureSceneLoaderSceneLoaded();
    SceneLoadingUI::ShowIfPresent();
    LoadGamesScenes();
}

void LevelManager::LoadGamesScenes()
{
    GameSceneLoadWasRequested = true;
    if (!m_MainSceneRef || !Scenes::Exists(m_MainSceneRef.name)) {
        Log::Error("[LevelManager] m_MainSceneRef is not set/valid — click 'Sync Main Scene Ref'. Gameplay will not "
                   "load.");
        // The level's scenes throw in every zone without the gameplay root, so the player is told instead.
        OnLevelLoadFailed();
        return;
    }
    std::vector<SceneRef> scenes{m_MainSceneRef};
    const std::vector<SceneRef> levelScenes = GetCurrentSceneRefs();
    scenes.insert(scenes.end(), levelScenes.begin(), levelScenes.end());

    for (int i = 0; i < ProcessesOfALevel; ++i)
        SceneLoader::Instance->IncreaseWaitingForProcessCount();
    // A listener that throws must not leave the loading screen up with nothing on its way.
    Loop::Guarded(this, [this] { OnChapterUnloadingStarted.Raise(); });
    const auto unload = [this, scenes = std::move(scenes)] {
        SceneLoader::Instance->UnloadAllScenesExcept(m_SceneLoaderScene.BuildIndex(),
                                                     {this, [this, scenes] { LoadCurrentScenes(scenes); }});
    };
    Routines::CallAfterFrames(1, {this, unload});
}

void LevelManager::LoadCurrentScenes(std::vector<SceneRef> scenes)
{
    SceneLoader& loader = *SceneLoader::Instance;
    loader.OnLoadFailed.UnsubscribeAll(this);
    loader.OnLoadFailed.Subscribe(this, &LevelManager::OnLevelLoadFailed);
    loader.LoadScenesAsync({}, std::move(scenes), {this, &LevelManager::OnLevelLoadCompleted}, m_MainSceneRef);
}

void LevelManager::OnLevelLoadCompleted()
{
    _isSwitchingLevel = false;
    if (ChapterLoadedCounter == 0)
        FunnelEventHelper::SendFirstGameStartEvent();
    Loop::Guarded(this, [this] { FireChapterLoadedEvent(); });
    SceneLoadingUI::HideIfPresent();
}

// The loader gives up on a level whose gameplay scene would not load; the player is offered another try.
void LevelManager::OnLevelLoadFailed()
{
    _isSwitchingLevel = false;
    const auto retry = [this] { Routines::Start(this, SwitchLevel()); };
    if (AlertWindow::Instance)
        AlertWindow::ShowMsg(m_LoadFailedMessage.Get(), m_LoadFailedTitle.Get(), {this, retry}, m_RetryText.Get());
}

void LevelManager::FireChapterLoadedEvent()
{
    Log::Info("Chapter Loaded Counter: {}", ++ChapterLoadedCounter);
    OnChapterLoaded.Raise();
}

void LevelManager::LoadCutScene()
{
    const auto load = [this] {
        SceneLoader::Instance->LoadAddressableSceneAsync(m_CutSceneRef, {this, &LevelManager::OnCutSceneLoaded});
    };
    SceneLoader::Instance->UnloadAllScenesExcept(m_SceneLoaderScene.BuildIndex(), {this, load});
}

void LevelManager::OnCutSceneLoaded(bool loaded)
{
    // Without its cut scene the new game would stop at an empty screen; it starts with the level instead.
    if (!loaded) {
        Log::Warning("[LevelManager] The opening cut scene is missing; starting the game without it.");
        LoadGamesScenes();
        return;
    }
    FunnelEventHelper::SendFirstLoadingEndEvent();
    FunnelEventHelper::SendStoryStartEvent();
    SceneLoadingUI::HideIfPresent();
}

} // namespace Pelanor
