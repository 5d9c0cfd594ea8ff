#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Type.h"

#include <new>
#include <vector>

namespace Engine {

class Collider;
struct Collision;
class SceneObject;
class Transform;

/// Whether a search also looks at inactive objects. The object that it starts from always counts.
enum class Inactive { Skip, Include };

/// Searches by class or interface, in hierarchy order; shared by objects and their components.
class HierarchyObject : public Object {
    ENGINE_TYPE(HierarchyObject, Object)

public:
    Ref<SceneObject> GetSceneObject() const;
    Ref<Transform> GetTransform() const;

    template<class T>
    Ref<T> GetComponent() const
    {
        return First<T>(Scope::Self, Inactive::Include);
    }
    template<class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const
    {
        return First<T>(Scope::Children, inactive);
    }
    template<class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Include) const
    {
        return First<T>(Scope::Parents, inactive);
    }
    template<class T>
    std::vector<Ref<T>> GetComponents() const
    {
        return Every<T>(Scope::Self, Inactive::Include);
    }
    template<class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const
    {
        return Every<T>(Scope::Children, inactive);
    }
    template<class T>
    std::vector<Ref<T>> GetComponentsInParent(Inactive inactive = Inactive::Include) const
    {
        return Every<T>(Scope::Parents, inactive);
    }

    /// Offers each `T` of this object and those below it to `visit` until it returns true, without collecting them
    /// first. `visit` must not add, remove or move objects.
    template<class T, class F>
    void VisitComponentsInChildren(F&& visit, Inactive inactive = Inactive::Skip) const
    {
        using Visitor = std::remove_reference_t<F>;
        const auto offer = [](Object* candidate, void* state) {
            T* match = dynamic_cast<T*>(candidate);
            return match && static_cast<bool>((*static_cast<Visitor*>(state))(*match));
        };
        Search(m_SceneObject, Scope::Children, inactive, offer, const_cast<void*>(static_cast<const void*>(&visit)));
    }

    /// Whether `Destroy` was called on it or on an object above it.
    bool IsBeingDestroyed() const { return m_Doomed; }

    // Objects and components come from a store of their own, which keeps those made together side by side.
    static void* operator new(std::size_t size);
    static void operator delete(void* pointer, std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* pointer, std::size_t size, std::align_val_t alignment)
    {
        ::operator delete(pointer, size, alignment);
    }

    enum class Scope { Self, Children, Parents, Everywhere };
    /// Offers components to `visit` until that returns true. `from` is unused for `Everywhere`.
    static void Search(const SceneObject* from, Scope scope, Inactive inactive, bool (*visit)(Object*, void*),
                       void* result);
    template<class T>
    static bool KeepFirst(Object* candidate, void* result)
    {
        return (*static_cast<T**>(result) = dynamic_cast<T*>(candidate)) != nullptr;
    }
    template<class T>
    static bool KeepEvery(Object* candidate, void* result)
    {
        if (T* match = dynamic_cast<T*>(candidate))
            static_cast<std::vector<Ref<T>>*>(result)->push_back(match);
        return false;
    }

private:
    friend class Component;
    friend class SceneObject;
    friend class Transform;
    friend class World;

    template<class T>
    Ref<T> First(Scope scope, Inactive inactive) const
    {
        T* result = nullptr;
        Search(m_SceneObject, scope, inactive, KeepFirst<T>, &result);
        return result;
    }
    template<class T>
    std::vector<Ref<T>> Every(Scope scope, Inactive inactive) const
    {
        std::vector<Ref<T>> result;
        Search(m_SceneObject, scope, inactive, KeepEvery<T>, &result);
        return result;
    }

    SceneObject* m_SceneObject = nullptr;
    bool m_Doomed = false;
};

/// A piece of behaviour on a scene object. Content may give any component `enabled: false`.
class Component : public HierarchyObject {
    ENGINE_TYPE(Component, HierarchyObject)

public:
    /// Its object's.
    const std::string& Name() const final;
    std::string Path() const final;

    bool IsEnabled() const { return m_ComponentEnabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return m_HookedIn; }
    /// Short for `GetSceneObject()->SetActive`.
    void SetObjectActive(bool active);

    // When a scene loads, a subtree is instantiated or one is activated, all of its `OnCreate` run, then all of its
    // `OnEnable`. `Start` follows before the first `Update`. A component about to be destroyed gets none of these.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

    virtual void OnApplicationPaused(bool /*paused*/) {}
    virtual void OnApplicationFocused(bool /*focused*/) {}
    virtual void OnQuit() {}
    virtual void OnImmediateGui() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    // For engine components, whether active or not. They take note and leave the hierarchy alone.
    /// The whole subtree has its fields, from content or from an original; runs parents first, in prefabs too.
    virtual void OnFieldsLoaded() {}
    /// The world pose went stale. Not sent again until someone has read the pose.
    virtual void OnTransformChanged() {}
    /// This object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    /// A child came, went, moved among its siblings, or was switched on or off.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

    /// Starts a routine or coroutine lambda that ends when the object is deactivated or destroyed. On an inactive
    /// object it does not start.
    template<class R>
    RoutineHandle StartRoutine(R routine)
    {
        return Routines::Start(WhileActive(), std::move(routine));
    }
    /// Starts one that only destruction ends.
    template<class R>
    RoutineHandle StartBound(R routine)
    {
        return Routines::Start(this, std::move(routine));
    }
    /// Stops what `StartRoutine` started.
    void StopAllRoutines();
    /// An owner that lasts until the object is next deactivated.
    Owner WhileActive();

    /// Calls a lambda or a member function later; only destruction or the handle cancels it.
    template<class F>
    RoutineHandle CallAfter(float seconds, F function, TimeMode mode = TimeMode::Scaled)
    {
        return Routines::CallAfter(seconds, Own(std::move(function)), mode);
    }
    template<class F>
    RoutineHandle CallAfterFrames(int frames, F function)
    {
        return Routines::CallAfterFrames(frames, Own(std::move(function)));
    }
    template<class F>
    RoutineHandle CallEvery(float first, float interval, F function, TimeMode mode = TimeMode::Scaled)
    {
        return Routines::CallEvery(first, interval, Own(std::move(function)), mode);
    }

    enum Hook : std::uint32_t {
        FixedUpdateHook = 1 << 0,
        UpdateHook = 1 << 1,
        LateUpdateHook = 1 << 2,
        ImmediateGuiHook = 1 << 3,
        StartHook = 1 << 4,
        TransformHook = 1 << 5,
        TriggerEnterHook = 1 << 6,
        TriggerStayHook = 1 << 7,
        TriggerExitHook = 1 << 8,
    };
    bool HasHook(Hook hook) const { return (m_Hooks & hook) != 0; }

private:
    friend class SceneObject;
    friend class World;

    template<class F>
    Action Own(F function)
    {
        return Action(this, std::move(function));
    }
    template<class T, class R>
    Action Own(R (T::*method)())
    {
        return Action(static_cast<T*>(this), method);
    }

    std::unique_ptr<Lifetime> m_Activation;
    std::uint32_t m_Hooks = 0;
    /// Its places in the lists of the four repeating hooks.
    int m_HookSlots[4] = {-1, -1, -1, -1};
    bool m_ComponentEnabled = true;
    bool m_ComponentCreated = false;
    bool m_ComponentStarted = false;
    bool m_HookedIn = false;
};

} // namespace Engine
