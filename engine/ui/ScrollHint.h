#pragma once

#include "engine/ui/ScrollView.h"

namespace Engine {

/// Shows an object, such as a chevron at the bottom edge, while a vertical scroll view holds more below its viewport,
/// so that a row cut by the edge reads as one to scroll to.
class ScrollHint : public Component {
    ENGINE_TYPE(ScrollHint, Component)

public:
    /// Vertical positions run from 1 at the top to 0 at the bottom; content that fits has nothing below.
    static bool HasMoreBelow(float contentHeight, float viewportHeight, float verticalPosition);

    Ref<ScrollView> m_ScrollView;
    Ref<SceneObject> m_Hint;

private:
    void LateUpdate() override;
};

} // namespace Engine
