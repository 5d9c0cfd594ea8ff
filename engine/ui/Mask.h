#pragma once

#include "engine/ui/UIComponent.h"

namespace Engine {

/// Cuts the graphics below it to its rectangle, for the eye and for the pointer.
class RectMask : public UIComponent {
    ENGINE_TYPE(RectMask, UIComponent)

public:
    Rect Area() const { return Padding.Shrink(GetRect()); }

    Insets Padding;

    void OnEnable() override;
    void OnDisable() override;
};

/// Also cuts them to the shape of its own image. Of several around a graphic only the innermost shape counts.
class Mask final : public RectMask {
    ENGINE_TYPE(Mask, RectMask)

public:
    bool ShowGraphic = true;
};

} // namespace Engine
