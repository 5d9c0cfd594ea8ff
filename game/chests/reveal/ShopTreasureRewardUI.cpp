/*
 * Runs a chest reward screen in two phases: a face-down drop, then a flip that ends with the
 * collect button growing in. Init loads the rewards and starts the drop; the continue button
 * starts the flip. Each phase has its own sequence, kept in _presentation and tracked by the skip
 * controller, while three flags decide which taps count. A skip jumps to finished cards and joins
 * the normal path at FinishRevealAt, so both routes end in OnFrontsideRevealCompleted.
 */
#include "game/chests/reveal/ShopTreasureRewardUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/RewardCardFxSO.h"

namespace Pelanor {

constexpr float ButtonSeconds = 0.15f;

REGISTER(ShopTreasureRewardUI, m_ContinueButton, m_SkipButton, m_RewardCardFxSO, m_LegendaryPanelShakeRoot);

void ShopTreasureRewardUI::OnCreate()
{
    CollectRewardUI::OnCreate();
    if (m_ContinueButton)
        m_ContinueButton->OnClick.Subscribe(this, &ShopTreasureRewardUI::OnContinueButtonClicked);
    _revealSkipController.Initialize(
        m_SkipButton, &_revealSequencePlayer, &m_RewardCardsUI, [this] { return _iRewardsData; },
        [this] { return _rewardProcessType; }, m_TitleCanvasGroup, {this, &ShopTreasureRewardUI::OnRewardRevealSkipped},
        [this] { return CanSkipRewardReveal(); });
}

void ShopTreasureRewardUI::OnDestroy()
{
    CollectRewardUI::OnDestroy();
    if (m_ContinueButton)
        m_ContinueButton->OnClick.Unsubscribe(this, &ShopTreasureRewardUI::OnContinueButtonClicked);
    _revealSkipController.Dispose();
}

void ShopTreasureRewardUI::ConfigureRevealPlayer()
{
    _revealSequencePlayer.FxSO = m_RewardCardFxSO;
    _revealSequencePlayer.PanelRect = PanelRect;
    _revealSequencePlayer.PanelShakeRoot = m_LegendaryPanelShakeRoot;
}

void ShopTreasureRewardUI::OnContinueButtonClicked()
{
    // Continue works once per showing: a tap during the flip or after it is dropped.
    if (_isRevealSequencePlaying || _hasRevealedFrontside)
        return;
    AudioManager::ButtonClick();
    SetContinueShown(false);
    PlayFrontsideRevealSequence();
}

void ShopTreasureRewardUI::SetContinueShown(bool shown)
{
    // Without a continue button the screen waits after the drop for the skip button.
    if (!m_ContinueButton)
        return;
    m_ContinueButton->SetObjectActive(shown);
    m_ContinueButton->SetInteractable(shown);
}

Ref<CanvasGroup> ShopTreasureRewardUI::CollectButtonCanvasGroup()
{
    // Fetched or added on first use and then kept, so the button needs no CanvasGroup of its own
    // beforehand.
    if (!_collectButtonCanvasGroup)
        _collectButtonCanvasGroup = m_CollectButton->GetSceneObject()->GetOrAddComponent<CanvasGroup>();
    return _collectButtonCanvasGroup;
}

// Puts the button in the start state of the tweens that FinishRevealAt inserts at the same moment:
// active, but at scale 0, transparent and closed to taps.
void ShopTreasureRewardUI::ShowCollectButton()
{
    _revealSkipController.HideSkipButton();
    m_CollectButton->SetObjectActive(true);
    m_CollectButton->SetInteractable(false);
    m_CollectButton->GetTransform()->SetLocalScale(0);
    CollectButtonCanvasGroup()->SetAlpha(0);
}

// The flag is set in the same expression that tests it, so a repeated call goes straight to the
// base class.
void ShopTreasureRewardUI::CollectReward()
{
    // Cut short by the next chest, the cards may not have been dealt yet.
    if (!std::exchange(_hasRevealedFrontside, true))
        _revealSequencePlayer.CompleteFrontsideRevealSequence(m_RewardCardsUI, _iRewardsData, _rewardProcessType);
    CollectRewardUI::CollectReward();
}

void ShopTreasureRewardUI::ResetPhaseState()
{
    ConfigureRevealPlayer();
    _isRevealSequencePlaying = _hasRevealedFrontside = _hasShownInitialContinue = false;
    // Kills a drop or flip still tracked from the last showing before the cards it moves are reset
    // below.
    _revealSkipController.Reset(true);
    _revealSequencePlayer.ResetCards(m_RewardCardsUI);
    _revealSequencePlayer.BeginRewardViewportAnimation(m_RewardCardsUI);
    // Previews stay off while the cards are face down or turning; OnFrontsideRevealCompleted
    // switches them on again.
    for (const Ref<RewardClaimCardView>& card : m_RewardCardsUI)
        card->SetRewardPreviewEnabled(false);
    SetContinueShown(false);
    m_CollectButton->SetObjectActive(false);
    m_CollectButton->SetInteractable(false);
    m_CollectButton->GetTransform()->SetLocalScale(0);
    CollectButtonCanvasGroup()->SetAlpha(0);
}

// FinishRevealAt works on the sequence stored here, so a flip has to call this first.
Sequence ShopTreasureRewardUI::BeginPhase() { return _presentation = Sequence::Create(this).Unscaled(); }

void ShopTreasureRewardUI::Init(RewardList rewards, std::string source, RewardProcessType processType,
                                Action onComplete)
{
    _rewardProcessType = processType;
    SetupRewardData(std::move(rewards), std::move(source), onComplete, {});
    // Shown again, the same reward objects must still be dealt and granted: a card that kept one would be taken as
    // already dealt.
    for (const Ref<RewardClaimCardView>& card : m_RewardCardsUI)
        card->RewardData = nullptr;
    ResetPhaseState();
    PlayInitialRewardDisplay();
    PlayShow();
}

void ShopTreasureRewardUI::PlayInitialRewardDisplay()
{
    ConfigureRevealPlayer();
    const Sequence drop = BeginPhase();
    _revealSkipController.TrackInitialRewardDisplaySequence(drop);
    // The title fades between two equal waits. With m_ShowDelay at 0.5 the drop is appended at 0.5
    // + 0.2 + 0.5 = 1.2 seconds.
    drop.AppendInterval(m_ShowDelay).Append(Tween::Fade(m_TitleCanvasGroup, 1, 0.2f)).AppendInterval(m_ShowDelay);
    _revealSequencePlayer.AppendBacksideCardDrop(drop, m_RewardCardsUI, _iRewardsData, _rewardProcessType,
                                                 {this, &ShopTreasureRewardUI::OnInitialDisplayCompleted});
    // The handle is captured so that the controller forgets this drop and not one tracked later.
    drop.OnComplete(this, [this, drop] {
        _revealSkipController.ClearInitialRewardDisplaySequence(drop);
        OnInitialDisplayCompleted();
    });
}

void ShopTreasureRewardUI::OnInitialDisplayCompleted()
{
    // The callback given to the card drop and the drop's own completion both lead here; the first
    // to arrive shows the button and the other returns. A skip sets the flag too, which keeps the
    // continue button from coming back.
    if (std::exchange(_hasShownInitialContinue, true))
        return;
    SetContinueShown(true);
}

void ShopTreasureRewardUI::PlayFrontsideRevealSequence()
{
    _isRevealSequencePlaying = true;
    ConfigureRevealPlayer();
    if (m_ContinueButton)
        m_ContinueButton->SetInteractable(false);
    _revealSkipController.ShowSkipButton();
    const Sequence flip = BeginPhase();
    _revealSkipController.TrackFrontsideRevealSequence(flip);
    // The player returns the time on the flip's own timeline at which the collect button is due.
    FinishRevealAt(_revealSequencePlayer.InsertFrontsideRevealSequence(flip, m_RewardCardsUI, _iRewardsData));
}

// By now the skip controller has killed the running sequence and completed the cards. The new
// sequence therefore carries just the closing shine and the collect button, both from time 0.
void ShopTreasureRewardUI::OnRewardRevealSkipped()
{
    _isRevealSequencePlaying = _hasShownInitialContinue = true;
    SetContinueShown(false);
    const Sequence flip = BeginPhase();
    _revealSkipController.TrackFrontsideRevealSequence(flip);
    _revealSequencePlayer.InsertRevealCompletionShinySequence(flip, m_RewardCardsUI, _iRewardsData, 0);
    FinishRevealAt(0);
}

// With `at` at 1.2 the button appears at 1.2, is whole at 1.35 and takes taps from then on.
// ShowCollectButton is inserted ahead of the tweens because it sets the scale and alpha they start
// from.
void ShopTreasureRewardUI::FinishRevealAt(float at)
{
    const Sequence flip = _presentation;
    flip.OnComplete(this, [this, flip] { OnFlipSequenceCompleted(flip); });
    // The button grows and fades in together, and takes taps once it is whole.
    flip.InsertCallback(at, this, &ShopTreasureRewardUI::ShowCollectButton)
        .Insert(at, Tween::Scale(m_CollectButton->GetTransform(), 1, ButtonSeconds).SetEase(Ease::OutQuad))
        .Insert(at, Tween::Fade(CollectButtonCanvasGroup(), 1, ButtonSeconds).SetEase(Ease::OutQuad))
        .InsertCallback(at + ButtonSeconds, this, [this] { m_CollectButton->SetInteractable(true); });
}

void ShopTreasureRewardUI::OnFlipSequenceCompleted(Sequence sequence)
{
    _revealSkipController.ClearFrontsideRevealSequence(sequence);
    OnFrontsideRevealCompleted();
}

void ShopTreasureRewardUI::OnFrontsideRevealCompleted()
{
    _isRevealSequencePlaying = false;
    // Set when the whole sequence has ended, which may be after the collect button opened. A
    // collect before this point makes CollectReward complete the cards itself.
    _hasRevealedFrontside = true;
    _revealSkipController.HideSkipButton();
    // Closes the viewport animation that ResetPhaseState began.
    _revealSequencePlayer.EndRewardViewportAnimation(m_RewardCardsUI);
    SetContinueShown(false);
    m_CollectButton->SetInteractable(true);
    for (const Ref<RewardClaimCardView>& card : m_RewardCardsUI)
        card->SetRewardPreviewEnabled(true);
}

} // namespace Pelanor
