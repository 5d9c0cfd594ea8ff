#pragma once

#include "game/chests/rewards/CollectRewardUI.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Pelanor {

class AdButton;

/// Shows a find, and offers two more rewards for an ad or a price.
class ForageRewardReceiveUI : public CollectRewardUI {
    ENGINE_TYPE(ForageRewardReceiveUI, CollectRewardUI)

public:
    static inline Ref<ForageRewardReceiveUI> ForageInstance;

    void FeedAndInitialize(RewardList rewards, std::string source, Action onComplete = {});

protected:
    void SetInstance() override { ForageInstance = this; }

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void BeforeShow() override;
    void BeforeHide() override;
    void AfterHide() override;

    void LoadRewards();
    void UpdateAdButton();
    void OnBuyButtonClick();
    void OnAdButtonClick();
    void OnAdWatched();
    void OnAdConsumed();
    void CollectAndShowBonusRewards();

    Ref<AdButton> m_AdButton;
    Ref<Text> m_AdButtonText, m_ResetTimerText;
    Ref<Button> m_BuyButton;
    Ref<Text> m_BuyButtonText;
    std::vector<Ref<RewardClaimCardView>> m_BonusRewardCardsUI;
    Ref<CanvasGroup> m_BonusCanvasGroup;
    SoundName m_PopupShowFx;

    RewardList _bonusRewardsData;
    /// Taken in this opening: the offer is not made again until the next.
    bool _collectedBonusReward = false;
};

} // namespace Pelanor
