/*
 * Keeps the loaded scenes and carries out loads and unloads. `Scenes::Load` and `Scenes::Unload`
 * queue a request and hand back its operation; `World::AdvanceSceneOperations` later works through
 * the queue and calls `LoadScene` or `UnloadScenes`, while `LoadNow` loads at once. The scenes,
 * the active one and the queue live in the shared `s_State`. The persistent scene is held apart
 * from the loaded list, so a `Single` load does not touch it.
 */
#include "engine/scene/Scene.h"

#include "engine/content/ContentFiles.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/Register.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr float ReadyProgress = 0.9f;

struct Request {
    std::shared_ptr<SceneOperation> operation;
    /// Empty for an unload.
    std::string name;
    LoadMode mode = LoadMode::Additive;
    Ref<Scene> unloading;
};

struct State {
    std::vector<std::unique_ptr<Scene>> loaded;
    std::unique_ptr<Scene> persistent;
    Ref<Scene> active;
    std::vector<Request> requests;
    bool loadedOne = false;
};

// Allocated and not deleted, so static destruction at exit does not take the scenes down.
State& s_State = *new State;

// The caller and the queue share one operation, so the caller sees its progress and may change
// `AllowActivation` while it waits.
std::shared_ptr<SceneOperation> Enqueue(Request request)
{
    request.operation = std::make_shared<SceneOperation>();
    return s_State.requests.emplace_back(std::move(request)).operation;
}

} // namespace

REGISTER(Scene);

int Scene::BuildIndex() const { return IndexOf(Scenes::BuildList(), m_Name); }

std::vector<Ref<SceneObject>> Scene::TopObjects() const
{
    std::vector<Ref<SceneObject>> objects;
    for (const Transform* top : m_Top)
        objects.push_back(top->GetSceneObject());
    return objects;
}

Wait Finished(std::shared_ptr<SceneOperation> operation)
{
    return Until([operation] { return !operation || operation->IsDone; });
}

Scene& World::NewScene(std::string name)
{
    Scene& scene = *s_State.loaded.emplace_back(std::make_unique<Scene>());
    scene.m_Name = std::move(name);
    return scene;
}

Ref<Scene> World::LoadScene(const std::string& name, LoadMode mode)
{
    // Looked up before anything is unloaded: an unknown name leaves the current scenes as they
    // are, even for a `Single` load.
    const std::optional<std::string> file = ContentFiles::FindOne(name, ContentFiles::SceneEnding);
    if (!file) {
        Log::Error("There is no scene '{}'.", name);
        return nullptr;
    }
    if (mode == LoadMode::Single)
        UnloadScenes(Scenes::Loaded());

    const Ref<Scene> scene = &NewScene(ContentFiles::NameOf(*file));
    if (!s_State.active)
        s_State.active = scene;

    const ObjectBuilder::Result built = ObjectBuilder::BuildScene(*file);
    // A copy, because relinking a top changes the child list of the temporary object that held it.
    const std::vector<Transform*> tops = built.top->m_Transform->m_Children;
    for (Transform* top : tops)
        Link(*top, nullptr, scene.Get());
    BuryTree(*built.top);
    for (Transform* top : tops)
        AnnounceFieldsLoaded(*top->m_SceneObject);
    built.EnableAssets();
    // Comes after the tops are linked and their fields announced, so hooks that run here find the
    // whole scene in place.
    Refresh(tops);

    Loop::Guarded(scene.Get(), [&] { Scenes::OnLoaded.Raise(scene, mode); });
    if (!std::exchange(s_State.loadedOne, true))
        Loop::RunPhase(Loop::Phase::FirstSceneLoaded);
    return scene;
}

void World::UnloadScenes(std::vector<Ref<Scene>> scenes)
{
    // Destroy hooks may put new objects into a scene that is going.
    for (bool any = true; any;) {
        // A pass that finds objects is followed by another: with three tops, the first pass dooms
        // them, and the second finds none and ends the loop.
        any = false;
        for (const Ref<Scene>& scene : scenes) {
            for (Transform* top : scene->m_Top)
                Doom(*top->m_SceneObject);
            any = any || !scene->m_Top.empty();
        }
        DestroyDoomed();
    }

    std::vector<std::string> names;
    for (const Ref<Scene>& scene : scenes) {
        const auto owned = std::ranges::find_if(s_State.loaded, [&](auto& other) { return scene == other.get(); });
        // The persistent scene is not in this list, so it loses its objects but stays itself, and
        // raises no `OnUnloaded`.
        if (owned == s_State.loaded.end())
            continue;
        names.push_back(scene->Name());
        Bury(std::move(*owned));
        s_State.loaded.erase(owned);
    }
    if (!s_State.active && !s_State.loaded.empty())
        s_State.active = s_State.loaded.front().get();
    if (Loop::IsQuitting())
        return;
    for (const std::string& name : names)
        Loop::Guarded(nullptr, [&] { Scenes::OnUnloaded.Raise(name); });
}

void World::DestroyEverything()
{
    s_State.requests.clear();
    UnloadScenes(Scenes::Loaded());
    UnloadScenes({Scenes::Persistent()});
    // Destroy hooks of the persistent objects may have created objects, for which `Active` makes a
    // new scene.
    UnloadScenes(Scenes::Loaded());
}

void World::AdvanceSceneOperations()
{
    std::vector<Request> held;
    // Taking the queue out lets callbacks enqueue more during the loop; those wait for the next
    // call.
    for (Request& request : std::exchange(s_State.requests, {})) {
        SceneOperation& operation = *request.operation;
        if (!operation.AllowActivation && Scenes::Exists(request.name)) {
            operation.Progress = ReadyProgress;
            held.push_back(std::move(request));
            continue;
        }
        if (request.unloading)
            UnloadScenes({request.unloading});
        if (!request.name.empty()) {
            operation.Result = LoadScene(request.name, request.mode);
            operation.Failed = !operation.Result;
        }
        operation.Progress = 1;
        operation.IsDone = true;
        Loop::Guarded(nullptr, [&] { operation.Completed.Raise(); });
    }
    // Held requests go back ahead of those added meanwhile: if A is held and B's completion queues
    // C, the queue becomes A, C.
    s_State.requests.insert(s_State.requests.begin(), held.begin(), held.end());
}

std::vector<Transform*> World::AllTops()
{
    std::vector<Transform*> tops;
    for (const auto& scene : s_State.loaded)
        tops.insert(tops.end(), scene->m_Top.begin(), scene->m_Top.end());
    const std::vector<Transform*>& kept = Scenes::Persistent()->m_Top;
    tops.insert(tops.end(), kept.begin(), kept.end());
    return tops;
}

std::shared_ptr<SceneOperation> Scenes::Load(std::string_view name, LoadMode mode)
{
    // An empty name would mark the request as an unload and finish without failing; the substitute
    // is looked up like any other name.
    return Enqueue({.name = name.empty() ? "(none)" : std::string(name), .mode = mode});
}

std::shared_ptr<SceneOperation> Scenes::Load(int buildIndex, LoadMode mode)
{
    return Load(InRange(BuildList(), buildIndex) ? BuildList()[buildIndex] : fmt::format("build {}", buildIndex), mode);
}

std::shared_ptr<SceneOperation> Scenes::Unload(Ref<Scene> scene) { return Enqueue({.unloading = scene}); }

Ref<Scene> Scenes::LoadNow(std::string_view name, LoadMode mode) { return World::LoadScene(std::string(name), mode); }

std::vector<Ref<Scene>> Scenes::Loaded()
{
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : s_State.loaded)
        scenes.emplace_back(scene.get());
    return scenes;
}

Ref<Scene> Scenes::Find(std::string_view name)
{
    // The part after the last slash counts: "caves/Deep" finds "Deep". Without a slash, `npos + 1`
    // wraps to 0 and the whole name is compared.
    for (const auto& scene : s_State.loaded)
        if (scene->Name() == name.substr(name.rfind('/') + 1))
            return scene.get();
    return nullptr;
}

Ref<Scene> Scenes::Active()
{
    // Objects need somewhere to live before the first scene, and in tests.
    if (!s_State.active)
        s_State.active = &World::NewScene("Untitled");
    return s_State.active;
}

void Scenes::SetActive(Ref<Scene> scene)
{
    if (scene && scene != Persistent())
        s_State.active = scene;
}

Ref<Scene> Scenes::Persistent()
{
    if (!s_State.persistent) {
        // `NewScene` adds to the loaded list, so the scene is taken out again at once. Its address
        // does not change by this.
        World::NewScene("Persistent");
        s_State.persistent = std::move(s_State.loaded.back());
        s_State.loaded.pop_back();
    }
    return s_State.persistent.get();
}

void Scenes::MoveTo(Ref<SceneObject> object, Ref<Scene> scene)
{
    object->GetTransform()->SetParent(nullptr);
    if (object->GetScene() != scene)
        World::Link(*object->GetTransform(), nullptr, &*scene);
}

bool Scenes::Exists(std::string_view name)
{
    return ContentFiles::FindOne(name, ContentFiles::SceneEnding).has_value();
}

const std::vector<std::string>& Scenes::BuildList()
{
    static std::vector<std::string> names;
    // A list that came out empty is read again on the next call.
    if (names.empty())
        names = ReadAs<std::vector<std::string>>(Content::ReadYaml("scenes.data.yaml")["build"]);
    return names;
}

} // namespace Engine
