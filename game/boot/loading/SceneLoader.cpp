/*
 * Drives scene loads as coroutines around one shared state: `IsLoading`, the scene progress, the
 * process counters and the completion callback. Loads of build indices and of levels go through
 * `BeginLoad`, then a loading routine inside `Guarded`, then `Finish`, which activates a scene,
 * waits for the process count to reach zero and announces completion. The load behind the wipe has
 * its own ending, and the single addressable load touches only the list of loaded scenes. Because
 * the state is shared, a second load started midway would overwrite the callback and progress of
 * the first.
 */
#include "game/boot/loading/SceneLoader.h"

#include "engine/content/Register.h"
#include "engine/render/Lighting.h"
#include "framework/scenes/SceneTransition.h"
#include "game/boot/downloads/AddressableContentDownloader.h"
#include "game/boot/loading/SceneLoadingUI.h"

#include <algorithm>

namespace Pelanor {
namespace {

constexpr float SceneShare = 0.8f, ProcessShare = 0.2f;
/// Where a load that is held back stops, and what it counts for until it is activated.
constexpr float ReadyProgress = 0.9f, ReadyShare = 0.6f;
constexpr int FinalWaits = 4;

Wait Poll() { return RealSeconds(0.1f); }

Ref<Scene> SceneAt(int buildIndex)
{
    return InRange(Scenes::BuildList(), buildIndex) ? Scenes::Find(Scenes::BuildList()[buildIndex]) : nullptr;
}

bool IsReady(const std::shared_ptr<SceneOperation>& operation) { return operation->Progress >= ReadyProgress; }

} // namespace

REGISTER(SceneLoader);

void SceneLoader::OnCreate()
{
    // The first loader stays the instance; a later one takes over only if that reference has
    // become empty.
    if (!Instance)
        Instance = this;
}

void SceneLoader::IncreaseWaitingForProcessCount()
{
    ++_waitingForProcessCount;
    ++_TotalProcessCount;
    UpdateProgressValue();
    Log::Info("Waiting for process count increased to {}", _waitingForProcessCount);
}

void SceneLoader::DecreaseWaitingForProcessCount()
{
    // The floor at zero absorbs a report that was never announced. The total is kept until the
    // last report, as it is the divisor of the reported share.
    _waitingForProcessCount = std::max(0, _waitingForProcessCount - 1);
    if (_waitingForProcessCount == 0)
        _TotalProcessCount = 0;
    UpdateProgressValue();
    Log::Info("Waiting for process count decreased to {}", _waitingForProcessCount);
}

void SceneLoader::UpdateProgressValue()
{
    if (_TotalProcessCount == 0) {
        ProgressValue = _sceneLoadingProgress;
        return;
    }
    // With the scenes at 1 and one of four processes reported, this gives 0.8 * 1 + 0.2 * 0.25 =
    // 0.85. After the last report the total is zero, and the branch above shows 1.
    const float reported = static_cast<float>(_TotalProcessCount - _waitingForProcessCount) / _TotalProcessCount;
    ProgressValue = SceneShare * Math::Clamp01(_sceneLoadingProgress) + ProcessShare * Math::Clamp01(reported);
}

void SceneLoader::SetSceneProgress(float progress)
{
    _sceneLoadingProgress = progress;
    UpdateProgressValue();
}

void SceneLoader::CleanUp()
{
    // The process counters are left alone, so a process announced before the load still holds it
    // back.
    if (Instance)
        Instance->ProgressValue = Instance->_sceneLoadingProgress = 0;
    Tween::KillAll();
}

void SceneLoader::BeginLoad(Action onLoaded)
{
    CleanUp();
    _onSceneLoaded = onLoaded;
    IsLoading = true;
}

Routine SceneLoader::Guarded(Routine load)
{
    try {
        co_await load;
    } catch (const std::exception& error) {
        Log::Error("Scene Loading Got Cancelled");
        Log::Error(error.what());
        // A listener that throws at the very end does not undo a level that is already there.
        if (!std::exchange(IsLoading, false))
            co_return;
        _waitingForProcessCount = _TotalProcessCount = 0;
        OnLoadFailed.Raise();
    }
}

Routine SceneLoader::Finish(Ref<Scene> active)
{
    SetSceneProgress(1);
    co_await Poll();
    Scenes::SetActive(active);
    co_await Poll();
    Lighting::Refresh();
    OnAllSceneLoadedButWaitingOnProcessCompleted.Raise();

    while (_waitingForProcessCount > 0)
        co_await Poll();
    for (int i = 0; i < FinalWaits; ++i)
        co_await Poll();
    _TotalProcessCount = 0;
    // Cleared before the listeners run: `Guarded` tells by it whether a throw came before or after
    // the level was complete, and a listener may already start the next load.
    IsLoading = false;
    AnnounceCompletion();
}

void SceneLoader::AnnounceCompletion()
{
    if (Loop::IsQuitting())
        return;
    // Called through a copy, since the callback may start another load, which assigns
    // `_onSceneLoaded` while the callback is still running.
    Action{_onSceneLoaded}();
    OnAllSceneLoadingProcessCompleted.Raise();
}

RoutineHandle SceneLoader::LoadScenesAsync(std::vector<int> buildIndices, std::vector<SceneRef> scenes, Action onLoaded,
                                           SceneRef required)
{
    BeginLoad(onLoaded);
    return StartBound(Guarded(LoadGame(std::move(buildIndices), std::move(scenes), std::move(required))));
}

// Loads one scene at a time, build list first, and has each downloadable scene fetched before its
// load starts. The vectors are taken by value because a coroutine does not copy what a reference
// parameter refers to, and the caller's vectors may be gone after the first wait.
Routine SceneLoader::LoadGame(std::vector<int> buildIndices, std::vector<SceneRef> scenes, SceneRef required)
{
    const int total = std::max(1, Count(buildIndices) + Count(scenes));
    int completed = 0;
    co_await Poll();
    for (const int index : buildIndices)
        co_await Follow(Scenes::Load(index, LoadMode::Additive), completed++, total);

    for (const SceneRef& scene : scenes) {
        co_await EnsureSceneDownloadedAsync(scene);
        const Operation operation = Scenes::Load(scene.name, LoadMode::Additive);
        co_await Follow(operation, completed++, total);
        // Other scenes can be done without, but a level without its gameplay root cannot be played.
        if (!KeepLoaded(scene, *operation) && scene == required)
            throw std::runtime_error(fmt::format("The level cannot do without the scene '{}'.", scene.name));
    }

    // The addressable scene kept last becomes active; without one it is the last of the build
    // list.
    if (!_loadedAddressableScenes.empty())
        co_await Finish(_loadedAddressableScenes.back());
    else
        co_await Finish(buildIndices.empty() ? nullptr : SceneAt(buildIndices.back()));
}

// `completed` is the number of scenes handled before this one. The third of four, half loaded,
// gives (0.5 + 2) / 4 * 0.9 = 0.5625; the factor leaves the last tenth to `Finish`.
Routine SceneLoader::Follow(Operation operation, int completed, int total)
{
    while (!operation->IsDone) {
        co_await Poll();
        SetSceneProgress((Math::Clamp01(operation->Progress) + completed) / total * ReadyProgress);
    }
}

// Records the scene so that `Finish` can activate it and `Unload` can drop its entry. A failure is
// only logged here, and the caller decides whether it matters.
bool SceneLoader::KeepLoaded(const SceneRef& scene, const SceneOperation& operation)
{
    if (operation.Failed)
        Log::Error("[SceneLoader] Failed to load addressable scene '{}': {}", scene.name, "it could not be read");
    else
        _loadedAddressableScenes.push_back(operation.Result);
    return !operation.Failed;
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
    BeginLoad(onLoaded);
    Log::Info("Scene loading started");
    for (const int index : buildIndices)
        Log::Info("Build Index: {}", index);
    return StartBound(Guarded(LoadBuildList(std::move(buildIndices), firstSceneMode)));
}

Routine SceneLoader::LoadBuildList(std::vector<int> buildIndices, LoadMode firstSceneMode)
{
    co_await Poll();
    // An empty list has no `back()`, yet it still waits for the processes and announces
    // completion.
    if (buildIndices.empty()) {
        co_await Finish(nullptr);
        co_return;
    }
    co_await LoadBuildScenes(buildIndices, firstSceneMode);
    co_await Finish(SceneAt(buildIndices.back()));
}

// Reads the scenes with their activation held back, then lets them all activate together. A first
// scene in `LoadMode::Single` is the exception: it is released as soon as it is ready, before the
// others start.
Routine SceneLoader::LoadBuildScenes(std::vector<int> buildIndices, LoadMode firstSceneMode)
{
    std::vector<Operation> operations;
    const auto showProgress = [&](auto progressOf) {
        float sum = 0;
        for (const Operation& operation : operations)
            sum += progressOf(*operation);
        // Divided by all requested scenes, not just the started ones: the first of two at 0.9
        // counts 0.9 * 0.6 / 2 = 0.27, so the bar does not fall back when the second starts.
        SetSceneProgress(sum / Count(buildIndices));
    };
    const auto reading = [](const SceneOperation& operation) { return Math::Clamp01(operation.Progress) * ReadyShare; };
    // One of two scenes activated gives (1 + 0.6) / 2 = 0.8.
    const auto activating = [](const SceneOperation& operation) { return operation.IsDone ? 1 : ReadyShare; };

    for (const int index : buildIndices) {
        const LoadMode mode = operations.empty() ? firstSceneMode : LoadMode::Additive;
        const Operation operation = operations.emplace_back(Scenes::Load(index, mode));
        operation->AllowActivation = false;
        // The scene that replaces all others goes first, or it would take its companions with it.
        while (mode == LoadMode::Single && !IsReady(operation)) {
            co_await Poll();
            showProgress(reading);
        }
        operation->AllowActivation = mode == LoadMode::Single;
    }

    // Each pass waits once more after it found everything ready, so the last progress is on screen a moment.
    bool ready = false;
    do {
        showProgress(reading);
        ready = std::ranges::all_of(operations, IsReady);
        co_await Poll();
    } while (!ready);
    for (const Operation& operation : operations)
        operation->AllowActivation = true;
    Log::Info("All Scene Loaded but not activated");

    bool done = false;
    do {
        showProgress(activating);
        done = std::ranges::all_of(operations, &SceneOperation::IsDone);
        co_await Poll();
    } while (!done);
    Log::Info("All Scene Loaded and activated");
}

RoutineHandle SceneLoader::LoadSceneAsync(const std::string& sceneName)
{
    CleanUp();
    return LoadScene(Scenes::Load(sceneName));
}

RoutineHandle SceneLoader::ReloadCurrentScene() { return LoadSceneAsync(Scenes::Active()->Name()); }

RoutineHandle SceneLoader::LoadScene(Operation operation, Action onLoaded)
{
    Log::Info("Scene loading started");
    _onSceneLoaded = onLoaded;
    IsLoading = true;
    // Switched off before the first wait, so the new scene cannot appear until `TransitOut` has
    // finished.
    operation->AllowActivation = false;
    SetSceneProgress(0);
    return StartBound(LoadBehindWipe(operation));
}

Routine SceneLoader::LoadBehindWipe(Operation operation)
{
    if (SceneTransition::Instance)
        co_await SceneTransition::Instance->TransitOut();
    while (!IsReady(operation)) {
        SetSceneProgress(Math::Clamp01(operation->Progress) * ReadyProgress);
        co_await Poll();
    }

    // The new scene may well destroy this loader, and the wipe must open all the same.
    operation->Completed.Subscribe(Owner::Process(), [loader = Ref(this)] {
        // A loader that survives opens the wipe itself further down, after the processes have
        // reported, so only an emptied reference counts here.
        if (!loader && SceneTransition::Instance)
            SceneTransition::Instance->TransitIn();
    });
    // Comes after the subscription, or a quick activation could complete unheard.
    operation->AllowActivation = true;
    while (!operation->IsDone)
        co_await Poll();
    SetSceneProgress(1);
    while (_waitingForProcessCount > 0) {
        UpdateProgressValue();
        co_await Poll();
    }

    // The load counts as finished before the wipe opens, but listeners hear of it only afterwards.
    IsLoading = false;
    if (SceneTransition::Instance)
        co_await SceneTransition::Instance->TransitIn();
    if (Loop::IsQuitting())
        co_return;
    AnnounceCompletion();
    Log::Info("Scene Loading Completed");
}

RoutineHandle SceneLoader::LoadAddressableSceneAsync(SceneRef scene, Callback<bool> onDone)
{
    return StartBound(LoadAddressable(std::move(scene), onDone));
}

Routine SceneLoader::LoadAddressable(SceneRef scene, Callback<bool> onDone)
{
    if (!scene || !Scenes::Exists(scene.name)) {
        Log::Error("[SceneLoader] LoadAddressableSceneAsync called with an invalid AssetReference.");
        onDone(false);
        co_return;
    }
    const Operation operation = Scenes::Load(scene.name, LoadMode::Additive);
    co_await Finished(operation);
    const bool loaded = KeepLoaded(scene, *operation);
    if (loaded && operation->Result) {
        Scenes::SetActive(operation->Result);
        Lighting::Refresh();
    }
    onDone(loaded);
}

Routine SceneLoader::EnsureSceneDownloadedAsync(SceneRef scene)
{
    // Without a downloader there is nothing to wait for, and the load goes straight ahead.
    if (!AddressableContentDownloader::Instance)
        co_return;

    // The callbacks below capture locals of this coroutine by reference, so they are tied to a
    // lifetime that ends with it.
    const Lifetime waiting;
    bool finished = false;
    int64_t totalBytes = 0;
    const auto showProgress = [&](int64_t downloaded) {
        // Also keeps a zero total out of the division below, should progress arrive before
        // `started`.
        if (totalBytes <= 0 || !SceneLoadingUI::Instance)
            return;
        SceneLoadingUI::Instance->SetDownloadSize(downloaded, totalBytes);
        SceneLoadingUI::Instance->SetProgression(static_cast<float>(downloaded) / static_cast<float>(totalBytes));
    };
    const auto started = [&](int64_t total) {
        totalBytes = total;
        if (!SceneLoadingUI::Instance)
            return;
        SceneLoadingUI::Instance->ShowDownloading(true);
        SceneLoadingUI::Instance->SetDownloadSize(0, total);
        SceneLoadingUI::Instance->SetProgression(0);
    };
    const auto succeeded = [&] {
        if (SceneLoadingUI::Instance)
            SceneLoadingUI::Instance->ShowDownloading(false);
        finished = true;
    };
    AddressableContentDownloader::Instance->StartMandatoryDownload(scene.name, {&waiting, started},
                                                                   {&waiting, showProgress}, {&waiting, succeeded});
    while (!finished)
        co_await Poll();
}

RoutineHandle SceneLoader::UnloadAllScenesExcept(int buildIndex, Action onUnloaded)
{
    return UnloadAllScenesExcept(SceneAt(buildIndex), onUnloaded);
}

RoutineHandle SceneLoader::UnloadAllScenesExcept(const std::string& sceneName, Action onUnloaded)
{
    return UnloadAllScenesExcept(Scenes::Find(sceneName), onUnloaded);
}

RoutineHandle SceneLoader::UnloadAllScenesExcept(Ref<Scene> kept, Action onUnloaded)
{
    return StartBound(Unload(kept, onUnloaded));
}

Routine SceneLoader::Unload(Ref<Scene> kept, Action onUnloaded)
{
    IsLoading = true;
    Tween::KillAll();
    SetSceneProgress(0);

    // The active scene leaves first, then the rest from the end of the loaded list. With A, B and
    // C open, B active and A kept, the list becomes B, C, A and, once `kept` is removed, B, C.
    std::vector<Ref<Scene>> leaving{Scenes::Active()};
    Scenes::SetActive(kept);
    co_await Frames(2);
    const std::vector<Ref<Scene>> open = Scenes::Loaded();
    for (auto scene = open.rbegin(); scene != open.rend(); ++scene)
        AddUnique(leaving, *scene);
    RemoveFirst(leaving, kept);

    for (const Ref<Scene>& scene : leaving) {
        // Looked up before the unload, while the reference can still be matched. A scene that is
        // not in the list gives an index that `InRange` rejects.
        const int addressable = FindLoadedAddressableIndex(scene);
        co_await Finished(Scenes::Unload(scene));
        // The reference reads empty once the scene is gone, so it is removed by its place.
        if (InRange(_loadedAddressableScenes, addressable))
            _loadedAddressableScenes.erase(_loadedAddressableScenes.begin() + addressable);
        co_await NextFrame();
    }
    // Sweeps out entries whose scenes went some other way, such as when a single-mode load
    // replaced them.
    std::erase(_loadedAddressableScenes, nullptr);
    IsLoading = false;
    onUnloaded();
}

} // namespace Pelanor
