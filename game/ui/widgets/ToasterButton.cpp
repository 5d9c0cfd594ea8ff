/*
 * Passes button presses on to its owner, who chooses the look and decides when the toaster plays.
 */
#include "game/ui/widgets/ToasterButton.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/feedback/DamageNumberSpawnController.h"

namespace Pelanor {

REGISTER(ToasterButton, m_Button, m_TargetImage, m_ActiveSprite, m_InactiveSprite, m_Toaster);

void ToasterButton::OnCreate()
{
    m_Button->OnClick.Subscribe(this, [this] { OnClick.Raise(); });
    m_Toaster->DisableButtonClickSpawnEffect = true;
}

// Changes the sprite and the flag but not whether the button takes taps; SetInteractable does
// that. An inactive-looking button therefore still raises OnClick.
void ToasterButton::SetVisualState(bool active)
{
    IsActive = active;
    m_TargetImage->SetSprite(active ? m_ActiveSprite : m_InactiveSprite);
}

void ToasterButton::SetInteractable(bool interactable) { m_Button->SetInteractable(interactable); }

void ToasterButton::SetToasterText(std::string text) { m_Toaster->SetPopupText(std::move(text)); }

void ToasterButton::PlayToaster() { m_Toaster->DmPopUpEffectSpawner(); }

} // namespace Pelanor
