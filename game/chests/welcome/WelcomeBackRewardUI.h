#pragma once

#include "engine/ui/LayoutGroup.h"
#include "framework/ui/UIPanel.h"
#include "game/boot/popups/IStartingPopup.h"
#include "game/chests/rewards/RewardClaimCardView.h"
#include "game/chests/welcome/WelcomeBackRewardConfig.h"

namespace Engine {
struct Locale;
}

namespace Pelanor {

namespace WelcomeBackReward {
class WelcomeBackRewardController;
}
using WelcomeBackReward::WelcomeBackRewardController;

/// The entrance of the welcome-back screen: a hopping title, and cards that pop and count up.
class WelcomeBackRewardUIFx : public Component {
    ENGINE_TYPE(WelcomeBackRewardUIFx, Component)

public:
    Sequence PlayEntrance(const std::vector<Ref<RewardClaimCardView>>& cards, const std::vector<PendingReward>& rewards,
                          Action onComplete);
    void ResetFx(const std::vector<Ref<RewardClaimCardView>>& cards);
    static void SetAmount(Ref<RewardClaimCardView> card, int64_t value);

private:
    void OnCreate() override;
    void ApplyTitleWave(float progress);
    void RestoreTitle() { ApplyTitleWave(1); }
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
    // The text engine lets effects move placed glyphs, so the title needs no copy of its mesh: the wave is applied
    // each time the glyphs are placed.
    float _letterProgress = 1;
};

/// Offers what the timed currencies gathered while the player was away.
class WelcomeBackRewardUI : public UIPanel, public IStartingPopup {
    ENGINE_TYPE(WelcomeBackRewardUI, UIPanel)

public:
    bool IsAvailableNow() override;
    void ShowPopup() override;
    void ShowButton() override {}

private:
    void OnCreate() override;
    void Start() override;
    void BeforeShow() override;
    void BeforeHide() override;
    void AfterHide() override;
    void OnDestroy() override;

    bool TryBindController();
    Routine Presentation();
    bool CanPresent();
    void BindCards();
    void BindCard(Ref<RewardClaimCardView> card, const PendingReward& reward);
    void LayOutCards();
    void PlayEntrance();
    void RefreshDisplay(bool force);
    void RefreshPlain() { RefreshDisplay(false); }
    void RefreshForced() { RefreshDisplay(true); }
    void OnControllerChanged();
    void HandleLocaleChanged(const Engine::Locale&);
    void OnCurrencyUpdated();
    void OnPopupFlowFinished() { _requested = true; }
    void OnCollectClicked();
    void OnCardCollected();
    void SubscribeCurrencies(bool subscribe);
    void FinishPopup();
    static bool SameRewards(const std::vector<PendingReward>& a, const std::vector<PendingReward>& b);

    Prefab<RewardClaimCardView> m_CardPrefab;
    Ref<Transform> m_CardsRoot;
    /// On only while the cards are laid out, so that it never fights the entrance's tweens.
    Ref<LayoutGroup> m_CardsLayout;
    Ref<Button> m_CollectButton;
    Ref<WelcomeBackRewardUIFx> m_Fx;

    Ref<WelcomeBackRewardController> _controller;
    std::vector<PendingReward> _rewards;
    std::vector<PendingReward> _checkRewards;
    /// Kept and reused, never destroyed.
    std::vector<Ref<RewardClaimCardView>> _cards;
    bool _listening = false;
    bool _collecting = false, _hideFinished = false, _entranceFinished = false, _requested = false;
    int _remainingCollections = 0;
    RoutineHandle _presentation;
};

} // namespace Pelanor
