#pragma once

#include "engine/scene/Scene.h"
#include "engine/text/LocalizedString.h"
#include "framework/scenes/SerializedSceneAsset.h"
#include "framework/singletons/ScriptableSingletonBase.h"
#include "framework/utilities/PersistedDictionary.h"
#include "game/Prelude.h"
#include "game/data/keys/SaveSystemKeyFwd.h"

namespace Pelanor {

class ChapterLevel;
namespace Data {
class DungeonLevel;
}
using Data::DungeonLevel;
enum class ChapterId;

using ChapterLevelDictionary = PersistedDictionary<ChapterId, Ref<ChapterLevel>>;

/// Knows the game's levels, chapters and dungeons alike, and switches between them. A switch only starts with the
/// call: `OnChapterLoaded` marks its end.
class LevelManager : public ScriptableSingletonBase<LevelManager> {
    ENGINE_TYPE(LevelManager, Asset)

public:
    static constexpr std::string_view CurrentChapterKey = "CurrentChapterKey";

    /// In a dungeon, the chapter to return to.
    ChapterId CurrentChapterId() const { return _currentChapterId; }
    Ref<ChapterLevel> CurrentChapter() const { return GetChapterById(_currentChapterId); }
    Ref<DungeonLevel> CurrentDungeon() const { return _currentDungeon; }
    bool IsInDungeon() const { return static_cast<bool>(_currentDungeon); }

    const ChapterLevelDictionary& ChapterLevels() const { return m_ChapterLevels; }
    Ref<ChapterLevel> GetChapterById(ChapterId id) const;
    /// False, with the default chapter, when the table does not hold that chapter.
    bool TryGetChapterId(Ref<ChapterLevel> chapter, ChapterId& id) const;
    ChapterId GetSavedChapterId() const;
    int GetTotalUnlockedChapterCount() const;

    const SceneRef& SplashSceneRef() const { return m_SplashSceneRef; }
    std::vector<SceneRef> GetCurrentSceneRefs() const;
    /// The current level's scenes and the main one.
    int GameSceneCount() const { return Count(GetCurrentSceneRefs()) + 1; }
    bool AreGameScenesLoaded() const;
    bool IsInCutScene() const { return static_cast<bool>(Scenes::Find(m_CutSceneRef.name)); }
    bool IsSceneLoaderSceneLoaded() const;
    /// From a load's start until `OnChapterLoaded`, or until it failed; a second one must not start meanwhile.
    bool IsSwitchingLevel() const { return _isSwitchingLevel; }

    void LoadChapter(ChapterId id);
    void GoToAnotherChapter();
    void LoadDungeon(Ref<DungeonLevel> dungeon);
    /// Loads the current level; the caller shows the loading screen.
    void LoadGamesScenes();
    void LoadCutScene();
    Routine EnsureSceneLoaderSceneLoaded();

    void Initialize();
    void SetChapterId(ChapterId id);
    void RaiseTotalUnlockedChapters(ChapterId id);
    void FireChapterLoadedEvent();

protected:
    void OnSingletonEnabled() override { Initialize(); }

private:
    Routine SwitchLevel();
    void LoadCurrentScenes(std::vector<SceneRef> scenes);
    void OnLevelLoadCompleted();
    void OnLevelLoadFailed();
    void OnCutSceneLoaded(bool loaded);

    SerializedSceneAsset m_SceneLoaderScene;
    SceneRef m_MainSceneRef;
    SceneRef m_CutSceneRef;
    SceneRef m_SplashSceneRef;
    ChapterId m_DefaultChapterId{};
    ChapterLevelDictionary m_ChapterLevels;
    OptionalRef<SaveSystemIntegerKey> m_TotalUnlockedChapters;
    LocalizedString m_LoadFailedTitle, m_LoadFailedMessage, m_RetryText;

public:
    /// Level loads completed in this process.
    int ChapterLoadedCounter = 0;
    bool GameSceneLoadWasRequested = false;

private:
    ChapterId _currentChapterId{};
    Ref<DungeonLevel> _currentDungeon;
    bool _isSwitchingLevel = false;

public:
    Event<> OnChapterLoaded;
    Event<> OnChapterUnloadingStarted;
};

} // namespace Pelanor
