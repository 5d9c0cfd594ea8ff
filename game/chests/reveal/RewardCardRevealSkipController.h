#pragma once

#include "game/chests/reveal/RewardCardRevealSequencePlayer.h"

#include <functional>

namespace Engine {
class Button;
class CanvasGroup;
} // namespace Engine

namespace Pelanor {

namespace ObjectiveSystem {

/// Runs a reward screen's skip button: a tap ends the drop and the flip at once, every card face up where it belongs.
class RewardCardRevealSkipController : public Lifetime {
public:
    using Cards = RewardCardRevealSequencePlayer::Cards;

    /// `rewardCards` is the screen's own list, read at every skip.
    void Initialize(OptionalRef<Button> skipButton, RewardCardRevealSequencePlayer* sequencePlayer,
                    const Cards* rewardCards, std::function<RewardList()> getRewardsData,
                    std::function<RewardProcessType()> getRewardProcessType, OptionalRef<CanvasGroup> titleCanvasGroup,
                    Action onSkipCompleted, std::function<bool()> canSkip);
    void Dispose();
    void Reset(bool showButton);
    void ShowSkipButton();
    void HideSkipButton();
    void TrackInitialRewardDisplaySequence(Sequence sequence);
    void TrackFrontsideRevealSequence(Sequence sequence);
    void ClearInitialRewardDisplaySequence(Sequence sequence);
    void ClearFrontsideRevealSequence(Sequence sequence);
    void CompleteRewardRevealImmediately();

    bool IsSkipInProgress() const { return _isSkipInProgress; }

private:
    void OnSkipButtonClicked();
    void KillTrackedSequences();

    OptionalRef<Button> _skipButton;
    RewardCardRevealSequencePlayer* _sequencePlayer = nullptr;
    const Cards* _rewardCards = nullptr;
    std::function<RewardList()> _getRewardsData;
    std::function<RewardProcessType()> _getRewardProcessType;
    OptionalRef<CanvasGroup> _titleCanvasGroup;
    Action _onSkipCompleted;
    std::function<bool()> _canSkip;
    Sequence _initialRewardDisplaySequence;
    Sequence _frontsideRevealSequence;
    bool _isSkipInProgress = false;
};

} // namespace ObjectiveSystem

using ObjectiveSystem::RewardCardRevealSkipController;

} // namespace Pelanor
