/*
 * Runs the mission popup from its HUD button and back into it. Initialize takes the button's parts
 * from the context, hands the button to the tutorial and registers both with the controller. A
 * show resets whatever an earlier hide changed and opens on a fixed tab. A close first plays the
 * flight into the button and only then the base class's hide, whose end tells listeners, brings
 * the button back and restores the popup's transform.
 */
#include "game/progression/missions/MissionCenterUI.h"

#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIElement.h"
#include "framework/ui/UINavigator.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/SimpleRewardPreviewUI.h"
#include "game/objectives/tutorials/HandUIIndicator.h"
#include "game/progression/missions/MissionCenterController.h"
#include "game/progression/missions/MissionCenterManager.h"
#include "game/progression/missions/MissionCenterTutorial.h"
#include "game/shops/ads/AdManager.h"
#include "game/ui/badges/NotificationBadgeUI.h"
#include "game/ui/badges/NotificationGroupBadge.h"
#include "game/ui/effects/FlyIntoButton.h"
#include "game/ui/effects/MissionCenterUIFx.h"
#include "game/ui/tabs/SimpleTabHandler.h"
#include "game/ui/unlock/NewFeatureUnlock.h"

namespace Pelanor::UI::Achievements {

REGISTER(MissionCenterUI, m_UIViewsToHide, m_CloseButton, m_TabHandler, RewardPreviewUI, m_Tutorial,
         m_MissionCenterUIFx, m_DimmedScreen, m_PopUpRect, ToggleUICloseInteraction);

void MissionCenterUI::OnCreate()
{
    UIPanel::OnCreate();
    Instance = this;
    // Captured before a hide can move the popup, because ResetPopUpTransform returns it to this
    // place.
    _initialPopupPosition = m_PopUpRect->AnchoredPosition();
    m_CloseButton->OnClick.Subscribe(this, &MissionCenterUI::OnCloseButtonClicked);
    _closeRect = RectOf(m_CloseButton);
}

void MissionCenterUI::OnDestroy()
{
    // A later popup may have taken over Instance, and destroying this one must not clear that.
    if (Instance == this)
        Instance = nullptr;
    UIPanel::OnDestroy();
}

void MissionCenterUI::Initialize(Ref<IPopupButtonContext> context)
{
    // ShowButton and BeforeShow reach the HUD button through this context, so Initialize has to
    // run before the button can be revealed.
    _buttonContext = context;
    const Ref<SceneObject> button = context->ButtonObject();
    m_OpenButtonElement = button->GetComponent<Dravenhold::UIElement>();
    m_OpenButtonRect = RectOf(button);
    m_PopParticle = button->GetComponentInChildren<ParticleSystem>(Inactive::Include);
    if (m_OpenButtonElement)
        m_OpenButtonElement->Initialize();
    const Ref<NotificationBadgeUI> badge = button->GetComponentInChildren<NotificationBadgeUI>(Inactive::Include);
    if (const Ref<NotificationGroupBadge> group = GetComponent<NotificationGroupBadge>(); group && badge)
        group->SetNotificationBadgeUI(badge);
    m_Tutorial->Initialize(context->OpenButton(), button->GetComponentInChildren<HandUIIndicator>(Inactive::Include));
    if (MissionCenterController::Instance)
        MissionCenterController::Instance->RegisterUI(this, m_Tutorial);
}

void MissionCenterUI::OpenFromButton()
{
    AudioManager::ButtonClick();
    PlayShow();
}

bool MissionCenterUI::IsAvailableNow()
{
    // The unlock is tested first, so a waiting reward does not bring up the popup while the centre
    // is locked. One reward in one of the three collections is enough.
    const Ref<MissionCenterManager> missions = MissionCenterManager::Instance;
    return missions->IsUnlocked && (missions->AttendanceBonusCollection->HasCollectableReward() ||
                                    missions->DailyAchievements->HasCollectableReward() ||
                                    missions->WeeklyAchievements->HasCollectableReward());
}

void MissionCenterUI::ShowButton()
{
    if (!MissionCenterManager::Instance->IsUnlocked)
        return;
    _buttonContext->RevealButton(m_OpenButtonElement);
    // False asks for the hand alone, without blocking other taps. StartTutorial returns early once
    // the lesson is saved as done, so this may run after every close.
    m_Tutorial->StartTutorial(false);
}

void MissionCenterUI::ToggleUICloseInteraction(bool enabled)
{
    SetModalAsEnabled(enabled);
    m_CloseButton->SetInteractable(enabled);
}

// Undoes the flight's changes to scale and position. It runs after a hide and also before a show,
// since a hide that was cut short never reaches AfterHide.
void MissionCenterUI::ResetPopUpTransform()
{
    m_PopUpRect->GetTransform()->SetLocalScale(Vec3(1));
    m_PopUpRect->SetAnchoredPosition(_initialPopupPosition);
    _closeRect->GetTransform()->SetLocalScale(Vec3(1));
}

void MissionCenterUI::BeforeShow()
{
    AdManager::Instance->SuppressBanner(this);
    // A show that cuts a hide short stops it, or the hide would go on shrinking the popup.
    _hideSequence.Kill();
    ResetPopUpTransform();
    // The hide faded the backdrop out.
    if (m_DimmedScreen)
        m_DimmedScreen->SetAlpha(1);
    if (UINavigator::Instance)
        for (const UIViewId view : m_UIViewsToHide)
            UINavigator::Instance->Close(view);
    UIPanel::BeforeShow();
    m_CloseButton->SetInteractable(false);
    if (_buttonContext)
        _buttonContext->OpenButton()->SetInteractable(false);
    // Every opening starts on tab 1, whichever tab was current at the last close.
    m_TabHandler->SwitchToTab(1);
    // Switching to the tab that is current shows nothing, so it is shown again for its entrance.
    m_TabHandler->CurrentData->Tab->Show();
    if (m_MissionCenterUIFx)
        m_MissionCenterUIFx->Play();
}

void MissionCenterUI::AfterShow()
{
    UIPanel::AfterShow();
    // BeforeShow switched the close button off, so it answers only after the entrance has
    // finished.
    m_CloseButton->SetInteractable(true);
}

void MissionCenterUI::OnCloseButtonClicked()
{
    m_CloseButton->SetInteractable(false);
    AudioManager::ButtonClick();
    PlayHide();
}

Sequence MissionCenterUI::PlayHide()
{
    AdManager::Instance->UnsuppressBanner(this);
    // A second close while it shrinks lets it go on, rather than snapping the popup back to full size first.
    if (_hideSequence.IsPlaying())
        return _hideSequence;
    // Set by hand, because the base class's PlayHide does not run until the flight has ended.
    _isAnimating = true;
    // Made at each close, so that it flies to where the button is now.
    _hideSequence = FlyIntoButton::Hide(this, m_PopUpRect, _closeRect, m_DimmedScreen, m_OpenButtonRect)
                        .AppendCallback(this, [this] {
                            // The base hide starts once the popup has reached the button. The pop
                            // is skipped while an earlier one still plays, so two never run on the
                            // same button.
                            UIPanel::PlayHide();
                            if (m_OpenButtonRect && !_buttonPopSequence.IsPlaying())
                                _buttonPopSequence = FlyIntoButton::PopButton(this, m_OpenButtonRect, m_PopParticle);
                        });
    return _hideSequence;
}

void MissionCenterUI::BeforeHide()
{
    UIPanel::BeforeHide();
    RewardPreviewUI->StopDelayTween();
    m_CloseButton->SetInteractable(false);
}

void MissionCenterUI::AfterHide()
{
    UIPanel::AfterHide();
    // Must come before ShowButton. The tutorial answers this event by hiding the hand and dropping
    // its click listeners; in the reverse order it would remove the ones that ShowButton had just
    // set up.
    OnPopupClosed.Raise();
    ShowButton();
    ResetPopUpTransform();
}

} // namespace Pelanor::UI::Achievements
