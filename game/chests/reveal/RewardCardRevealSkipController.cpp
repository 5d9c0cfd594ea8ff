/*
 * Turns a tap on a skip button into a finished reveal. The owning screen hands over its button,
 * sequence player, card list and callbacks through Initialize, then reports a drop or flip it
 * starts through the Track calls and its natural end through the Clear calls. A tap kills what is
 * tracked, has the player put the cards in their final state, and returns control to the screen
 * through the completion callback. The flag raised by the tap stays up until the next Reset.
 */
#include "game/chests/reveal/RewardCardRevealSkipController.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/boot/audio/AudioManager.h"

namespace Pelanor::ObjectiveSystem {

void RewardCardRevealSkipController::Initialize(OptionalRef<Button> skipButton,
                                                RewardCardRevealSequencePlayer* sequencePlayer,
                                                const Cards* rewardCards, std::function<RewardList()> getRewardsData,
                                                std::function<RewardProcessType()> getRewardProcessType,
                                                OptionalRef<CanvasGroup> titleCanvasGroup, Action onSkipCompleted,
                                                std::function<bool()> canSkip)
{
    // Dropping the old subscription first lets Initialize run again without the click handler
    // being attached twice.
    if (_skipButton)
        _skipButton->OnClick.Unsubscribe(this, &RewardCardRevealSkipController::OnSkipButtonClicked);
    _skipButton = skipButton;
    _sequencePlayer = sequencePlayer;
    _rewardCards = rewardCards;
    _getRewardsData = std::move(getRewardsData);
    _getRewardProcessType = std::move(getRewardProcessType);
    _titleCanvasGroup = titleCanvasGroup;
    _onSkipCompleted = std::move(onSkipCompleted);
    _canSkip = std::move(canSkip);
    if (_skipButton)
        _skipButton->OnClick.Subscribe(this, &RewardCardRevealSkipController::OnSkipButtonClicked);
}

void RewardCardRevealSkipController::Dispose()
{
    if (_skipButton)
        _skipButton->OnClick.Unsubscribe(this, &RewardCardRevealSkipController::OnSkipButtonClicked);
    KillTrackedSequences();
    _sequencePlayer = nullptr;
    _rewardCards = nullptr;
    _getRewardsData = nullptr;
    _getRewardProcessType = nullptr;
    _titleCanvasGroup = nullptr;
    _onSkipCompleted = {};
    _canSkip = nullptr;
}

void RewardCardRevealSkipController::KillTrackedSequences()
{
    // Killed, not completed: their completion callbacks must not run.
    std::exchange(_initialRewardDisplaySequence, {}).Kill();
    std::exchange(_frontsideRevealSequence, {}).Kill();
}

void RewardCardRevealSkipController::Reset(bool showButton)
{
    KillTrackedSequences();
    // Lowered before ShowSkipButton, which does nothing while the flag is up.
    _isSkipInProgress = false;
    if (showButton)
        ShowSkipButton();
    else
        HideSkipButton();
}

void RewardCardRevealSkipController::ShowSkipButton()
{
    if (!_skipButton || _isSkipInProgress)
        return;
    _skipButton->SetObjectActive(true);
    _skipButton->SetInteractable(true);
}

void RewardCardRevealSkipController::HideSkipButton()
{
    if (!_skipButton)
        return;
    _skipButton->SetInteractable(false);
    _skipButton->SetObjectActive(false);
}

void RewardCardRevealSkipController::TrackInitialRewardDisplaySequence(Sequence sequence)
{
    // Tracking the same sequence again leaves it running; a different one replaces it and kills
    // the old one.
    if (_initialRewardDisplaySequence && _initialRewardDisplaySequence != sequence)
        _initialRewardDisplaySequence.Kill();
    _initialRewardDisplaySequence = sequence;
}

void RewardCardRevealSkipController::TrackFrontsideRevealSequence(Sequence sequence)
{
    if (_frontsideRevealSequence && _frontsideRevealSequence != sequence)
        _frontsideRevealSequence.Kill();
    _frontsideRevealSequence = sequence;
}

void RewardCardRevealSkipController::ClearInitialRewardDisplaySequence(Sequence sequence)
{
    // An empty argument clears whatever is tracked. Otherwise the handles must match, so the late
    // end of an older sequence does not forget a newer one.
    if (!sequence || sequence == _initialRewardDisplaySequence)
        _initialRewardDisplaySequence = {};
}

void RewardCardRevealSkipController::ClearFrontsideRevealSequence(Sequence sequence)
{
    if (!sequence || sequence == _frontsideRevealSequence)
        _frontsideRevealSequence = {};
}

void RewardCardRevealSkipController::OnSkipButtonClicked()
{
    // Without a _canSkip callback a skip is allowed.
    if (_isSkipInProgress || (_canSkip && !_canSkip()))
        return;
    _isSkipInProgress = true;
    HideSkipButton();
    AudioManager::ButtonClick();
    CompleteRewardRevealImmediately();
    // Comes after the kill inside CompleteRewardRevealImmediately, so a sequence the screen starts
    // and tracks in this callback survives.
    if (_onSkipCompleted)
        _onSkipCompleted();
}

void RewardCardRevealSkipController::CompleteRewardRevealImmediately()
{
    KillTrackedSequences();
    // Asked for at the tap, not at Initialize, so a screen that has since received other rewards
    // completes with the current ones.
    const RewardList rewards = _getRewardsData ? _getRewardsData() : RewardList{};
    const RewardProcessType processType =
        _getRewardProcessType ? _getRewardProcessType() : RewardProcessType::GiveSecretlyAtBeginning;
    if (_sequencePlayer)
        _sequencePlayer->CompleteFrontsideRevealSequence(_rewardCards ? *_rewardCards : Cards{}, rewards, processType);
    // The title's fade may have been part of a sequence killed above, so its final alpha is set by
    // hand.
    if (_titleCanvasGroup)
        _titleCanvasGroup->SetAlpha(1);
    HideSkipButton();
}

} // namespace Pelanor::ObjectiveSystem
