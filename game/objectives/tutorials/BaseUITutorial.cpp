#include "game/objectives/tutorials/BaseUITutorial.h"

#include "engine/content/Register.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"

namespace Pelanor {

REGISTER(BaseUITutorial);

void BaseUITutorial::ShowSpotlight(Ref<Transform> rect, HandPosition handPosition, bool hideHand, bool followHand,
                                   bool _showDimScreen, Action OnCompleteHide, Action OnCompleteShow)
{
    const auto request = [=] {
        const Ref<WorldUITutorialHandler> overlay = WorldUITutorialHandler::Instance;
        if (!overlay)
            return;
        if (!rect) { // A step whose target went would otherwise leave every tap blocked.
            overlay->UnBlockUIInteraction();
            return;
        }
        overlay->RequestTutorialAt(rect, OnCompleteShow, OnCompleteHide, TargetSpace::ScreenOverlay, followHand,
                                   handPosition, hideHand, _showDimScreen);
    };
    // One step at a time: a spotlight asked for before must not come up over the next one.
    _pendingSpotlight.Stop();
    _pendingSpotlight = CallAfter(DefaultHandShowDelay(), request, TimeMode::Unscaled);
}

void BaseUITutorial::HideSpotLight()
{
    const Ref<WorldUITutorialHandler> overlay = WorldUITutorialHandler::Instance;
    if (!overlay)
        return;
    // A spotlight still on its way would otherwise dim the screen after the step was put away.
    if (_pendingSpotlight.IsRunning()) {
        _pendingSpotlight.Stop();
        overlay->UnBlockUIInteraction();
    }
    overlay->PlayHide();
}

void BaseUITutorial::BlockUIInteraction()
{
    if (WorldUITutorialHandler::Instance)
        WorldUITutorialHandler::Instance->BlockUIInteractionTillNextTutorial();
}

void BaseUITutorial::UnBlockUIInteraction()
{
    if (WorldUITutorialHandler::Instance)
        WorldUITutorialHandler::Instance->UnBlockUIInteraction();
}

} // namespace Pelanor
