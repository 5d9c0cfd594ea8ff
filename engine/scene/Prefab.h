#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

namespace Engine {

namespace Detail {
Ref<SceneObject> LoadPrefab(std::string_view path);
struct WorldPose {
    Vec3 position;
    Quat rotation;
};
Object* CloneSubtree(const RefBase& original, Ref<Transform> parent, const WorldPose* pose);
} // namespace Detail

bool PrefabExists(std::string_view path);

/// A reference to a prefab file, or to a component on its top object. It is read when first used; `->` reads the
/// prefab's own components without instantiating it.
template<class T = SceneObject>
class Prefab {
public:
    Prefab() = default;
    explicit Prefab(std::string prefabPath) : path(std::move(prefabPath)) {}

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const Prefab& other) const { return path == other.path; }

    Ref<T> Get() const
    {
        if (m_Loaded || path.empty())
            return m_Loaded;
        const Ref<SceneObject> top = Detail::LoadPrefab(path);
        if constexpr (std::is_same_v<T, SceneObject>)
            m_Loaded = top;
        else if (top)
            m_Loaded = top->GetComponent<T>();
        return m_Loaded;
    }
    T* operator->() const { return Get().operator->(); }

    std::string path;

private:
    mutable Ref<T> m_Loaded;
};

/// A field that content may leave unset.
template<class T = SceneObject>
class OptionalPrefab : public Prefab<T> {
public:
    using Prefab<T>::Prefab;
    OptionalPrefab() = default;
    OptionalPrefab(const Prefab<T>& other) : Prefab<T>(other) {}
};

/// Clones an object with all below it, remapping references inside it, and gives the counterpart of `original`. Only
/// registered fields are copied. The clone keeps the name and the local pose, and is created before this returns.
template<class T>
Ref<T> Instantiate(const Ref<T>& original, Ref<Transform> parent = {})
{
    return dynamic_cast<T*>(Detail::CloneSubtree(original, parent, nullptr));
}

template<class T>
Ref<T> Instantiate(const Ref<T>& original, Vec3 position, Quat rotation = {1, 0, 0, 0}, Ref<Transform> parent = {})
{
    const Detail::WorldPose pose{position, rotation};
    return dynamic_cast<T*>(Detail::CloneSubtree(original, parent, &pose));
}

template<class T>
Ref<T> Instantiate(const Prefab<T>& prefab, Ref<Transform> parent = {})
{
    return Instantiate(prefab.Get(), parent);
}

template<class T>
Ref<T> Instantiate(const Prefab<T>& prefab, Vec3 position, Quat rotation = {1, 0, 0, 0}, Ref<Transform> parent = {})
{
    return Instantiate(prefab.Get(), position, rotation, parent);
}

/// Builds an object from YAML as a prefab file would hold it; for tests and tools.
Ref<SceneObject> InstantiateYaml(std::string_view yaml, Ref<Transform> parent = {});

} // namespace Engine
