/*
 * Pops an interaction panel up and down as visitors enter and leave the zone, and opens a larger
 * panel when its button is clicked. Start builds two reusable tweens, and opening and closing each
 * pause the one before restarting the other. IsInteracting turns true on opening and false when
 * the pop-down completes.
 */
#include "game/world/structures/PlayerInteractionStructure.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIPanel.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/controls/JoystickController.h"

namespace Pelanor {

REGISTER(PlayerInteractionStructure, m_PopUpUI, m_InteractionUI, m_InteractionUIPopDuration, m_InteractionButton);

void PlayerInteractionStructure::OnCreate()
{
    if (m_InteractionUI)
        m_InteractionUI->SetObjectActive(false);
}

void PlayerInteractionStructure::Start()
{
    PlayerInteractionZone::Start();
    // Without both the panel and its button no tweens are made, and the open and close methods
    // then return early.
    if (!m_InteractionUI || !m_InteractionButton)
        return;
    m_InteractionUI->SetObjectActive(false);
    m_InteractionButton->OnClick.Subscribe(this, &PlayerInteractionStructure::OnInteractButtonClick);
    // Kept and paused, so that one tween can be restarted for visit after visit instead of being
    // built anew.
    _popUpTween = Tween::Scale(m_InteractionUI, 1, m_InteractionUIPopDuration).SetEase(Ease::OutBack).Keep().Paused();
    _popDownTween = Tween::Scale(m_InteractionUI, 0, 0.2f)
                        .SetEase(Ease::InSine)
                        .OnComplete(this,
                                    [this] {
                                        // The panel is deactivated at the end of the shrinking,
                                        // not at its start, or the animation would not be seen.
                                        m_InteractionUI->SetObjectActive(false);
                                        IsInteracting = false;
                                    })
                        .Keep()
                        .Paused();
}

void PlayerInteractionStructure::OnDestroy()
{
    if (m_InteractionButton)
        m_InteractionButton->OnClick.Unsubscribe(this, &PlayerInteractionStructure::OnInteractButtonClick);
    // The tweens are kept alive past completion, and the pop-down's callback uses this object, so
    // both must end with it.
    _popUpTween.Kill();
    _popDownTween.Kill();
    PlayerInteractionZone::OnDestroy();
}

void PlayerInteractionStructure::OnPlayerEntered(Ref<SceneObject>, Ref<Collider>)
{
    // Set before the hook and the check, so that an override which calls
    // NotifyInteractabilityChanged finds the visitor inside.
    _playerInside = true;
    OnPlayerEnteredTrigger();
    if (CanInteract())
        OpenInteractionUI();
}

void PlayerInteractionStructure::OnPlayerExited(Ref<SceneObject>, Ref<Collider>)
{
    _playerInside = false;
    CloseInteractionUI();
}

void PlayerInteractionStructure::NotifyInteractabilityChanged()
{
    // Serves a visitor who was already standing here when interaction was refused, and who would
    // otherwise have to leave and come back.
    if (_playerInside && CanInteract())
        OpenInteractionUI();
}

void PlayerInteractionStructure::OpenInteractionUI()
{
    if (!m_InteractionUI || !_popUpTween || !_popDownTween)
        return;
    m_InteractionUI->SetLocalScale(0);
    // A pop-down left running would finish during the pop-up, hide the panel and clear
    // IsInteracting.
    if (_popDownTween.IsPlaying())
        _popDownTween.Pause();
    m_InteractionUI->SetObjectActive(true);
    IsInteracting = true;
    _popUpTween.Restart();
}

void PlayerInteractionStructure::CloseInteractionUI()
{
    if (!m_InteractionUI || !_popUpTween || !_popDownTween)
        return;
    if (_popUpTween.IsPlaying())
        _popUpTween.Pause();
    _popDownTween.Restart();
}

void PlayerInteractionStructure::OnInteractButtonClick()
{
    JoystickController::Instance->DisableJoyStick();
    AudioManager::ButtonClick();
    if (m_PopUpUI)
        m_PopUpUI->PlayShow();
}

} // namespace Pelanor
