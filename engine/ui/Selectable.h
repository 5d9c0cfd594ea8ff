#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UIComponent.h"

namespace Engine {

class Graphic;
class Sprite;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

/// A widget that shows its state on a graphic: by a sprite where it has one for the state, otherwise by a tint.
class Selectable : public UIComponent, public IPointerPressHandler, public IPointerHoverHandler {
    ENGINE_TYPE(Selectable, UIComponent)

public:
    /// Its own switch, which is also what its look follows.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// Also asks the canvas groups above it.
    bool IsInteractable() const;
    SelectionState State() const;

    /// The one on its own object, unless another was named.
    Ref<Graphic> TargetGraphic() const;
    void SetTargetGraphic(Ref<Graphic> graphic);

    /// The widget that was pressed last, until something else is.
    static Ref<Selectable> Selected();
    static void Select(Ref<Selectable> selectable);

    /// Off for a widget that should never change its look, such as a backdrop.
    bool Transition = true;
    /// Only the state's sprite shows the state: a state without one shows the plain image, untinted.
    bool SpriteSwap = false;
    /// After changing the sprites or colours.
    void RefreshState() { RefreshLook(); }
    Color NormalColor, HighlightedColor, SelectedColor;
    Color PressedColor{0.85f, 0.85f, 0.85f, 1};
    Color DisabledColor{0.7f, 0.7f, 0.7f, 0.75f};
    /// Scales every state's tint.
    float ColorMultiplier = 1;
    /// Unscaled seconds that a change of tint takes; at once by default.
    float FadeDuration = 0;
    OptionalRef<Sprite> HighlightedSprite, PressedSprite, SelectedSprite, DisabledSprite;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnSelectionChanged(bool /*selected*/) {}
    /// Shows the present state.
    virtual void RefreshLook();

private:
    OptionalRef<Graphic> m_Target;
    bool m_Interactable = true;
    bool m_Hovered = false;
    bool m_Held = false;
    Tween m_Fade;
};

} // namespace Engine
