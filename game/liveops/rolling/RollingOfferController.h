/*
 * Declares the scene component through which the rolling offer joins two flows at once, the
 * starting popups and the level-up actions, by implementing both interfaces on one object. Other
 * code can reach it through the static Instance and ask it for the sidebar button. The engine
 * callbacks are private here, so they cannot be called through a reference of this type.
 */
#pragma once

#include "game/boot/levelup/ILevelUpAction.h"
#include "game/boot/popups/IStartingPopup.h"

namespace Pelanor {

namespace LiveOps::RollingReward::UI {
// Forward declarations are enough, since this header names the two classes only in references and
// pointers.
class RollingRewardButtonController;
}
using LiveOps::RollingReward::UI::RollingRewardButtonController;
namespace LiveOpsFeatures::RollingRewardOffer::Core {
class RollingRewardManager;
}
using LiveOpsFeatures::RollingRewardOffer::Core::RollingRewardManager;

namespace LiveOpsFeatures::RollingRewardOffer::Data {

/// Drives the rolling offer in a gameplay scene: ticks its clock, opens it among the starting popups, and unlocks its
/// button when the player reaches its level.
class RollingOfferController : public Component, public IStartingPopup, public ILevelUpAction {
    ENGINE_TYPE(RollingOfferController, Component)

public:
    static constexpr float TIMER_REFRESH_INTERVAL = 1.0f;
    // Being inline, this is one reference shared by the whole program, with no separate definition
    // in a source file.
    static inline Ref<RollingOfferController> Instance;

    // Can come back empty, because the field behind it is optional.
    Ref<RollingRewardButtonController> Button() const { return m_RollingOfferButton; }

    bool IsAvailableNow() override;
    void ShowPopup() override;
    void ShowButton() override;
    void StartAction() override;

    void RefreshRollingOfferTimer();

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocused(bool focused) override;
    void OnApplicationPaused(bool paused) override;

    void AfterStartDelay();
    void RefreshNow();
    void PlayStartupPopup();
    void OnRollingPopupClosed();
    void OnAllLevelUpActionCompleted();
    bool IsButtonUnlocked() const;
    bool IsLevelReached() const;
    static RollingRewardManager* Manager();

    OptionalRef<RollingRewardButtonController> m_RollingOfferButton;

    float _nextTimerRefreshTime = 0;
    bool _isShowingStartupPopup = false;
    bool _isLevelUpAction = false;
};

} // namespace LiveOpsFeatures::RollingRewardOffer::Data

using LiveOpsFeatures::RollingRewardOffer::Data::RollingOfferController;

} // namespace Pelanor
