#pragma once

#include "engine/ui/Pointer.h"
#include "game/Prelude.h"

namespace Pelanor {

/// Opens the dimmed screen around a tutorial's target, for the eye and for the finger.
class TutorialSpotlight : public Component, public IRaycastFilter {
    ENGINE_TYPE(TutorialSpotlight, Component)

public:
    /// In screen pixels.
    void OpenAround(const Rect& area);
    bool IsRaycastLocationValid(Vec2 screenPoint, Ref<Camera>) override { return !_opening.Contains(screenPoint); }

private:
    Rect _opening;
};

} // namespace Pelanor
