#pragma once

#include "framework/Prelude.h"

namespace Kestra {

/// Base of a configuration asset that exists once. Loading the asset makes it the instance; reading `Instance` never
/// loads anything.
template<class T>
class ScriptableSingletonBase : public Asset {
    static inline Ref<T> _Instance;

public:
    /// The registered instance, or null; read only.
    static inline const Ref<T>& Instance = _Instance;

private:
    // Sealed, so that no asset can skip its registration or run its own set-up before it is the instance; what must
    // come first (a log line) goes in the hook before.
    void OnEnable() final
    {
        BeforeSingletonEnabled();
        InitializeSingletonRuntime(static_cast<T*>(this));
        OnSingletonEnabled();
    }

public:
    void InitializeSingletonRuntime(Ref<T> current)
    {
        _Instance = current;
        Log::Info("Singleton Initialized : {} at Runtime", T::StaticType().name);
    }

    static void InitializeSingletonFromResources()
    {
        const std::vector<Ref<T>> found = Assets::LoadAll<T>("Singletons");
        if (found.size() > 1)
            Log::Error("Multiple Singleton asset of type {} found!", T::StaticType().fullName);
        _Instance = found.empty() ? nullptr : found.front();
    }

protected:
    /// Before it becomes the instance.
    virtual void BeforeSingletonEnabled() {}
    /// The asset's own set-up; it is the instance by now.
    virtual void OnSingletonEnabled() {}
};

} // namespace Kestra

/// Markers for the developer inspector: an operation shown as a button, a field shown read-only. At run time they mean
/// nothing.
namespace Kestra::Attributes {

struct DebugButton {};
struct DebugShowReadonly {};

} // namespace Kestra::Attributes
