#pragma once

#include "game/Prelude.h"
#include "game/objectives/tutorials/BaseUITutorial.h"

namespace Engine {
class Button;
class ScrollView;
} // namespace Engine

namespace Pelanor {

class HandUIIndicator;

namespace UI::Achievements {

class AchievementCollectionUI;
class AchievementRewardUI;

/// Points at the mission button, then at a finished task, then at the ladder's first chest. Closing the popup ends it.
class MissionCenterTutorial : public BaseUITutorial {
    ENGINE_TYPE(MissionCenterTutorial, BaseUITutorial)

public:
    void Initialize(Ref<Button> icon, Ref<HandUIIndicator> hand);
    void StartTutorial(bool enableClickRestriction);
    void HideHands();

private:
    /// Present with any value, the lesson is done.
    static constexpr std::string_view _showedMissionCenterOnboarding = "MissionCenterOnboardingKey";

    void Start() override;
    void OnDestroy() override;
    void ClickedMissionCenterIcon();
    void HighlightAvailableAchievementCollectionUI();
    void ClaimedAchievement();
    void ClaimTheRewardChest();
    void ShowSpotlightAfterClaimAnimationIsFinished();
    void CompleteTutorial();
    void SetTabsInteractable(bool interactable);
    void StopListening();

    OptionalRef<Button> m_DailyBtn, m_WeeklyBtn;
    Ref<AchievementCollectionUI> m_AchievementCollectionUI;
    /// The ladder's steps are made at run time: unset, it is the first step of the list's own ladder.
    OptionalRef<AchievementRewardUI> m_AchievementRewardUI;
    OptionalRef<ScrollView> m_ScrollRect;
    Ref<Button> m_MissionCenterIcon;
    Ref<HandUIIndicator> m_HandUIIndicator;
    bool _dimScreen = false;
    Ref<Button> _claimButton, _rewardButton;
};

} // namespace UI::Achievements

using UI::Achievements::MissionCenterTutorial;

} // namespace Pelanor
