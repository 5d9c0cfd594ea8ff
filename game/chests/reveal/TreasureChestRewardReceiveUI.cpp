/*
 * Runs a chest's reward screen in up to two rounds on the same cards: the chest's own rewards,
 * then a bonus that is bought or earned with ads. Init and CollectAndShowBonusRewards both lead to
 * LoadRewards, whose argument picks the face-down drop or the direct display. After a drop, the
 * first tap starts the flip and a later one collects, told apart by _hasRevealedFrontside. A skip
 * joins the normal flip at RevealFacesAt, so both routes finish alike. Running sequences are
 * tracked by the skip controller, which lets a skip or a reload kill them.
 */
#include "game/chests/reveal/TreasureChestRewardReceiveUI.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/platform/Input.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/RewardCardFxSO.h"
#include "game/chests/rewards/RewardClaimCardView.h"
#include "game/chests/slots/ChestManager.h"
#include "game/chests/slots/TreasureChestData.h"
#include "game/data/currencies/Currency.h"
#include "game/shops/ads/AdManager.h"
#include "game/ui/ads/AdButton.h"

namespace Pelanor {

constexpr float TitleFadeSeconds = 0.3f;
constexpr float PhaseButtonSeconds = 0.15f;
constexpr float BonusButtonSeconds = 0.18f;

REGISTER(TreasureChestRewardReceiveUI, m_AdButton, m_AdButtonText, m_BuyButton, m_BuyButtonText, m_BonusRewardCardsUI,
         m_BonusCanvasGroup, m_RewardCardFxSO, m_SkipButton, m_CollectAgainButton, m_LegendaryPanelShakeRoot,
         m_BonusPanelSlideOffsetY, m_BonusPanelSlideDuration, m_BonusPanelSlideEase, m_BonusRewardCardPopDuration,
         m_PostBonusPanelCollectButtonDelay, m_PopupShowFx, m_PopupHideFx);

void TreasureChestRewardReceiveUI::OnCreate()
{
    CollectRewardUI::OnCreate();
    CachePhaseButtonPosition();

    // Makes the panel itself a second way to press the phase button. It starts disabled and is
    // opened just while m_CollectButton is the active button.
    const Ref<SceneObject> surface = m_Panel->GetSceneObject();
    _continueTapSurfaceButton = surface->GetOrAddComponent<Button>();
    _continueTapSurfaceButton->Transition = false;
    _continueTapSurfaceButton->SetTargetGraphic(surface->GetComponent<Graphic>());
    _continueTapSurfaceButton->OnClick.Subscribe(this, &Self::OnContinueTapSurfaceClicked);
    SetTapSurfaceEnabled(false);

    for (const Ref<Button>& button : {OptionalRef<Button>(m_CollectButton), m_CollectAgainButton})
        if (button) {
            // Clearing first leaves OnPhaseButtonClicked as the one handler, since the same button
            // means continue before the flip and collect after it.
            button->OnClick.Clear();
            button->OnClick.Subscribe(this, &Self::OnPhaseButtonClicked);
        }

    _revealSkipController.Initialize(
        m_SkipButton, &_revealSequencePlayer, &m_RewardCardsUI, [this] { return _iRewardsData; },
        [this] { return _rewardProcessType; }, m_TitleCanvasGroup, {this, &Self::OnMainRewardRevealSkipped},
        [this] { return !_hasRevealedFrontside; });

    m_AdButton->OnClick.Subscribe(this, &Self::OnAdButtonClicked);
    m_BuyButton->OnClick.Subscribe(this, &Self::OnBuyButtonClicked);
}

void TreasureChestRewardReceiveUI::OnDestroy()
{
    CollectRewardUI::OnDestroy();
    _revealSkipController.Dispose();
}

void TreasureChestRewardReceiveUI::Init(RewardList rewards, Ref<TreasureChestData> chest, std::string source,
                                        Action onComplete)
{
    _bonusRewardsData = chest->GetBonusRewards();
    _collectedBonusReward = false;
    _bonusRewardAdsSeenCounter = 0;
    _treasureChestData = chest;
    _rewardProcessType = RewardProcessType::GiveSecretlyAtBeginning;

    m_BuyButtonText->SetText(chest->BonusRewardCost.GetCurrencyIconWithAmount());
    // Reads the counter and the chest, so both must be assigned before this call.
    UpdateAdText();

    SetupRewardData(std::move(rewards), std::move(source), onComplete, {});
    // A card that kept the reward object of an earlier chest would take the same object as already dealt.
    for (const Ref<RewardClaimCardView>& card : m_RewardCardsUI)
        card->RewardData = nullptr;
    LoadRewards(true);
    PlayShow();
}

// After a normal reveal the flag is already up and this is the plain base collection.
// CollectAndShowBonusRewards also comes through here to settle the first round.
void TreasureChestRewardReceiveUI::CollectReward()
{
    // Cut short by the next chest, the cards may not have been dealt yet, and would grant nothing.
    if (!std::exchange(_hasRevealedFrontside, true))
        _revealSequencePlayer.CompleteFrontsideRevealSequence(m_RewardCardsUI, _iRewardsData, _rewardProcessType);
    CollectRewardUI::CollectReward();
}

void TreasureChestRewardReceiveUI::ConfigureRevealPlayer()
{
    _revealSequencePlayer.FxSO = m_RewardCardFxSO;
    _revealSequencePlayer.PanelRect = PanelRect;
    // The choice falls from the configured root to the parent of the first card, and then to the
    // whole panel, so the player gets a shake target even when the card list is empty.
    OptionalRef<RectTransform> shakeRoot = m_LegendaryPanelShakeRoot;
    if (!shakeRoot && !m_RewardCardsUI.empty())
        shakeRoot = RectOf(m_RewardCardsUI[0]->GetTransform()->Parent());
    _revealSequencePlayer.PanelShakeRoot = shakeRoot ? Ref<RectTransform>(shakeRoot) : PanelRect;
}

// With `backsideDrop` the sequence leaves the cards face down and waits for a tap. Without it the
// sequence itself marks the faces as revealed and brings up the collect button, with no flip in
// between.
void TreasureChestRewardReceiveUI::LoadRewards(bool backsideDrop)
{
    ConfigureRevealPlayer();

    // Kills sequences left from the last round before the cards are reset, and shows the skip
    // button just for a round that starts with a drop.
    _revealSkipController.Reset(backsideDrop);
    _isRevealSequencePlaying = _hasRevealedFrontside = _hasShownInitialContinue = false;
    m_TitleCanvasGroup->SetAlpha(0);
    _revealSequencePlayer.ResetCards(m_RewardCardsUI);
    _revealSequencePlayer.BeginRewardViewportAnimation(m_RewardCardsUI);
    HidePhaseButtons();
    HideBonusPanelAtRest();
    for (const Ref<RewardClaimCardView>& card : m_BonusRewardCardsUI)
        card->SetObjectActive(false);
    // Both offer buttons wait at scale 0 until InsertBonusPanelReveal grows them. The bonus round
    // does not insert that step, so there they stay unseen.
    m_AdButton->GetTransform()->SetLocalScale(0);
    m_BuyButton->GetTransform()->SetLocalScale(0);

    const Sequence display = _presentation = Sequence::Create(this).Unscaled();
    _revealSkipController.TrackInitialRewardDisplaySequence(display);
    display.AppendInterval(m_ShowDelay)
        .Append(Tween::Fade(m_TitleCanvasGroup, 1, TitleFadeSeconds))
        .AppendInterval(m_ShowDelay);
    if (backsideDrop) {
        _revealSequencePlayer.AppendBacksideCardDrop(display, m_RewardCardsUI, _iRewardsData,
                                                     RewardProcessType::GiveSecretlyAtBeginning,
                                                     {this, &Self::ShowContinueButton});
        display.OnComplete(this, [this, display] {
            _revealSkipController.ClearInitialRewardDisplaySequence(display);
            ShowContinueButton();
        });
        return;
    }
    DisplayRewardCard(display, m_RewardCardsUI, _iRewardsData, _rewardProcessType);
    display
        .AppendCallback(this,
                        [this] {
                            _revealSequencePlayer.EndRewardViewportAnimation(m_RewardCardsUI);
                            // Set before the button appears, so that its tap is read as collect
                            // and not as the start of a flip.
                            _hasRevealedFrontside = true;
                            ShowPhaseButton(PhaseButtonSeconds, true);
                        })
        .OnComplete(this, [this, display] { _revealSkipController.ClearInitialRewardDisplaySequence(display); });
}

void TreasureChestRewardReceiveUI::ShowContinueButton()
{
    // Reached from the card drop's callback and again from the drop's completion; the first call
    // wins. The second test keeps a late callback from bringing the button back once the faces are
    // shown.
    if (_hasShownInitialContinue || _hasRevealedFrontside)
        return;
    _hasShownInitialContinue = true;
    ShowPhaseButtonFadeOnly(PhaseButtonSeconds);
}

// One release may reach both this check and a button's OnClick. Whichever comes first starts the
// flip and raises _isRevealSequencePlaying, which makes the other return.
void TreasureChestRewardReceiveUI::Update()
{
    // The first tap may land anywhere, also where no button lies.
    if (_hasShownInitialContinue && !_hasRevealedFrontside && !_isRevealSequencePlaying && Input::PointerReleased())
        OnPhaseButtonClicked();
}

void TreasureChestRewardReceiveUI::OnContinueTapSurfaceClicked()
{
    // A tap on the panel counts just when the phase button would take it itself, so the two cannot
    // disagree.
    if (_activePhaseButton && _activePhaseButton->IsActiveAndEnabled() && _activePhaseButton->Interactable() &&
        !_isRevealSequencePlaying)
        OnPhaseButtonClicked();
}

void TreasureChestRewardReceiveUI::OnPhaseButtonClicked()
{
    if (_isRevealSequencePlaying)
        return;
    AudioManager::ButtonClick();
    if (_hasRevealedFrontside) {
        // Closed first, so that further taps on the panel are not forwarded while the popup hides.
        SetTapSurfaceEnabled(false);
        CollectAndHide();
        return;
    }
    HidePhaseButtons();
    PlayFrontsideRevealSequence();
}

void TreasureChestRewardReceiveUI::PlayFrontsideRevealSequence()
{
    // Raised before the sequence is built, which shuts out further phase taps until
    // OnFrontsideRevealCompleted lowers it.
    _isRevealSequencePlaying = true;
    const Sequence flip = _presentation = Sequence::Create(this).Unscaled();
    _revealSkipController.TrackFrontsideRevealSequence(flip);
    float at = _revealSequencePlayer.InsertFrontsideRevealSequence(flip, m_RewardCardsUI, _iRewardsData);
    if (IsBonusOffered()) {
        // Without a bonus, ShowPhaseButton hides the skip button at this same time. With one, that
        // call comes only after the panel has arrived, so the button is taken away here, as the
        // slide begins.
        flip.InsertCallback(at, this, [this] { _revealSkipController.HideSkipButton(); });
        at = InsertBonusPanelReveal(flip, at);
    }
    RevealFacesAt(flip, at);
}

// The skip controller has already killed the old sequence and completed the cards. What remains is
// the closing shine and, if offered, the bonus panel.
void TreasureChestRewardReceiveUI::OnMainRewardRevealSkipped()
{
    // The first flag blocks phase taps and the check in Update; the second keeps a late drop
    // callback from showing the continue button.
    _isRevealSequencePlaying = _hasShownInitialContinue = true;
    HidePhaseButtons();
    const Sequence flip = _presentation = Sequence::Create(this).Unscaled();
    _revealSkipController.TrackFrontsideRevealSequence(flip);
    _revealSequencePlayer.InsertRevealCompletionShinySequence(flip, m_RewardCardsUI, _iRewardsData, 0);
    // A skip shortens the cards' part, not the bonus panel's: the panel still slides in, starting
    // at 0 instead of after the flip.
    RevealFacesAt(flip, IsBonusOffered() ? InsertBonusPanelReveal(flip, 0) : 0);
}

// The collect button appears at `at`, but _isRevealSequencePlaying falls only when the whole
// sequence completes. If other steps run longer, taps in between are ignored.
void TreasureChestRewardReceiveUI::RevealFacesAt(Sequence sequence, float at)
{
    sequence.InsertCallback(at, this, [this] {
        _hasRevealedFrontside = true;
        ShowPhaseButton(PhaseButtonSeconds, true);
    });
    sequence.OnComplete(this, [this, sequence] {
        _revealSkipController.ClearFrontsideRevealSequence(sequence);
        OnFrontsideRevealCompleted();
    });
}

void TreasureChestRewardReceiveUI::OnFrontsideRevealCompleted()
{
    _isRevealSequencePlaying = false;
    _hasRevealedFrontside = true;
    _revealSkipController.HideSkipButton();
    _revealSequencePlayer.EndRewardViewportAnimation(m_RewardCardsUI);
}

// Adds the panel's slide, the bonus cards' pop and the two offer buttons to `sequence` from `at`
// on, and returns the time at which the collect button may follow.
float TreasureChestRewardReceiveUI::InsertBonusPanelReveal(Sequence sequence, float at)
{
    // A negative slide time counts as 0, and the pop keeps a small minimum so that its tween has a
    // length.
    const float slide = std::max(0.f, m_BonusPanelSlideDuration);
    const float pop = std::max(0.01f, m_BonusRewardCardPopDuration);
    // Cards and offer buttons both start after the slide, so the longer of the two counts. With
    // `at` 2, slide 0.3, m_ItemPopDelay 0.1, pop 0.25 and a closing delay of 0.2, the result is 2
    // + 0.3 + max(0.35, 0.18) + 0.2 = 2.85.
    const float due = at + slide + std::max(m_ItemPopDelay + pop, BonusButtonSeconds) +
                      std::max(0.f, m_PostBonusPanelCollectButtonDelay);
    CacheBonusPanelPosition();
    // Without a panel nothing is inserted, yet the caller still gets a valid time for its collect
    // button.
    if (!m_BonusCanvasGroup || !_bonusPanelRect)
        return due;
    const Ref<CanvasGroup> panel = m_BonusCanvasGroup;
    const Ref<RectTransform> rect = _bonusPanelRect;
    const Vec2 rest = _bonusPanelAnchoredPosition;
    // The slide starts straight below the resting place: with rest y at 50 and an offset of 200 it
    // begins at -150. A negative offset counts as 0.
    const Vec2 below = rest - Vec2(0, std::max(0.f, m_BonusPanelSlideOffsetY));

    std::vector<Ref<RewardClaimCardView>> shown;
    // With five rewards and three cards, three are previewed; with two rewards, the third card is
    // switched off.
    const int count = std::min(Count(_bonusRewardsData), Count(m_BonusRewardCardsUI));
    for (int i = 0; i < Count(m_BonusRewardCardsUI); ++i) {
        const Ref<RewardClaimCardView> card = m_BonusRewardCardsUI[i];
        card->SetObjectActive(i < count);
        if (i >= count)
            continue;
        // These cards merely preview the bonus, hence IgnoreGiving. The same rewards go through
        // SetupRewardData once the bonus has been bought or earned.
        card->Init(_bonusRewardsData[i], RewardProcessType::IgnoreGiving);
        card->ShowFrontsideImmediate();
        // Set at once, while the panel is still inactive, so that the pop tween later has a scale
        // of 0 to grow from.
        card->FrontsideTransform()->SetLocalScale(0);
        shown.push_back(card);
    }

    // The start state is applied by a callback at `at`, because the flip may have to play first
    // and the panel must stay hidden until then. Input stays closed until the slide ends, so a
    // moving button cannot be hit.
    sequence
        .InsertCallback(at, this,
                        [panel, rect, below] {
                            rect->SetAnchoredPosition(below);
                            panel->SetAlpha(0);
                            panel->Interactable = false;
                            panel->BlocksRaycasts = false;
                            panel->SetObjectActive(true);
                        })
        .Insert(at, Tween::AnchoredMove(rect, rest, slide).SetEase(m_BonusPanelSlideEase))
        .Insert(at, Tween::Fade(panel, 1, slide).SetEase(Ease::OutQuad))
        .InsertCallback(at + slide, this, [panel] {
            panel->Interactable = true;
            panel->BlocksRaycasts = true;
        });
    // The cards pop m_ItemPopDelay after the panel has come to rest, while the offer buttons below
    // start to grow right when it does.
    for (const Ref<RewardClaimCardView>& card : shown)
        sequence.Insert(at + slide + m_ItemPopDelay, Tween::Scale(card->FrontsideTransform(), 1, pop)
                                                         .SetEase(Ease::OutBack)
                                                         .OnComplete(card, &RewardClaimCardView::PlayBackGlowFx));
    for (const Ref<Transform>& button : {m_AdButton->GetTransform(), m_BuyButton->GetTransform()})
        sequence.Insert(at + slide, Tween::Scale(button, 1, BonusButtonSeconds));
    return due;
}

void TreasureChestRewardReceiveUI::ShowPhaseButton(float duration, bool collectAgain)
{
    _revealSkipController.HideSkipButton();
    // The caller's wish for the second button holds just if the screen has one; otherwise
    // m_CollectButton does the job.
    const bool again = collectAgain && m_CollectAgainButton;
    const Ref<Button> button = again ? Ref<Button>(m_CollectAgainButton) : m_CollectButton;
    // Must precede the lines below, since it also clears _activePhaseButton and closes the tap
    // surface.
    HidePhaseButtons();
    button->SetObjectActive(true);
    button->SetInteractable(true);
    _activePhaseButton = button;
    // The panel stands in for m_CollectButton only; m_CollectAgainButton has to be hit directly.
    SetTapSurfaceEnabled(!again);
    if (again) {
        button->GetTransform()->SetLocalScale(1);
    } else {
        // Returns the button to the place and scale stored at creation, whatever an earlier phase
        // did to it.
        _phaseButtonRect->SetLocalScale(_phaseButtonLocalScale);
        _phaseButtonRect->SetAnchoredPosition(_phaseButtonAnchoredPosition);
    }
    FadeInPhaseButton(button, duration);
}

// Unlike ShowPhaseButton, this leaves the skip button up, because the flip is still to come and
// may be skipped as well.
void TreasureChestRewardReceiveUI::ShowPhaseButtonFadeOnly(float duration)
{
    HidePhaseButtons();
    m_CollectButton->SetObjectActive(true);
    m_CollectButton->SetInteractable(true);
    _activePhaseButton = m_CollectButton;
    SetTapSurfaceEnabled(true);
    _phaseButtonRect->SetLocalScale(_phaseButtonLocalScale);
    _phaseButtonRect->SetAnchoredPosition(_phaseButtonAnchoredPosition);
    FadeInPhaseButton(m_CollectButton, duration);
}

void TreasureChestRewardReceiveUI::FadeInPhaseButton(Ref<Button> button, float duration)
{
    const Ref<CanvasGroup> fade = FadeOf(button);
    // Ends a fade still running on this group, or two tweens would write the same alpha.
    Tween::KillOf(fade);
    fade->SetAlpha(0);
    // Runs outside the presentation sequence, so killing that sequence does not stop the fade; it
    // is bound to the screen instead.
    Tween::Fade(fade, 1, std::max(0.01f, duration)).SetEase(Ease::OutQuad).Unscaled().BoundTo(this);
}

void TreasureChestRewardReceiveUI::HidePhaseButtons()
{
    // The null test serves m_CollectAgainButton, which a screen may lack.
    for (const Ref<Button>& button : {OptionalRef<Button>(m_CollectButton), m_CollectAgainButton})
        if (button) {
            button->SetInteractable(false);
            button->SetObjectActive(false);
        }
    _activePhaseButton = nullptr;
    SetTapSurfaceEnabled(false);
}

void TreasureChestRewardReceiveUI::SetTapSurfaceEnabled(bool enabled)
{
    if (_continueTapSurfaceButton)
        _continueTapSurfaceButton->SetEnabled(enabled);
}

// Knows two buttons: whatever is not m_CollectButton is taken for m_CollectAgainButton and shares
// its cached group. Do not pass another button.
Ref<CanvasGroup> TreasureChestRewardReceiveUI::FadeOf(Ref<Button> button)
{
    OptionalRef<CanvasGroup>& fade =
        button == m_CollectButton ? _collectButtonCanvasGroup : _collectAgainButtonCanvasGroup;
    if (!fade)
        fade = button->GetSceneObject()->GetOrAddComponent<CanvasGroup>();
    return fade;
}

void TreasureChestRewardReceiveUI::CachePhaseButtonPosition()
{
    // Stored once, so a later call cannot replace the original values with ones read in the middle
    // of an animation.
    if (std::exchange(_hasCachedPhaseButtonPosition, true))
        return;
    _phaseButtonRect = RectOf(m_CollectButton);
    _phaseButtonAnchoredPosition = _phaseButtonRect->AnchoredPosition();
    _phaseButtonLocalScale = _phaseButtonRect->LocalScale();
}

void TreasureChestRewardReceiveUI::CacheBonusPanelPosition()
{
    // The flag is set only when a panel exists, because the null test comes first. The position
    // must be read before the first slide moves the panel; LoadRewards sees to that through
    // HideBonusPanelAtRest.
    if (!m_BonusCanvasGroup || std::exchange(_hasCachedBonusPanelPosition, true))
        return;
    _bonusPanelRect = RectOf(m_BonusCanvasGroup);
    if (_bonusPanelRect)
        _bonusPanelAnchoredPosition = _bonusPanelRect->AnchoredPosition();
}

void TreasureChestRewardReceiveUI::HideBonusPanelAtRest()
{
    CacheBonusPanelPosition();
    if (!m_BonusCanvasGroup)
        return;
    // Running tweens are killed first, or a slide cut short would overwrite the position and alpha
    // set below.
    Tween::KillOf(m_BonusCanvasGroup);
    if (_bonusPanelRect) {
        Tween::KillOf(_bonusPanelRect);
        _bonusPanelRect->SetAnchoredPosition(_bonusPanelAnchoredPosition);
    }
    m_BonusCanvasGroup->SetAlpha(0);
    m_BonusCanvasGroup->Interactable = false;
    m_BonusCanvasGroup->BlocksRaycasts = false;
    m_BonusCanvasGroup->SetObjectActive(false);
}

// After one of three ads the text reads "(1/3)".
void TreasureChestRewardReceiveUI::UpdateAdText()
{
    m_AdButtonText->SetText(
        fmt::format("({}/{})", _bonusRewardAdsSeenCounter, _treasureChestData->BonusRewardAdsNeeded));
}

void TreasureChestRewardReceiveUI::OnBuyButtonClicked()
{
    AudioManager::ButtonClick();
    const ChestConfig::CurrencyAmountData& cost = _treasureChestData->BonusRewardCost;
    // Short of the price, the top-up popup opens instead.
    if (!ChestManager::UnlockByCurrency(cost))
        return;
    AnalyticsController::SendTreasureChestEvent(_treasureChestData->Name(), AnalyticsController::ChestStateEnum::Bonus,
                                                cost.m_Currency->CurrencyName);
    CollectAndShowBonusRewards();
}

void TreasureChestRewardReceiveUI::OnAdButtonClicked()
{
    AudioManager::ButtonClick();
    AdManager::Instance->ShowRewardedAd(RVAdID::RV_TREASURE_CHEST_BONUS, {this, &Self::OnAdWatched});
}

void TreasureChestRewardReceiveUI::OnAdWatched()
{
    ++_bonusRewardAdsSeenCounter;
    UpdateAdText();
    // The bonus starts on the exact count: with two ads needed, the first returns here and the
    // second goes on. The flag stops an ad that ends after the bonus was already bought.
    if (_bonusRewardAdsSeenCounter != _treasureChestData->BonusRewardAdsNeeded || _collectedBonusReward)
        return;
    AnalyticsController::SendTreasureChestEvent(_treasureChestData->Name(), AnalyticsController::ChestStateEnum::Bonus,
                                                "Ad");
    CollectAndShowBonusRewards();
}

void TreasureChestRewardReceiveUI::CollectAndShowBonusRewards()
{
    // Settles the chest's own rewards before SetupRewardData moves the screen on to the bonus
    // list.
    CollectReward();
    // From here on OnAdWatched can still count ads, but it no longer starts the bonus.
    _collectedBonusReward = true;
    if (m_BonusCanvasGroup)
        m_BonusCanvasGroup->SetObjectActive(false);
    _rewardProcessType = RewardProcessType::GiveSecretlyAtBeginning;
    // The completion goes on to the bonus, or settling the chest's rewards would run it now.
    SetupRewardData(_bonusRewardsData, _rewardSource, std::exchange(_onComplete, nullptr), {});
    // The bonus is shown without the face-down drop, the flip or a skip button.
    LoadRewards(false);
}

void TreasureChestRewardReceiveUI::BeforeShow() { AudioManager::Play(m_PopupShowFx); }

void TreasureChestRewardReceiveUI::BeforeHide() { AudioManager::Play(m_PopupHideFx); }

// Leaves the panel at its resting place, opaque and open to input, even if the popup closed in the
// middle of a slide. Whether it is active is not touched; the next LoadRewards hides it again.
void TreasureChestRewardReceiveUI::AfterHide()
{
    CollectRewardUI::AfterHide();
    CacheBonusPanelPosition();
    if (!m_BonusCanvasGroup)
        return;
    if (_bonusPanelRect)
        _bonusPanelRect->SetAnchoredPosition(_bonusPanelAnchoredPosition);
    m_BonusCanvasGroup->SetAlpha(1);
    m_BonusCanvasGroup->Interactable = true;
    m_BonusCanvasGroup->BlocksRaycasts = true;
}

} // namespace Pelanor
