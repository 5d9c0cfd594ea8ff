/*
 * Holds the working parts of the level pass screen: claiming everything at once, the premium
 * popup, the unlock tutorial, scrolling to a level and the two progress displays. Each part reads
 * the shared pass manager and copes with its absence where it uses it. The claim handler and the
 * popup work on the step number they were last given, so that must be set before their buttons are
 * used. Scrolling and the progress line measure rows that are already laid out, which is why the
 * scroll routines wait a frame first.
 */
#include "game/liveops/levelpass/LevelPassParts.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/liveops/levelpass/LevelPassManager.h"
#include "game/liveops/levelpass/LevelPassUI.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "game/ui/unlock/NewFeatureUnlock.h"

namespace Pelanor {

REGISTER(LevelPassClaimHandler, m_ClaimAllButton, m_ClaimAllCountText, m_ClaimAllCountBadge, m_CurrentStep,
         OnClaimAllClicked);
REGISTER(LevelPassPremiumIAPPopup, m_PopupPanel, m_PriceText, m_StepText, m_PurchaseButton, m_CloseButton,
         m_RewardCardsUI, m_ScrollRect, m_HeaderImg, m_TierHandlePanel, m_RibbonPanel, m_PopupScaleDuration,
         m_HeaderDelay, m_HeaderDuration, m_TierDelay, m_TierDuration, m_RibbonDelay, m_RibbonDuration,
         m_VIPPlayerPassSFX, LocalizedStep);
REGISTER(LevelPassTutorialController, m_LevelPassTutorialKey, m_TutorialHandPosition);
REGISTER(LevelPassScrollController, m_TierScrollRect);
REGISTER(LevelPassProgressBarUI, m_ProgressFill);
REGISTER(LevelPassProgressBarHeightController, m_LineRect, m_TierManager);

namespace {

// Null while there is no pass, so callers test the result before using it.
LevelPassManager* Pass() { return LevelPassManager::Instance.Get(); }

} // namespace

// Claim-all

void LevelPassClaimHandler::OnCreate()
{
    m_ClaimAllButton->OnClick.Subscribe(this, &LevelPassClaimHandler::OnClaimAllClicked);
}

void LevelPassClaimHandler::RefreshClaimAllButton(int step)
{
    // Claim-all works on the step stored here, so this has to run whenever the screen changes
    // step.
    m_CurrentStep = step;
    const int count = Pass() ? Pass()->GetClaimableRewardsCountForStep(step) : 0;
    m_ClaimAllCountText->SetText(std::to_string(count));
    if (m_ClaimAllCountBadge)
        m_ClaimAllCountBadge->SetActive(count > 0);
    // With nothing to claim the button cannot be pressed, and the count reads 0 behind a hidden
    // badge.
    m_ClaimAllButton->SetInteractable(count > 0);
}

void LevelPassClaimHandler::OnClaimAllClicked()
{
    AudioManager::ButtonClick();
    ClaimAllAvailableRewards();
}

void LevelPassClaimHandler::ClaimAllAvailableRewards()
{
    LevelPassManager* pass = Pass();
    // Completion is raised even without a pass, so a listener waiting for it is not left hanging.
    if (!pass)
        return OnClaimCompleted.Raise();
    RewardList rewards;
    // A copy of the levels, since every record refreshes the screen.
    std::vector<int> levels;
    for (const LevelPassRewardData& tier : pass->GetRewardsForStep(m_CurrentStep))
        levels.push_back(tier.RequiredLevel);
    for (const int level : levels) {
        // The rewards are collected first and the claim is recorded after. If level 3 has both
        // tracks open, two rewards join the list and the manager raises its claim event twice.
        if (pass->CanClaimFreeReward(level)) {
            for (const std::shared_ptr<IRewardData>& reward : pass->GetRewardForLevel(level)->GetValidFreeRewards())
                rewards.push_back(reward);
            pass->FreeRewardClaimed(level);
        }
        if (pass->CanClaimPremiumReward(level)) {
            for (const std::shared_ptr<IRewardData>& reward : pass->GetRewardForLevel(level)->GetValidPremiumRewards())
                rewards.push_back(reward);
            pass->PremiumRewardClaimed(level);
        }
    }
    // The claims are already recorded, so without the panel the rewards are granted quietly rather than lost.
    if (!rewards.empty() && CollectRewardUI::Instance)
        CollectRewardUI::Instance->Init(std::move(rewards), "Level Pass - Claim All",
                                        RewardProcessType::GiveSecretlyAtBeginning);
    else if (!rewards.empty())
        PurchaseManager::GiveRewardSilently(rewards);
    OnClaimCompleted.Raise();
}

// The premium popup

void LevelPassPremiumIAPPopup::OnCreate()
{
    m_PopupPanel->SetActive(false);
    m_PurchaseButton->OnClick.Subscribe(this, &LevelPassPremiumIAPPopup::OnPurchaseClicked);
    m_CloseButton->OnClick.Subscribe(this, &LevelPassPremiumIAPPopup::OnCloseClicked);
}

bool LevelPassPremiumIAPPopup::IsShown() const { return m_PopupPanel->IsActiveSelf(); }

void LevelPassPremiumIAPPopup::Show(int step)
{
    _currentStep = step;
    LevelPassManager* pass = Pass();
    const bool bought = pass && pass->HasPremiumPassForStep(step);
    // For a step already bought the popup still opens, but only as a preview of its rewards.
    m_PurchaseButton->SetObjectActive(!bought);
    if (!bought && pass && PurchaseManager::Instance)
        m_PriceText->SetText(PurchaseManager::Instance->GetPrice(pass->GetPremiumPassIAPItem(step)));
    if (m_StepText)
        m_StepText->SetText(fmt::format("{} {}", LocalizedStep.Get(), step));
    LoadPremiumRewards(step);
    if (AudioManager::Exists(m_VIPPlayerPassSFX))
        AudioManager::Play(m_VIPPlayerPassSFX);
    m_PopupPanel->SetActive(true);
    // The reset locks the scroll view, and it stays locked until the show animation completes.
    ResetScrollInstant();
    PlayShowAnimation();
}

void LevelPassPremiumIAPPopup::Hide()
{
    // Stopped first, so that the animation does not go on scaling parts of a closed popup.
    _animationSequence.Kill();
    m_PopupPanel->SetActive(false);
}

void LevelPassPremiumIAPPopup::LoadPremiumRewards(int step)
{
    LevelPassManager* pass = Pass();
    if (m_RewardCardsUI.empty() || !pass)
        return;
    // The rewards of all tiers are put in one row in tier order, leaving out null entries.
    RewardList rewards;
    for (const LevelPassRewardData& tier : pass->GetRewardsForStep(step))
        for (const std::shared_ptr<IRewardData>& reward : tier.PremiumRewards)
            if (reward)
                rewards.push_back(reward);
    // All cards are switched off first, or those filled for another step could remain. With 3
    // rewards and 8 cards, five stay off; with 12 rewards, only the first 8 are shown.
    for (const Ref<CardViewBase>& card : m_RewardCardsUI)
        card->SetObjectActive(false);
    for (int i = 0; i < std::min(Count(rewards), Count(m_RewardCardsUI)); ++i) {
        m_RewardCardsUI[i]->SetObjectActive(true);
        m_RewardCardsUI[i]->Setup(rewards[i], CardViewBase::VisualOptions::GenericPreview);
        m_RewardCardsUI[i]->SetRewardPreviewOnClickEnabled(true, true);
    }
}

void LevelPassPremiumIAPPopup::ResetScrollInstant()
{
    if (!m_ScrollRect)
        return;
    LockScroll(true);
    // Position 1 is the top of the list and 0 the bottom.
    m_ScrollRect->SetVerticalPosition(1);
    m_ScrollRect->StopMovement();
    Layout::Flush();
}

void LevelPassPremiumIAPPopup::LockScroll(bool locked)
{
    if (!m_ScrollRect)
        return;
    m_ScrollRect->SetEnabled(!locked);
    // Dragging the bar would scroll a locked view.
    if (m_ScrollRect->Vertical && m_ScrollRect->Scrollbar)
        m_ScrollRect->Scrollbar->SetInteractable(!locked);
}

void LevelPassPremiumIAPPopup::PlayShowAnimation()
{
    _animationSequence.Kill();
    LockScroll(true);
    Sequence sequence = Sequence::Create(this);
    if (const Ref<RectTransform> panel = m_PopupPanel->GetComponent<RectTransform>()) {
        panel->SetLocalScale(0);
        sequence.Append(Tween::Scale(panel, 1, m_PopupScaleDuration).SetEase(Ease::OutBack));
    }
    // Each part shrinks to nothing at once and grows when its own time comes. The delay counts
    // from the start of the whole sequence, so a part with a delay of 0.2 may begin while the
    // panel is still scaling.
    const auto grow = [&](OptionalRef<RectTransform> part, float at, float seconds, Ease ease) {
        if (!part)
            return;
        part->SetLocalScale(0);
        sequence.Insert(at, Tween::Scale(part, 1, seconds).SetEase(ease));
    };
    grow(m_TierHandlePanel, m_TierDelay, m_TierDuration, Ease::OutBack);
    grow(m_RibbonPanel, m_RibbonDelay, m_RibbonDuration, Ease::OutQuad);
    grow(m_HeaderImg, m_HeaderDelay, m_HeaderDuration, Ease::OutBack);
    sequence.OnComplete(this, [this] {
        // Back to the top once more before the lock comes off, so the player starts at the first
        // reward.
        if (m_ScrollRect) {
            m_ScrollRect->SetVerticalPosition(1);
            m_ScrollRect->StopMovement();
        }
        LockScroll(false);
    });
    _animationSequence = sequence;
}

void LevelPassPremiumIAPPopup::OnPurchaseClicked()
{
    AudioManager::ButtonClick();
    if (Pass())
        Pass()->InitiatePremiumPassPurchase(_currentStep);
    // The popup closes without waiting for the purchase to succeed or fail.
    Hide();
}

void LevelPassPremiumIAPPopup::OnCloseClicked()
{
    AudioManager::ButtonClick();
    Hide();
}

// The tutorial

void LevelPassTutorialController::Initialize(Ref<Button> button, Ref<HandUIIndicator> hand,
                                             Ref<NewFeatureUnlock> featureUnlock)
{
    m_LevelPassButton = button;
    m_HandUIIndicator = hand;
    m_NewFeatureUnlock = featureUnlock;
}

bool LevelPassTutorialController::CanUnlockByLevel() const
{
    return Pass() && LevelPassManager::CurrentLevel() >= Pass()->UnlockAtLevel;
}

// This key is set by the first press of the button after the hand has been shown, in
// OpenedBlessingPopup, and not by reaching the level.
bool LevelPassTutorialController::IsUnlocked() const { return m_LevelPassTutorialKey->GetValue(); }

void LevelPassTutorialController::TryToUnlock(Action onComplete)
{
    // Each path calls onComplete once: at once if the feature is already unlocked or cannot be
    // unlocked yet, otherwise after the unlock has played.
    if (IsUnlocked()) {
        if (CanUnlockByLevel())
            TryShowTutorial(false);
        return onComplete();
    }
    if (!CanUnlockByLevel() || !m_NewFeatureUnlock)
        return onComplete();
    m_NewFeatureUnlock->UnlockButton({this, [this, onComplete] {
                                          TryShowTutorial(false);
                                          onComplete();
                                      }});
}

void LevelPassTutorialController::TryShowTutorial(bool clickRestriction)
{
    if (m_LevelPassButton)
        m_LevelPassButton->GetSceneObject()->SetActive(true);
    StartTutorial(clickRestriction);
}

void LevelPassTutorialController::StartTutorial(bool clickRestriction)
{
    // The saved flag stops only the unrestricted form. A start with click restriction runs even if
    // the tutorial was seen before.
    if (!clickRestriction && SaveSystem::GetBool(_newFeatureUnlockTutorial))
        return;
    if (!m_LevelPassButton)
        return;
    // Each listener is held once, however often the tutorial starts before the first tap.
    m_LevelPassButton->OnClick.Unsubscribe(this, &LevelPassTutorialController::ShowedTutorial);
    m_LevelPassButton->OnClick.Subscribe(this, &LevelPassTutorialController::ShowedTutorial);
    // Kept in a field because ShowHandOnUiButton reads it after the delay, when the argument is
    // gone.
    _showDimScreen = clickRestriction;
    if (clickRestriction)
        BlockUIInteraction();
    Tween::Delay(GetTransform(), 0.25f, [this] { ShowHandOnUiButton(); }).Unscaled();
}

void LevelPassTutorialController::ShowHandOnUiButton()
{
    // Tested again, since a quarter of a second has passed since StartTutorial checked it.
    if (!m_LevelPassButton)
        return;
    m_LevelPassButton->OnClick.Unsubscribe(this, &LevelPassTutorialController::OpenedBlessingPopup);
    m_LevelPassButton->OnClick.Subscribe(this, &LevelPassTutorialController::OpenedBlessingPopup);
    if (!_showDimScreen) {
        if (m_HandUIIndicator)
            m_HandUIIndicator->ShowHand(m_TutorialHandPosition);
        return;
    }
    // The plain hand is put away at once, because the spotlight is given the same hand position.
    if (m_HandUIIndicator)
        m_HandUIIndicator->InstantHideUI();
    ShowSpotlight(m_LevelPassButton->GetTransform(), m_TutorialHandPosition, false, true, true);
}

void LevelPassTutorialController::ShowedTutorial()
{
    // One tap is enough: the listener removes itself and saves the flag that StartTutorial checks.
    m_LevelPassButton->OnClick.Unsubscribe(this, &LevelPassTutorialController::ShowedTutorial);
    SaveSystem::SetBool(_newFeatureUnlockTutorial, true);
    SaveSystem::Save();
}

void LevelPassTutorialController::OpenedBlessingPopup()
{
    // Both the spotlight and the hand are hidden, whichever of them was in use.
    HideSpotLight();
    if (m_HandUIIndicator)
        m_HandUIIndicator->PlayHide();
    m_LevelPassTutorialKey->SetValue(true);
    m_LevelPassButton->OnClick.Unsubscribe(this, &LevelPassTutorialController::OpenedBlessingPopup);
}

// Scrolling

float LevelPassScrollController::PositionFor(float contentHeight, float viewportHeight, float rowY, float rowHeight)
{
    // Content that fits is at the top by definition. This also keeps the division below from
    // dividing by zero when the heights are equal.
    if (contentHeight <= viewportHeight)
        return 1;
    // Puts the middle of the row in the middle of the view. With content 2000, view 800 and a row
    // 200 high at 1000, r is (1000 + 100 - 400) / 1200, about 0.58, and the result is about 0.42.
    // Rows too near either end to be centred give 1 or 0.
    const float r = (std::abs(rowY) + rowHeight / 2 - viewportHeight / 2) / (contentHeight - viewportHeight);
    return r < 0 ? 1 : 1 - std::min(r, 1.0f);
}

std::optional<float> LevelPassScrollController::TargetFor(int level,
                                                          const std::vector<Ref<LevelPassTierItemUI>>& rows) const
{
    const Ref<RectTransform> content = m_TierScrollRect->Content;
    const Ref<RectTransform> viewport = m_TierScrollRect->Viewport();
    if (!content || !viewport)
        return std::nullopt;
    // Rows without data are passed over. If no row has the level, the result is empty and the
    // callers leave the scroll position alone.
    for (const Ref<LevelPassTierItemUI>& row : rows) {
        if (!row || !row->RewardData() || row->RewardData()->RequiredLevel != level)
            continue;
        const Ref<RectTransform> rect = row->GetSceneObject()->GetComponent<RectTransform>();
        return PositionFor(content->GetRect().height, viewport->GetRect().height, rect->AnchoredPosition().y,
                           rect->GetRect().height);
    }
    return std::nullopt;
}

Routine LevelPassScrollController::SnapToCurrentLevelNextFrame(std::vector<Ref<LevelPassTierItemUI>> rows)
{
    // Rows just created have no final size yet, so a frame passes and the layout is flushed before
    // measuring. The list is taken by value because the routine runs on after its caller has
    // returned.
    co_await Frames(1);
    Layout::Flush();
    if (const std::optional<float> target = TargetFor(LevelPassManager::CurrentLevel(), rows))
        m_TierScrollRect->SetVerticalPosition(*target);
}

Routine LevelPassScrollController::SnapToSpecificLevel(int level, std::vector<Ref<LevelPassTierItemUI>> rows)
{
    co_await Frames(1);
    Layout::Flush();
    if (const std::optional<float> target = TargetFor(level, rows))
        m_TierScrollRect->SetVerticalPosition(*target);
}

Routine LevelPassScrollController::SmoothScrollToCurrentLevel(std::vector<Ref<LevelPassTierItemUI>> rows,
                                                              float duration)
{
    co_await Frames(1);
    Layout::Flush();
    const std::optional<float> target = TargetFor(LevelPassManager::CurrentLevel(), rows);
    if (!target)
        co_return;
    // Nothing to scroll when all rows fit, so the position is set directly and no tween is
    // started.
    if (*target == 1 && m_TierScrollRect->Content->GetRect().height <= m_TierScrollRect->Viewport()->GetRect().height)
        co_return m_TierScrollRect->SetVerticalPosition(1);
    // An earlier scroll would otherwise pull the view towards its own target at the same time.
    _scrollTween.Kill();
    const Ref<ScrollView> scroll = m_TierScrollRect;
    _scrollTween = Tween::To(
                       this, [scroll] { return scroll->VerticalPosition(); },
                       [scroll](float position) { scroll->SetVerticalPosition(position); }, *target, duration)
                       .SetEase(Ease::OutQuad);
    // Waiting here makes the routine last as long as the movement, so a caller can await its end.
    co_await _scrollTween;
}

Routine LevelPassScrollController::SmoothScrollFromTopToCurrentLevel(std::vector<Ref<LevelPassTierItemUI>> rows,
                                                                     float duration)
{
    ScrollToTop();
    co_await SmoothScrollToCurrentLevel(std::move(rows), duration);
}

void LevelPassScrollController::ScrollToTop() { m_TierScrollRect->SetVerticalPosition(1); }

// Progress

float LevelPassProgressBarUI::FillFor(int reached, int total)
{
    if (reached < 1 || total < 1)
        return 0;
    // Each tier owns an equal share of the bar and the fill ends at the middle of the last one
    // reached, plus 0.03. With 5 of 10 reached that is 0.45 + 0.03 = 0.48. The clamp holds the bar
    // at full if more levels are reached than there are tiers.
    return Math::Clamp01((static_cast<float>(reached) - 0.5f) / static_cast<float>(total) + 0.03f);
}

void LevelPassProgressBarUI::SnapToProgress(float fill)
{
    // A tween still running would overwrite the value set below.
    _progressTween.Kill();
    m_ProgressFill->SetFillAmount(fill);
}

void LevelPassProgressBarHeightController::CacheTierItemDimensions()
{
    // With no rows yet, the previous measurements stay in use.
    if (!m_TierManager || m_TierManager->GetTierItems().empty() || !m_TierManager->GetTierItems().front())
        return;
    const Ref<RectTransform> row =
        m_TierManager->GetTierItems().front()->GetSceneObject()->GetComponent<RectTransform>();
    if (!row)
        return;
    // The first row stands for all: its offset is the base and its height the step, which holds
    // only while the rows are equally high and without gaps.
    _cachedBaseY = std::abs(row->AnchoredPosition().y);
    _cachedItemHeight = row->GetRect().height;
}

void LevelPassProgressBarHeightController::InvalidateCache()
{
    // These sizes serve until a row can be measured.
    _cachedBaseY = 500;
    _cachedItemHeight = 350;
}

float LevelPassProgressBarHeightController::CalculateYPositionForLevel(int reached) const
{
    // With a base of 500 and a height of 350, no level reached gives 525, one gives 850 and three
    // give 1550.
    return reached == 0 ? _cachedBaseY + 25 : _cachedBaseY + _cachedItemHeight * static_cast<float>(reached);
}

float LevelPassProgressBarHeightController::GetTargetYForLevel(int reached)
{
    // Measured anew on each call, so a changed row size is picked up without clearing the cache.
    CacheTierItemDimensions();
    return CalculateYPositionForLevel(reached);
}

void LevelPassProgressBarHeightController::SetPositionForLevel(int reached)
{
    if (!m_LineRect)
        return;
    SnapToPosition(GetTargetYForLevel(reached));
}

void LevelPassProgressBarHeightController::SnapToPosition(float distance)
{
    _positionTween.Kill();
    // The lower edge rests on its anchor and the upper edge is moved down by the distance, so the
    // line gets shorter as more levels are reached. The horizontal offsets are kept.
    m_LineRect->SetOffsetMin({m_LineRect->OffsetMin().x, 0});
    m_LineRect->SetOffsetMax({m_LineRect->OffsetMax().x, -distance});
}

} // namespace Pelanor
