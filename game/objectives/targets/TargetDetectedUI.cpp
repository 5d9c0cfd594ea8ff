/*
 * Shows a panel that clears the screen of other UI and stops the joystick until the player presses
 * continue. Hiding undoes each of these steps and also releases the camera focus, which is not
 * started here. Once hidden, it draws attention to the side quest list after a short delay.
 */
#include "game/objectives/targets/TargetDetectedUI.h"

#include "engine/content/Register.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/controls/JoystickController.h"
#include "game/boot/screens/UIController.h"
#include "game/objectives/hud/AllSideQuestDropDownUI.h"
#include "game/objectives/targets/FocusObjectController.h"
#include "game/shops/ads/AdManager.h"

namespace Pelanor {

REGISTER(TargetDetectedUI, m_ContinueButton, m_TargetDetectedTransform, m_BreathingDuration);

void TargetDetectedUI::OnCreate()
{
    UIPanel::OnCreate();
    Instance = this;
}

void TargetDetectedUI::Start()
{
    UIPanel::Start();
    m_ContinueButton->OnClick.Subscribe(this, &TargetDetectedUI::OnContinue);
    // One breath lasts m_BreathingDuration in all: at 1.5 the growth to 1.15 takes 0.675 and the
    // return to normal size 0.825. Ending at scale 1 lets the loop repeat without a jump.
    Sequence::Create(this)
        .Append(Tween::Scale(m_TargetDetectedTransform, 1.15f, 0.45f * m_BreathingDuration).SetEase(Ease::OutSine))
        .Append(Tween::Scale(m_TargetDetectedTransform, 1, 0.55f * m_BreathingDuration).SetEase(Ease::InSine))
        .SetLoops(Forever);
}

void TargetDetectedUI::BeforeShow()
{
    // The panel passes itself here and again in BeforeHide, so the two calls must stay paired. A
    // game without the ad manager skips both.
    if (AdManager::Instance)
        AdManager::Instance->SuppressBanner(this);
    UIController::Instance->HideAllUI();
    JoystickController::Instance->DisableJoyStick();
}

void TargetDetectedUI::BeforeHide()
{
    UIController::Instance->ShowAllUI();
    // Ends a focus held with no time limit; without this the camera would stay on the target after
    // the panel closes.
    FocusObjectController::Instance->Reset();
    JoystickController::Instance->EnableJoyStick();
    if (AdManager::Instance)
        AdManager::Instance->UnsuppressBanner(this);
}

void TargetDetectedUI::AfterHide()
{
    CallAfter(1.5f, [] { AllSideQuestDropDownUI::Instance->GrabAttention(); });
}

void TargetDetectedUI::OnContinue()
{
    AudioManager::ButtonClick();
    // Only starts the hiding; the screen is restored by BeforeHide.
    PlayHide();
}

} // namespace Pelanor
