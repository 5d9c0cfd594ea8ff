#pragma once

#include "game/Prelude.h"
#include "game/boot/levelup/ILevelUpAction.h"

namespace Engine {
class Collider;
}

namespace Pelanor {

namespace UI::Achievements {
class MissionCenterTutorial;
class MissionCenterUI;
} // namespace UI::Achievements
using UI::Achievements::MissionCenterTutorial;
class NewFeatureUnlock;
class PopupButtonLoader;
namespace Achievements {
class AchievementCollection;
class DailyBonusCollection;
} // namespace Achievements

namespace UI::Achievements {

/// Unlocks the mission centre at the nest, keeps its clocks running, and reports what is claimed.
class MissionCenterController : public Component, public ILevelUpAction {
    ENGINE_TYPE(MissionCenterController, Component)

public:
    static inline Ref<MissionCenterController> Instance;

    void Init();
    /// The presentation plays at the first unlock at the nest, or while the centre is still locked.
    void UnlockMissionCenter();
    void ProcessMissionCenterUnlock();
    void ShowButtonAndStartTutorial();
    /// The saved unlocked flag changed.
    void OnValueChanged();
    /// Asks the button's loader for the popup when there is none yet.
    bool EnsureUI();
    void RegisterUI(Ref<MissionCenterUI> popup, Ref<MissionCenterTutorial> tutorial);
    /// The daily points have reached the top of the daily ladder.
    bool HasMaxRequiredPoint() const;
    Ref<MissionCenterTutorial> MissionCenterTutorial() const { return m_MissionCenterTutorial; }
    void StartAction() override { UnlockMissionCenter(); }
    void OnAllLevelUpActionCompleted();

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnLevelLoaded();
    void SubscribeAnalytics();
    void UnsubscribeAnalytics();
    void OnBaseEntered(Ref<SceneObject> trigger, Ref<Collider> other);
    void OnNewDay();
    void OnDailyPointsChanged();
    void StopListeningForUnlock();

    OptionalRef<MissionCenterUI> m_MissionCenterUI;
    OptionalRef<Pelanor::MissionCenterTutorial> m_MissionCenterTutorial;
    Ref<NewFeatureUnlock> m_MissionCenterFeatureUnlock;
    OptionalRef<Pelanor::Achievements::DailyBonusCollection> _attendanceBonusCollection;
    OptionalRef<Pelanor::Achievements::AchievementCollection> _dailyAchievements;
    OptionalRef<Pelanor::Achievements::AchievementCollection> _weeklyAchievements;
    bool _canShowTutorial = false;
    bool _maxPointsReached = false;
    OptionalRef<PopupButtonLoader> _popupButtonLoader;
};

} // namespace UI::Achievements

using UI::Achievements::MissionCenterController;

} // namespace Pelanor
