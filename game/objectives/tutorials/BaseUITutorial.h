#pragma once

#include "game/objectives/tutorials/HandUIIndicator.h"

namespace Pelanor {

/// The base of the tutorials that point at controls.
class BaseUITutorial : public Component {
    ENGINE_TYPE(BaseUITutorial, Component)

public:
    virtual float DefaultHandShowDelay() const { return 0.25f; }

    /// Asks the overlay after the delay, unless the target is gone by then.
    void ShowSpotlight(Ref<Transform> rect, HandPosition handPosition = HandPosition::Up, bool hideHand = false,
                       bool followHand = true, bool _showDimScreen = true, Action OnCompleteHide = {},
                       Action OnCompleteShow = {});
    /// Also drops a request that is still waiting.
    virtual void HideSpotLight();
    void BlockUIInteraction();
    /// Lets taps through again; nothing without an overlay.
    void UnBlockUIInteraction();

private:
    RoutineHandle _pendingSpotlight;
};

} // namespace Pelanor
