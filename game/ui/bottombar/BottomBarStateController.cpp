/*
 * Keeps the parts of a bottom bar button in step with its feature's lock, and lets the whole
 * button be blanked in place. SetSneakyState writes the visuals without looking at the lock, so a
 * call with true must be followed by UpdateVisualAndInteraction.
 */
#include "game/ui/bottombar/BottomBarStateController.h"

#include "engine/content/Register.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/objectives/tutorials/HandUIIndicator.h"
#include "game/ui/buttons/ButtonToOpenUiScreen.h"

namespace Pelanor {

REGISTER(BottomBarStateController, m_ButtonToOpenUiScreen, m_HandUIIndicator, m_RectTransform, m_Notification,
         m_LockOverlay);

std::string BottomBarStateController::FeatureName() const { return Localization::ToUpper(GetFeatureName()); }

void BottomBarStateController::OnCreate()
{
    NewFeatureUnlock::OnCreate();
    // May find nothing, hence the check in SetSneakyState.
    _buttonFrame = GetComponent<Image>();
}

void BottomBarStateController::SetSneakyState(bool value)
{
    m_IconImage->SetEnabled(value);
    if (_buttonFrame)
        _buttonFrame->SetEnabled(value);
    m_Button->SetInteractable(value);
    // With true this lights the notification of a locked button too, until
    // UpdateVisualAndInteraction sets it from the lock.
    m_Notification->SetActive(value);
    // The caption and the padlock go with the frame.
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>())
        group->SetAlpha(value ? 1 : 0);
}

void BottomBarStateController::UpdateVisualAndInteraction()
{
    const bool unlocked = IsUnlocked();
    m_LockOverlay->SetActive(!unlocked);
    m_Notification->SetActive(unlocked);
    NewFeatureUnlock::UpdateVisualAndInteraction();
}

} // namespace Pelanor
