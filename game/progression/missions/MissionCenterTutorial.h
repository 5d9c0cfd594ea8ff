#pragma once

#include "game/Prelude.h"
#include "game/objectives/tutorials/BaseUITutorial.h"

namespace Engine {
class Button;
}

namespace Pelanor {

class AchievementPanelUI;
class HandUIIndicator;

/// Points at the mission button, then at a finished task, then at the ladder's first chest. Closing the popup ends it.
class MissionCenterTutorial : public BaseUITutorial {
    ENGINE_TYPE(MissionCenterTutorial, BaseUITutorial)

public:
    void Initialize(Ref<Button> icon, Ref<HandUIIndicator> hand);
    void StartTutorial(bool enableClickRestriction);
    void HideHands();

private:
    void ClickedMissionCenterIcon();
    void HighlightAvailableAchievement();
    void ClaimTheRewardChest();

    Ref<AchievementPanelUI> m_DailyPanel;
    Ref<Button> m_MissionCenterIcon;
    Ref<HandUIIndicator> m_HandUIIndicator;
    /// The button whose press takes the next step.
    Ref<Button> _awaited;
};

} // namespace Pelanor
