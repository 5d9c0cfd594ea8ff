#pragma once

#include "engine/tween/Tween.h"
#include "game/world/structures/PlayerTriggerZone.h"

namespace Engine {
class Button;
}
namespace Kestra {
namespace UI {
class UIPanel;
}
using UI::UIPanel;
} // namespace Kestra

namespace Pelanor {

/// A structure that pops up a button while the crab stands at it. The button switches the joystick off, so the screen
/// that it opens must switch it on again.
class PlayerInteractionStructure : public PlayerInteractionZone {
    ENGINE_TYPE(PlayerInteractionStructure, PlayerInteractionZone)

public:
    /// From the pop-up's start to the pop-down's end.
    bool IsInteracting = false;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnPlayerEntered(Ref<SceneObject> trigger, Ref<Collider> other) override;
    void OnPlayerExited(Ref<SceneObject> trigger, Ref<Collider> other) override;
    void OnCreate() override;
    virtual void OnPlayerEnteredTrigger() {}

public:
    virtual bool CanInteract() const { return true; }

protected:
    virtual void OnInteractButtonClick();

    void OpenInteractionUI();
    void CloseInteractionUI();
    /// For when `CanInteract` may have turned true. It never closes the panel.
    void NotifyInteractabilityChanged();

    OptionalRef<UIPanel> m_PopUpUI;
    OptionalRef<Transform> m_InteractionUI;
    float m_InteractionUIPopDuration = 0.5f;
    OptionalRef<Button> m_InteractionButton;
    bool _playerInside = false;

private:
    Tween _popUpTween;
    Tween _popDownTween;
};

} // namespace Pelanor
