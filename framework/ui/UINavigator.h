#pragma once

#include "framework/ui/UIScreenRegistry.h"

namespace Kestra {

/// Opens, closes and asks about screens by id. An id that is not registered does nothing.
class UINavigator : public Component {
    ENGINE_TYPE(UINavigator, Component)

public:
    static inline Ref<UINavigator> Instance;

    void Open(UIViewId id);
    /// Only a visible screen is closed.
    void Close(UIViewId id);
    using Component::GetSceneObject;
    Ref<SceneObject> GetSceneObject(UIViewId id) const;

    void CloseAllFullFocusUI(UIViewId exceptViewID = UIViewId::None);
    bool IsAnyFullFocusUIOpen(UIViewId exceptViewID = UIViewId::None) const;

private:
    void OnCreate() override { Instance = this; }
    const UIScreenRegistry& Registry() const;

    Ref<UIScreenRegistry> registry;
};

} // namespace Kestra
