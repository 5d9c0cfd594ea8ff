/*
 * Carries the lesson from a base visit with enough XP and meat, through the button's unlock and a
 * guided purchase, to the claw quest's start on a later base entry. Two saved flags mark the
 * unlock and the purchase, so a restart picks up at the step still open.
 */
#pragma once

#include "game/Prelude.h"

namespace Pelanor {

class BottomBarStateController;
class MainObjectiveEventSO;
namespace Tutorials {
class ScriptableInteger;
}
using Tutorials::ScriptableInteger;
namespace DialogueSystem {
class ZodeClawQuestIntroduction;
}
using DialogueSystem::ZodeClawQuestIntroduction;

namespace Tutorials {

/// Unlocks the upgrade button once the crab can afford something, and guides the first purchase.
class StatUpgradeTutorial : public Component {
    ENGINE_TYPE(StatUpgradeTutorial, Component)

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void OnLevelLoaded();
    void OnBaseEntered();
    Routine UnlockButton();
    Routine PointAgain();
    void OnButtonUnlocked();
    void PointAtButton();
    Routine PointWhenTheBarShows();
    void HidePointer();
    void OnUpgradeButtonClicked();
    void GuidePurchase();
    void OnPurchased();
    void ArmHandOver();
    void OnBaseEnteredForClaw();

    OptionalRef<MainObjectiveEventSO> m_ObjectiveEventToShowTutorial;
    Ref<BottomBarStateController> m_BottomBarStateController;

public:
    static constexpr std::string_view ShowedStatTutorialKey = "SHOWED_STAT_TUTORIAL";
    static constexpr std::string_view UpgradedPlayerStatForFirstTime = "UpgradedPlayerStatForFirstTime";

private:
    int m_ButtonUnlockDelay = 1;
    OptionalRef<ScriptableInteger> m_RequiredXp;

    // Meat total taken in Start; until the unlock is saved, the crab must gather 16 more, so 40
    // here asks for 56.
    int64_t _initialTotalCumulativeMeat = 0;
    /// The next lesson, in the first chapter only.
    Ref<ZodeClawQuestIntroduction> _zodeClawQuestIntroduction;
    // Kept so that a new request stops one still waiting for the bar.
    RoutineHandle _pointing;
};

} // namespace Tutorials

using Tutorials::StatUpgradeTutorial;

} // namespace Pelanor
