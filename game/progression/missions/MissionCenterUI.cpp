#include "game/progression/missions/MissionCenterUI.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/SimpleRewardPreviewUI.h"
#include "game/objectives/tutorials/HandUIIndicator.h"
#include "game/progression/missions/MissionCenterManager.h"
#include "game/progression/missions/MissionCenterTutorial.h"
#include "game/shops/ads/AdManager.h"
#include "game/ui/badges/NotificationBadgeUI.h"
#include "game/ui/effects/MissionCenterUIFx.h"
#include "game/ui/tabs/SimpleTabHandler.h"
#include "game/ui/unlock/NewFeatureUnlock.h"

namespace Pelanor {

REGISTER(MissionCenterUI, m_CloseButton, m_TabHandler, RewardPreviewUI, m_Tutorial, m_MissionCenterUIFx);

void MissionCenterUI::Initialize(Ref<IPopupButtonContext> context)
{
    Instance = this;
    _buttonContext = context;
    m_Tutorial->Initialize(context->OpenButton(),
                           context->ButtonObject()->GetComponentInChildren<HandUIIndicator>(Inactive::Include));
    CallEvery(0.25f, 0.25f, &MissionCenterUI::UpdateBadges, TimeMode::Unscaled);
    m_CloseButton->OnClick.Subscribe(this, [this] {
        AudioManager::ButtonClick();
        PlayHide();
    });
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
    _buttonContext->ButtonObject()->SetActive(true);
    _buttonContext->FeatureUnlock()->SetButtonInteraction(true);
    _buttonContext->FeatureUnlock()->Show();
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

void MissionCenterUI::BeforeShow()
{
    AdManager::Instance->SuppressBanner(this);
    m_CloseButton->SetInteractable(false);
    m_TabHandler->SwitchToTab(1);
    m_TabHandler->CurrentData->Tab->Show();
    if (m_MissionCenterUIFx)
        m_MissionCenterUIFx->Play();
}

void MissionCenterUI::AfterShow() { m_CloseButton->SetInteractable(true); }

void MissionCenterUI::BeforeHide()
{
    AdManager::Instance->UnsuppressBanner(this);
    RewardPreviewUI->StopDelayTween();
}

void MissionCenterUI::AfterHide()
{
    m_Tutorial->HideHands();
    OnPopupClosed.Raise();
    ShowButton();
}

} // namespace Pelanor
