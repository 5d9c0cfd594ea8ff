#pragma once

#include "engine/scene/Scene.h"
#include "game/Prelude.h"

namespace Pelanor {

/// Loads and unloads the scenes of every level switch, keeps one progress value, and holds the end of a load back
/// until every announced process has reported. Operations start at once and can be awaited; run one at a time.
class SceneLoader : public Component {
    ENGINE_TYPE(SceneLoader, Component)

public:
    static inline Ref<SceneLoader> Instance;

    // Scenes of the build list

    RoutineHandle LoadSceneAsync(int buildIndex, Action onLoaded = {});
    RoutineHandle LoadSceneAsync(int buildIndex, LoadMode firstSceneMode, Action onLoaded = {});
    RoutineHandle LoadScenesAsync(int first, int second, LoadMode firstSceneMode, Action onLoaded = {});
    RoutineHandle LoadScenesAsync(std::vector<int> buildIndices, LoadMode firstSceneMode, Action onLoaded = {});

    // One scene in place of all others, behind the wipe if there is one

    RoutineHandle LoadSceneAsync(const std::string& sceneName);
    RoutineHandle LoadScene(std::shared_ptr<SceneOperation> operation, Action onLoaded = {});
    RoutineHandle ReloadCurrentScene();

    // Scenes that may have to be downloaded

    /// The load of a level. A scene that fails is skipped, unless it is `required`: then the whole load fails.
    RoutineHandle LoadScenesAsync(std::vector<int> buildIndices, std::vector<SceneRef> scenes, Action onLoaded = {},
                                  SceneRef required = {});
    /// Without progress, processes or events. The callback is told whether the scene is there.
    RoutineHandle LoadAddressableSceneAsync(SceneRef scene, Callback<bool> onDone = {});
    Routine EnsureSceneDownloadedAsync(SceneRef scene);
    int FindLoadedAddressableIndex(Ref<Scene> scene) const { return IndexOf(_loadedAddressableScenes, scene); }

    RoutineHandle UnloadAllScenesExcept(int buildIndex, Action onUnloaded = {});
    RoutineHandle UnloadAllScenesExcept(const std::string& sceneName, Action onUnloaded = {});
    RoutineHandle UnloadAllScenesExcept(Ref<Scene> kept, Action onUnloaded = {});

    // The waiting processes

    void IncreaseWaitingForProcessCount();
    void DecreaseWaitingForProcessCount();
    int WaitingForProcessCount() const { return _waitingForProcessCount; }

    void UpdateProgressValue();
    /// Resets the progress and kills every tween of the process.
    static void CleanUp();

private:
    using Operation = std::shared_ptr<SceneOperation>;

    void OnCreate() override;

    Routine Guarded(Routine load);
    Routine LoadGame(std::vector<int> buildIndices, std::vector<SceneRef> scenes, SceneRef required);
    Routine LoadBuildList(std::vector<int> buildIndices, LoadMode firstSceneMode);
    Routine LoadBuildScenes(std::vector<int> buildIndices, LoadMode firstSceneMode);
    Routine LoadBehindWipe(Operation operation);
    Routine LoadAddressable(SceneRef scene, Callback<bool> onDone);
    Routine Unload(Ref<Scene> kept, Action onUnloaded);
    Routine Follow(Operation operation, int completed, int total);
    Routine Finish(Ref<Scene> active);

    void BeginLoad(Action onLoaded);
    bool KeepLoaded(const SceneRef& scene, const SceneOperation& operation);
    void SetSceneProgress(float progress);
    void AnnounceCompletion();

    int _waitingForProcessCount = 0;
    int _TotalProcessCount = 0;

public:
    float ProgressValue = 0;

private:
    float _sceneLoadingProgress = 0;
    Action _onSceneLoaded;

public:
    Event<> OnAllSceneLoadedButWaitingOnProcessCompleted;
    Event<> OnAllSceneLoadingProcessCompleted;
    bool IsLoading = false;
    /// The load ended without completing, and no process is awaited any more.
    Event<> OnLoadFailed;

private:
    std::vector<Ref<Scene>> _loadedAddressableScenes;
};

} // namespace Pelanor
