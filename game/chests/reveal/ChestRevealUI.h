#pragma once

#include "game/chests/reveal/RewardCardRevealSequencePlayer.h"
#include "game/chests/reveal/RewardCardRevealSkipController.h"
#include "game/chests/rewards/CollectRewardUI.h"

namespace Pelanor {

class AdButton;

class TreasureChestData;

/// A reward panel whose cards drop face down, flip at a tap, and can be skipped.
class ChestRevealUI : public CollectRewardUI {
    ENGINE_TYPE(ChestRevealUI, CollectRewardUI)

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void CollectReward() override;
    void Reveal(RewardList rewards, std::string source, RewardProcessType processType, Action onComplete);
    void ConfigureRevealPlayer();
    /// `showSkip` for a reveal that drops its cards face down.
    void ResetPhaseState(bool showSkip = true);
    /// Adds what follows the flip at `at`, and gives the time at which Collect may come.
    virtual float InsertAfterFlip(Sequence, float at) { return at; }
    /// Ready for the last tap: the collect-again button, or else the collect button, and a tap anywhere where that
    /// screen allows it.
    void ShowLastPhaseButton();
    virtual bool CollectsAtATapAnywhere() const { return false; }
    /// Whether the last button takes taps from the start of its fade, rather than once it is whole.
    virtual bool TakesTapsAsItFadesIn() const { return false; }
    virtual float TitleFadeSeconds() const { return 0.2f; }
    /// Whether the collect button fades in after the drop and its first tap turns the cards.
    virtual bool FirstTapOnCollectButton() const { return false; }
    bool CanSkipRewardReveal() const { return !_hasRevealedFrontside; }

    /// Faces shown: the cards open their previews and the last button fades in.
    void OnFrontsideRevealCompleted();

    RewardCardRevealSequencePlayer _revealSequencePlayer;
    RewardCardRevealSkipController _revealSkipController;

private:
    Sequence BeginPhase();
    void PlayInitialRewardDisplay();
    void OnInitialDisplayCompleted();
    void PlayFrontsideRevealSequence();
    void OnRewardRevealSkipped();
    void OnContinueTapped();
    void OnContinueButtonClicked();
    void ShowContinueButton();
    void ShowCollectButton();
    void SetContinueShown(bool shown);
    void OnPhaseButtonClicked();
    void FadeInCollectButton();
    Ref<Button> PhaseButton() const
    {
        return m_CollectAgainButton ? Ref<Button>(m_CollectAgainButton) : m_CollectButton;
    }
    Ref<CanvasGroup> CollectButtonCanvasGroup();
    void FinishRevealAt(float at);
    void OnFlipSequenceCompleted(Sequence sequence);

    OptionalRef<Button> m_ContinueButton;
    Ref<Button> m_SkipButton;
    OptionalRef<Button> m_CollectAgainButton;
    /// The hint on the tap surface, only before the flip.
    OptionalRef<SceneObject> m_ContinuePrompt;
    Ref<RewardCardFxSO> m_RewardCardFxSO;
    OptionalRef<RectTransform> m_LegendaryPanelShakeRoot;

    bool _hasRevealedFrontside = true;
    bool _isRevealSequencePlaying = false;
    bool _hasShownInitialContinue = false;
    int _continueSiblingIndex = 0;
    OptionalRef<CanvasGroup> _collectButtonCanvasGroup;
};

/// Ends the opening of a chest from the shop.
class ShopTreasureRewardUI : public ChestRevealUI {
    ENGINE_TYPE(ShopTreasureRewardUI, ChestRevealUI)

public:
    static inline Ref<ShopTreasureRewardUI> Instance;

    void Init(RewardList rewards, std::string source, RewardProcessType processType, Action onComplete = {})
    {
        Reveal(std::move(rewards), std::move(source), processType, onComplete);
    }
    void Init(std::shared_ptr<IRewardData> reward, std::string source, RewardProcessType processType,
              Action onComplete = {})
    {
        Init(RewardDataList(std::move(reward)), std::move(source), processType, onComplete);
    }

private:
    void SetInstance() override { Instance = this; }
};

/// Opens a chest of the station, and offers a bonus for a price or for ads.
class TreasureChestRewardReceiveUI : public ChestRevealUI {
    ENGINE_TYPE(TreasureChestRewardReceiveUI, ChestRevealUI)

public:
    static inline Ref<TreasureChestRewardReceiveUI> TreasureInstance;

    void Init(RewardList rewards, Ref<TreasureChestData> chest, std::string source, Action onComplete = {});

private:
    void OnCreate() override;
    void SetInstance() override { TreasureInstance = this; }
    bool CollectsAtATapAnywhere() const override { return true; }
    bool TakesTapsAsItFadesIn() const override { return true; }
    bool FirstTapOnCollectButton() const override { return true; }
    float TitleFadeSeconds() const override { return 0.3f; }
    void BeforeShow() override;
    void BeforeHide() override;
    void AfterHide() override;
    float InsertAfterFlip(Sequence sequence, float at) override;
    void UpdateAdText();
    void OnBuyButtonClicked();
    void OnAdWatched();
    void CollectAndShowBonusRewards(std::string_view method);

    Ref<AdButton> m_AdButton;
    Ref<Text> m_AdButtonText;
    Ref<Button> m_BuyButton;
    Ref<Text> m_BuyButtonText;
    std::vector<Ref<RewardClaimCardView>> m_BonusRewardCardsUI;
    Ref<CanvasGroup> m_BonusCanvasGroup;
    float m_BonusPanelSlideOffsetY = 260;
    float m_BonusPanelSlideDuration = 0.28f;
    Ease m_BonusPanelSlideEase = Ease::OutCubic;
    float m_BonusRewardCardPopDuration = 0.15f;
    float m_PostBonusPanelCollectButtonDelay = 0.08f;
    SoundName m_PopupShowFx, m_PopupHideFx;

    Ref<TreasureChestData> _treasureChestData;
    /// Empty once it is taken or forgone.
    RewardList _bonusRewardsData;
    int _bonusRewardAdsSeenCounter = 0;
    Vec2 _bonusPanelAnchoredPosition{0};
};

} // namespace Pelanor
