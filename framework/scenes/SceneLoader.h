#pragma once

#include "engine/scene/Scene.h"
#include "framework/Prelude.h"

#include <memory>

namespace Kestra {
namespace SceneLoading {

/// Loads and unloads scenes, with one progress value for a loading screen. Every operation starts at once, kills all
/// tweens, and can be awaited. The first loader created lasts across scenes.
class SceneLoader : public Component {
    ENGINE_TYPE(SceneLoader, Component)

public:
    RoutineHandle LoadSceneAsync(int buildIndex, Action onLoaded = {});
    RoutineHandle LoadSceneAsync(int buildIndex, LoadMode firstSceneMode, Action onLoaded = {});
    RoutineHandle LoadScenesAsync(int first, int second, LoadMode firstSceneMode, Action onLoaded = {});
    /// The last scene becomes the active one.
    RoutineHandle LoadScenesAsync(std::vector<int> buildIndices, LoadMode firstSceneMode, Action onLoaded = {});
    /// Replaces the loaded scenes, behind the wipe if there is one.
    RoutineHandle LoadSceneAsync(const std::string& sceneName, Action onLoaded = {});
    RoutineHandle ReloadCurrentScene();

    RoutineHandle UnloadAllScenesExcept(int buildIndex, Action onUnloaded = {});
    RoutineHandle UnloadAllScenesExcept(const std::string& sceneName, Action onUnloaded = {});
    RoutineHandle UnloadAllScenesExcept(Ref<Scene> kept, Action onUnloaded = {});

    /// A component that needs time to set itself up holds the end of the load back with these.
    void IncreaseWaitingForProcessCount();
    void DecreaseWaitingForProcessCount();

    float ProgressValue() const { return _progressValue; }
    bool IsLoading() const { return _isLoading; }

private:
    using Operation = std::shared_ptr<SceneOperation>;

    void OnCreate() override;
    void CleanUp();
    void UpdateProgress();
    Routine LoadMany(std::vector<int> buildIndices, LoadMode firstSceneMode, Action onLoaded);
    Routine LoadOne(Operation load, Action onLoaded);
    Routine Unload(Ref<Scene> kept, Action onUnloaded);
    /// Until each is held just short of activation; `weight` is each one's share of the progress.
    Routine WaitUntilReady(std::vector<Operation> loads, float weight);
    Routine WaitForProcesses();

    int _waitingForProcessCount = 0;
    int _TotalProcessCount = 0;
    float _progressValue = 0;
    float _sceneLoadingProgress = 0;

public:
    Event<> OnAllSceneLoadedButWaitingOnProcessCompleted;
    Event<> OnAllSceneLoadingProcessCompleted;

private:
    bool _isLoading = false;

public:
    static inline Ref<SceneLoader> Instance;
};

} // namespace SceneLoading

using SceneLoading::SceneLoader;

} // namespace Kestra
