/*
 * Runs the chest reward screen in phases: the cards drop face down, a tap flips them, and a
 * further tap collects. Three flags hold the state between taps: a reveal is playing, the fronts
 * are shown, the first prompt has been shown; ResetPhaseState clears them for each new set of
 * rewards. Each phase is a new sequence in _presentation, which the skip controller is told to
 * track. TreasureChestRewardReceiveUI slides in a bonus panel after the flip, and buying the bonus
 * or watching enough ads sends its rewards through the same screen.
 */
#include "game/chests/reveal/ChestRevealUI.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/RewardCardFxSO.h"
#include "game/chests/slots/ChestManager.h"
#include "game/chests/slots/TreasureChestData.h"
#include "game/data/currencies/Currency.h"
#include "game/ui/ads/AdButton.h"

namespace Pelanor {

constexpr float ButtonSeconds = 0.15f;
constexpr float BonusButtonSeconds = 0.18f;

REGISTER(ChestRevealUI, m_ContinueButton, m_SkipButton, m_CollectAgainButton, m_ContinuePrompt, m_RewardCardFxSO,
         m_LegendaryPanelShakeRoot);
REGISTER(ShopTreasureRewardUI);
REGISTER(TreasureChestRewardReceiveUI, m_AdButton, m_AdButtonText, m_BuyButton, m_BuyButtonText, m_BonusRewardCardsUI,
         m_BonusCanvasGroup, m_BonusPanelSlideOffsetY, m_BonusPanelSlideDuration, m_BonusPanelSlideEase,
         m_BonusRewardCardPopDuration, m_PostBonusPanelCollectButtonDelay, m_PopupShowFx, m_PopupHideFx);

void ChestRevealUI::OnCreate()
{
    CollectRewardUI::OnCreate();
    if (m_ContinueButton) {
        // ShowContinueButton and ShowLastPhaseButton move this surface among its siblings;
        // ResetPhaseState uses the index kept here to put it back.
        _continueSiblingIndex = m_ContinueButton->GetTransform()->SiblingIndex();
        m_ContinueButton->OnClick.Subscribe(this, &ChestRevealUI::OnContinueTapped);
    }
    // The rewards and the process type go in as functions because both change from chest to chest,
    // while this call is made once.
    _revealSkipController.Initialize(
        m_SkipButton, &_revealSequencePlayer, &m_RewardCardsUI, [this] { return _iRewardsData; },
        [this] { return _rewardProcessType; }, m_TitleCanvasGroup, {this, &ChestRevealUI::OnRewardRevealSkipped},
        [this] { return CanSkipRewardReveal(); });
    if (!FirstTapOnCollectButton()) {
        if (m_CollectAgainButton)
            m_CollectAgainButton->OnClick.Subscribe(this, &ChestRevealUI::OnCollectButtonClick);
        return;
    }
    for (const Ref<Button>& button : {OptionalRef<Button>(m_CollectButton), m_CollectAgainButton})
        if (button) {
            // Clearing first makes OnPhaseButtonClicked the sole handler, so the tap that flips
            // the cards can't also run a handler subscribed earlier.
            button->OnClick.Clear();
            button->OnClick.Subscribe(this, &ChestRevealUI::OnPhaseButtonClicked);
        }
}

void ChestRevealUI::OnDestroy()
{
    CollectRewardUI::OnDestroy();
    if (m_ContinueButton)
        m_ContinueButton->OnClick.Unsubscribe(this, &ChestRevealUI::OnContinueTapped);
    _revealSkipController.Dispose();
}

void ChestRevealUI::ConfigureRevealPlayer()
{
    _revealSequencePlayer.FxSO = m_RewardCardFxSO;
    _revealSequencePlayer.PanelRect = PanelRect;
    _revealSequencePlayer.PanelShakeRoot = m_LegendaryPanelShakeRoot;
}

// When the first tap belongs to the collect button, the surface behaves just like that button.
// Otherwise it flips the cards before the reveal, and afterwards collects if there is no separate
// collect-again button and a tap anywhere may collect.
void ChestRevealUI::OnContinueTapped()
{
    if (FirstTapOnCollectButton())
        return OnPhaseButtonClicked();
    if (!_hasRevealedFrontside)
        OnContinueButtonClicked();
    else if (!m_CollectAgainButton && CollectsAtATapAnywhere())
        OnCollectButtonClick();
}

void ChestRevealUI::OnContinueButtonClicked()
{
    // A second tap during or after the flip would start another sequence over the same cards.
    if (_isRevealSequencePlaying || _hasRevealedFrontside)
        return;
    AudioManager::ButtonClick();
    SetContinueShown(false);
    PlayFrontsideRevealSequence();
}

void ChestRevealUI::OnPhaseButtonClicked()
{
    if (_isRevealSequencePlaying)
        return;
    if (_hasRevealedFrontside) {
        SetContinueShown(false);
        return OnCollectButtonClick();
    }
    // Before the flip the button and the surface take the tap only once the button has begun to fade in.
    if (!_hasShownInitialContinue || !m_CollectButton->Interactable())
        return;
    AudioManager::ButtonClick();
    m_CollectButton->SetInteractable(false);
    m_CollectButton->GetTransform()->SetLocalScale(0);
    SetContinueShown(false);
    PlayFrontsideRevealSequence();
}

void ChestRevealUI::ShowContinueButton()
{
    // The drop reports its end twice, through the callback given to AppendBacksideCardDrop and
    // through OnComplete, so the first call sets the flag and the later one returns. A skipped
    // drop has the flag set already.
    if (std::exchange(_hasShownInitialContinue, true) || _hasRevealedFrontside)
        return;
    if (!m_ContinueButton)
        return FadeInCollectButton();
    // Beneath the collect button, so that a tap on the button is the button's, and still above the cards.
    const Ref<Transform> surface = m_ContinueButton->GetTransform(), collect = m_CollectButton->GetTransform();
    // Indices compare only under one parent. With the surface at 5 and the button at 3, the
    // surface moves to 3 and pushes the button up to 4, above it.
    if (surface->Parent() == collect->Parent() && surface->SiblingIndex() > collect->SiblingIndex())
        surface->SetSiblingIndex(collect->SiblingIndex());
    SetContinueShown(true);
    if (m_ContinuePrompt)
        m_ContinuePrompt->SetActive(false);
    FadeInCollectButton();
}

void ChestRevealUI::SetContinueShown(bool shown)
{
    // Without a continue button the screen waits after the drop for the skip button.
    if (!m_ContinueButton)
        return;
    m_ContinueButton->SetObjectActive(shown);
    m_ContinueButton->SetInteractable(shown);
}

Ref<CanvasGroup> ChestRevealUI::CollectButtonCanvasGroup()
{
    if (!_collectButtonCanvasGroup)
        _collectButtonCanvasGroup = m_CollectButton->GetSceneObject()->GetOrAddComponent<CanvasGroup>();
    return _collectButtonCanvasGroup;
}

void ChestRevealUI::FadeInCollectButton()
{
    m_CollectButton->SetObjectActive(true);
    m_CollectButton->SetInteractable(true);
    m_CollectButton->GetTransform()->SetLocalScale(1);
    const Ref<CanvasGroup> fade = CollectButtonCanvasGroup();
    // A fade still running from an earlier show would keep writing the alpha that is reset here.
    Tween::KillOf(fade);
    fade->SetAlpha(0);
    Tween::Fade(fade, 1, std::max(0.01f, ButtonSeconds)).SetEase(Ease::OutQuad).Unscaled();
}

// Prepares the button as the starting point of the tweens that FinishRevealAt inserts at the same
// time: active, but with zero scale and alpha and deaf to taps until those have ended.
void ChestRevealUI::ShowCollectButton()
{
    _revealSkipController.HideSkipButton();
    m_CollectButton->SetObjectActive(true);
    m_CollectButton->SetInteractable(false);
    m_CollectButton->GetTransform()->SetLocalScale(0);
    CollectButtonCanvasGroup()->SetAlpha(0);
}

// Makes sure the reveal is finished before the base class collects. The flag is set as it is read,
// so the cards are completed once, and not at all after a normal flip.
void ChestRevealUI::CollectReward()
{
    // Cut short by the next chest, the cards may not have been dealt yet.
    if (!std::exchange(_hasRevealedFrontside, true))
        _revealSequencePlayer.CompleteFrontsideRevealSequence(m_RewardCardsUI, _iRewardsData, _rewardProcessType);
    CollectRewardUI::CollectReward();
}

// Brings the screen back to its state before any tap, for a new chest and again for the bonus
// rewards. Whatever shows the collect button later has to restore its activity, scale, alpha and
// interaction together.
void ChestRevealUI::ResetPhaseState(bool showSkip)
{
    ConfigureRevealPlayer();
    _isRevealSequencePlaying = _hasRevealedFrontside = _hasShownInitialContinue = false;
    _revealSkipController.Reset(showSkip);
    _revealSequencePlayer.ResetCards(m_RewardCardsUI);
    _revealSequencePlayer.BeginRewardViewportAnimation(m_RewardCardsUI);
    for (const Ref<RewardClaimCardView>& card : m_RewardCardsUI)
        card->SetRewardPreviewEnabled(false);
    SetContinueShown(false);
    // Above the face-down cards, so that a tap on one also turns them.
    if (m_ContinueButton)
        m_ContinueButton->GetTransform()->SetSiblingIndex(_continueSiblingIndex);
    m_CollectButton->SetObjectActive(false);
    m_CollectButton->SetInteractable(false);
    m_CollectButton->GetTransform()->SetLocalScale(0);
    CollectButtonCanvasGroup()->SetAlpha(0);
    if (m_CollectAgainButton) {
        m_CollectAgainButton->SetInteractable(false);
        m_CollectAgainButton->GetTransform()->SetLocalScale(0);
    }
}

// Replaces the handle in _presentation, which FinishRevealAt reads, so it must run before that
// call. Unscaled time lets the phase run on while the game's time is slowed or stopped.
Sequence ChestRevealUI::BeginPhase() { return _presentation = Sequence::Create(this).Unscaled(); }

void ChestRevealUI::Reveal(RewardList rewards, std::string source, RewardProcessType processType, Action onComplete)
{
    _rewardProcessType = processType;
    SetupRewardData(std::move(rewards), std::move(source), onComplete, {});
    // Shown again, the same reward objects must still be dealt and granted: a card that kept one would be taken as
    // already dealt.
    for (const Ref<RewardClaimCardView>& card : m_RewardCardsUI)
        card->RewardData = nullptr;
    ResetPhaseState(true);
    PlayInitialRewardDisplay();
    PlayShow();
}

void ChestRevealUI::PlayInitialRewardDisplay()
{
    ConfigureRevealPlayer();
    const Sequence drop = BeginPhase();
    _revealSkipController.TrackInitialRewardDisplaySequence(drop);
    const Tween title = Tween::Fade(m_TitleCanvasGroup, 1, TitleFadeSeconds());
    // One delay, the title fade, a second delay, and then the cards: with m_ShowDelay at 0.2 and a
    // fade of 0.3 the drop begins at 0.7 s.
    drop.AppendInterval(m_ShowDelay)
        .Append(FirstTapOnCollectButton() ? title.From(0) : title)
        .AppendInterval(m_ShowDelay);
    _revealSequencePlayer.AppendBacksideCardDrop(drop, m_RewardCardsUI, _iRewardsData, _rewardProcessType,
                                                 {this, &ChestRevealUI::OnInitialDisplayCompleted});
    // `drop` is captured because _presentation may already hold a later phase when this runs.
    drop.OnComplete(this, [this, drop] {
        _revealSkipController.ClearInitialRewardDisplaySequence(drop);
        OnInitialDisplayCompleted();
    });
}

void ChestRevealUI::OnInitialDisplayCompleted()
{
    if (FirstTapOnCollectButton())
        return ShowContinueButton();
    if (std::exchange(_hasShownInitialContinue, true))
        return;
    SetContinueShown(true);
    if (m_ContinuePrompt)
        m_ContinuePrompt->SetActive(true);
}

void ChestRevealUI::PlayFrontsideRevealSequence()
{
    // Set before anything starts, so that the guards in both tap handlers turn away taps during
    // the flip.
    _isRevealSequencePlaying = true;
    ConfigureRevealPlayer();
    if (m_ContinueButton)
        m_ContinueButton->SetInteractable(false);
    _revealSkipController.ShowSkipButton();
    const Sequence flip = BeginPhase();
    _revealSkipController.TrackFrontsideRevealSequence(flip);
    FinishRevealAt(_revealSequencePlayer.InsertFrontsideRevealSequence(flip, m_RewardCardsUI, _iRewardsData));
}

// Jumps to the end of the reveal. Both flags are set first, so a late report from the drop shows
// no prompt and a tap starts no second flip; then a new sequence holds just the closing shine and
// what follows the flip, both from time 0.
void ChestRevealUI::OnRewardRevealSkipped()
{
    _isRevealSequencePlaying = _hasShownInitialContinue = true;
    SetContinueShown(false);
    if (FirstTapOnCollectButton()) {
        m_CollectButton->SetInteractable(false);
        m_CollectButton->GetTransform()->SetLocalScale(0);
    }
    const Sequence flip = BeginPhase();
    _revealSkipController.TrackFrontsideRevealSequence(flip);
    _revealSequencePlayer.InsertRevealCompletionShinySequence(flip, m_RewardCardsUI, _iRewardsData, 0);
    FinishRevealAt(0);
}

// `at` is counted in seconds from the start of the sequence in _presentation. Without the first
// tap on the collect button, at = 1.2 makes that button start to grow at 1.2 and take taps from
// 1.35. With it, InsertAfterFlip may push the last button back.
void ChestRevealUI::FinishRevealAt(float at)
{
    const Sequence flip = _presentation;
    flip.OnComplete(this, [this, flip] { OnFlipSequenceCompleted(flip); });
    if (!FirstTapOnCollectButton()) {
        // The button grows and fades in together, and takes taps once it is whole.
        flip.InsertCallback(at, this, &ChestRevealUI::ShowCollectButton)
            .Insert(at, Tween::Scale(m_CollectButton->GetTransform(), 1, ButtonSeconds).SetEase(Ease::OutQuad))
            .Insert(at, Tween::Fade(CollectButtonCanvasGroup(), 1, ButtonSeconds).SetEase(Ease::OutQuad))
            .InsertCallback(at + ButtonSeconds, this, [this] { m_CollectButton->SetInteractable(true); });
        return;
    }
    flip.InsertCallback(at, this, [this] { _revealSkipController.HideSkipButton(); });
    const float collectAt = InsertAfterFlip(flip, at);
    flip.InsertCallback(collectAt, this, &ChestRevealUI::OnFrontsideRevealCompleted);
}

// When the first tap is on the collect button, OnFrontsideRevealCompleted has already run as a
// callback inside the sequence. Repeating it here could restart the button's fade, so just the
// state is settled.
void ChestRevealUI::OnFlipSequenceCompleted(Sequence sequence)
{
    _revealSkipController.ClearFrontsideRevealSequence(sequence);
    if (!FirstTapOnCollectButton())
        return OnFrontsideRevealCompleted();
    _isRevealSequencePlaying = false;
    _hasRevealedFrontside = true;
    _revealSkipController.HideSkipButton();
    _revealSequencePlayer.EndRewardViewportAnimation(m_RewardCardsUI);
}

// Common end of the flip, the skipped reveal and the bonus display: from here on a tap collects
// and the cards open their previews.
void ChestRevealUI::OnFrontsideRevealCompleted()
{
    _isRevealSequencePlaying = false;
    _hasRevealedFrontside = true;
    _revealSkipController.HideSkipButton();
    _revealSequencePlayer.EndRewardViewportAnimation(m_RewardCardsUI);
    if (FirstTapOnCollectButton()) {
        ShowLastPhaseButton();
    } else {
        SetContinueShown(false);
        m_CollectButton->SetInteractable(true);
    }
    for (const Ref<RewardClaimCardView>& card : m_RewardCardsUI)
        card->SetRewardPreviewEnabled(true);
}

void ChestRevealUI::ShowLastPhaseButton()
{
    _revealSkipController.HideSkipButton();
    // The collect button still carries the collection; without its own button it is the one shown.
    m_CollectButton->SetInteractable(true);
    if (m_CollectAgainButton) {
        m_CollectButton->GetTransform()->SetLocalScale(0);
        m_CollectAgainButton->SetInteractable(true);
    }
    PhaseButton()->SetObjectActive(true);
    PhaseButton()->GetTransform()->SetLocalScale(1);
    const Ref<CanvasGroup> fade = PhaseButton()->GetSceneObject()->GetOrAddComponent<CanvasGroup>();
    if (TakesTapsAsItFadesIn()) {
        Tween::KillOf(fade);
        fade->SetAlpha(0);
        Tween::Fade(fade, 1, std::max(0.01f, ButtonSeconds)).SetEase(Ease::OutQuad).Unscaled();
    } else {
        // ResetPhaseState left the collect button's alpha at 0, so without a fade it must be set
        // outright.
        fade->SetAlpha(1);
    }
    if (m_CollectAgainButton || !CollectsAtATapAnywhere() || !m_ContinueButton)
        return;
    // Beneath the cards now, which open their previews.
    m_ContinueButton->GetTransform()->SetAsFirstSibling();
    SetContinueShown(true);
    if (m_ContinuePrompt)
        m_ContinuePrompt->SetActive(false);
}

void TreasureChestRewardReceiveUI::OnCreate()
{
    ChestRevealUI::OnCreate();
    // The resting place is read before any slide; it is the slide's target and what AfterHide
    // restores.
    _bonusPanelAnchoredPosition = RectOf(m_BonusCanvasGroup)->AnchoredPosition();
    m_BuyButton->OnClick.Subscribe(this, &Self::OnBuyButtonClicked);
    m_AdButton->OnClick.Subscribe(this, [this] {
        AudioManager::ButtonClick();
        AdManager::Instance->ShowRewardedAd(RVAdID::RV_TREASURE_CHEST_BONUS, {this, &Self::OnAdWatched});
    });
}

// Fills the bonus state before Reveal, because InsertAfterFlip looks at the bonus list to decide
// whether a panel follows. The ad count starts at 0 for each opening.
void TreasureChestRewardReceiveUI::Init(RewardList rewards, Ref<TreasureChestData> chest, std::string source,
                                        Action onComplete)
{
    _treasureChestData = chest;
    _bonusRewardsData = chest->GetBonusRewards();
    _bonusRewardAdsSeenCounter = 0;
    m_BuyButtonText->SetText(chest->BonusRewardCost.GetCurrencyIconWithAmount());
    UpdateAdText();
    m_BonusCanvasGroup->SetObjectActive(false);
    Reveal(std::move(rewards), std::move(source), RewardProcessType::GiveSecretlyAtBeginning, onComplete);
}

void TreasureChestRewardReceiveUI::BeforeShow() { AudioManager::Play(m_PopupShowFx); }

void TreasureChestRewardReceiveUI::BeforeHide()
{
    // With the list empty, an ad that ends after the screen has closed collects nothing.
    _bonusRewardsData.clear();
    AudioManager::Play(m_PopupHideFx);
}

// A screen closed in the middle of the slide leaves the panel displaced, half faded and closed to
// taps; the next opening needs it at rest.
void TreasureChestRewardReceiveUI::AfterHide()
{
    ChestRevealUI::AfterHide();
    RectOf(m_BonusCanvasGroup)->SetAnchoredPosition(_bonusPanelAnchoredPosition);
    m_BonusCanvasGroup->SetAlpha(1);
    m_BonusCanvasGroup->Interactable = true;
    m_BonusCanvasGroup->BlocksRaycasts = true;
}

void TreasureChestRewardReceiveUI::UpdateAdText()
{
    m_AdButtonText->SetText(
        fmt::format("({}/{})", _bonusRewardAdsSeenCounter, _treasureChestData->BonusRewardAdsNeeded));
}

// Adds the bonus panel to the sequence and returns when the collect button may appear; with no
// bonus that is `at` itself. Say the flip ends at 2, the slide takes 0.3, the pop delay is 0.1,
// the pop 0.2 and the closing delay 0.5: the panel arrives at 2.3, its buttons are full at 2.48,
// the cards at 2.6, and the result is 3.1.
float TreasureChestRewardReceiveUI::InsertAfterFlip(Sequence sequence, float at)
{
    if (_bonusRewardsData.empty())
        return at;
    const Ref<RectTransform> panel = RectOf(m_BonusCanvasGroup);
    panel->SetObjectActive(true);
    m_BonusCanvasGroup->Interactable = false;
    m_BonusCanvasGroup->BlocksRaycasts = false;
    // abs makes the start lie below the resting place for either sign: offsets of 200 and -200
    // both begin 200 lower.
    const Vec2 below = _bonusPanelAnchoredPosition - Vec2(0, std::abs(m_BonusPanelSlideOffsetY));
    const float arrival = at + m_BonusPanelSlideDuration;
    sequence
        .Insert(at, Tween::AnchoredMove(panel, _bonusPanelAnchoredPosition, m_BonusPanelSlideDuration)
                        .From(below)
                        .SetEase(m_BonusPanelSlideEase))
        .Insert(at, Tween::Fade(m_BonusCanvasGroup, 1, m_BonusPanelSlideDuration).From(0))
        .InsertCallback(arrival, this, [this] {
            m_BonusCanvasGroup->Interactable = true;
            m_BonusCanvasGroup->BlocksRaycasts = true;
        });
    for (const Ref<Transform>& button : {m_AdButton->GetTransform(), m_BuyButton->GetTransform()})
        sequence.Insert(arrival, Tween::Scale(button, 1, BonusButtonSeconds).From(0));

    const float popAt = arrival + m_ItemPopDelay;
    for (int i = 0; i < Count(m_BonusRewardCardsUI); ++i) {
        const Ref<RewardClaimCardView> card = m_BonusRewardCardsUI[i];
        // Three card views and two rewards leave the third view hidden.
        card->SetObjectActive(InRange(_bonusRewardsData, i));
        if (!InRange(_bonusRewardsData, i))
            continue;
        card->Init(_bonusRewardsData[i], RewardProcessType::IgnoreGiving);
        card->ShowFrontsideImmediate();
        sequence
            .Insert(popAt, Tween::Scale(card->FrontsideTransform(), 1, m_BonusRewardCardPopDuration)
                               .From(0)
                               .SetEase(Ease::OutBack))
            .InsertCallback(popAt + m_BonusRewardCardPopDuration, card, &RewardClaimCardView::PlayBackGlowFx);
    }
    return std::max(popAt + m_BonusRewardCardPopDuration, arrival + BonusButtonSeconds) +
           m_PostBonusPanelCollectButtonDelay;
}

void TreasureChestRewardReceiveUI::OnBuyButtonClicked()
{
    AudioManager::ButtonClick();
    const ChestConfig::CurrencyAmountData& cost = _treasureChestData->BonusRewardCost;
    // The list is tested first, so no payment is tried when there is nothing left to give.
    if (!_bonusRewardsData.empty() && ChestManager::UnlockByCurrency(cost))
        CollectAndShowBonusRewards(cost.m_Currency->CurrencyName);
}

void TreasureChestRewardReceiveUI::OnAdWatched()
{
    ++_bonusRewardAdsSeenCounter;
    UpdateAdText();
    // Equality collects at the exact ad that reaches the goal: with 2 needed, the first shows
    // (1/2), the second shows (2/2) and pays out. A bonus already bought has emptied the list.
    if (_bonusRewardAdsSeenCounter == _treasureChestData->BonusRewardAdsNeeded && !_bonusRewardsData.empty())
        CollectAndShowBonusRewards("Ad");
}

// Turns the offer into the screen's own rewards. The exchange empties the bonus list, so neither
// button can collect it a second time. These cards wait for no tap to turn: the phase is built
// here and ends in OnFrontsideRevealCompleted, after which a tap collects.
void TreasureChestRewardReceiveUI::CollectAndShowBonusRewards(std::string_view method)
{
    AnalyticsController::SendTreasureChestEvent(_treasureChestData->Name(), AnalyticsController::ChestStateEnum::Bonus,
                                                method);
    m_BonusCanvasGroup->SetObjectActive(false);
    // Setting up collects the chest's own rewards; the completion waits for the bonus.
    SetupRewardData(std::exchange(_bonusRewardsData, {}), _rewardSource, std::exchange(_onComplete, nullptr), {});
    ResetPhaseState(false);
    _revealSkipController.TrackInitialRewardDisplaySequence(_presentation = Sequence::Create(this).Unscaled());
    _presentation.AppendInterval(m_ShowDelay)
        .Append(Tween::Fade(m_TitleCanvasGroup, 1, TitleFadeSeconds()).From(0))
        .AppendInterval(m_ShowDelay);
    DisplayRewardCard(_presentation, m_RewardCardsUI, _iRewardsData, _rewardProcessType);
    _presentation.AppendCallback(this, &Self::OnFrontsideRevealCompleted);
}

} // namespace Pelanor
