#pragma once

#include "game/Prelude.h"

namespace Dravenhold {
class UIElement;
}

namespace Engine {
class Button;
}

namespace Pelanor {

class NewFeatureUnlock;

/// What a screen may ask of the HUD button that created it.
struct IPopupButtonContext {
    virtual ~IPopupButtonContext() = default;

    virtual Ref<Button> OpenButton() const = 0;
    virtual Ref<SceneObject> ButtonObject() const = 0;
    /// Empty for a feature that is never locked.
    virtual Ref<NewFeatureUnlock> FeatureUnlock() const = 0;

    /// Brings the button back and lets it be pressed, through its own show animation where it has one, or else its
    /// lock's.
    void RevealButton(OptionalRef<Dravenhold::UIElement> shown) const;
};

/// A screen that a `PopupButtonLoader` creates.
struct IButtonInitializedPopup {
    virtual ~IButtonInitializedPopup() = default;

    /// Once, right after its creation.
    virtual void Initialize(Ref<IPopupButtonContext> context) = 0;
    virtual void OpenFromButton() = 0;
};

} // namespace Pelanor
