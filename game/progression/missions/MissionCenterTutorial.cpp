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

REGISTER(MissionCenterTutorial, m_DailyBtn, m_WeeklyBtn, m_AchievementCollectionUI, m_AchievementRewardUI,
         m_ScrollRect);

namespace {

// Saved with the store's next save.
void MarkDone(std::string_view key) { SaveSystem::SetBool(key, true); }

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

void MissionCenterTutorial::OnDestroy()
{
    if (const Ref<MissionCenterUI> popup = GetComponent<MissionCenterUI>())
        popup->OnPopupClosed.Unsubscribe(this, &MissionCenterTutorial::HideHands);
    if (_claimButton)
        _claimButton->OnClick.UnsubscribeAll(this);
    if (_rewardButton)
        _rewardButton->OnClick.UnsubscribeAll(this);
}

void MissionCenterTutorial::StartTutorial(bool enableClickRestriction)
{
    _dimScreen = enableClickRestriction;
    if (SaveSystem::HasKey(_showedMissionCenterOnboarding))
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
    HighlightAvailableAchievementCollectionUI();
}

void MissionCenterTutorial::HighlightAvailableAchievementCollectionUI()
{
    const Ref<AchievementUI> entry = m_AchievementCollectionUI->GetAvailableAchievementUI();
    if (!entry) {
        MarkDone(_showedMissionCenterOnboarding);
        return UnBlockUIInteraction();
    }
    _claimButton = entry->ClaimButton();
    if (m_ScrollRect)
        m_ScrollRect->SetEnabled(false);
    _claimButton->OnClick.Subscribe(this, &MissionCenterTutorial::ClaimedAchievement);
    ShowSpotlight(_claimButton->GetTransform(), HandPosition::Up);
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
    if (!m_AchievementRewardUI)
        m_AchievementRewardUI = m_AchievementCollectionUI->GetComponentInParent<AchievementPanelUI>()->FirstStep();
    _rewardButton = m_AchievementRewardUI->ClaimButton();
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
    // The step spans its stretch of the ladder with its chest at the far end: the hand goes to the chest, which is
    // what the player taps.
    ShowSpotlight(_rewardButton->GetTransform(), HandPosition::Up);
    _rewardButton->SetInteractable(true);
}

void MissionCenterTutorial::CompleteTutorial()
{
    MarkDone(_showedMissionCenterOnboarding);
    SetTabsInteractable(true);
    std::exchange(_rewardButton, nullptr)->OnClick.UnsubscribeAll(this);
    if (const Ref<MissionCenterUI> popup = GetComponent<MissionCenterUI>())
        popup->ToggleUICloseInteraction(true);
    HideSpotLight();
}

void MissionCenterTutorial::HideHands()
{
    const bool wasDone = SaveSystem::HasKey(_showedMissionCenterOnboarding);
    const bool running = _claimButton || _rewardButton;
    // The screen opens by itself at a launch while a reward waits, before the lesson has begun; closed untouched it
    // has taught nothing, and ending the lesson there would lose it before the hand was ever seen. Once a step ran
    // or a reward was claimed there is nothing left to teach.
    if (running || HasClaimedAny())
        MarkDone(_showedMissionCenterOnboarding);
    // Buttons still listened to would start steps of a lesson that is over.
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
    // Hiding keeps the block that a step asked for; closed mid-step, it would leave every tap caught.
    if (running)
        UnBlockUIInteraction();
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
