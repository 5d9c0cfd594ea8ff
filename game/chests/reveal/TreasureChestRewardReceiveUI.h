/*
 * Extends the general reward panel with a chest opening in stages: a reveal player and a skip
 * controller handle the turning of the cards, phase buttons lead from one stage to the next, and a
 * second set of rewards is kept as the bonus. Creation, granting and closing come from
 * CollectRewardUI, which calls back into the virtual methods overridden here. The flags and cached
 * positions carry the state of the opening between those calls.
 */
#pragma once

#include "game/chests/reveal/RewardCardRevealSequencePlayer.h"
#include "game/chests/reveal/RewardCardRevealSkipController.h"
#include "game/chests/rewards/CollectRewardUI.h"

namespace Pelanor {

class AdButton;
namespace ObjectiveSystem {
class RewardCardFxSO;
}
using ObjectiveSystem::RewardCardFxSO;
class TreasureChestData;

/// Opens a chest of the station: the cards drop face down, turn at the first tap and go at the last, and a bonus may
/// be bought for a price or for ads in between.
class TreasureChestRewardReceiveUI : public CollectRewardUI {
    ENGINE_TYPE(TreasureChestRewardReceiveUI, CollectRewardUI)

public:
    // Kept apart from CollectRewardUI::Instance: the base sets its own pointer when the object is
    // exactly a CollectRewardUI, so this panel doesn't take that place.
    static inline Ref<TreasureChestRewardReceiveUI> TreasureInstance;

    // Hides the Init overloads of CollectRewardUI, so a call through this type has to pass a
    // chest.
    void Init(RewardList rewards, Ref<TreasureChestData> chest, std::string source, Action onComplete = {});

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

protected:
    // Runs from CollectRewardUI::OnCreate, so an OnCreate that skipped the base would leave
    // TreasureInstance unset.
    void SetInstance() override { TreasureInstance = this; }
    // Grant calls this with the stage already set to Collected, and runs the caller's onGrant
    // afterwards unless a new presentation was opened meanwhile.
    void CollectReward() override;

private:
    void BeforeShow() override;
    void BeforeHide() override;
    // The base version marks the presentation closed and runs the completion callbacks, so an
    // override that skips it leaves callers waiting.
    void AfterHide() override;

    void LoadRewards(bool backsideDrop);
    void ConfigureRevealPlayer();
    void ShowContinueButton();
    void OnContinueTapSurfaceClicked();
    void OnPhaseButtonClicked();
    void PlayFrontsideRevealSequence();
    void OnMainRewardRevealSkipped();
    void RevealFacesAt(Sequence sequence, float at);
    void OnFrontsideRevealCompleted();
    /// Gives the time at which the last button is due.
    float InsertBonusPanelReveal(Sequence sequence, float at);
    void ShowPhaseButton(float duration, bool collectAgain);
    void ShowPhaseButtonFadeOnly(float duration);
    void FadeInPhaseButton(Ref<Button> button, float duration);
    void HidePhaseButtons();
    void SetTapSurfaceEnabled(bool enabled);
    void HideBonusPanelAtRest();
    void CachePhaseButtonPosition();
    void CacheBonusPanelPosition();
    Ref<CanvasGroup> FadeOf(Ref<Button> button);
    // Both halves are needed: a chest without a bonus has nothing to offer though nothing was
    // collected, and one with two bonus rewards stops offering them once the flag is set.
    bool IsBonusOffered() const { return !_collectedBonusReward && !_bonusRewardsData.empty(); }
    void UpdateAdText();
    void OnBuyButtonClicked();
    void OnAdButtonClicked();
    void OnAdWatched();
    void CollectAndShowBonusRewards();

    Ref<AdButton> m_AdButton;
    Ref<Text> m_AdButtonText;
    Ref<Button> m_BuyButton;
    Ref<Text> m_BuyButtonText;
    std::vector<Ref<RewardClaimCardView>> m_BonusRewardCardsUI;
    OptionalRef<CanvasGroup> m_BonusCanvasGroup;
    Ref<RewardCardFxSO> m_RewardCardFxSO;
    Ref<Button> m_SkipButton;
    OptionalRef<Button> m_CollectAgainButton;
    OptionalRef<RectTransform> m_LegendaryPanelShakeRoot;
    float m_BonusPanelSlideOffsetY = 260;
    float m_BonusPanelSlideDuration = 0.28f;
    Ease m_BonusPanelSlideEase = Ease::OutCubic;
    float m_BonusRewardCardPopDuration = 0.15f;
    float m_PostBonusPanelCollectButtonDelay = 0.08f;
    SoundName m_PopupShowFx, m_PopupHideFx;

    RewardCardRevealSequencePlayer _revealSequencePlayer;
    RewardCardRevealSkipController _revealSkipController;
    RewardList _bonusRewardsData;
    bool _collectedBonusReward = false;
    bool _isRevealSequencePlaying = false;
    bool _hasRevealedFrontside = true;
    bool _hasShownInitialContinue = false;
    int _bonusRewardAdsSeenCounter = 0;
    Ref<TreasureChestData> _treasureChestData;
    OptionalRef<CanvasGroup> _collectButtonCanvasGroup, _collectAgainButtonCanvasGroup;
    Ref<Button> _continueTapSurfaceButton;
    OptionalRef<Button> _activePhaseButton;
    Ref<RectTransform> _phaseButtonRect;
    Vec2 _phaseButtonAnchoredPosition{0};
    Vec3 _phaseButtonLocalScale{1};
    // Position 0 and scale 1 could also be real cached values, so this flag, not the values, tells
    // whether they were read.
    bool _hasCachedPhaseButtonPosition = false;
    OptionalRef<RectTransform> _bonusPanelRect;
    Vec2 _bonusPanelAnchoredPosition{0};
    bool _hasCachedBonusPanelPosition = false;
};

} // namespace Pelanor
