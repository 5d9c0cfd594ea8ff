#pragma once

#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"

#include <functional>

namespace Engine {

/// The engine's private side of objects and scenes: who is created, enabled and destroyed, and when.
class World {
public:
    // Making objects. They belong to no scene, and do nothing, until they are attached.
    static SceneObject& NewObject(const Type& transform, std::string name, SceneObject* parent);
    static Component& NewComponent(SceneObject& object, const Type& type);
    static void SetAuthored(SceneObject& object, std::string id, bool active, int layer, int priority);
    static int PriorityOf(const SceneObject& object) { return object.m_Priority; }
    static SceneObject& CloneTree(const SceneObject& original, SceneObject* parent, Cloner& cloner);
    static void CopyTreeFields(const SceneObject& original, Cloner& cloner);
    static void AnnounceFieldsLoaded(SceneObject& object);

    /// Puts a finished tree under a parent, or else into the active scene, and brings it to life.
    static void Attach(SceneObject& top, Transform* parent, const Detail::WorldPose* pose);

    // The hierarchy.
    /// Moves a transform under a parent, or else to a scene's top, without running hooks of game code.
    static void Link(Transform& transform, Transform* parent, Scene* scene);
    static std::vector<Transform*>* SiblingsOf(const Transform& transform);
    static void AnnounceChildrenChanged(const Transform* parent);
    static void AnnounceParentChanged(const Transform& transform);

    // Bringing hooks in line with the active and enabled flags.
    static void Refresh(std::span<Transform* const> tops);
    static void Refresh(SceneObject& object);
    static void Refresh(Component& component);

    // Destruction.
    static void Doom(HierarchyObject& target);
    static void RefreshDoom(SceneObject& object);
    static void DestroyDoomed();
    /// Ends references to it now, and frees it after the frame.
    static void Bury(std::unique_ptr<Object> object);
    static void FreeDestroyed();
    static void DestroyEverything();

    // The frame.
    static void RunStart();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunImmediateGui();
    static bool HasImmediateGui();
    /// Reaches every created component of an active object.
    static void Broadcast(const std::function<void(Component&)>& notice);

    // Scenes.
    static Ref<Scene> LoadScene(const std::string& name, LoadMode mode);
    static Scene& NewScene(std::string name);
    static void UnloadScenes(std::vector<Ref<Scene>> scenes);
    static void AdvanceSceneOperations();
    /// The persistent objects come last.
    static std::vector<Transform*> AllTops();

private:
    static void Collect(SceneObject& object, bool parentActive);
    static void Create(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void Spread(SceneObject& object, Scene* scene);
    static void SpreadDoom(SceneObject& object, bool parentDoomed);
    static void CollectDoomed(SceneObject& object, std::vector<Component*>& components);
    static void BuryTree(SceneObject& object);
    static void BuryComponent(Component& component);
    template<void (Component::*Method)()>
    static void RunHook(int list);
};

} // namespace Engine
