#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// A component that needs a rectangle, and hears when that changes.
class UIComponent : public Component {
    ENGINE_TYPE(UIComponent, Component)

public:
    /// Throws when its object has none.
    RectTransform& GetRectTransform() const;
    const Rect& GetRect() const { return GetRectTransform().GetRect(); }

    /// The size or the pivot changed; also sent while inactive. It should only take note.
    virtual void OnRectChanged() {}

    void Validate(Problems& problems) const override;
};

} // namespace Engine
