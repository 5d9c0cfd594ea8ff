#include "game/progression/missions/MissionCenterTutorial.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "framework/save/SaveSystem.h"
#include "game/objectives/tutorials/HandUIIndicator.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/progression/missions/AchievementWidgets.h"

namespace Pelanor {

REGISTER(MissionCenterTutorial, m_DailyPanel);

namespace {

constexpr std::string_view DoneKey = "MissionCenterOnboardingKey";

} // namespace

void MissionCenterTutorial::Initialize(Ref<Button> icon, Ref<HandUIIndicator> hand)
{
    m_MissionCenterIcon = icon;
    m_HandUIIndicator = hand;
}

void MissionCenterTutorial::StartTutorial(bool enableClickRestriction)
{
    if (SaveSystem::HasKey(DoneKey))
        return;
    _awaited = m_MissionCenterIcon;
    _awaited->OnClick.UnsubscribeAll(this);
    _awaited->OnClick.Subscribe(this, &MissionCenterTutorial::ClickedMissionCenterIcon);
    if (!enableClickRestriction)
        return m_HandUIIndicator->ShowHand(HandPosition::Right);
    BlockUIInteraction();
    m_HandUIIndicator->InstantHideUI();
    ShowSpotlight(_awaited->GetTransform(), HandPosition::Right);
}

void MissionCenterTutorial::ClickedMissionCenterIcon()
{
    if (WorldUITutorialHandler::IsBlocking())
        return;
    _awaited->OnClick.UnsubscribeAll(this);
    m_HandUIIndicator->PlayHide();
    HideSpotLight();
    BlockUIInteraction();
    CallAfter(0.4f, &MissionCenterTutorial::HighlightAvailableAchievement, TimeMode::Unscaled);
}

void MissionCenterTutorial::HighlightAvailableAchievement()
{
    const Ref<AchievementUI> entry = m_DailyPanel->GetAvailableAchievementUI();
    if (!entry)
        return HideHands();
    _awaited = entry->ClaimButton();
    _awaited->OnClick.Subscribe(this, &MissionCenterTutorial::ClaimTheRewardChest);
    ShowSpotlight(_awaited->GetTransform());
}

void MissionCenterTutorial::ClaimTheRewardChest()
{
    _awaited->OnClick.UnsubscribeAll(this);
    HideSpotLight();
    BlockUIInteraction();
    _awaited = m_DailyPanel->FirstStep()->ClaimButton();
    _awaited->OnClick.Subscribe(this, &MissionCenterTutorial::HideHands);
    // Long enough for the coins to land.
    CallAfter(1, [this] { ShowSpotlight(_awaited->GetTransform()); }, TimeMode::Unscaled);
}

void MissionCenterTutorial::HideHands()
{
    SaveSystem::SetBool(DoneKey, true);
    if (!_awaited)
        return;
    std::exchange(_awaited, nullptr)->OnClick.UnsubscribeAll(this);
    StopAllRoutines();
    m_HandUIIndicator->InstantHideUI();
    HideSpotLight();
    WorldUITutorialHandler::Instance->UnBlockUIInteraction();
}

} // namespace Pelanor
