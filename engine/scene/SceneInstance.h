#pragma once

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// The one object of a kind that a scene holds, set by that object when it is created. Read before then, as when the
/// object starts inactive, the loaded scenes are searched for it, inactive objects included, and what is found is kept.
template<class T>
class SceneInstance {
public:
    SceneInstance& operator=(Ref<T> instance)
    {
        m_Instance = instance;
        return *this;
    }

    Ref<T> Resolve() const
    {
        // One search a frame at most, for scenes that have none.
        if (!m_Instance && m_SearchedFrame != Time::FrameCount()) {
            m_SearchedFrame = Time::FrameCount();
            m_Instance = FindComponent<T>(Inactive::Include);
        }
        return m_Instance;
    }

    /// The target or null, as `Ref::Get`.
    T* Get() const { return Resolve().Get(); }

    operator Ref<T>() const { return Resolve(); }
    T* operator->() const { return Resolve().operator->(); }
    T& operator*() const { return *Resolve(); }
    explicit operator bool() const { return static_cast<bool>(Resolve()); }
    friend bool operator==(const SceneInstance& instance, const T* object) { return instance.Get() == object; }

private:
    mutable Ref<T> m_Instance;
    mutable int m_SearchedFrame = -1;
};

} // namespace Engine
