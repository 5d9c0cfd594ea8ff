#pragma once

#include "framework/ui/UIPanel.h"
#include "game/boot/popups/IStartingPopup.h"
#include "game/chests/rewards/RewardClaimCardView.h"
#include "game/chests/welcome/WelcomeBackRewardConfig.h"

namespace Pelanor {

/// The entrance of the welcome-back screen: a hopping title, and cards that pop and count up.
class WelcomeBackRewardUIFx : public Component {
    ENGINE_TYPE(WelcomeBackRewardUIFx, Component)

public:
    void PlayEntrance(const std::vector<Ref<RewardClaimCardView>>& cards, const std::vector<PendingReward>& rewards,
                      Action onComplete);
    void ResetFx();
    static void SetAmount(Ref<RewardClaimCardView> card, int64_t value);

private:
    void OnCreate() override;
    void Sparkles(Vec3 position, int count);

    OptionalRef<Transform> m_Popup;
    Ref<Text> m_Title;
    Ref<Transform> m_CollectButton;
    OptionalRef<Transform> m_FlightRoot, m_DestinationRoot;
    std::vector<Ref<Image>> m_DestinationIcons;
    OptionalRef<Sprite> m_SparkleSprite;
    float m_CardStart = 0.5f, m_CardStagger = 0.18f, m_CountDuration = 0.6f, m_CollectStart = 1.9f;

    Sequence _sequence;
    std::vector<Ref<SceneObject>> _effects;
    float _letterProgress = 0;
};

/// Offers what the timed currencies gathered while the player was away.
class WelcomeBackRewardUI : public UIPanel, public IStartingPopup {
    ENGINE_TYPE(WelcomeBackRewardUI, UIPanel)

public:
    bool IsAvailableNow() override;
    void ShowPopup() override;
    void ShowButton() override {}

private:
    void Start() override;
    void BeforeShow() override;
    void BeforeHide() override;
    void AfterHide() override { FinishOne(); }
    bool MayPresent() const;
    void Present();
    /// True if the amounts have changed.
    bool Refresh();
    void Collect();
    void FinishOne();

    Prefab<RewardClaimCardView> m_CardPrefab;
    Ref<Transform> m_CardsRoot;
    Ref<Button> m_CollectButton;
    Ref<WelcomeBackRewardUIFx> m_Fx;

    /// Empty unless they are on offer.
    std::vector<PendingReward> _rewards;
    std::vector<Ref<RewardClaimCardView>> _cards;
    /// The hide, and each card's coins.
    int _unfinished = 0;
};

} // namespace Pelanor
