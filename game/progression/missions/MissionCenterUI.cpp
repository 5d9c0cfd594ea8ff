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

namespace Pelanor {

REGISTER(MissionCenterUI, m_UIViewsToHide, m_CloseButton, m_TabHandler, RewardPreviewUI, m_Tutorial,
         m_MissionCenterUIFx, m_DimmedScreen, m_PopUpRect, ToggleUICloseInteraction);

void MissionCenterUI::OnCreate()
{
    UIPanel::OnCreate();
    Instance = this;
    _initialPopupPosition = m_PopUpRect->AnchoredPosition();
    _closeRect = RectOf(m_CloseButton);
    m_CloseButton->OnClick.Subscribe(this, &MissionCenterUI::OnCloseButtonClicked);
}

void MissionCenterUI::OnDestroy()
{
    if (Instance == this)
        Instance = nullptr;
    UIPanel::OnDestroy();
}

void MissionCenterUI::Initialize(Ref<IPopupButtonContext> context)
{
    Instance = this;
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
    else
        CallEvery(0.25f, 0.25f, &MissionCenterUI::UpdateBadges, TimeMode::Unscaled);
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
    return MissionCenterManager::Instance->IsUnlocked && MissionCenterManager::Instance->CountCollectableRewards() > 0;
}

void MissionCenterUI::ShowButton()
{
    if (!MissionCenterManager::Instance->IsUnlocked)
        return;
    _buttonContext->RevealButton(m_OpenButtonElement);
    m_Tutorial->StartTutorial(false);
}

void MissionCenterUI::UpdateBadges()
{
    const Ref<MissionCenterManager> missions = MissionCenterManager::Instance;
    if (!missions->IsUnlocked)
        return;
    _buttonContext->ButtonObject()
        ->GetComponentInChildren<NotificationBadgeUI>(Inactive::Include)
        ->ShowIfNeeded(missions->CountCollectableRewards());
}

void MissionCenterUI::ToggleUICloseInteraction(bool enabled)
{
    SetModalAsEnabled(enabled);
    m_CloseButton->SetInteractable(enabled);
}

void MissionCenterUI::ResetPopUpTransform()
{
    m_PopUpRect->GetTransform()->SetLocalScale(Vec3(1));
    m_PopUpRect->SetAnchoredPosition(_initialPopupPosition);
    _closeRect->GetTransform()->SetLocalScale(Vec3(1));
}

void MissionCenterUI::BeforeShow()
{
    AdManager::Instance->SuppressBanner(this);
    _hideSequence.Kill();
    ResetPopUpTransform();
    if (m_DimmedScreen)
        m_DimmedScreen->SetAlpha(1);
    if (UINavigator::Instance)
        for (const UIViewId view : m_UIViewsToHide)
            UINavigator::Instance->Close(view);
    m_CloseButton->SetInteractable(false);
    if (_buttonContext)
        _buttonContext->OpenButton()->SetInteractable(false);
    m_TabHandler->SwitchToTab(1);
    m_TabHandler->CurrentData->Tab->Show();
    if (m_MissionCenterUIFx)
        m_MissionCenterUIFx->Play();
}

void MissionCenterUI::AfterShow() { m_CloseButton->SetInteractable(true); }

void MissionCenterUI::OnCloseButtonClicked()
{
    m_CloseButton->SetInteractable(false);
    AudioManager::ButtonClick();
    PlayHide();
}

Sequence MissionCenterUI::PlayHide()
{
    AdManager::Instance->UnsuppressBanner(this);
    if (_hideSequence.IsPlaying())
        return _hideSequence;
    _isAnimating = true;
    // Made at each close, so that it flies to where the button is now.
    _hideSequence = FlyIntoButton::Hide(this, m_PopUpRect, _closeRect, m_DimmedScreen, m_OpenButtonRect)
                        .AppendCallback(this, [this] {
                            UIPanel::PlayHide();
                            if (m_OpenButtonRect && !_buttonPopSequence.IsPlaying())
                                _buttonPopSequence = FlyIntoButton::PopButton(this, m_OpenButtonRect, m_PopParticle);
                        });
    return _hideSequence;
}

void MissionCenterUI::BeforeHide()
{
    RewardPreviewUI->StopDelayTween();
    m_CloseButton->SetInteractable(false);
}

void MissionCenterUI::AfterHide()
{
    OnPopupClosed.Raise();
    ShowButton();
    ResetPopUpTransform();
}

} // namespace Pelanor
