#include "game/progression/missions/MissionCenterTutorial.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/save/SaveSystem.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/objectives/tutorials/HandUIIndicator.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/progression/missions/AchievementCollection.h"
#include "game/progression/missions/AchievementWidgets.h"
#include "game/progression/missions/MissionCenterManager.h"
#include "game/progression/missions/MissionCenterUI.h"

namespace Pelanor {

REGISTER(MissionCenterTutorial, m_DailyPanel, m_DailyBtn, m_WeeklyBtn, m_ScrollRect);

namespace {

constexpr std::string_view DoneKey = "MissionCenterOnboardingKey";

void MarkDone() { SaveSystem::SetBool(DoneKey, true); }

bool HasClaimedAny()
{
    const Ref<MissionCenterManager> missions = MissionCenterManager::Instance;
    const Ref<AchievementCollection> daily = missions ? missions->DailyAchievements : nullptr;
    return daily && daily->AlreadyUsedOnceBoolKey && daily->AlreadyUsedOnceBoolKey->GetValue();
}

} // namespace

void MissionCenterTutorial::Initialize(Ref<Button> icon, Ref<HandUIIndicator> hand)
{
    m_MissionCenterIcon = icon;
    m_HandUIIndicator = hand;
}

void MissionCenterTutorial::Start()
{
    if (const Ref<MissionCenterUI> popup = GetComponent<MissionCenterUI>())
        popup->OnPopupClosed.Subscribe(this, &MissionCenterTutorial::HideHands);
}

void MissionCenterTutorial::StartTutorial(bool enableClickRestriction)
{
    _dimScreen = enableClickRestriction;
    if (SaveSystem::HasKey(DoneKey))
        return;
    m_MissionCenterIcon->OnClick.UnsubscribeAll(this);
    m_MissionCenterIcon->OnClick.Subscribe(this, &MissionCenterTutorial::ClickedMissionCenterIcon);
    if (!enableClickRestriction)
        return m_HandUIIndicator->ShowHand(HandPosition::Right);
    BlockUIInteraction();
    m_HandUIIndicator->InstantHideUI();
    ShowSpotlight(m_MissionCenterIcon->GetTransform(), HandPosition::Right);
}

void MissionCenterTutorial::ClickedMissionCenterIcon()
{
    if (WorldUITutorialHandler::IsBlocking())
        return;
    BlockUIInteraction();
    m_MissionCenterIcon->OnClick.UnsubscribeAll(this);
    m_HandUIIndicator->PlayHide();
    HideSpotLight();
    // The popup pops in meanwhile; the spotlight then finds the entry at rest.
    CallAfter(0.4f, &MissionCenterTutorial::HighlightAvailableAchievement, TimeMode::Unscaled);
}

void MissionCenterTutorial::HighlightAvailableAchievement()
{
    const Ref<AchievementUI> entry = m_DailyPanel->GetAvailableAchievementUI();
    if (!entry) {
        MarkDone();
        return WorldUITutorialHandler::Instance->UnBlockUIInteraction();
    }
    _claimButton = entry->ClaimButton();
    if (m_ScrollRect)
        m_ScrollRect->SetEnabled(false);
    _claimButton->OnClick.Subscribe(this, &MissionCenterTutorial::ClaimedAchievement);
    ShowSpotlight(_claimButton->GetTransform());
}

void MissionCenterTutorial::ClaimedAchievement()
{
    std::exchange(_claimButton, nullptr)->OnClick.UnsubscribeAll(this);
    HideSpotLight();
    ClaimTheRewardChest();
}

void MissionCenterTutorial::ClaimTheRewardChest()
{
    if (const Ref<MissionCenterUI> popup = GetComponent<MissionCenterUI>())
        popup->ToggleUICloseInteraction(false);
    _rewardButton = m_DailyPanel->FirstStep()->ClaimButton();
    SetTabsInteractable(false);
    if (m_ScrollRect)
        m_ScrollRect->SetEnabled(true);
    BlockUIInteraction();
    _rewardButton->SetInteractable(false);
    _rewardButton->OnClick.Subscribe(this, &MissionCenterTutorial::CompleteTutorial);
    // Long enough for the coins of the collect to land.
    CallAfter(1, &MissionCenterTutorial::ShowSpotlightAfterClaimAnimationIsFinished, TimeMode::Unscaled);
}

void MissionCenterTutorial::ShowSpotlightAfterClaimAnimationIsFinished()
{
    if (!_rewardButton)
        return;
    ShowSpotlight(_rewardButton->GetTransform());
    _rewardButton->SetInteractable(true);
}

void MissionCenterTutorial::CompleteTutorial()
{
    MarkDone();
    SetTabsInteractable(true);
    std::exchange(_rewardButton, nullptr)->OnClick.UnsubscribeAll(this);
    if (const Ref<MissionCenterUI> popup = GetComponent<MissionCenterUI>())
        popup->ToggleUICloseInteraction(true);
    HideSpotLight();
}

void MissionCenterTutorial::HideHands()
{
    const bool wasDone = SaveSystem::HasKey(DoneKey);
    const bool running = _claimButton || _rewardButton;
    // A screen that opened by itself and was closed untouched has taught nothing, so the hand goes back to the button;
    // one where a reward was claimed leaves nothing to teach.
    if (running || HasClaimedAny())
        MarkDone();
    StopListening();
    StopAllRoutines();
    if (m_ScrollRect)
        m_ScrollRect->SetEnabled(true);
    // A popup closed by its id in the middle of the lesson must not keep its tabs locked.
    SetTabsInteractable(true);
    if (m_HandUIIndicator)
        m_HandUIIndicator->InstantHideUI();
    // Later closes leave the overlay to whoever uses it then.
    if (!wasDone || running)
        HideSpotLight();
    if (running)
        WorldUITutorialHandler::Instance->UnBlockUIInteraction();
}

void MissionCenterTutorial::SetTabsInteractable(bool interactable)
{
    for (const OptionalRef<Button>& tab : {m_DailyBtn, m_WeeklyBtn})
        if (tab)
            tab->SetInteractable(interactable);
}

void MissionCenterTutorial::StopListening()
{
    if (_claimButton)
        std::exchange(_claimButton, nullptr)->OnClick.UnsubscribeAll(this);
    if (_rewardButton)
        std::exchange(_rewardButton, nullptr)->OnClick.UnsubscribeAll(this);
    if (m_MissionCenterIcon)
        m_MissionCenterIcon->OnClick.UnsubscribeAll(this);
}

} // namespace Pelanor
