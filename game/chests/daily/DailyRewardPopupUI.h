/*
 * Declares the panel for the daily gift, which can be queried and shown as one of the starting
 * popups and holds the rewards on show until they are claimed or the panel has closed.
 */
#pragma once

#include "framework/ui/UIPanel.h"
#include "game/boot/popups/IStartingPopup.h"
#include "game/data/rewards/IRewardData.h"

namespace Pelanor {

namespace UI::Achievements {
class CardViewBase;
}
using UI::Achievements::CardViewBase;
namespace DailyReward {
class DailyRewardData;
}
using DailyReward::DailyRewardData;

/// Greets the player with the daily gift.
class DailyRewardPopupUI : public UIPanel, public IStartingPopup {
    ENGINE_TYPE(DailyRewardPopupUI, UIPanel)

public:
    bool IsAvailableNow() override;
    void ShowPopup() override;
    // Does nothing here: the panel is reached through ShowPopup or ForceShow.
    void ShowButton() override {}
    void ForceShow();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void BeforeShow() override;
    void BeforeHide() override;
    void AfterHide() override;
    void OnClaimClicked();
    void RemoveCards();

    Ref<DailyRewardData> m_Data;
    Ref<Transform> m_RewardsGrid;
    Prefab<CardViewBase> m_CardTemplate;
    Ref<Button> m_ClaimButton;

    RewardList _visibleRewards;
    std::vector<Ref<CardViewBase>> _rewardCards;
};

} // namespace Pelanor
