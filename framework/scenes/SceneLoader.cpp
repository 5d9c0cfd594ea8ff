/*
 * Runs scene loads and unloads as routines bound to the loader and reports them as one progress
 * value. Loads by build index go through LoadMany, which activates scenes in a set order; loads by
 * name go through LoadOne, which hides the change behind the transition. Both write
 * _sceneLoadingProgress, and UpdateProgress blends it with the process counters into
 * _progressValue. Components that need more time raise the waiting count and must lower it again,
 * or the load does not finish.
 */
#include "framework/scenes/SceneLoader.h"

#include "engine/content/Register.h"
#include "engine/render/Lighting.h"
#include "framework/scenes/SceneTransition.h"

#include <algorithm>

namespace Kestra::SceneLoading {
namespace {

constexpr float PollSeconds = 0.1f;
/// Of a scene's progress, the part that is reached before it is activated.
constexpr float ShareBeforeActivation = 0.6f;

std::shared_ptr<SceneOperation> LoadHeldBack(const auto& scene, LoadMode mode)
{
    const std::shared_ptr<SceneOperation> load = Scenes::Load(scene, mode);
    load->AllowActivation = false;
    return load;
}

bool IsDone(const std::shared_ptr<SceneOperation>& load) { return load->IsDone; }

// A load that is held back does not become done, so its progress has to tell when it can be
// activated.
bool IsReady(const std::shared_ptr<SceneOperation>& load) { return load->IsDone || load->Progress >= 0.9f; }

} // namespace

REGISTER(SceneLoader, ReloadCurrentScene);

void SceneLoader::OnCreate()
{
    // Later loaders neither replace the first nor outlive their scene.
    if (Instance)
        return;
    Instance = this;
    // Its routines end with it, so a loader in a scene it unloads would stop half way.
    GetSceneObject()->KeepAcrossScenes();
}

RoutineHandle SceneLoader::LoadSceneAsync(int buildIndex, Action onLoaded)
{
    return LoadSceneAsync(buildIndex, LoadMode::Single, onLoaded);
}

RoutineHandle SceneLoader::LoadSceneAsync(int buildIndex, LoadMode firstSceneMode, Action onLoaded)
{
    return LoadScenesAsync(std::vector{buildIndex}, firstSceneMode, onLoaded);
}

RoutineHandle SceneLoader::LoadScenesAsync(int first, int second, LoadMode firstSceneMode, Action onLoaded)
{
    return LoadScenesAsync(std::vector{first, second}, firstSceneMode, onLoaded);
}

RoutineHandle SceneLoader::LoadScenesAsync(std::vector<int> buildIndices, LoadMode firstSceneMode, Action onLoaded)
{
    // There would be no first scene to load nor a last one to make active.
    if (buildIndices.empty()) {
        Log::Error("Cannot load an empty list of scenes");
        return {};
    }
    return StartBound(LoadMany(std::move(buildIndices), firstSceneMode, onLoaded));
}

RoutineHandle SceneLoader::LoadSceneAsync(const std::string& sceneName, Action onLoaded)
{
    // Runs before the new load starts, so the previous load's progress is gone by then.
    CleanUp();
    return StartBound(LoadOne(Scenes::Load(sceneName, LoadMode::Single), onLoaded));
}

// Goes by name, and so through LoadOne and its wipe.
RoutineHandle SceneLoader::ReloadCurrentScene() { return LoadSceneAsync(Scenes::Active()->Name()); }

RoutineHandle SceneLoader::UnloadAllScenesExcept(int buildIndex, Action onUnloaded)
{
    const std::vector<std::string>& names = Scenes::BuildList();
    // An index outside the build list becomes null, which the overload below logs and rejects.
    return UnloadAllScenesExcept(InRange(names, buildIndex) ? Scenes::Find(names[buildIndex]) : nullptr, onUnloaded);
}

RoutineHandle SceneLoader::UnloadAllScenesExcept(const std::string& sceneName, Action onUnloaded)
{
    return UnloadAllScenesExcept(Scenes::Find(sceneName), onUnloaded);
}

RoutineHandle SceneLoader::UnloadAllScenesExcept(Ref<Scene> kept, Action onUnloaded)
{
    // Without a scene to keep every scene would be unloaded, the loader's own with them.
    if (!kept) {
        Log::Error("The scene to keep is not loaded");
        return {};
    }
    return StartBound(Unload(kept, onUnloaded));
}

void SceneLoader::IncreaseWaitingForProcessCount()
{
    ++_waitingForProcessCount;
    // The total does not drop with each finished process, only when none is left waiting, so the
    // difference between the two counts is the finished part.
    ++_TotalProcessCount;
    UpdateProgress();
    Log::Info("Waiting for process count increased to {}", _waitingForProcessCount);
}

void SceneLoader::DecreaseWaitingForProcessCount()
{
    // A surplus call stops at zero, since a negative count would offset a later increase.
    _waitingForProcessCount = std::max(_waitingForProcessCount - 1, 0);
    if (_waitingForProcessCount == 0)
        _TotalProcessCount = 0;
    UpdateProgress();
    Log::Info("Waiting for process count decreased to {}", _waitingForProcessCount);
}

void SceneLoader::UpdateProgress()
{
    // With no processes the scenes make up the whole value, which also avoids dividing by zero.
    // Otherwise they make up 80 percent: scenes at 1 with one of four processes finished give 0.8
    // + 0.2 * 0.25 = 0.85.
    if (_TotalProcessCount == 0) {
        _progressValue = _sceneLoadingProgress;
        return;
    }
    const auto finished = static_cast<float>(_TotalProcessCount - _waitingForProcessCount);
    _progressValue = 0.8f * Math::Clamp01(_sceneLoadingProgress) +
                     0.2f * Math::Clamp01(finished / static_cast<float>(_TotalProcessCount));
}

void SceneLoader::CleanUp()
{
    // Clears the progress of the loader in charge, whichever loader is asked.
    SceneLoader& shown = Instance ? *Instance : *this;
    // The process counters are left alone, as components may still be waiting on them.
    shown._sceneLoadingProgress = 0;
    shown._progressValue = 0;
    Tween::KillAll();
}

// Each load keeps its own callback, so that one started while another runs cannot take over the other's.
Routine SceneLoader::LoadMany(std::vector<int> buildIndices, LoadMode firstSceneMode, Action onLoaded)
{
    CleanUp();
    _isLoading = true;
    Log::Info("Scene loading started");
    for (const int index : buildIndices)
        Log::Info("Build Index: {}", index);
    co_await RealSeconds(PollSeconds);

    const auto count = static_cast<float>(buildIndices.size());
    std::vector<Operation> loads;
    if (firstSceneMode == LoadMode::Single) {
        // It has to replace the old scenes before the others are added.
        loads.push_back(LoadHeldBack(buildIndices.front(), LoadMode::Single));
        // Every scene gets an equal part of the 0.6: with three scenes each can add up to 0.2.
        co_await WaitUntilReady(loads, ShareBeforeActivation / count);
        loads.front()->AllowActivation = true;
    }
    // The number of loads so far is also the next index to load, so this starts at the second
    // scene after a Single load and at the first otherwise.
    while (loads.size() < buildIndices.size())
        loads.push_back(LoadHeldBack(buildIndices[loads.size()], LoadMode::Additive));
    // The first scene stays in the list although it is already activated, so its share of the
    // progress is kept.
    co_await WaitUntilReady(loads, ShareBeforeActivation / count);

    for (const Operation& load : loads)
        load->AllowActivation = true;
    Log::Info("All Scene Loaded but not activated");
    while (!std::ranges::all_of(loads, IsDone)) {
        const auto done = static_cast<float>(std::ranges::count_if(loads, IsDone));
        // A done scene counts in full and the others as 0.6: one of three done gives (1 + 2 * 0.6)
        // / 3, about 0.73.
        _sceneLoadingProgress = (done + (count - done) * ShareBeforeActivation) / count;
        UpdateProgress();
        co_await RealSeconds(PollSeconds);
    }
    Log::Info("All Scene Loaded and activated");
    _sceneLoadingProgress = 1;
    UpdateProgress();
    co_await RealSeconds(PollSeconds);
    // A build index that names no scene loads nothing to make active.
    if (loads.back()->Result)
        Scenes::SetActive(loads.back()->Result);
    co_await RealSeconds(PollSeconds);
    Lighting::Refresh();

    // Raised before the wait, so a handler can still increase the waiting count and hold the end
    // back.
    OnAllSceneLoadedButWaitingOnProcessCompleted.Raise();
    co_await WaitForProcesses();
    co_await RealSeconds(4 * PollSeconds);
    _TotalProcessCount = 0;
    // Cleared ahead of the callback, which therefore sees the loader as idle.
    _isLoading = false;
    onLoaded();
    OnAllSceneLoadingProcessCompleted.Raise();
}

Routine SceneLoader::LoadOne(Operation load, Action onLoaded)
{
    Log::Info("Scene loading started");
    _isLoading = true;
    // Keeps the old scene in place until the wipe has covered the screen.
    load->AllowActivation = false;
    _sceneLoadingProgress = 0;
    UpdateProgress();
    if (SceneTransition::Instance)
        co_await SceneTransition::Instance->TransitOut();

    co_await WaitUntilReady(std::vector{load}, 0.9f);
    load->AllowActivation = true;
    co_await Finished(load);
    _sceneLoadingProgress = 1;
    UpdateProgress();
    // The screen stays covered until the processes are finished; only then does the wipe open.
    co_await WaitForProcesses();

    _isLoading = false;
    if (SceneTransition::Instance)
        co_await SceneTransition::Instance->TransitIn();
    onLoaded();
    OnAllSceneLoadingProcessCompleted.Raise();
    Log::Info("Scene Loading Completed");
}

Routine SceneLoader::Unload(Ref<Scene> kept, Action onUnloaded)
{
    _isLoading = true;
    Tween::KillAll();
    _sceneLoadingProgress = 0;
    UpdateProgress();
    // Read before the kept scene becomes active, so that the scene active until now is the first
    // to go. The others follow from the last loaded to the first, and AddUnique keeps the active
    // one from being listed twice.
    std::vector<Ref<Scene>> scenes{Scenes::Active()};
    Scenes::SetActive(kept);
    co_await Frames(2);

    const std::vector<Ref<Scene>> loaded = Scenes::Loaded();
    for (auto scene = loaded.rbegin(); scene != loaded.rend(); ++scene)
        AddUnique(scenes, *scene);
    for (const Ref<Scene>& scene : scenes) {
        // Also covers the case where the kept scene was the active one and heads the list.
        if (!scene || scene == kept)
            continue;
        co_await Finished(Scenes::Unload(scene));
        co_await NextFrame();
    }
    _isLoading = false;
    onUnloaded();
}

// Takes the list by value because the routine outlives the call expression, and LoadOne passes a
// temporary.
Routine SceneLoader::WaitUntilReady(std::vector<Operation> loads, float weight)
{
    while (!std::ranges::all_of(loads, IsReady)) {
        // Summed afresh on each poll, since each load reports its whole progress and not a step.
        _sceneLoadingProgress = 0;
        for (const Operation& load : loads)
            _sceneLoadingProgress += weight * Math::Clamp01(load->Progress);
        UpdateProgress();
        co_await RealSeconds(PollSeconds);
    }
}

Routine SceneLoader::WaitForProcesses()
{
    // The count is read again on each poll, so a process added during the wait prolongs it.
    while (_waitingForProcessCount > 0) {
        UpdateProgress();
        co_await RealSeconds(PollSeconds);
    }
}

} // namespace Kestra::SceneLoading
