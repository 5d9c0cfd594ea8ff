#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

#include <memory>

namespace Engine {

/// A loaded scene. References to it read as empty once it is unloaded.
class Scene final : public Object {
    ENGINE_TYPE(Scene, Object)

public:
    const std::string& Name() const override { return m_Name; }
    std::string Path() const override { return m_Name; }
    /// Its place in scenes.data.yaml, or -1.
    int BuildIndex() const;
    std::vector<Ref<SceneObject>> TopObjects() const;

private:
    friend class Transform;
    friend class World;
    std::string m_Name;
    std::vector<Transform*> m_Top;
};

/// A field that names a scene; the name is checked with the content. It may be empty.
struct SceneRef {
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const SceneRef&) const = default;
    std::string name;
};

enum class LoadMode { Single, Additive };

/// A load or unload under way. It advances at the start of a frame.
struct SceneOperation {
    /// While false, a load waits at a progress of 0.9. Later operations pass it.
    bool AllowActivation = true;
    float Progress = 0;
    bool IsDone = false;
    bool Failed = false;
    Ref<Scene> Result;
    Event<> Completed;
};

/// `co_await Finished(Scenes::Load(...))`.
Wait Finished(std::shared_ptr<SceneOperation> operation);

namespace Scenes {

/// An unknown scene is logged, and the operation fails.
std::shared_ptr<SceneOperation> Load(std::string_view name, LoadMode mode = LoadMode::Single);
std::shared_ptr<SceneOperation> Load(int buildIndex, LoadMode mode = LoadMode::Single);
std::shared_ptr<SceneOperation> Unload(Ref<Scene> scene);
/// Loads before returning. For start-up and tests, not for game code inside a frame.
Ref<Scene> LoadNow(std::string_view name, LoadMode mode = LoadMode::Single);

/// In the order loaded; what `KeepAcrossScenes` holds is not among them.
std::vector<Ref<Scene>> Loaded();
Ref<Scene> Find(std::string_view name);
/// Where new top objects go.
Ref<Scene> Active();
void SetActive(Ref<Scene> scene);
/// The objects that survive scene loads.
Ref<Scene> Persistent();
void MoveTo(Ref<SceneObject> object, Ref<Scene> scene);

bool Exists(std::string_view name);
/// The names under `build` in scenes.data.yaml.
const std::vector<std::string>& BuildList();

/// After the scene's creation hooks and before its first frame.
inline Event<Ref<Scene>, LoadMode> OnLoaded;
/// With the scene's name, after its objects are gone.
inline Event<const std::string&> OnUnloaded;

} // namespace Scenes
} // namespace Engine
