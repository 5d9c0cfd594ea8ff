#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <span>

namespace Engine {

class Scene;

/// A named node of a scene or prefab, with a transform and any number of components.
class SceneObject final : public HierarchyObject {
    ENGINE_TYPE(SceneObject, HierarchyObject)

public:
    /// An empty object under `parent`, or in the active scene. `Create<RectTransform>` makes one for the interface.
    template<class T = Transform>
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {})
    {
        return CreateWith(T::StaticType(), std::move(name), parent);
    }
    /// An active object of any loaded scene, by name or by a path that starts at any depth.
    static Ref<SceneObject> Find(std::string_view path);
    static std::vector<Ref<SceneObject>> FindWithTag(std::string_view tag);

    const std::string& Name() const override { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    std::string Path() const override;
    /// The authored `id`, or else the path that it was authored at. The same in every run.
    const std::string& Id() const;
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);
    void SetLayerWithChildren(int layer);

    bool IsActiveSelf() const { return m_ActiveSelf; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    /// Creates and enables it before returning, if the object is active.
    template<class T>
    Ref<T> AddComponent()
    {
        static_assert(std::is_same_v<typename T::Self, T>, "A component needs ENGINE_TYPE and REGISTER.");
        (void)Detail::MadeByCode<T>;
        return static_cast<T*>(AddComponent(T::StaticType()).Get());
    }
    template<class T>
    Ref<T> GetOrAddComponent()
    {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }
    Ref<Component> AddComponent(const Type& type);
    /// The transform comes first. Walk it by index if a callback may add one.
    std::span<const std::unique_ptr<Component>> Components() const { return m_Components; }

    /// Calls the registered operation of that name on each component that has it; tells whether any had.
    /// The text goes to an operation that takes a `std::string`.
    bool Send(std::string_view operation, const std::string& text = {});

    /// Empty for a prefab.
    Ref<Scene> GetScene() const;
    /// Whether it belongs to a prefab, which can be read and cloned but never runs.
    bool IsPrefab() const { return m_Scene == nullptr; }
    /// Makes it a top object that no scene load destroys.
    void KeepAcrossScenes();

    std::string Tag;

private:
    friend class HierarchyObject;
    friend class Component;
    friend class Transform;
    friend class World;

    static Ref<SceneObject> CreateWith(const Type& transform, std::string name, Ref<Transform> parent);

    std::string m_Name;
    std::shared_ptr<const std::string> m_Id;
    std::vector<std::unique_ptr<Component>> m_Components;
    Transform* m_Transform = nullptr;
    Scene* m_Scene = nullptr;
    std::uint32_t m_Hooks = 0;
    int m_Layer = 0;
    int m_Priority = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
};

inline Ref<SceneObject> HierarchyObject::GetSceneObject() const { return m_SceneObject; }

inline Ref<Transform> HierarchyObject::GetTransform() const { return m_SceneObject->m_Transform; }

/// Destroys an object with all below it, or one component, after this frame's `LateUpdate`. Empty is harmless.
void Destroy(Ref<HierarchyObject> target);
void DestroyAfter(Ref<HierarchyObject> target, float seconds);

/// The first `T` of all loaded scenes.
template<class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip)
{
    T* result = nullptr;
    HierarchyObject::Search(nullptr, HierarchyObject::Scope::Everywhere, inactive, HierarchyObject::KeepFirst<T>,
                            &result);
    return result;
}

template<class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip)
{
    std::vector<Ref<T>> result;
    HierarchyObject::Search(nullptr, HierarchyObject::Scope::Everywhere, inactive, HierarchyObject::KeepEvery<T>,
                            &result);
    return result;
}

/// Objects that exist in scenes now.
int LiveObjectCount();

} // namespace Engine
