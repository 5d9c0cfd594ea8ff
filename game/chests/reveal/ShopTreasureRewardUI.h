/*
 * Declares a CollectRewardUI screen that owns its sequence player and skip controller by value.
 * The controller holds pointers to the player and to the card list, a link made in OnCreate and
 * cut in OnDestroy. Both Init overloads end in the list version, which resets the phase flags
 * before the drop starts.
 */
#pragma once

#include "game/chests/reveal/RewardCardRevealSequencePlayer.h"
#include "game/chests/reveal/RewardCardRevealSkipController.h"
#include "game/chests/rewards/CollectRewardUI.h"

namespace Pelanor {

/// Ends the opening of a chest from the shop: the cards drop face down, flip at a tap, and can be skipped.
class ShopTreasureRewardUI : public CollectRewardUI {
    ENGINE_TYPE(ShopTreasureRewardUI, CollectRewardUI)

public:
    static inline Ref<ShopTreasureRewardUI> Instance;

    void Init(RewardList rewards, std::string source, RewardProcessType processType, Action onComplete = {});
    void Init(std::shared_ptr<IRewardData> reward, std::string source, RewardProcessType processType,
              Action onComplete = {})
    {
        Init(RewardDataList(std::move(reward)), std::move(source), processType, onComplete);
    }
    // True from the reset until the flip has ended, so a skip is possible in the drop as well as
    // in the flip.
    bool CanSkipRewardReveal() const { return !_hasRevealedFrontside; }

protected:
    void SetInstance() override { Instance = this; }

private:
    void OnCreate() override;
    void OnDestroy() override;

protected:
    void CollectReward() override;

private:
    void ConfigureRevealPlayer();
    void ResetPhaseState();
    Sequence BeginPhase();
    void PlayInitialRewardDisplay();
    void OnInitialDisplayCompleted();
    void OnContinueButtonClicked();
    void PlayFrontsideRevealSequence();
    void OnRewardRevealSkipped();
    void ShowCollectButton();
    void SetContinueShown(bool shown);
    Ref<CanvasGroup> CollectButtonCanvasGroup();
    void FinishRevealAt(float at);
    void OnFlipSequenceCompleted(Sequence sequence);
    /// Faces shown: the cards open their previews and the collect button takes taps.
    void OnFrontsideRevealCompleted();

    OptionalRef<Button> m_ContinueButton;
    Ref<Button> m_SkipButton;
    Ref<RewardCardFxSO> m_RewardCardFxSO;
    OptionalRef<RectTransform> m_LegendaryPanelShakeRoot;

    RewardCardRevealSequencePlayer _revealSequencePlayer;
    RewardCardRevealSkipController _revealSkipController;
    // Up from the tap on continue, or from a skip, until the flip sequence completes.
    bool _isRevealSequencePlaying = false;
    // Starts true so that, before the first Init, continue and skip taps do nothing and
    // CollectReward has no cards to complete.
    bool _hasRevealedFrontside = true;
    bool _hasShownInitialContinue = false;
    OptionalRef<CanvasGroup> _collectButtonCanvasGroup;
};

} // namespace Pelanor
