#pragma once

#include "game/Prelude.h"
#include "game/objectives/tutorials/BaseUITutorial.h"

namespace Engine {
class Button;
class ScrollView;
} // namespace Engine

namespace Pelanor {

class AchievementPanelUI;
class HandUIIndicator;

/// Points at the mission button, then at a finished task, then at the ladder's first chest. Closing the popup ends it
/// once the lesson has reached it or a reward was claimed there.
class MissionCenterTutorial : public BaseUITutorial {
    ENGINE_TYPE(MissionCenterTutorial, BaseUITutorial)

public:
    void Initialize(Ref<Button> icon, Ref<HandUIIndicator> hand);
    void StartTutorial(bool enableClickRestriction);
    void HideHands();

private:
    void Start() override;
    void ClickedMissionCenterIcon();
    void HighlightAvailableAchievement();
    void ClaimedAchievement();
    void ClaimTheRewardChest();
    void ShowSpotlightAfterClaimAnimationIsFinished();
    void CompleteTutorial();
    void SetTabsInteractable(bool interactable);
    void StopListening();

    Ref<AchievementPanelUI> m_DailyPanel;
    OptionalRef<Button> m_DailyBtn, m_WeeklyBtn;
    OptionalRef<ScrollView> m_ScrollRect;
    Ref<Button> m_MissionCenterIcon;
    Ref<HandUIIndicator> m_HandUIIndicator;
    bool _dimScreen = false;
    Ref<Button> _claimButton, _rewardButton;
};

} // namespace Pelanor
