/*
 * Runs the level pass screen: a scrolling list of tiers with free and premium rewards, two step
 * tabs, a progress bar and an animated opening. LevelPassManager supplies the tiers, claims and
 * player level; the screen picks a step, the tier manager binds rows to that step's tiers, and
 * each row works out its cards' state from the manager. SetStep rebinds the rows, while RefreshUI
 * only repaints what is bound and answers the claim and purchase events. Step choice and progress
 * both rely on tiers being sorted by rising required level.
 */
#include "game/liveops/levelpass/LevelPassUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/items/preview/ItemInfoPreviewUI.h"
#include "game/liveops/levelpass/LevelPassManager.h"
#include "game/liveops/levelpass/LevelPassParts.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/shops/ads/AdManager.h"
#include "game/ui/badges/NotificationBadgeUI.h"
#include "game/ui/camera/InventoryQualitySettingHandler.h"
#include "game/ui/unlock/NewFeatureUnlock.h"

namespace Pelanor {

REGISTER(LevelPassTierItemUI, m_LevelText, m_FreeRewardCard, m_PremiumRewardCard, m_topBar);
REGISTER(LevelPassTierManager, m_LevelPassTierItemUI, m_LevelPassTierItemUIContainer, m_LineProgressTransform);
REGISTER(LevelPassUI, m_CloseButton, m_PurchasePremiumButton, m_PurchasePremiumButtonText, m_Step1Button, m_Step2Button,
         m_Step1ButtonText, m_Step2ButtonText, m_Step1Notification, m_Step2Notification, m_Step2LockIcon,
         m_ButtonNormalSprite, m_ButtonDisabledSprite, m_ButtonTextNormalColor, m_ButtonTextDisabledColor,
         m_ProgressBar, m_LineProgress, m_ScrollController, m_TierManager, m_ClaimHandler, m_PremiumIAPPopup,
         m_LevelPassTutorialController, m_Line1, m_Line2, m_Line1Image, m_Line2Image, m_LockIconTransform,
         m_LockIconCanvasGroup, m_FadeToWhiteDuration, m_LockShakeDuration, m_LockShakeStrength, m_ScaleToZeroDuration,
         m_ScrollDuration, m_ProgressBarDuration, m_ScaleBackDuration, m_LockReappearDuration, m_UIPopSFX,
         m_LockBreakSFX, m_SegmentRevealSFX, m_UnlockSFX, OnLevelUpActionCompleted, OnPopupClosed);

namespace {

// Looked up at each use instead of being stored, because the manager may be absent; callers test
// the result before using it.
LevelPassManager* Pass() { return LevelPassManager::Instance.Get(); }

} // namespace

// A row

void LevelPassTierItemUI::OnCreate()
{
    if (const Ref<Button> button = m_FreeRewardCard->ClickButton())
        button->OnClick.Subscribe(this, &LevelPassTierItemUI::OnFreeRewardClicked);
    if (const Ref<Button> button = m_PremiumRewardCard->ClickButton())
        button->OnClick.Subscribe(this, &LevelPassTierItemUI::OnPremiumRewardClicked);
}

// Accepts a missing card or button, so the row can be torn down whatever is left of its cards.
void LevelPassTierItemUI::OnDestroy()
{
    for (const Ref<CardViewBase>& card : {m_FreeRewardCard, m_PremiumRewardCard})
        if (const Ref<Button> button = card ? card->ClickButton() : nullptr)
            button->OnClick.UnsubscribeAll(this);
}

// Binds the row to a tier, and may run again on the same row because the tier manager reuses rows
// across steps. The pointer is kept, not a copy, so the tier must stay at its address while the
// row is bound; in return, the next RefreshUI sees changes to its claimed flags. A null tier gives
// level 0, leaves the cards as they were and turns RefreshUI into a no-op.
void LevelPassTierItemUI::Initialize(LevelPassRewardData* tier, bool isFirst, int step)
{
    _rewardData = tier;
    _requiredLevel = tier ? tier->RequiredLevel : 0;
    _currentStep = step;
    m_LevelText->SetText(std::to_string(_requiredLevel));
    if (tier) {
        InitializeRewardCard(m_FreeRewardCard, tier->GetValidFreeRewards());
        InitializeRewardCard(m_PremiumRewardCard, tier->GetValidPremiumRewards());
    }
    SetTopBarVisibility(isFirst);
    RefreshUI();
}

// Shows the first reward alone, although a claim hands over the whole list. With no valid reward
// the card is hidden, and a reused row shows it again once it is bound to a tier that has one.
void LevelPassTierItemUI::InitializeRewardCard(Ref<CardViewBase> card, const RewardList& rewards)
{
    if (rewards.empty())
        return card->SetObjectActive(false);
    card->Setup(rewards.front(), CardViewBase::VisualOptions::GenericPreview);
    // A tap claims, or else explains the reward through the row.
    card->SetRewardPreviewOnClickEnabled(false, true);
    card->SetObjectActive(true);
}

void LevelPassTierItemUI::SetTopBarVisibility(bool isFirst)
{
    if (m_topBar)
        m_topBar->SetActive(!isFirst);
}

void LevelPassTierItemUI::RefreshUI()
{
    LevelPassManager* pass = Pass();
    if (!_rewardData || !pass)
        return;
    // The bound is inclusive: a tier that requires level 10 is reached at level 10.
    const bool reached = LevelPassManager::CurrentLevel() >= _rewardData->RequiredLevel;
    RefreshFreeRewardCard(reached);
    RefreshPremiumRewardCard(reached, pass->HasPremiumPassForStep(_currentStep));
}

void LevelPassTierItemUI::RefreshFreeRewardCard(bool reached)
{
    LevelPassManager* pass = Pass();
    if (!_rewardData || !pass)
        return;
    RefreshRewardCardView(m_FreeRewardCard, reached, _rewardData->IsFreeRewardClaimed,
                          pass->CanClaimFreeReward(_requiredLevel));
}

void LevelPassTierItemUI::RefreshPremiumRewardCard(bool reached, bool premiumBought)
{
    LevelPassManager* pass = Pass();
    if (!_rewardData || !pass)
        return;
    // Only the level locks the card; without the pass it stays open to sell it.
    RefreshRewardCardView(m_PremiumRewardCard, reached, _rewardData->IsPremiumRewardClaimed,
                          premiumBought && pass->CanClaimPremiumReward(_requiredLevel));
}

void LevelPassTierItemUI::RefreshRewardCardView(Ref<CardViewBase> card, bool reached, bool claimed, bool claimable)
{
    // Locked and claimed cards stay interactable on purpose, because the click handlers still
    // answer them with a reward preview.
    card->SetState({.IsLocked = !reached, .IsClaimed = claimed, .IsClaimable = claimable, .IsInteractable = true});
    card->SetClaimableFx(claimable, true);
}

void LevelPassTierItemUI::OnFreeRewardClicked()
{
    AudioManager::ButtonClick();
    LevelPassManager* pass = Pass();
    if (!pass || !_rewardData || !pass->CanClaimFreeReward(_requiredLevel))
        return m_FreeRewardCard->ShowRewardPreview();
    // Rewards and level are taken into locals first, so what is granted and shown does not depend
    // on what recording the claim does to the row.
    const RewardList rewards = _rewardData->GetValidFreeRewards();
    const int level = _requiredLevel;
    // Recorded before the panel grants anything, so that quitting meanwhile cannot claim it twice; for the same
    // reason, without a panel the rewards are granted quietly rather than lost.
    pass->FreeRewardClaimed(level);
    RefreshUI();
    if (!rewards.empty() && CollectRewardUI::Instance)
        CollectRewardUI::Instance->Init(rewards, fmt::format("Level {} - Free Reward", level),
                                        RewardProcessType::GiveSecretlyAtBeginning);
    else if (!rewards.empty())
        PurchaseManager::GiveRewardSilently(rewards);
}

// Chooses between selling, claiming and explaining. For a tier that requires level 10: at level 8
// the tap shows the preview; at level 12 without the pass it opens the purchase popup; at level 12
// with the pass it grants the rewards if the manager allows the claim. A reward already claimed
// falls through to the preview.
void LevelPassTierItemUI::OnPremiumRewardClicked()
{
    AudioManager::ButtonClick();
    LevelPassManager* pass = Pass();
    if (!pass || !_rewardData)
        return;
    const int level = LevelPassManager::CurrentLevel();
    const bool reached = level >= _requiredLevel;
    const bool bought = pass->HasPremiumPassForStep(_currentStep);
    if (reached && !bought && !_rewardData->IsPremiumRewardClaimed) {
        // An open item preview is dismissed first, so that it does not stay up along with the
        // purchase popup.
        if (ItemInfoPreviewUI::Instance && ItemInfoPreviewUI::Instance->IsVisible())
            ItemInfoPreviewUI::Instance->PlayHide();
        if (LevelPassUI::Instance)
            LevelPassUI::Instance->ShowPremiumIAPPopup();
        return;
    }
    if (reached && bought && pass->CanClaimPremiumReward(_requiredLevel)) {
        const RewardList rewards = _rewardData->GetValidPremiumRewards();
        // Recorded first, as for the free card.
        pass->PremiumRewardClaimed(_requiredLevel);
        RefreshUI();
        if (!rewards.empty() && CollectRewardUI::Instance)
            CollectRewardUI::Instance->Init(rewards, fmt::format("Level {} - Premium Reward", _requiredLevel),
                                            RewardProcessType::GiveSecretlyAtBeginning);
        else if (!rewards.empty())
            PurchaseManager::GiveRewardSilently(rewards);
        return;
    }
    m_PremiumRewardCard->ShowRewardPreview();
}

// The rows

void LevelPassTierManager::InitializeAllTiers(int step)
{
    m_CurrentStep = step;
    // Hiding the rows first takes care of a shorter list: after a step of 12 tiers, a step of 8
    // leaves the last 4 rows hidden. Without a manager the list simply stays empty.
    ClearAllTiers();
    LevelPassManager* pass = Pass();
    if (!pass)
        return;
    std::vector<LevelPassRewardData>& tiers = pass->GetRewardsForStep(step);
    // Rows are only ever added here, up to the longest step shown so far; later calls bind the
    // same objects again.
    while (Count(m_TierItems) < Count(tiers))
        m_TierItems.push_back(Instantiate(m_LevelPassTierItemUI, m_LevelPassTierItemUIContainer));
    for (int i = 0; i < Count(tiers); ++i) {
        // Named by level, so that a row can be told apart in the hierarchy.
        m_TierItems[i]->GetSceneObject()->SetName(fmt::format("Tier {}", tiers[i].RequiredLevel));
        // The row keeps this pointer, which is why the tiers are held by reference above: pointers
        // into a local copy would dangle once this method returns.
        m_TierItems[i]->Initialize(&tiers[i], i == 0, step);
        m_TierItems[i]->SetObjectActive(true);
        m_TierItems[i]->RefreshUI();
    }
    // Rows made above may have been placed after the line, so it is moved to the end again to keep
    // its order the same however many rows exist.
    if (m_LineProgressTransform)
        m_LineProgressTransform->SetAsLastSibling();
}

// Skips hidden rows, which may still be bound to a tier of the step shown before.
void LevelPassTierManager::RefreshAllTiers()
{
    for (const Ref<LevelPassTierItemUI>& row : m_TierItems)
        if (row->GetSceneObject()->IsActiveSelf())
            row->RefreshUI();
}

// Hides the rows instead of destroying them, so that they and their click subscriptions can be
// reused by the next InitializeAllTiers.
void LevelPassTierManager::ClearAllTiers()
{
    for (const Ref<LevelPassTierItemUI>& row : m_TierItems)
        row->SetObjectActive(false);
}

// The screen

void LevelPassUI::OnCreate()
{
    Instance = this;
    UIPanel::OnCreate();
    m_CloseButton->OnClick.Subscribe(this, &LevelPassUI::OnCloseClicked);
    m_PurchasePremiumButton->OnClick.Subscribe(this, &LevelPassUI::OnPurchasePremiumClicked);
    if (m_Step1Button) {
        m_Step1Button->OnClick.Subscribe(this, &LevelPassUI::OnStep1Clicked);
        // RefreshStepButtons picks the tab's sprite from the shown step, so the button's own
        // transition is turned off to keep it from competing.
        m_Step1Button->Transition = false;
    }
    if (m_Step2Button) {
        m_Step2Button->OnClick.Subscribe(this, &LevelPassUI::OnStep2Clicked);
        m_Step2Button->Transition = false;
    }
}

void LevelPassUI::Start()
{
    UIPanel::Start();
    // The lines' own colours are remembered because PlayAnimationSequence tints both lines white
    // and needs something to return them to.
    if (m_Line1Image)
        _line1Color = m_Line1Image->GetColor();
    if (m_Line2Image)
        _line2Color = m_Line2Image->GetColor();
    // Released in OnDestroy and not in OnDisable, so level-ups still reach the screen while it is
    // disabled.
    if (LevelUpActionsController::Instance) {
        LevelUpActionsController::Instance->AddToILevelUpAction(this);
        LevelUpActionsController::Instance->OnAllLevelUpActionsCompleted.Subscribe(this, &LevelPassUI::OnPlayerLevelUp);
    }
    RefreshStepButtons();
    RefreshButtonBadge();
}

// These subscriptions last from enable to disable, and OnDisable must drop the same three.
// Refreshes missed in between are made up for by BeforeShow, which rebuilds the step and repaints.
void LevelPassUI::OnEnable()
{
    if (LevelPassManager* pass = Pass()) {
        pass->OnPremiumPassPurchased.Subscribe(this, &LevelPassUI::RefreshUI);
        pass->OnRewardClaimed.Subscribe(this, &LevelPassUI::RefreshUI);
    }
    m_ClaimHandler->OnClaimCompleted.Subscribe(this, &LevelPassUI::RefreshUI);
    RefreshButtonBadge();
}

void LevelPassUI::OnDisable()
{
    if (LevelPassManager* pass = Pass()) {
        pass->OnPremiumPassPurchased.Unsubscribe(this, &LevelPassUI::RefreshUI);
        pass->OnRewardClaimed.Unsubscribe(this, &LevelPassUI::RefreshUI);
    }
    m_ClaimHandler->OnClaimCompleted.Unsubscribe(this, &LevelPassUI::RefreshUI);
}

void LevelPassUI::OnDestroy()
{
    // Cleared only if it still points here, so that destroying one screen cannot unset another
    // that has since taken its place.
    if (Instance == this)
        Instance = nullptr;
    if (LevelUpActionsController::Instance) {
        LevelUpActionsController::Instance->RemoveFromILevelUpAction(this);
        LevelUpActionsController::Instance->OnAllLevelUpActionsCompleted.Unsubscribe(this,
                                                                                     &LevelPassUI::OnPlayerLevelUp);
    }
    // The sequence's callbacks use this screen and its rows, so it has to stop before they go.
    m_AnimationSequence.Kill();
    UIPanel::OnDestroy();
}

void LevelPassUI::Initialize(Ref<IPopupButtonContext> context)
{
    m_OpenButton = context->OpenButton();
    const Ref<SceneObject> buttonObject = context->ButtonObject();
    // Inactive children are searched too, since the badge and the hand may be hidden when the
    // button is handed over.
    m_OpenButtonNotification = buttonObject->GetComponentInChildren<NotificationBadgeUI>(Inactive::Include);
    const Ref<HandUIIndicator> hand = buttonObject->GetComponentInChildren<HandUIIndicator>(Inactive::Include);
    m_LevelPassTutorialController->Initialize(m_OpenButton, hand, context->FeatureUnlock());
}

void LevelPassUI::OnOpenClicked()
{
    if (WorldUITutorialHandler::Instance && WorldUITutorialHandler::Instance->IsUiBlocked())
        return;
    AudioManager::ButtonClick();
    PlayShow();
}

void LevelPassUI::OnCloseClicked()
{
    AudioManager::ButtonClick();
    PlayHide();
}

void LevelPassUI::OnStepClicked(int step)
{
    // Tapping the shown tab does nothing, which avoids rebuilding the rows and restarting the
    // scroll from the top.
    if (step == m_CurrentStep)
        return;
    AudioManager::ButtonClick();
    SetStep(step, false);
}

void LevelPassUI::OnPurchasePremiumClicked()
{
    AudioManager::ButtonClick();
    m_PremiumIAPPopup->Show(m_CurrentStep);
}

// Called by a premium card, which has already played the click sound; OnPurchasePremiumClicked
// plays its own.
void LevelPassUI::ShowPremiumIAPPopup() { m_PremiumIAPPopup->Show(m_CurrentStep); }

void LevelPassUI::TryShowTutorial(bool clickRestriction)
{
    m_LevelPassTutorialController->TryShowTutorial(clickRestriction);
}

// A sound that does not exist is skipped silently, so callers need not check first.
void LevelPassUI::Play(const SoundName& sound, float pitch) const
{
    if (AudioManager::Exists(sound))
        AudioManager::Play(sound, 1, pitch);
}

// Step 1 lasts up to and including its last tier's level: if that tier requires 30, level 30 gives
// step 1 and level 31 gives step 2. Missing or empty step 1 data also gives step 2.
int LevelPassUI::DetermineStepForLevel(int level)
{
    LevelPassManager* pass = Pass();
    if (!pass || !pass->Step1Data || pass->Step1Data->LevelRewards().empty())
        return 2;
    return pass->Step1Data->LevelRewards().back().RequiredLevel >= level ? 1 : 2;
}

// Returns the index of the first tier above the level, which is also the number of tiers reached.
// With tiers at 5, 10 and 15, level 4 gives 0, level 10 gives 2 and level 20 gives 3, one past the
// last index, so check the result before indexing with it.
int LevelPassUI::GetRewardIndexForLevel(int level, int step)
{
    LevelPassManager* pass = Pass();
    if (!pass)
        return 0;
    const std::vector<LevelPassRewardData>& tiers = pass->GetRewardsForStep(step);
    for (int i = 0; i < Count(tiers); ++i)
        if (tiers[i].RequiredLevel > level)
            return i;
    return Count(tiers);
}

// Returns just the rows in use, in tier order; the tier manager's own list may also hold hidden
// spares from a longer step.
std::vector<Ref<LevelPassTierItemUI>> LevelPassUI::Rows() const
{
    std::vector<Ref<LevelPassTierItemUI>> rows;
    for (const Ref<LevelPassTierItemUI>& row : m_TierManager->GetTierItems())
        if (row->GetSceneObject()->IsActiveSelf())
            rows.push_back(row);
    return rows;
}

void LevelPassUI::BeforeShow()
{
    if (AdManager::Instance)
        AdManager::Instance->SuppressBanner(this);
    if (InventoryQualitySettingHandler::Instance)
        InventoryQualitySettingHandler::Instance->ChangeQualitySettingsForUI();
    UIPanel::BeforeShow();
    Play(m_UIPopSFX);

    // The level saved at the last opening is read before it is overwritten, since it is where the
    // animation starts.
    const int previous = SaveSystem::GetInt(LAST_KNOWN_LEVEL_KEY, 0);
    const int level = LevelPassManager::CurrentLevel();
    m_LastKnownPlayerLevel = level;
    SaveSystem::SetInt(LAST_KNOWN_LEVEL_KEY, level);
    SaveSystem::Save();
    // Must come before Rows() is read below, as it rebinds and activates the rows. Progress is
    // skipped here because both branches set it themselves.
    SetStep(DetermineStepForLevel(level), true);
    // Only an unchanged level opens quietly. If 7 was saved and the player is now 9, the animation
    // runs from 7 to 9; a saved 0, the default when nothing was stored, also plays it.
    if (previous != 0 && previous == level) {
        RefreshUI();
        StartBound(m_ScrollController->SnapToCurrentLevelNextFrame(Rows()));
    } else {
        PlayAnimationSequence(previous, level);
    }
}

void LevelPassUI::BeforeHide()
{
    if (InventoryQualitySettingHandler::Instance)
        InventoryQualitySettingHandler::Instance->ChangeQualitySettingsForGame();
    UIPanel::BeforeHide();
    if (AdManager::Instance)
        AdManager::Instance->UnsuppressBanner(this);
}

// Switches the whole screen to a step. The order matters: the line's cached measurements are
// dropped before the rows change, and the rows are bound before progress is placed and Rows() is
// collected for scrolling. With skipProgress the caller has to set the progress and scroll
// position afterwards, as BeforeShow does.
void LevelPassUI::SetStep(int step, bool skipProgress)
{
    m_CurrentStep = step;
    m_TierManager->SetCurrentStep(step);
    if (m_LineProgress)
        m_LineProgress->InvalidateCache();
    m_TierManager->InitializeAllTiers(step);
    m_ClaimHandler->SetCurrentStep(step);
    RefreshStepButtons();
    if (!skipProgress)
        RefreshProgress();
    m_TierManager->RefreshAllTiers();
    m_ClaimHandler->RefreshClaimAllButton(step);
    RefreshPremiumState();
    if (!skipProgress)
        StartBound(m_ScrollController->SmoothScrollFromTopToCurrentLevel(Rows(), 0.5f));
}

void LevelPassUI::RefreshStepButtons()
{
    if (m_Step2LockIcon)
        m_Step2LockIcon->SetActive(false);
    const auto paint = [&](OptionalRef<KesButton> button, OptionalRef<Text> label, bool shown) {
        if (!button)
            return;
        // The sprite changes only when both sprites are assigned, so a half-configured tab keeps
        // its image; the label's colour is set either way.
        if (const Ref<Image> image = button->GetComponent<Image>();
            image && m_ButtonNormalSprite && m_ButtonDisabledSprite)
            image->SetSprite(shown ? m_ButtonNormalSprite : m_ButtonDisabledSprite);
        if (label)
            label->SetColor(shown ? m_ButtonTextNormalColor : m_ButtonTextDisabledColor);
    };
    paint(m_Step1Button, m_Step1ButtonText, m_CurrentStep == 1);
    paint(m_Step2Button, m_Step2ButtonText, m_CurrentStep == 2);
}

void LevelPassUI::RefreshPremiumState()
{
    LevelPassManager* pass = Pass();
    // A missing manager counts as bought, which hides the button and also keeps the price lookup
    // below from using a null pass.
    const bool bought = !pass || pass->HasPremiumPassForStep(m_CurrentStep);
    m_PurchasePremiumButton->SetObjectActive(!bought);
    if (!bought && PurchaseManager::Instance)
        m_PurchasePremiumButtonText->SetText(
            PurchaseManager::Instance->GetPrice(pass->GetPremiumPassIAPItem(m_CurrentStep)));
}

void LevelPassUI::RefreshProgress()
{
    LevelPassManager* pass = Pass();
    if (!pass)
        return;
    const int reached = GetRewardIndexForLevel(LevelPassManager::CurrentLevel(), m_CurrentStep);
    const int total = Count(pass->GetRewardsForStep(m_CurrentStep));
    if (m_ProgressBar)
        m_ProgressBar->SetProgress(reached, total);
    // The line is left alone while the finished animation calls RefreshUI, since its tween has
    // already brought it to the target.
    if (m_LineProgress && !m_SkipLinePositionUpdate)
        m_LineProgress->SetPositionForLevel(reached);
}

void LevelPassUI::RefreshButtonBadge()
{
    if (m_OpenButtonNotification && Pass())
        m_OpenButtonNotification->ShowIfNeeded(Pass()->GetClaimableRewardsCount());
}

// Repaints everything that depends on level, claims or purchases without rebinding rows, so it can
// run after each claim and keeps the scroll position. A change of step needs SetStep instead.
void LevelPassUI::RefreshUI()
{
    LevelPassManager* pass = Pass();
    if (!pass)
        return;
    RefreshProgress();
    RefreshPremiumState();
    RefreshButtonBadge();
    if (m_Step1Notification)
        m_Step1Notification->ShowIfNeeded(pass->GetClaimableRewardsCountForStep(1));
    if (m_Step2Notification)
        m_Step2Notification->ShowIfNeeded(pass->GetClaimableRewardsCountForStep(2));
    RefreshStepButtons();
    m_TierManager->RefreshAllTiers();
    m_ClaimHandler->RefreshClaimAllButton(m_CurrentStep);
}

// Plays the move between two levels within the shown step: snap to the old level, break the lock,
// scroll, fill the bar and line, then restore the lock and lines. Levels are first turned into
// counts of reached tiers; with 10 tiers, going from 3 reached to 5 fills the bar from 0.3 to 0.5.
void LevelPassUI::PlayAnimationSequence(int fromLevel, int toLevel)
{
    // An earlier run is stopped first, or two sequences would drive the same bar, line and icons.
    m_AnimationSequence.Kill();
    LevelPassManager* pass = Pass();
    const int total = pass ? Count(pass->GetRewardsForStep(m_CurrentStep)) : 0;
    const int from = GetRewardIndexForLevel(fromLevel, m_CurrentStep);
    const int to = GetRewardIndexForLevel(toLevel, m_CurrentStep);
    // Without tiers both counts are 0 and so are both fills; the fallback is there only to avoid
    // dividing by zero.
    const float unit = total > 0 ? 1.0f / static_cast<float>(total) : 0.08f;
    const float startFill = Math::Clamp01(unit * static_cast<float>(from));
    const float endFill = Math::Clamp01(unit * static_cast<float>(to));
    if (m_LineProgress)
        m_LineProgress->SetPositionForLevel(from);
    if (m_ProgressBar)
        m_ProgressBar->SnapToProgress(startFill);

    const std::vector<Ref<LevelPassTierItemUI>> rows = Rows();
    Sequence sequence = Sequence::Create(this).Unscaled();
    // Each step's tweens run together; the first present one opens the step, so that an absent part neither leaves a
    // gap nor lets the rest join the step before.
    bool isStepOpen = false;
    const auto step = [&](Tween tween) {
        if (std::exchange(isStepOpen, true))
            sequence.Join(tween);
        else
            sequence.Append(tween);
    };
    const auto nextStep = [&] { isStepOpen = false; };
    // The callback starts a routine that runs beside the sequence, which does not wait for it; the
    // interval after it holds the first tweens back for a moment.
    sequence.AppendCallback(
        this, [this, fromLevel, rows] { StartBound(m_ScrollController->SnapToSpecificLevel(fromLevel, rows)); });
    sequence.AppendInterval(0.1f);
    if (m_Line1Image)
        step(Tween::Tint(m_Line1Image, Color::White, m_FadeToWhiteDuration));
    if (m_Line2Image)
        step(Tween::Tint(m_Line2Image, Color::White, m_FadeToWhiteDuration));
    nextStep();
    sequence.AppendCallback(this, [this] { Play(m_LockBreakSFX); });
    if (m_LockIconTransform)
        step(Tween::ShakeAnchored(m_LockIconTransform, Vec2(m_LockShakeStrength, 0), m_LockShakeDuration, 10, 90));
    if (m_LockIconCanvasGroup)
        step(Tween::Fade(m_LockIconCanvasGroup, 0, m_LockShakeDuration));
    for (const OptionalRef<RectTransform>& line : {m_Line1, m_Line2})
        if (line)
            step(Tween::ScaleX(line, 0, m_ScaleToZeroDuration).SetEase(Ease::InQuad));
    nextStep();
    sequence.AppendCallback(
        this, [this, rows] { StartBound(m_ScrollController->SmoothScrollToCurrentLevel(rows, m_ScrollDuration)); });
    // The scroll also runs beside the sequence, so intervals adding up to its duration make the
    // sequence wait for it. For 4 levels over 1.2 seconds a sound plays every 0.3 seconds, at
    // pitches 1.0, 1.1, 1.2 and 1.3. Without levels gained or a sound, one interval waits just as
    // long.
    const int levels = toLevel - fromLevel;
    if (levels > 0 && AudioManager::Exists(m_SegmentRevealSFX)) {
        for (int i = 0; i < levels; ++i) {
            sequence.AppendInterval(m_ScrollDuration / static_cast<float>(levels));
            sequence.AppendCallback(this, [this, i] { Play(m_SegmentRevealSFX, 1 + 0.1f * static_cast<float>(i)); });
        }
    } else {
        sequence.AppendInterval(m_ScrollDuration);
    }
    if (m_ProgressBar)
        step(Tween::Fill(m_ProgressBar->ProgressFill(), endFill, m_ProgressBarDuration).SetEase(Ease::OutQuad));
    if (m_LineProgress && m_LineProgress->LineRect()) {
        const Ref<RectTransform> line = m_LineProgress->LineRect();
        // The controller gives a distance downwards, while the top edge's offset counts upwards,
        // hence the minus: a distance of 850 becomes an offset of -850.
        const float target = -m_LineProgress->GetTargetYForLevel(to);
        step(Tween::To(
                 this, [line] { return line->OffsetMax().y; },
                 [line](float y) { line->SetOffsetMax({line->OffsetMax().x, y}); }, target, m_ProgressBarDuration)
                 .SetEase(Ease::OutQuad));
    }
    nextStep();
    for (const OptionalRef<RectTransform>& line : {m_Line1, m_Line2})
        if (line)
            step(Tween::ScaleX(line, 1, m_ScaleBackDuration).SetEase(Ease::OutQuad));
    nextStep();
    sequence.AppendCallback(this, [this] { Play(m_UnlockSFX); });
    if (m_LockIconCanvasGroup)
        step(Tween::Fade(m_LockIconCanvasGroup, 1, m_LockReappearDuration));
    if (m_Line1Image)
        step(Tween::Tint(m_Line1Image, _line1Color, m_LockReappearDuration));
    if (m_Line2Image)
        step(Tween::Tint(m_Line2Image, _line2Color, m_LockReappearDuration));
    // Brings badges, cards and buttons up to date at the end. The flag covers just this call and
    // must be reset, or later refreshes would stop moving the line.
    sequence.OnComplete(this, [this] {
        m_SkipLinePositionUpdate = true;
        RefreshUI();
        m_SkipLinePositionUpdate = false;
    });
    m_AnimationSequence = sequence;
}

void LevelPassUI::ShowButton()
{
    // Both events wait for the controller's callback, so listeners are told only when it reports
    // that the unlock attempt is over.
    m_LevelPassTutorialController->TryToUnlock({this, [this] {
                                                    OnLevelUpActionCompleted.Raise();
                                                    OnPopupClosed.Raise();
                                                }});
}

void LevelPassUI::OnPlayerLevelUp()
{
    const int level = LevelPassManager::CurrentLevel();
    ShowButton();
    RefreshButtonBadge();
    // A hidden screen plays nothing now; the saved level is left untouched here, so the next
    // BeforeShow still sees the difference and animates it.
    if (IsVisible())
        PlayAnimationSequence(m_LastKnownPlayerLevel, level);
    // Updated last, because the animation above starts from the old value.
    m_LastKnownPlayerLevel = level;
}

} // namespace Pelanor
