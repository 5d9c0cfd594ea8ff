#pragma once

#include "engine/tween/Tween.h"
#include "framework/Prelude.h"
#include "framework/ui/UIViewId.h"

namespace Kestra {
namespace UIManagementSystem {

/// A screen, as the navigator sees it.
struct IUIView {
    virtual ~IUIView() = default;

    virtual UIViewId Id() const = 0;
    /// Whether it takes the player's whole attention.
    virtual bool IsFullFocusUI() const = 0;
    virtual bool IsVisible() const = 0;
    virtual Sequence PlayShow() = 0;
    virtual Sequence PlayHide() = 0;
    virtual Ref<SceneObject> GetSceneObject() const = 0;
};

} // namespace UIManagementSystem

using UIManagementSystem::IUIView;

} // namespace Kestra
