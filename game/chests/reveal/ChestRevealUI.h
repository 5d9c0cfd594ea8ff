/*
 * Shows chest rewards in two phases, a face-down display and then a flip to the front.
 * ChestRevealUI extends the collecting panel and holds a sequence player and a skip controller as
 * members, so both live as long as the screen, while its flags record how far the reveal has come.
 * ShopTreasureRewardUI adds a shared instance and public Init overloads, which lead into the
 * protected Reveal.
 */
#pragma once

#include "game/chests/reveal/RewardCardRevealSequencePlayer.h"
#include "game/chests/reveal/RewardCardRevealSkipController.h"
#include "game/chests/rewards/CollectRewardUI.h"

namespace Pelanor {

/// A reward panel whose cards drop face down, flip at a tap, and can be skipped.
class ChestRevealUI : public CollectRewardUI {
    ENGINE_TYPE(ChestRevealUI, CollectRewardUI)

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void CollectReward() override;
    void Reveal(RewardList rewards, std::string source, RewardProcessType processType, Action onComplete);
    void ConfigureRevealPlayer();
    void ResetPhaseState();
    // Skipping is open only while the faces are still hidden. The flag starts as true, so a new
    // screen refuses a skip until something clears it.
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
    void ShowCollectButton();
    void SetContinueShown(bool shown);
    Ref<CanvasGroup> CollectButtonCanvasGroup();
    void FinishRevealAt(float at);
    void OnFlipSequenceCompleted(Sequence sequence);

    OptionalRef<Button> m_ContinueButton;
    Ref<Button> m_SkipButton;
    Ref<RewardCardFxSO> m_RewardCardFxSO;
    OptionalRef<RectTransform> m_LegendaryPanelShakeRoot;

    bool _hasRevealedFrontside = true;
    bool _isRevealSequencePlaying = false;
    bool _hasShownInitialContinue = false;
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
        // Wraps the single reward in a list and goes through the overload above, so both forms
        // reach Reveal in the same way.
        Init(RewardDataList(std::move(reward)), std::move(source), processType, onComplete);
    }

private:
    void SetInstance() override { Instance = this; }
};

} // namespace Pelanor
